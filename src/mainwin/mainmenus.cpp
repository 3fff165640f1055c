// The main window's menus: their items and keys.
#include "mainwin/mainmenus.h"

#include "common/about.h"
#include "common/datafolder.h"
#include "common/texts.h"
#include "printing/reportprinting.h"
#include "reports/supplierreportwindow.h"
#include "reports/suppliersheetspanel.h"
#ifdef EXREPORT_RETURNS_RECORD
#include "returns/returnsledger.h"
#include "returns/returnswindow.h"
#endif
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "ui/prompter.h"
#include "ui/savefiledialog.h"
#include "ui/textwidgets.h"
#include "ui/windowfit.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

MainMenus::MainMenus(QMainWindow* window, QTableView* grid, ReportSession& session,
                     MainWindowCommands& commands, Prompter& prompter, PrinterService& printers)
    : QObject(window), window_(window), session_(session), commands_(commands), prompter_(prompter),
      printers_(printers), exportFolder_(QDir::homePath()) {
    buildArrangeMenu();
    buildPageMenu(grid);
    buildToolsMenu();
    buildHelpMenu();
}

void MainMenus::buildArrangeMenu() {
    QMenu* arrange = window_->menuBar()->addMenu(Texts::arrangeMenu());
    arrange->setObjectName(QStringLiteral("sortMenu"));
    ShowProgramMenu(arrange);
    auto addItem = [this, arrange](const char* name, const QString& caption, void (ReportSession::*sort)()) {
        QAction* action = arrange->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, &session_, sort);
    };
    addItem("sortByTradeNameAction", Texts::arrangeByTradeName(), &ReportSession::sortByTradeName);
    addItem("sortByCompanyAction", Texts::arrangeByCompany(), &ReportSession::sortByCompany);
    addItem("sortByPriceAction", Texts::arrangeByPrice(), &ReportSession::sortByPrice);
    addItem("sortByQuantityAction", Texts::arrangeByQuantity(), &ReportSession::sortByQuantity);
    addItem("sortByExpiryAction", Texts::arrangeByExpire(), &ReportSession::sortByExpire);
}

QAction* MainMenus::addMenuAction(QMenu* menu, const char* name, const QString& caption,
                                  const QList<QKeySequence>& keys, std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

void MainMenus::buildPageMenu(QTableView* grid) {
    QMenu* page = window_->menuBar()->addMenu(Texts::pageMenu());
    page->setObjectName(QStringLiteral("pageMenu"));
    ShowProgramMenu(page);
    addMenuAction(page, "saveAction", Texts::saveReportCaption(), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                  [this] { session_.savePage(); });
    addMenuAction(page, "printAction", Texts::printCaption(), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                  [this] { commands_.printPage(); });
    addMenuAction(page, "previewAction", Texts::previewMenuItem(), {}, [this] { commands_.previewPage(); });
    addMenuAction(page, "pagePdfAction", Texts::pagePdfMenuItem(), {}, [this] { savePagePdf(); });
    page->addSeparator();
    addMenuAction(page, "previousPageAction", Texts::previousPageMenuItem(), {QKeySequence(Qt::Key_PageUp)},
                  [this] { session_.previousPage(); });
    addMenuAction(page, "nextPageAction", Texts::nextPageMenuItem(), {QKeySequence(Qt::Key_PageDown)},
                  [this] { session_.nextPage(); });
    addMenuAction(page, "newPageAction", Texts::newPageMenuItem(), {QKeySequence(Qt::CTRL | Qt::Key_N)},
                  [this] { session_.newPage(); });
    page->addSeparator();
    addMenuAction(page, "addFromDatabaseAction", Texts::addFromDatabaseMenuItem(),
                  {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { commands_.addFromDatabase(); });
    addMenuAction(page, "addByHandAction", Texts::addByHandMenuItem(), {}, [this] { session_.addByHand(); });
    // Editing and deleting work on the grid's current cell, so their keys act
    // only while the grid has the focus: Delete in the pharmacy box still deletes text.
    QAction* edit =
        addMenuAction(page, "editCellAction", Texts::editCellMenuItem(),
                      {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                      [this] { session_.editCurrentCell(); });
    QAction* remove = addMenuAction(page, "deleteRowAction", Texts::deleteDrugCaption(),
                                    {QKeySequence(Qt::Key_Delete)}, [this] { session_.deleteCurrentRow(); });
    for (QAction* action : {edit, remove}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        grid->addAction(action);
    }
}

QString MainMenus::askSavePath(const QString& title, const QString& fileName, const QString& filter) {
    return AskSaveFile(window_, QStringLiteral("PageExportDialog"), title, exportFolder_, fileName, filter);
}

void MainMenus::savePagePdf() {
    if (!session_.confirmSavedForOutput())
        return;
    const QString path =
        askSavePath(Texts::pagePdfMenuItem(),
                    QStringLiteral("report-page-%1.pdf").arg(session_.CurrentPage()), Texts::pdfFileFilter());
    if (path.isEmpty())
        return;
    session_.exportPageFile(
        path, [](const ExpirePage& page, const QString& file) { return SaveReportPagePdf(page, file); });
}

#ifdef EXREPORT_RETURNS_RECORD
void MainMenus::openReturns(const ExpirePages& savedBook, QWidget* parent, const QString& exportFolder) {
    ReturnsLedger ledger(session_.appFolder());
    // The record is opened only now: one that cannot be used leaves the book as it is.
    if (const FileResult opened = ledger.open(); !opened.ok()) {
        prompter_.message(opened.error);
        return;
    }
    // The waiting sheets and the hand-overs show the batches of scanned packs.
    ledger.setBatches(session_.savedBookBatches());
    ReturnsWindow window(savedBook, ledger, prompter_, parent);
    window.setExportFolder(exportFolder);
    FitDialogToScreen(&window);
    window.exec();
    // Rows handed over, credited or taken back there show so on the page.
    session_.refreshRowMarks();
}
#endif

void MainMenus::buildToolsMenu() {
    QMenu* tools = window_->menuBar()->addMenu(Texts::toolsMenu());
    tools->setObjectName(QStringLiteral("toolsMenu"));
    ShowProgramMenu(tools);
    addMenuAction(tools, "supplierReportAction", Texts::supplierReportTitle(), {}, [this] {
        // The sheets and their totals must be those of the book as saved.
        if (!session_.confirmSavedForOutput())
            return;
        const ExpirePages saved = session_.savedBook();
        SupplierReportWindow report(saved, window_, QDate::currentDate(), session_.savedBookBatches());
        report.setDataFolder(session_.appFolder());
        FitDialogToScreen(&report);
        report.sheetsPanel()->setPrinting(printers_, prompter_);
#ifdef EXREPORT_RETURNS_RECORD
        report.sheetsPanel()->setReturnsOpener(
            [this, &saved](QWidget* parent, const QString& folder) { openReturns(saved, parent, folder); });
#endif
        report.exec();
    });
#ifdef EXREPORT_RETURNS_RECORD
    addMenuAction(tools, "returnsAction", Texts::returnsWindowTitle(), {}, [this] {
        // The rows' states are worked out from the book as saved.
        if (!session_.confirmSavedForOutput())
            return;
        const ExpirePages saved = session_.savedBook();
        openReturns(saved, window_, exportFolder_);
    });
#endif
    tools->addSeparator();
    addMenuAction(tools, "pageCsvAction", Texts::pageCsvMenuItem(), {}, [this] {
        if (!session_.confirmSavedForOutput())
            return;
        const QString path = askSavePath(Texts::pageCsvTitle(),
                                         QStringLiteral("report-page-%1.csv").arg(session_.CurrentPage()),
                                         Texts::csvFileFilter());
        if (!path.isEmpty())
            session_.exportPageCsv(path);
    });
    addMenuAction(tools, "bookCsvAction", Texts::bookCsvMenuItem(), {}, [this] {
        const QString path =
            askSavePath(Texts::bookCsvTitle(), QStringLiteral("report-book.csv"), Texts::csvFileFilter());
        if (!path.isEmpty())
            session_.exportBookCsv(path);
    });
    tools->addSeparator();
    addMenuAction(tools, "updateDrugsAction", Texts::updateDrugsMenuItem(), {}, [this] {
        const QString path = QFileDialog::getOpenFileName(window_, Texts::newDrugListTitle(),
                                                          QDir::homePath(), Texts::csvFileFilter());
        if (!path.isEmpty())
            commands_.updateDrugDatabase(path);
    });
    addMenuAction(tools, "separatorSubstituteAction", Texts::separatorSubstituteMenuItem(), {},
                  [this] { session_.chooseSeparatorSubstitute(UserSettingsFile()); });
    tools->addSeparator();
    addMenuAction(tools, "openDataFolderAction", Texts::openOtherDataFolder(), {},
                  [this] { commands_.openOtherDataFolder(); });
}

void MainMenus::buildHelpMenu() {
    QMenu* help = window_->menuBar()->addMenu(Texts::helpMenu());
    help->setObjectName(QStringLiteral("helpMenu"));
    ShowProgramMenu(help);
    addMenuAction(help, "aboutAction", Texts::aboutMenuItem(), {},
                  [this] { prompter_.message(AboutText()); });
}
