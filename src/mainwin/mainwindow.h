#pragma once

#include <QMainWindow>

#include <functional>

class TextGridModel;
class PrinterService;
class Prompter;
class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportSession;

/// The main window: the page on show in the report grid, the page buttons,
/// the add, delete, save and print commands and the sort menu. Every command
/// runs in the ReportSession; the window only forwards clicks and shows what
/// the session holds.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    /// `prompter` shows the boxes of the commands that the window runs itself
    /// (printing); `printers` is the printing service (the system's by default).
    MainWindow(ReportSession& session, Prompter& prompter, const QString& caption,
               PrinterService* printers = nullptr, QWidget* parent = nullptr);

    QTableView* gridView() const { return reportGrid_; }

    /// Adding from the database: reserves the row and opens the search dialog.
    void addFromDatabase();
    /// The print command: the expiry check of the grid, the printer choice, the stored page on paper.
    void printPage();
    /// The sheet of the stored page in a preview window, drawn as on paper.
    void previewPage();
    /// Asks for a file name and writes the sheet of the stored page as a PDF.
    void savePagePdf();
    /// Asks for another data folder and starts the program again on it.
    void openOtherDataFolder();
    /// The drug database update from a CSV list, with a progress box while a
    /// long list is read.
    void updateDrugDatabase(const QString& csvPath);

protected:
    /// Closing asks about unsaved changes of the page; Cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCentralArea();
    void buildPageButtons();
    void buildGrid();
    void buildPageFooter();
    void buildTotalsLine();
    void fitClientArea();
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width,
                           int height);
    void buildMenu();
    void buildPageMenu();
    void buildToolsMenu();
    /// A file name from a save dialog, or "" when the user cancelled.
    QString askSavePath(const QString& title, const QString& fileName, const QString& filter);
    QAction* addMenuAction(QMenu* menu, const char* name, const QString& caption,
                           const QList<QKeySequence>& keys, std::function<void()> run);
    void refreshPage();
    void refreshTotals();
    /// The title's modified mark follows whether the page on show differs from the file.
    void refreshModifiedMark();
    /// Opens the first menu of the menu bar for the keyboard.
    void openMenuBar();
    void placeUnderTitle(QMenu* menu) const;
    void syncCurrentCell(const QModelIndex& index);

    ReportSession& session_;
    TextGridModel* model_ = nullptr;
    QTableView* reportGrid_ = nullptr;
    QPushButton* pageNumberButton_ = nullptr;
    QLabel* pageDateLabel_ = nullptr;
    QLineEdit* pharmacyNameBox_ = nullptr;
    QLabel* totals_ = nullptr;
    Prompter& prompter_;
    PrinterService& printers_;
    bool altAlone_ = false;
    bool addAndNext_ = false;
};
