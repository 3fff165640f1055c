// The printer list and the choice of the current printer over a scripted
// printing service, and the expiry check that comes before the printer window.

#include "fakeprinterservice.h"

#include "grid/textgrid.h"
#include "printing/gridexpiries.h"
#include "printing/printerservice.h"

#include <QTest>

namespace {

// Three printers in a fixed, unsorted order, one with blanks around its name. The last is the
// default, so with nothing set as current the current printer is "Back room".
FakePrinterService ThreePrinters() {
    FakePrinterService service;
    service.names = {QStringLiteral("Office"), QStringLiteral(" Spaced "), QStringLiteral("Back room")};
    service.defaultName = QStringLiteral("Back room");
    return service;
}

} // namespace

class TestPrinterChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fillListsNamesInServiceOrder();
    void fillWithoutPrinters();
    void fillWhenServiceFails();
    void selectPrinter_data();
    void selectPrinter();
    void selectWithoutPrinters();
    void selectWhenServiceFails();
    void gridExpiries_data();
    void gridExpiries();
};

void TestPrinterChoice::fillListsNamesInServiceOrder() {
    FakePrinterService service = ThreePrinters();
    service.current = QStringLiteral("Office");
    // A stale entry, which the fill must replace rather than append to.
    QStringList list = {QStringLiteral("left over")};
    QVERIFY(FillPrinterList(list, service));
    // Not sorted, blanks kept, the current printer not marked.
    QCOMPARE(list, service.names);
    // Listing must not change the service's selection.
    QVERIFY(service.selected.isEmpty());
}

void TestPrinterChoice::fillWithoutPrinters() {
    FakePrinterService service;
    QStringList list = {QStringLiteral("left over")};
    QVERIFY(FillPrinterList(list, service));
    // With no printers the list holds one placeholder entry, and the fill still counts as a
    // success.
    QCOMPARE(list, QStringList{QStringLiteral("(No Printer Installed)")});
}

void TestPrinterChoice::fillWhenServiceFails() {
    FakePrinterService service = ThreePrinters();
    service.failListing = true;
    QStringList list = {QStringLiteral("left over")};
    QVERIFY(!FillPrinterList(list, service));
    // On a failed listing, false is returned and the stale entry is cleared as well.
    QVERIFY(list.isEmpty());
}

void TestPrinterChoice::selectPrinter_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("currentAfter");
    QTest::addColumn<QStringList>("selected");

    const QString office = QStringLiteral("Office");
    const QString back = QStringLiteral("Back room");
    QTest::newRow("another printer") << back << office << true << office << QStringList{office};
    // A request equal to the current printer succeeds without calling select, so the selected
    // column stays empty.
    QTest::newRow("the current one again changes nothing") << back << back << true << back << QStringList{};
    QTest::newRow("current one with blanks around")
        << back << QStringLiteral("  Back room ") << true << back << QStringList{};
    // The request is trimmed of spaces before it is compared and passed on, so select receives
    // "Office".
    QTest::newRow("request trimmed") << back << QStringLiteral(" Office  ") << true << office
                                     << QStringList{office};
    // The device name itself is never trimmed, so this printer cannot be chosen.
    QTest::newRow("device name with blanks")
        << back << QStringLiteral(" Spaced ") << false << back << QStringList{};
    QTest::newRow("device name with blanks, trimmed")
        << back << QStringLiteral("Spaced") << false << back << QStringList{};
    QTest::newRow("case told apart") << back << QStringLiteral("office") << false << back << QStringList{};
    QTest::newRow("only spaces are trimmed")
        << back << QStringLiteral("\tOffice") << false << back << QStringList{};
    // Unknown names are refused before select is reached: the fake logs every name given to
    // select, yet the selected column stays empty.
    QTest::newRow("unknown") << back << QStringLiteral("Lab") << false << back << QStringList{};
    QTest::newRow("the no-printer entry")
        << back << QStringLiteral("(No Printer Installed)") << false << back << QStringList{};
}

void TestPrinterChoice::selectPrinter() {
    QFETCH(QString, current);
    QFETCH(QString, requested);
    QFETCH(bool, result);
    QFETCH(QString, currentAfter);
    QFETCH(QStringList, selected);

    FakePrinterService service = ThreePrinters();
    // Each row starts with Back room set explicitly as the current printer.
    service.current = current;
    QCOMPARE(SelectPrinter(requested, service), result);
    // value_or turns a missing current printer into an empty string, so it can be compared with
    // the column.
    QCOMPARE(service.currentPrinterName().value_or(QString()), currentAfter);
    QCOMPARE(service.selected, selected);
}

void TestPrinterChoice::selectWithoutPrinters() {
    // No current printer whose name could be read: the choice fails.
    FakePrinterService service;
    QVERIFY(!SelectPrinter(QStringLiteral("(No Printer Installed)"), service));
    // Even an empty request fails, and select is never called.
    QVERIFY(!SelectPrinter(QString(), service));
    QVERIFY(service.selected.isEmpty());
}

void TestPrinterChoice::selectWhenServiceFails() {
    FakePrinterService listing = ThreePrinters();
    listing.failListing = true;
    // A failed listing on its own makes the choice fail, and the current printer is left as it
    // was.
    QVERIFY(!SelectPrinter(QStringLiteral("Office"), listing));
    QCOMPARE(*listing.currentPrinterName(), QStringLiteral("Back room"));

    FakePrinterService selecting = ThreePrinters();
    selecting.failSelecting = true;
    // Here the name is known but the service refuses it, and the fake keeps its old current
    // printer.
    QVERIFY(!SelectPrinter(QStringLiteral("Office"), selecting));
    QCOMPARE(*selecting.currentPrinterName(), QStringLiteral("Back room"));
}

void TestPrinterChoice::gridExpiries_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("printable");

    // Each row overwrites one cell of a grid whose odd rows carry a valid expiry in column 2.
    QTest::newRow("valid") << 1 << 2 << QStringLiteral("03-2015") << true;
    // Blank cells, whether empty, spaces or NULs, do not block printing.
    QTest::newRow("empty") << 1 << 2 << QString() << true;
    QTest::newRow("only spaces") << 7 << 2 << QStringLiteral("   ") << true;
    QTest::newRow("only NULs") << 7 << 2 << QString(3, QChar(u'\0')) << true;
    QTest::newRow("month 13") << 1 << 2 << QStringLiteral("13-2015") << false;
    QTest::newRow("year 2041") << 1 << 2 << QStringLiteral("01-2041") << false;
    QTest::newRow("slash") << 1 << 2 << QStringLiteral("03/2015") << false;
    // The cell is judged as it stands, not cleaned.
    QTest::newRow("trailing space") << 1 << 2 << QStringLiteral("03-2015 ") << false;
    QTest::newRow("leading space") << 1 << 2 << QStringLiteral(" 03-2015") << false;
    // Row 50 is an even row left blank by the fill. A bad value there is still caught, so the
    // check reaches the grid's last row.
    QTest::newRow("bad in last row") << 50 << 2 << QStringLiteral("x") << false;
    // Only column 2 is checked: a bad value in column 3 leaves the grid printable.
    QTest::newRow("bad in another column") << 3 << 3 << QStringLiteral("x") << true;
}

void TestPrinterChoice::gridExpiries() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(bool, printable);

    // The grid is 51 rows by 6 columns. The loop fills rows 1, 3, … 49 of column 2 with a passing
    // expiry, so the result turns on the one cell each data row sets.
    TextGrid grid(51, 6);
    for (int r = 1; r <= 50; r += 2)
        grid.setText(r, 2, QStringLiteral("12-2030"));
    grid.setText(row, col, text);
    QCOMPARE(GridExpiriesPrintable(grid), printable);
}

QTEST_GUILESS_MAIN(TestPrinterChoice)
#include "tst_printerchoice.moc"
