// The windows on a small screen at 150 %: the offscreen screen of 800 x 600
// pixels is 533 x 400 at this scale, smaller than any window's design.
#include "drugs/drugsearchdialog.h"
#include "drugs/searchhelpwindow.h"
#include "mainwin/mainwindow.h"
#include "reports/supplierreportwindow.h"
#include "session/reportsession.h"
#ifdef EXREPORT_RETURNS_RECORD
#include "returns/returnsledger.h"
#include "returns/returnswindow.h"
#endif
#include "store/expirepage.h"
#include "ui/qtprompter.h"
#include "ui/theme.h"
#include "ui/windowfit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every visible control of `window` lies inside the screen's available area.
QStringList ControlsOutside(QWidget* window) {
    const QRect room = window->screen()->availableGeometry();
    QStringList outside;
    if (!room.contains(window->frameGeometry()))
        outside << QStringLiteral("the window");
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QRect global(child->mapToGlobal(QPoint(0, 0)), child->size());
        if (!room.contains(global))
            outside << child->objectName() + QStringLiteral(" ") +
                           QString::fromLatin1(child->metaObject()->className());
    }
    return outside;
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void mainWindowFitsAndKeepsItsProportions();
    void searchDialogFits();
    void helpWindowFits();
    void supplierWindowsFit();

private:
    QTemporaryDir dir_;
    QtPrompter prompter_;
    std::unique_ptr<ReportSession> session_;
};

void TestWindowFit::initTestCase() {
    Theme::InstallProgramFonts();
    QVERIFY(qFuzzyCompare(QApplication::primaryScreen()->devicePixelRatio(), 1.5));
    QDir(dir_.path()).mkpath(QStringLiteral("Files/DBI"));
    QFile marker(dir_.filePath(QStringLiteral("Files/1.ver")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    ExpirePages book;
    book[1].Names[1].assign(QStringLiteral("Tabrix 20mg"));
    QVERIFY(SaveExpirePages(dir_.filePath(QStringLiteral("Files/Expire.Rpt")), book).ok());
    session_ = std::make_unique<ReportSession>(dir_.path(), prompter_);
    QVERIFY(session_->startUp());
}

void TestWindowFit::mainWindowFitsAndKeepsItsProportions() {
    MainWindow window(*session_, prompter_, ReportSession::windowCaption());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList outside = ControlsOutside(&window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u", ")));
    // Shrunk evenly: the grid still spans from the print button's left to the
    // add buttons' right, and the save button still follows the print button.
    auto* print = window.findChild<QPushButton*>(QStringLiteral("printButton"));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("saveButton"));
    auto* fromBase = window.findChild<QPushButton*>(QStringLiteral("addFromDatabaseButton"));
    QVERIFY(qAbs(save->geometry().left() - print->geometry().right() - 1) <= 1);
    QVERIFY(qAbs(window.gridView()->geometry().left() - print->geometry().left()) <= 1);
    QVERIFY(qAbs(window.gridView()->geometry().right() - fromBase->geometry().right()) <= 1);
    QVERIFY(window.gridView()->font().pointSizeF() < 12);
    QVERIFY(window.menuBar()->isVisible());
}

void TestWindowFit::searchDialogFits() {
    DrugSearchDialog dialog(session_->drugs(), prompter_, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList outside = ControlsOutside(&dialog);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u", ")));
}

void TestWindowFit::helpWindowFits() {
    SearchHelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QRect room = help.screen()->availableGeometry();
    QVERIFY(room.contains(help.frameGeometry()));
    const QRect picture = help.findChild<QLabel*>(QStringLiteral("helpPicture"))->geometry();
    QVERIFY(help.rect().contains(picture));
    QVERIFY(picture.width() < SearchHelpPicture().width()); // shrunk with the window, not cut
}

// The supplier report and the returns window are laid out by Qt's layouts:
// fitted before they are shown, every control stays on the screen.
void TestWindowFit::supplierWindowsFit() {
    const ExpirePages book = session_->savedBook();
    SupplierReportWindow report(book);
    FitDialogToScreen(&report);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QStringList outside = ControlsOutside(&report);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u", ")));
#ifdef EXREPORT_RETURNS_RECORD
    ReturnsLedger ledger(dir_.path());
    QVERIFY(ledger.open().ok());
    ReturnsWindow returns(book, ledger, prompter_);
    FitDialogToScreen(&returns);
    returns.show();
    QVERIFY(QTest::qWaitForWindowExposed(&returns));
    outside = ControlsOutside(&returns);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u", ")));
#endif
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
