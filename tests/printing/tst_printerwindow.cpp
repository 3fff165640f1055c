// The printer choice window on the offscreen platform, over a scripted
// printing service.

#include "common/programface.h"
#include "fakeprinterservice.h"
#include "support/scriptedprompter.h"

#include "printing/printerchoicewindow.h"
#include "ui/theme.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString Office = QStringLiteral("Office");
const QString Spaced = QStringLiteral(" Spaced ");
const QString BackRoom = QStringLiteral("Back room");

// The same three printers as in the choice tests. "Back room" is the default, and so it is current
// when the window opens.
FakePrinterService ThreePrinters() {
    FakePrinterService service;
    service.names = {Office, Spaced, BackRoom};
    service.defaultName = BackRoom;
    return service;
}

// The window, shown and active, with the messages it shows collected.
struct OpenWindow {
    // Declared before the window because members are built in declaration order and the window's
    // constructor takes the prompter. Swapping the two would hand the window an unbuilt object.
    ScriptedPrompter prompter;
    // A reference into the prompter, so tests can read the collected messages directly.
    QStringList& messages = prompter.messages;
    PrinterChoiceWindow window;

    // Shows and activates the window at once, so each test starts from an open window.
    explicit OpenWindow(PrinterService& printers) : window(printers, prompter) {
        window.show();
        window.activateWindow();
    }
};

// The click goes to the viewport at the centre of the entry's rectangle. The list's items are
// hit-tested there, not on the list widget itself.
void ClickEntry(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestPrinterWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithCurrentPrinterHighlighted_data();
    void opensWithCurrentPrinterHighlighted();
    void layout();
    void focusAloneChoosesNothing();
    void arrowKeysMoveThenEnterChooses_data();
    void arrowKeysMoveThenEnterChooses();
    void clickChoosesAndCloses();
    void refusedChoiceShowsMessageAndCancels_data();
    void refusedChoiceShowsMessageAndCancels();
    void escapeAndCloseBoxCancel_data();
    void escapeAndCloseBoxCancel();
    void secondOpeningReadsListAgainAndKeepsChoice();
    void modalRunEndsWithChoice();
};

void TestPrinterWindow::opensWithCurrentPrinterHighlighted_data() {
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<int>("highlighted");

    // Back room is the third of three entries, so row 2; Office is the first, so row 0.
    QTest::newRow("default printer last") << BackRoom << 2;
    QTest::newRow("default printer first") << Office << 0;
    // No current printer among the entries: the first is highlighted.
    QTest::newRow("default printer not listed") << QStringLiteral("Elsewhere") << 0;
}

void TestPrinterWindow::opensWithCurrentPrinterHighlighted() {
    QFETCH(QString, defaultName);
    QFETCH(int, highlighted);

    FakePrinterService service = ThreePrinters();
    // Only the default changes; with no current printer set, the fake reports the default as
    // current.
    service.defaultName = defaultName;
    OpenWindow open(service);
    QListWidget* list = open.window.printerList();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    // The service's order, not sorted and not moved for the highlight.
    QCOMPARE(shown, service.names);
    QCOMPARE(list->currentRow(), highlighted);
    // Exactly one entry is selected, and it is the highlighted one.
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(highlighted)});
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // Opening only highlights an entry; it never calls select.
    QVERIFY(service.selected.isEmpty());
    QVERIFY(open.window.isVisible());
    QCOMPARE(open.window.windowTitle(), QStringLiteral("اختر الطابعة التي ستستخدمها"));
}

void TestPrinterWindow::layout() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    PrinterChoiceWindow& window = open.window;
    // Converts twips to pixels at the window's logical DPI. At 96 dpi one pixel is 15 twips, so
    // 8415 gives 561 and 3675 gives 245.
    const auto px = [&window](int twips) {
        return qRound(twips * window.logicalDpiX() / 1440.0);
    };

    // The offscreen platform draws no frame: the outer size is the window's.
    QCOMPARE(window.frameGeometry().size(), QSize(px(8415), px(3675)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0x1F, 0x6A, 0xE7));
    const QRect screen = window.screen()->availableGeometry();
    // The window is centred on the available screen area, with one pixel of rounding allowed
    // either way.
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);

    QListWidget* list = window.printerList();
    QCOMPARE(list->objectName(), QStringLiteral("printerList"));
    // At 96 dpi this rectangle is 7, 8, 545 and 224 pixels.
    QCOMPARE(list->geometry(), QRect(px(105), px(120), px(8175), px(3360)));
    // main installs the program fonts before any test runs, so this family can match.
    QCOMPARE(list->font().family(), QString::fromUtf16(ProgramFace));
    QCOMPARE(list->font().pointSize(), 12);
    QVERIFY(list->font().bold());
    QCOMPARE(list->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0x1F, 0x6A, 0xE7));
}

void TestPrinterWindow::focusAloneChoosesNothing() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    QListWidget* list = open.window.printerList();
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    list->setFocus();
    // QTRY_VERIFY polls until focus arrives, since focus changes pass through the event loop.
    QTRY_VERIFY(list->hasFocus());
    // Gives any handler that focus triggers time to run before checking that nothing was chosen.
    QTest::qWait(50);
    QVERIFY(open.window.isVisible());
    // The highlight is still on Back room, the current printer.
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(service.selected.isEmpty());
    QVERIFY(open.messages.isEmpty());
}

void TestPrinterWindow::arrowKeysMoveThenEnterChooses_data() {
    QTest::addColumn<QString>("keys"); // U up, D down, E Enter, R Return
    QTest::addColumn<QString>("chosen");

    // The current printer (Back room, the last entry) is where the keys start.
    QTest::newRow("enter on the current printer") << QStringLiteral("E") << BackRoom;
    QTest::newRow("up twice to the first") << QStringLiteral("UUR") << Office;
    QTest::newRow("down at the end stays") << QStringLiteral("DDE") << BackRoom;
    QTest::newRow("up past the first stays") << QStringLiteral("UUUUE") << Office;
    // From row 2, two Ups reach row 0 and one Down returns to row 1, which is Middle.
    QTest::newRow("up and down again") << QStringLiteral("UUDE") << QStringLiteral("Middle");
}

void TestPrinterWindow::arrowKeysMoveThenEnterChooses() {
    QFETCH(QString, keys);
    QFETCH(QString, chosen);

    FakePrinterService service;
    // A middle entry with a plain name, so moves in each direction can be told apart.
    service.names = {Office, QStringLiteral("Middle"), BackRoom};
    service.defaultName = BackRoom;
    OpenWindow open(service);
    QListWidget* list = open.window.printerList();
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    QTRY_VERIFY(list->hasFocus());

    for (const QChar key : keys) {
        // Until Enter, the keys only move the highlight.
        QVERIFY(open.window.isVisible());
        QVERIFY(service.selected.isEmpty());
        // Any letter other than U, D or E sends Return.
        const Qt::Key code = key == u'U'   ? Qt::Key_Up
                             : key == u'D' ? Qt::Key_Down
                             : key == u'E' ? Qt::Key_Enter
                                           : Qt::Key_Return;
        // Keys go to the list, which holds focus, as a user's keys would.
        QTest::keyClick(list, code);
    }
    // The printer already current is taken as it is, without a new selection.
    QCOMPARE(service.selected, chosen == BackRoom ? QStringList{} : QStringList{chosen});
    // Either way, the chosen entry is current afterwards.
    QCOMPARE(*service.currentPrinterName(), chosen);
    QVERIFY(!open.window.isVisible());
    // Choosing closes the window as accepted.
    QCOMPARE(open.window.result(), int(QDialog::Accepted));
    QVERIFY(open.messages.isEmpty());
}

void TestPrinterWindow::clickChoosesAndCloses() {
    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    ClickEntry(open.window.printerList(), 0);
    // A single click both selects the printer and closes the window; no Enter is needed.
    QCOMPARE(service.selected, QStringList{Office});
    QCOMPARE(*service.currentPrinterName(), Office);
    QVERIFY(!open.window.isVisible());
    QCOMPARE(open.window.result(), int(QDialog::Accepted));
}

void TestPrinterWindow::refusedChoiceShowsMessageAndCancels_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("row");

    QTest::newRow("device name with blanks") << QStringList{Office, Spaced, BackRoom} << 1;
    QTest::newRow("no printer installed") << QStringList{} << 0;
}

void TestPrinterWindow::refusedChoiceShowsMessageAndCancels() {
    QFETCH(QStringList, names);
    QFETCH(int, row);

    FakePrinterService service;
    service.names = names;
    // With no names, the fake reports no current printer whatever the default is, so before is
    // then empty.
    service.defaultName = names.value(0);
    const std::optional<QString> before = service.currentPrinterName();
    OpenWindow open(service);
    if (names.isEmpty())
        QCOMPARE(open.window.printerList()->item(0)->text(), QStringLiteral("(No Printer Installed)"));
    // Row 1 is " Spaced ", which cannot be chosen because the request is trimmed but the device
    // name is not.
    ClickEntry(open.window.printerList(), row);
    // The refusal goes through the prompter, so the message is collected here rather than shown.
    QCOMPARE(open.messages, QStringList{QStringLiteral("لا يمكن استعمال هذه الطابعة")});
    QVERIFY(!open.window.isVisible());
    // Nothing may print, not on the printer that stayed current either.
    QCOMPARE(open.window.result(), int(QDialog::Rejected));
    // The current printer, or the lack of one, is left as it was.
    QCOMPARE(service.currentPrinterName(), before);
}

void TestPrinterWindow::escapeAndCloseBoxCancel_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("escape") << true;
    QTest::newRow("close box") << false;
}

void TestPrinterWindow::escapeAndCloseBoxCancel() {
    QFETCH(bool, byEscape);

    FakePrinterService service = ThreePrinters();
    OpenWindow open(service);
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    if (byEscape) {
        // Moving the highlight first shows that an unconfirmed move is dropped on cancel.
        QTest::keyClick(open.window.printerList(), Qt::Key_Up);
        QTest::keyClick(open.window.printerList(), Qt::Key_Escape);
    } else {
        // close() returning true means the window accepted the close, as it would from the close
        // box.
        QVERIFY(open.window.close());
    }
    QVERIFY(!open.window.isVisible());
    QCOMPARE(open.window.result(), int(QDialog::Rejected));
    QVERIFY(service.selected.isEmpty());
    QVERIFY(open.messages.isEmpty());
    QCOMPARE(*service.currentPrinterName(), BackRoom);
}

void TestPrinterWindow::secondOpeningReadsListAgainAndKeepsChoice() {
    FakePrinterService service = ThreePrinters();
    {
        // The first window lives only in this block, so it is destroyed before the second one
        // opens.
        OpenWindow first(service);
        ClickEntry(first.window.printerList(), 0);
    }
    // A printer added between the two openings must appear, which shows the list is read again.
    service.names.append(QStringLiteral("New one"));
    OpenWindow second(service);
    QListWidget* list = second.window.printerList();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(3)->text(), QStringLiteral("New one"));
    // Office, chosen in the first window, is now current and so is highlighted.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(second.window.close());
    // Closing without a choice leaves the earlier choice in place.
    QCOMPARE(*service.currentPrinterName(), Office);
}

void TestPrinterWindow::modalRunEndsWithChoice() {
    // Opened the way the print command opens it: exec() returns once a printer is chosen.
    FakePrinterService service = ThreePrinters();
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    PrinterChoiceWindow window(service, prompter);
    bool clicked = false;
    // A zero-delay timer fires only once exec() has entered its event loop, so the click lands
    // while the window is modal.
    QTimer::singleShot(0, &window, [&] {
        // The result is recorded rather than checked here, since a failed QVERIFY inside the
        // lambda would only return from the lambda.
        clicked = QApplication::activeModalWidget() == &window;
        ClickEntry(window.printerList(), 0);
    });
    QTimer::singleShot(5000, &window, &QDialog::reject); // a fault must not hang the test
    // Blocks until the window is accepted or rejected.
    window.exec();
    QVERIFY(clicked);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(*service.currentPrinterName(), Office);
    QVERIFY(messages.isEmpty());
}

int main(int argc, char* argv[]) {
    // Widgets need a QApplication, so the test uses its own main rather than the GUI-less test
    // main.
    QApplication app(argc, argv);
    // Installs the program fonts before any test, so the list font can resolve to ProgramFace.
    Theme::InstallProgramFonts();
    TestPrinterWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printerwindow.moc"
