// The printer choice window on the offscreen platform, over a scripted
// printing service.

#include "fakeprinterservice.h"
#include "support/scriptedprompter.h"

#include "printing/formsetprinter.h"
#include "ui/theme.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString Office = QStringLiteral("Office");
const QString Spaced = QStringLiteral(" Spaced ");
const QString BackRoom = QStringLiteral("Back room");

FakePrinterService ThreePrinters() {
    FakePrinterService service;
    service.names = {Office, Spaced, BackRoom};
    service.defaultName = BackRoom;
    return service;
}

// The window, shown and active, with the messages it shows collected.
struct OpenWindow {
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    Formsetprinter window;

    explicit OpenWindow(PrinterService& printers) : window(printers, prompter) {
        window.show();
        window.activateWindow();
    }
};

void ClickEntry(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestPrinterWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithFreshUnselectedList();
    void layout();
    void focusAloneChoosesNothing();
    void arrowKeyChoosesAndCloses_data();
    void arrowKeyChoosesAndCloses();
    void clickChoosesAndCloses();
    void refusedChoiceShowsMessageAndCloses_data();
    void refusedChoiceShowsMessageAndCloses();
    void closeBoxChoosesNothing();
    void secondOpeningReadsListAgainAndKeepsChoice();
    void modalRunEndsWithChoice();
};

void TestPrinterWindow::opensWithFreshUnselectedList() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    QListWidget* list = open.window.List1();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    QCOMPARE(shown, service.names);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(open.window.isVisible());
    QCOMPARE(open.window.windowTitle(), QStringLiteral("اختر الطابعة التي ستستخدمها"));
}

void TestPrinterWindow::layout() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    Formsetprinter& window = open.window;
    const auto px = [&window](int twips) {
        return qRound(twips * window.logicalDpiX() / 1440.0);
    };

    // The offscreen platform draws no frame: the outer size is the window's.
    QCOMPARE(window.frameGeometry().size(), QSize(px(8415), px(3675)));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0x1F, 0x6A, 0xE7));
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);

    QListWidget* list = window.List1();
    QCOMPARE(list->objectName(), QStringLiteral("List1"));
    QCOMPARE(list->geometry(), QRect(px(105), px(120), px(8175), px(3360)));
    QCOMPARE(list->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(list->font().pointSize(), 12);
    QVERIFY(list->font().bold());
    QCOMPARE(list->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0x1F, 0x6A, 0xE7));
}

void TestPrinterWindow::focusAloneChoosesNothing() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    QListWidget* list = open.window.List1();
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::qWait(50);
    QVERIFY(open.window.isVisible());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(service.selected.isEmpty());
    QVERIFY(open.messages.isEmpty());
}

void TestPrinterWindow::arrowKeyChoosesAndCloses_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");

    // The first key press selects the first printer, even when it is the only one.
    QTest::newRow("down") << QStringList{Office, BackRoom} << int(Qt::Key_Down) << Office;
    QTest::newRow("up") << QStringList{Office, BackRoom} << int(Qt::Key_Up) << Office;
    QTest::newRow("single printer") << QStringList{Office} << int(Qt::Key_Down) << Office;
}

void TestPrinterWindow::arrowKeyChoosesAndCloses() {
    QFETCH(QStringList, names);
    QFETCH(int, key);
    QFETCH(QString, chosen);

    FakePrinterService service;
    service.names = names;
    service.defaultName = QStringLiteral("Elsewhere");
    OpenWindow open(service);
    QListWidget* list = open.window.List1();
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(service.selected, QStringList{chosen});
    QCOMPARE(*service.currentPrinterName(), chosen);
    QVERIFY(!open.window.isVisible());
    QVERIFY(open.messages.isEmpty());
}

void TestPrinterWindow::clickChoosesAndCloses() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    ClickEntry(open.window.List1(), 0);
    QCOMPARE(service.selected, QStringList{Office});
    QCOMPARE(*service.currentPrinterName(), Office);
    QVERIFY(!open.window.isVisible());
    QCOMPARE(open.window.result(), int(QDialog::Accepted));
}

void TestPrinterWindow::refusedChoiceShowsMessageAndCloses_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("row");

    QTest::newRow("device name with blanks") << QStringList{Office, Spaced, BackRoom} << 1;
    QTest::newRow("no printer installed") << QStringList{} << 0;
}

void TestPrinterWindow::refusedChoiceShowsMessageAndCloses() {
    QFETCH(QStringList, names);
    QFETCH(int, row);

    FakePrinterService service;
    service.names = names;
    service.defaultName = names.value(0);
    const std::optional<QString> before = service.currentPrinterName();
    OpenWindow open(service);
    if (names.isEmpty())
        QCOMPARE(open.window.List1()->item(0)->text(), QStringLiteral("(No Printer Installed)"));
    ClickEntry(open.window.List1(), row);
    QCOMPARE(open.messages, QStringList{QStringLiteral("لا يمكن استعمال هذه الطابعة")});
    QVERIFY(!open.window.isVisible());
    QCOMPARE(service.currentPrinterName(), before);
}

void TestPrinterWindow::closeBoxChoosesNothing() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    QVERIFY(open.window.close());
    QVERIFY(!open.window.isVisible());
    QCOMPARE(open.window.result(), int(QDialog::Rejected));
    QVERIFY(service.selected.isEmpty());
    QVERIFY(open.messages.isEmpty());
    QCOMPARE(*service.currentPrinterName(), BackRoom);
}

void TestPrinterWindow::secondOpeningReadsListAgainAndKeepsChoice() {
    FakePrinterService service = ThreePrinters();
    {
        OpenWindow first(service);
        ClickEntry(first.window.List1(), 0);
    }
    service.names.append(QStringLiteral("New one"));
    OpenWindow second(service);
    QListWidget* list = second.window.List1();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(3)->text(), QStringLiteral("New one"));
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(second.window.close());
    QCOMPARE(*service.currentPrinterName(), Office);
}

void TestPrinterWindow::modalRunEndsWithChoice() {
    // Opened the way the print command opens it: exec() returns once a printer is chosen.
    FakePrinterService service = ThreePrinters();
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    Formsetprinter window(service, prompter);
    bool clicked = false;
    QTimer::singleShot(0, &window, [&] {
        clicked = QApplication::activeModalWidget() == &window;
        ClickEntry(window.List1(), 0);
    });
    QTimer::singleShot(5000, &window, &QDialog::reject); // a fault must not hang the test
    window.exec();
    QVERIFY(clicked);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(*service.currentPrinterName(), Office);
    QVERIFY(messages.isEmpty());
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Theme::InstallProgramFonts();
    TestPrinterWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printerwindow.moc"
