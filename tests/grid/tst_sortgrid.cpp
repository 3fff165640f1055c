/*
 * Checks SortGrid and SortByKeyColumn on a TextGrid laid out like the report: header row 0, 51
 * rows and six columns, with data from row 1 and empty rows below. The tests expect whole rows to
 * move and the sorted column to become current. They also expect ties to keep their order and rows
 * below the last keyed row to stay where they are. Snapshot captures every cell so that cases
 * which must change nothing can compare before and after, and LocalExpiryKey turns an "MM-YYYY"
 * text into a number for the key-column sort.
 */
#include "grid/sortgrid.h"
#include "grid/textgrid.h"

#include <QTest>

namespace {

// The report grid as the main window sets it up: 51 rows, columns 0..5.
enum { Name = 1, Expire = 2, Quantity = 3, Price = 4, Company = 5 };

// One drug as its five texts, in report column order.
struct Drug {
    QString name, expire, quantity, price, company;
};

// Sets one header row, six columns and 51 rows, then writes each drug into rows 1 onward, leaving
// the rows after the last drug empty.
void ReportGrid(TextGrid& grid, const QList<Drug>& drugs) {
    grid.setRowCount(1);
    grid.setColumnCount(6);
    grid.setRowCount(51);
    const QStringList header{QString(), u"Name"_qs, u"Expire"_qs, u"Quanity"_qs, u"Price"_qs, u"Company"_qs};
    for (int c = 0; c < 6; ++c)
        grid.setText(0, c, header.at(c));
    for (int i = 0; i < drugs.size(); ++i) {
        const Drug& d = drugs.at(i);
        const int r = i + 1;
        grid.setText(r, Name, d.name);
        grid.setText(r, Expire, d.expire);
        grid.setText(r, Quantity, d.quantity);
        grid.setText(r, Price, d.price);
        grid.setText(r, Company, d.company);
    }
}

QList<Drug> FiveDrugs() {
    return {{u"Panorel"_qs, u"03-2016"_qs, u"3"_qs, u"12.5"_qs, u"Gex"_qs},
            {u"Aspirin"_qs, u"12-2014"_qs, u"10"_qs, u"2.12"_qs, u"Bayer"_qs},
            {u"Zantor"_qs, u"01-2015"_qs, u"1"_qs, u"61"_qs, u"Gex"_qs},
            {u"aspirin"_qs, u"06-2015"_qs, u"2.5"_qs, u"7"_qs, u"Amoun"_qs},
            {u"Brulex"_qs, u"11-2015"_qs, u"20"_qs, u"0.75"_qs, u"Abrion"_qs}};
}

QStringList Column(const TextGrid& grid, int col) {
    QStringList out;
    for (int r = 1; r < grid.rowCount(); ++r)
        out.append(grid.text(r, col));
    return out;
}

// Copies every cell, header included, row by row.
QList<QStringList> Snapshot(const TextGrid& grid) {
    QList<QStringList> cells;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row.append(grid.text(r, c));
        cells.append(row);
    }
    return cells;
}

// YYYYMM of a valid "MM-YYYY" text, else 0: what the expiry sort key gives.
qint64 LocalExpiryKey(QStringView text) {
    // Only texts of exactly seven characters with '-' at index 2 are considered, e.g. "03-2016".
    if (text.size() != 7 || text.at(2) != u'-')
        return 0;
    bool monthOk = false;
    bool yearOk = false;
    const int month = text.left(2).toInt(&monthOk);
    const int year = text.mid(3).toInt(&yearOk);
    // Months outside 1..12 and years outside 1990..2040 give 0, so "13-2015" has no key.
    if (!monthOk || !yearOk || month < 1 || month > 12 || year < 1990 || year > 2040)
        return 0;
    // "03-2016" gives 2016 * 100 + 3 = 201603, so comparing keys orders by year first, then by
    // month.
    return year * 100 + month;
}

// The empty texts expected for the untouched rows at the bottom.
QStringList Tail(int count) {
    return QStringList(count, QString());
}

} // namespace

class TestSortGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fiveDrugsByNameKeepEmptyRowsBelow() {
        TextGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, Name, SortOrder::TextAscending);
        QCOMPARE(grid.rowCount(), 51);
        // The sort makes the key column current.
        QCOMPARE(grid.currentColumn(), int(Name));
        // Text order is by code unit, so lower-case "aspirin" follows "Zantor"; the 45 empty rows
        // stay below the five drugs instead of sorting to the top.
        QCOMPARE(Column(grid, Name),
                 QStringList({u"Aspirin"_qs, u"Brulex"_qs, u"Panorel"_qs, u"Zantor"_qs, u"aspirin"_qs}) +
                     Tail(45));
        // The other cells travel with their rows.
        QCOMPARE(Column(grid, Company).mid(0, 5),
                 (QStringList{u"Bayer"_qs, u"Abrion"_qs, u"Gex"_qs, u"Gex"_qs, u"Amoun"_qs}));
        QCOMPARE(grid.text(0, Name), u"Name"_qs);
    }

    void zaSortsTextsDescending() {
        TextGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, Name, SortOrder::TextDescending);
        // Descending reverses the order, and the first empty row still follows the drugs.
        QCOMPARE(Column(grid, Name).mid(0, 6), (QStringList{u"aspirin"_qs, u"Zantor"_qs, u"Panorel"_qs,
                                                            u"Brulex"_qs, u"Aspirin"_qs, QString()}));
    }

    void numbersLargestFirst_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("expected");
        // Sorting is numeric: "61" leads and "0.75" is last, which text order would not give.
        QTest::newRow("price") << int(Price) << QStringList{u"61"_qs,   u"12.5"_qs, u"7"_qs,
                                                            u"2.12"_qs, u"0.75"_qs, QString()};
        QTest::newRow("quantity") << int(Quantity)
                                  << QStringList{u"20"_qs, u"10"_qs, u"3"_qs, u"2.5"_qs, u"1"_qs, QString()};
    }

    void numbersLargestFirst() {
        QFETCH(int, column);
        TextGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, column, SortOrder::NumberDescending);
        QTEST(Column(grid, column).mid(0, 6), "expected");
        // Ascending gives the same five values in reverse.
        SortGrid(grid, column, SortOrder::NumberAscending);
        QFETCH(QStringList, expected);
        QStringList ascending = expected.mid(0, 5);
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(Column(grid, column).mid(0, 5), ascending);
    }

    void equalKeysKeepTheirOrder() {
        TextGrid grid;
        ReportGrid(grid, FiveDrugs());
        // Two rows share "Gex", and Panorel stays before Zantor as it was in the grid.
        SortGrid(grid, Company, SortOrder::TextAscending);
        QCOMPARE(Column(grid, Name).mid(0, 5),
                 (QStringList{u"Brulex"_qs, u"aspirin"_qs, u"Aspirin"_qs, u"Panorel"_qs, u"Zantor"_qs}));
        // Descending keeps the tied Panorel before Zantor rather than reversing them.
        SortGrid(grid, Company, SortOrder::TextDescending);
        QCOMPARE(Column(grid, Name).mid(0, 5),
                 (QStringList{u"Panorel"_qs, u"Zantor"_qs, u"Aspirin"_qs, u"aspirin"_qs, u"Brulex"_qs}));
    }

    void expiryKeyColumnSortsByYearThenMonth() {
        TextGrid grid;
        // Keys 201603, 201412 and 201501, so ascending order is B, C, A.
        ReportGrid(grid, {{u"A"_qs, u"03-2016"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"B"_qs, u"12-2014"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"C"_qs, u"01-2015"_qs, u"1"_qs, u"1"_qs, u"c"_qs}});
        // A width on column 5 that the sort must keep.
        grid.setColumnWidth(5, 2000);
        SortByKeyColumn(grid, Expire, LocalExpiryKey, SortOrder::NumberAscending);
        QCOMPARE(Column(grid, Expire).mid(0, 4),
                 (QStringList{u"12-2014"_qs, u"01-2015"_qs, u"03-2016"_qs, QString()}));
        QCOMPARE(Column(grid, Name).mid(0, 3), (QStringList{u"B"_qs, u"C"_qs, u"A"_qs}));
        // The column holding the keys is gone again, so the column count, row count and widths are
        // as before.
        QCOMPARE(grid.columnCount(), 6);
        QCOMPARE(grid.rowCount(), 51);
        QCOMPARE(grid.currentColumn(), int(Expire));
        QCOMPARE(grid.columnWidth(5), 2000);
        // A seventh column added now reads empty, so no key texts remain in the grid.
        grid.setColumnCount(7); // the key texts are gone with their column
        QCOMPARE(Column(grid, 6), Tail(50));
    }

    // Rows whose expiry gives no key take no part when they stand at the
    // bottom of the keyed block, and keep their texts.
    void expiryRowsWithoutKeyBelowStayPut() {
        TextGrid grid;
        ReportGrid(grid, {{u"A"_qs, u"03-2016"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"B"_qs, u"12-2014"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"C"_qs, u"13-2015"_qs, u"1"_qs, u"1"_qs, u"c"_qs}});
        // Keys are 201603 for A, 201412 for B and 0 for C; C stays third instead of sorting first.
        SortByKeyColumn(grid, Expire, LocalExpiryKey, SortOrder::NumberAscending);
        QCOMPARE(Column(grid, Name).mid(0, 4), (QStringList{u"B"_qs, u"A"_qs, u"C"_qs, QString()}));
    }

    void leftUnchanged_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<SortOrder>("mode");
        // Two rows is the header and one drug, which leaves nothing to reorder.
        QTest::newRow("two rows") << 2 << 1 << SortOrder::TextAscending;
        QTest::newRow("header only") << 1 << 1 << SortOrder::TextAscending;
        // Column 6 is past the last column, and -1 is before the first.
        QTest::newRow("column past the end") << 51 << 6 << SortOrder::TextAscending;
        QTest::newRow("negative column") << 51 << -1 << SortOrder::NumberAscending;
    }

    void leftUnchanged() {
        QFETCH(int, rows);
        QFETCH(int, keyColumn);
        QFETCH(SortOrder, mode);
        TextGrid grid;
        ReportGrid(grid, {{u"Zantor"_qs, u"01-2015"_qs, u"1"_qs, u"61"_qs, u"Gex"_qs},
                          {u"Aspirin"_qs, u"12-2014"_qs, u"10"_qs, u"2"_qs, u"Bayer"_qs}});
        // Resizing after filling means "header only" drops both drugs.
        grid.setRowCount(rows);
        // The current column must stay 3 when the sort does nothing.
        grid.setCurrentColumn(3);
        const auto before = Snapshot(grid);
        const int col = grid.currentColumn();
        SortGrid(grid, keyColumn, mode);
        QCOMPARE(Snapshot(grid), before);
        QCOMPARE(grid.currentColumn(), col);
    }

    void emptyPageUnchangedByEveryItem() {
        TextGrid grid;
        // No drugs: only the header and 50 empty rows.
        ReportGrid(grid, {});
        grid.setCurrentColumn(1);
        const auto before = Snapshot(grid);
        for (int column : {int(Name), int(Company)})
            SortGrid(grid, column, SortOrder::TextAscending);
        for (int column : {int(Price), int(Quantity)})
            SortGrid(grid, column, SortOrder::NumberDescending);
        SortByKeyColumn(grid, Expire, LocalExpiryKey, SortOrder::NumberAscending);
        QCOMPARE(Snapshot(grid), before);
        QCOMPARE(grid.currentColumn(), 1);
    }

    // The last drug has no company: sorting by company must keep it whole.
    void rowBelowLastKeyKeepsItsTexts() {
        TextGrid grid;
        ReportGrid(grid, {{u"Zantor"_qs, u"01-2015"_qs, u"1"_qs, u"61"_qs, u"Gex"_qs},
                          {u"Aspirin"_qs, u"12-2014"_qs, u"10"_qs, u"2"_qs, u"Bayer"_qs},
                          {u"Nocompany"_qs, u"05-2015"_qs, u"4"_qs, u"3"_qs, QString()}});
        // Nocompany's empty company would sort first if it took part; instead the row stays third
        // with all its texts.
        SortGrid(grid, Company, SortOrder::TextAscending);
        QCOMPARE(Column(grid, Name).mid(0, 4),
                 (QStringList{u"Aspirin"_qs, u"Zantor"_qs, u"Nocompany"_qs, QString()}));
        QCOMPARE(grid.text(3, Price), u"3"_qs);
        QCOMPARE(grid.text(3, Expire), u"05-2015"_qs);
    }

    // A blank is a key: rows up to it are sorted, and the blank text sorts
    // before letters.
    void blankCellCountsAsKeyed() {
        TextGrid grid;
        // Names are "B", the empty text and a single space, and the companies tag the rows.
        ReportGrid(grid, {{u"B"_qs, {}, {}, {}, u"x"_qs},
                          {QString(), {}, {}, {}, u"y"_qs},
                          {u" "_qs, {}, {}, {}, u"z"_qs}});
        SortGrid(grid, Name, SortOrder::TextAscending);
        // The space in row 3 makes it the last keyed row, so the empty name in row 2 takes part
        // and sorts first, then " ", then "B".
        QCOMPARE(Column(grid, Company).mid(0, 4), (QStringList{u"y"_qs, u"z"_qs, u"x"_qs, QString()}));
    }

    // The search dialog's case: a result list without empty rows at the end.
    void searchResultsSortedOverAllRows() {
        // One header row and four columns before any data arrives.
        TextGrid grid(1, 4);
        // Fills rows 1 to 3 with no empty rows after them, so the keyed block reaches the last
        // row.
        grid.setDataRows({{u"3"_qs, u"b"_qs}, {u"1"_qs, u"c"_qs}, {u"2"_qs, u"a"_qs}});
        SortGrid(grid, 1, SortOrder::TextAscending);
        // Keys a, b, c come from the rows whose column 0 holds 2, 3 and 1.
        QCOMPARE(Column(grid, 0), (QStringList{u"2"_qs, u"3"_qs, u"1"_qs}));
        // The sort keeps the row count at four.
        QCOMPARE(grid.rowCount(), 4);
    }
};

QTEST_GUILESS_MAIN(TestSortGrid)
#include "tst_sortgrid.moc"
