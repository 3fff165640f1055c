#pragma once

#include "mainwin/mainmenus.h"

#include <QMainWindow>

class TextGridModel;
class PrinterService;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportSession;

/// The main window: the page on show in the report grid, the page buttons,
/// the add, delete, save and print commands and the sort menu. Every command
/// runs in the ReportSession; the window only forwards clicks and shows what
/// the session holds.
class MainWindow : public QMainWindow, public MainWindowCommands {
    Q_OBJECT
public:
    /// `prompter` shows the boxes of the commands that the window runs itself
    /// (printing); `printers` is the printing service (the system's by default).
    MainWindow(ReportSession& session, Prompter& prompter, const QString& caption,
               PrinterService* printers = nullptr, QWidget* parent = nullptr);

    QTableView* gridView() const { return reportGrid_; }

    /// Adding from the database: reserves the row and opens the search dialog.
    void addFromDatabase() override;
    /// A pack scanned at the counter: its row added, or the search dialog
    /// opened for a pack not known yet.
    void addScannedPack(const QString& scanned);
    /// The print command: the expiry check of the grid, the printer choice, the stored page on paper.
    void printPage() override;
    /// The sheet of the stored page in a preview window, drawn as on paper.
    void previewPage() override;
    /// Asks for another data folder and starts the program again on it.
    void openOtherDataFolder() override;
    /// The drug database update from a CSV list, with a progress box while a
    /// long list is read.
    void updateDrugDatabase(const QString& csvPath) override;

protected:
    /// Closing asks about unsaved changes of the page; Cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCentralArea();
    void buildPageButtons();
    void buildGrid();
    void buildPageFooter();
    void buildTotalsLine();
    void fitClientArea();
    QPushButton* placeButton(const char* name, const QString& caption, int left, int top, int width,
                             int height);
    void refreshPage();
    void refreshTotals();
    /// The title's modified mark follows whether the page on show differs from the file.
    void refreshModifiedMark();
    void syncCurrentCell(const QModelIndex& index);
    /// The search dialog for the reserved row; a pack scanned into it is taken
    /// too. `gtin` and `expire` come from a scanned pack not known yet.
    void runSearchDialog(const QString& gtin = {}, const QString& expire = {});

    ReportSession& session_;
    TextGridModel* model_ = nullptr;
    QTableView* reportGrid_ = nullptr;
    QPushButton* pageNumberButton_ = nullptr;
    QLabel* pageDateLabel_ = nullptr;
    QLineEdit* pharmacyNameBox_ = nullptr;
    QLabel* totals_ = nullptr;
    Prompter& prompter_;
    PrinterService& printers_;
    bool addAndNext_ = false;
};
