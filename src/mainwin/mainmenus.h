#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class PrinterService;
class Prompter;
class QAction;
class QMainWindow;
class QMenu;
class QTableView;
class QWidget;
class ReportSession;
struct ExpirePages;

/// What the menus run in the main window itself.
class MainWindowCommands {
public:
    virtual void printPage() = 0;
    virtual void previewPage() = 0;
    virtual void addFromDatabase() = 0;
    virtual void updateDrugDatabase(const QString& csvPath) = 0;
    virtual void openOtherDataFolder() = 0;

protected:
    MainWindowCommands() = default;
    ~MainWindowCommands() = default;
    MainWindowCommands(const MainWindowCommands&) = default;
    MainWindowCommands& operator=(const MainWindowCommands&) = default;
    MainWindowCommands(MainWindowCommands&&) = default;
    MainWindowCommands& operator=(MainWindowCommands&&) = default;
};

/// The main window's menu bar: arranging the rows, the page's commands, the
/// tools (the supplier report, the returns, the exports, the drug list
/// update, another data folder) and help. The session runs the commands;
/// `commands` those of the window. The exports' save dialogs remember their
/// folder for the run.
class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(QMainWindow* window, QTableView* grid, ReportSession& session, MainWindowCommands& commands,
              Prompter& prompter, PrinterService& printers);

    /// Asks for a file name and writes the sheet of the stored page as a PDF.
    void savePagePdf();

private:
    void buildArrangeMenu();
    void buildPageMenu(QTableView* grid);
    void buildToolsMenu();
    void buildHelpMenu();
    QAction* addMenuAction(QMenu* menu, const char* name, const QString& caption,
                           const QList<QKeySequence>& keys, std::function<void()> run);
    /// A file name from the save dialog, or "" when the user cancelled.
    QString askSavePath(const QString& title, const QString& fileName, const QString& filter);
#ifdef EXREPORT_RETURNS_RECORD
    /// Opens the record of returns and the returns window over `savedBook`
    /// (the book as saved), its save dialogs in `exportFolder`; a record that
    /// cannot be used is told and nothing else happens.
    void openReturns(const ExpirePages& savedBook, QWidget* parent, const QString& exportFolder);
#endif

    QMainWindow* window_;
    ReportSession& session_;
    MainWindowCommands& commands_;
    Prompter& prompter_;
    PrinterService& printers_;
    QString exportFolder_;
};
