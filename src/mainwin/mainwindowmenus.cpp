// The main window's menus: their items and keys, and opening them from the
// keyboard under a window manager.
#include "mainwin/mainwindow.h"

#include "common/about.h"
#include "common/texts.h"
#include "drugs/drugsearchdialog.h"
#include "grid/textgridmodel.h"
#include "mainwin/appicon.h"
#include "mainwin/datafolderstart.h"
#include "mainwin/reportsession.h"
#include "printing/printcommand.h"
#include "printing/qtprinterservice.h"
#include "printing/reportprinting.h"
#include "reports/supplierreportwindow.h"
#include "reports/suppliersheetspanel.h"
#ifdef EXREPORT_RETURNS_RECORD
#include "reports/returnsledger.h"
#endif
#include "store/expirepage.h"
#include "store/pagetotals.h"
#include "ui/gridview.h"
#include "ui/layoutunits.h"
#include "ui/prompter.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"
#include "ui/windowfit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>

void MainWindow::buildMenu() {
    QMenu* arrange = menuBar()->addMenu(Texts::arrangeMenu());
    arrange->setObjectName(QStringLiteral("sortMenu"));
    ShowProgramText(arrange);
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

    auto* openMenus = new QAction(this);
    openMenus->setObjectName(QStringLiteral("openMenuBarAction"));
    openMenus->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenus, &QAction::triggered, this, &MainWindow::openMenuBar);
    addAction(openMenus);
}

QAction* MainWindow::addMenuAction(QMenu* menu, const char* name, const QString& caption,
                                   const QList<QKeySequence>& keys, std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

void MainWindow::buildPageMenu() {
    QMenu* page = menuBar()->addMenu(Texts::pageMenu());
    page->setObjectName(QStringLiteral("pageMenu"));
    ShowProgramText(page);
    addMenuAction(page, "saveAction", Texts::saveReportCaption(), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                  [this] { session_.savePage(); });
    addMenuAction(page, "printAction", Texts::printCaption(), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                  [this] { printPage(); });
    addMenuAction(page, "previewAction", Texts::previewMenuItem(), {}, [this] { previewPage(); });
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
                  {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { addFromDatabase(); });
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
        reportGrid_->addAction(action);
    }
}

QString MainWindow::askSavePath(const QString& title, const QString& fileName, const QString& filter) {
    return QFileDialog::getSaveFileName(this, title, QDir(QDir::homePath()).filePath(fileName), filter);
}

void MainWindow::buildToolsMenu() {
    QMenu* tools = menuBar()->addMenu(Texts::toolsMenu());
    tools->setObjectName(QStringLiteral("toolsMenu"));
    ShowProgramText(tools);
    addMenuAction(tools, "supplierReportAction", Texts::supplierReportTitle(), {}, [this] {
        // The sheets and their totals must be those of the book as saved.
        if (!session_.confirmSavedForOutput())
            return;
        const ExpirePages saved = session_.savedBook();
        SupplierReportWindow report(saved, this);
        report.setDataFolder(session_.appFolder());
        FitDialogToScreen(&report);
        report.sheetsPanel()->setPrinting(printers_, prompter_);
#ifdef EXREPORT_RETURNS_RECORD
        ReturnsLedger returns(session_.appFolder());
        report.sheetsPanel()->setReturns(saved, returns);
#endif
        report.exec();
    });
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
        const QString path = QFileDialog::getOpenFileName(this, Texts::newDrugListTitle(), QDir::homePath(),
                                                          Texts::csvFileFilter());
        if (!path.isEmpty())
            updateDrugDatabase(path);
    });
    tools->addSeparator();
    addMenuAction(tools, "openDataFolderAction", Texts::openOtherDataFolder(), {},
                  [this] { openOtherDataFolder(); });

    QMenu* help = menuBar()->addMenu(Texts::helpMenu());
    help->setObjectName(QStringLiteral("helpMenu"));
    ShowProgramText(help);
    addMenuAction(help, "aboutAction", Texts::aboutMenuItem(), {},
                  [this] { prompter_.message(AboutText()); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* menu = qobject_cast<QMenu*>(watched);
            menu && menuBar()->actions().contains(menu->menuAction()))
            placeUnderTitle(menu);
    // Alt pressed and released alone opens the menu bar, as F10 does: the
    // style's own Alt mode marks the first title in no visible way.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
        else if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_Alt && altAlone_ &&
                 !key->isAutoRepeat()) {
            altAlone_ = false;
            if (QApplication::activeWindow() == this && !QApplication::activePopupWidget()) {
                openMenuBar();
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowDeactivate) {
        // Alt+Tab and the like leave to another window: no menu on coming back.
        altAlone_ = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeUnderTitle(QMenu* menu) const {
    // A right-to-left menu would hang to the left of its title in the
    // left-to-right menu bar: it opens under its title, inside the screen.
    const QRect title = menuBar()->actionGeometry(menu->menuAction());
    if (title.isEmpty() || !menu->screen())
        return;
    const QRect room = menu->screen()->availableGeometry();
    QPoint at = menuBar()->mapToGlobal(title.bottomLeft() + QPoint(0, 1));
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - menu->width())));
    at.setY(std::min(at.y(), std::max(room.top(), room.bottom() + 1 - menu->height())));
    if (menu->pos() != at)
        menu->move(at);
}

void MainWindow::openMenuBar() {
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.first());
}
