/*
 * Checks FlexGrid, a grid of text cells whose row 0 is a fixed header and whose data rows start at
 * 1. The tests resize rows and columns, insert and remove rows, write outside the grid and sort
 * row ranges. They then read the cells back through TextMatrix and count the signals the grid
 * emits. Fill puts each row's original position into column 0 so a test can tell where a row
 * moved, and Column reads one column of the data rows.
 */
#include "grid/flexgrid.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A grid whose column `col` holds the given texts in rows 1.., and whose
// column 0 holds each row's original position, so moves can be traced.
void Fill(FlexGrid& grid, int col, const QStringList& keys) {
    // One row per key plus the header row 0.
    grid.setRows(static_cast<int>(keys.size()) + 1);
    for (int r = 1; r < grid.Rows(); ++r) {
        // Column 0 gets the 1-based original position, which sort uses to trace the rows.
        grid.setTextMatrix(r, 0, QString::number(r));
        grid.setTextMatrix(r, col, keys.at(r - 1));
    }
}

// Reads only rows from 1 on, so the header text is never part of a comparison.
QStringList Column(const FlexGrid& grid, int col) {
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out.append(grid.TextMatrix(r, col));
    return out;
}

} // namespace

class TestFlexGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Shrinking to the header row and growing back keeps row 0 but drops every data text, so all
    // the regrown rows read empty.
    void rowsOneThenFiftyOne() {
        FlexGrid grid(51, 6);
        grid.setTextMatrix(0, 1, u"Name"_qs);
        grid.setTextMatrix(7, 3, u"x"_qs);
        grid.setTextMatrix(50, 5, u"y"_qs);
        grid.setRows(1);
        QCOMPARE(grid.Rows(), 1);
        grid.setRows(51);
        QCOMPARE(grid.Rows(), 51);
        QCOMPARE(grid.TextMatrix(0, 1), u"Name"_qs);
        for (int r = 1; r < 51; ++r)
            for (int c = 0; c < 6; ++c)
                QVERIFY2(grid.TextMatrix(r, c).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    }

    // Counts below one are raised to one, so the header cell and its text survive and the current
    // cell falls back to (0, 0).
    void countsNeverDropTheFixedCells() {
        FlexGrid grid(3, 3);
        grid.setTextMatrix(0, 0, u"h"_qs);
        grid.setRows(0);
        grid.setCols(-5);
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.Cols(), 1);
        QCOMPARE(grid.TextMatrix(0, 0), u"h"_qs);
        QCOMPARE(grid.Row(), 0);
        QCOMPARE(grid.Col(), 0);
    }

    // Removing row 3 pulls rows 4 to 50 up by one, so old row 50 now sits at 49 and the grid has
    // 50 rows.
    void removeRowThreeOfFiftyOne() {
        FlexGrid grid(51, 6);
        for (int r = 1; r < 51; ++r)
            grid.setTextMatrix(r, 1, QString::number(r));
        grid.RemoveItem(3);
        QCOMPARE(grid.Rows(), 50);
        QCOMPARE(grid.TextMatrix(2, 1), u"2"_qs);
        QCOMPARE(grid.TextMatrix(3, 1), u"4"_qs);
        QCOMPARE(grid.TextMatrix(49, 1), u"50"_qs);
        // The row added back is new and empty; the removed text does not return.
        grid.setRows(51);
        QCOMPARE(grid.TextMatrix(49, 1), u"50"_qs);
        QCOMPARE(grid.TextMatrix(50, 1), QString());
    }

    // Row 0 is the fixed row and cannot be removed; indices 3 and -1 lie outside a 3-row grid, so
    // all three calls leave the grid alone.
    void removeItemIgnoresFixedAndOutsideRows() {
        FlexGrid grid(3, 2);
        grid.setTextMatrix(0, 1, u"head"_qs);
        grid.RemoveItem(0);
        grid.RemoveItem(3);
        grid.RemoveItem(-1);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(0, 1), u"head"_qs);
        // Removing both data rows leaves only the header, and the current row is 0.
        grid.RemoveItem(2);
        grid.RemoveItem(1);
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.Row(), 0);
    }

    // Each insert at row 1 pushes the rows below it down by one, so the latest text ends up first.
    void addItemAtOneThreeTimes() {
        FlexGrid grid(1, 4);
        grid.setTextMatrix(0, 1, u"head"_qs);
        grid.AddItem(QString(), 1);
        grid.setTextMatrix(1, 1, u"first"_qs);
        grid.AddItem(QString(), 1);
        grid.setTextMatrix(1, 1, u"second"_qs);
        grid.AddItem(QString(), 1);
        grid.setTextMatrix(1, 1, u"third"_qs);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(Column(grid, 1), (QStringList{u"third"_qs, u"second"_qs, u"first"_qs}));
        QCOMPARE(grid.TextMatrix(0, 1), u"head"_qs);
    }

    void addItemPositionsAndTabbedText() {
        FlexGrid grid(3, 3);
        grid.setTextMatrix(1, 1, u"a"_qs);
        grid.setTextMatrix(2, 1, u"b"_qs);
        // The tabbed text fills columns 0, 1 and 2 of the new row 2; the fourth field has no
        // column and is dropped.
        grid.AddItem(u"7\tmid\textra\tdropped"_qs, 2);
        // An index equal to the row count appends, here as row 4.
        grid.AddItem(u"9"_qs, grid.Rows()); // at the end
        grid.AddItem(u"no"_qs, 0);          // the fixed row stays first
        // After the two inserts the grid has 5 rows, so index 6 lies past the end and is ignored,
        // as is index 0.
        grid.AddItem(u"no"_qs, 6);          // past the end
        QCOMPARE(grid.Rows(), 5);
        QCOMPARE(Column(grid, 1), (QStringList{u"a"_qs, u"mid"_qs, u"b"_qs, QString()}));
        QCOMPARE(grid.TextMatrix(2, 0), u"7"_qs);
        QCOMPARE(grid.TextMatrix(2, 2), u"extra"_qs);
        QCOMPARE(grid.TextMatrix(4, 0), u"9"_qs);
    }

    void colsAddAndRemoveAColumn() {
        FlexGrid grid(3, 6);
        grid.setTextMatrix(1, 5, u"co"_qs);
        grid.setColWidth(5, 3000);
        // A new column starts empty with width -1.
        grid.setCols(7);
        QCOMPARE(grid.TextMatrix(1, 6), QString());
        QCOMPARE(grid.ColWidth(6), -1);
        grid.setTextMatrix(1, 6, u"key"_qs);
        // Removing the column that holds the current cell moves the current column to the new last
        // one, 5, while column 5 keeps its text and width.
        grid.setCol(6);
        grid.setCols(6);
        QCOMPARE(grid.Cols(), 6);
        QCOMPARE(grid.Col(), 5);
        QCOMPARE(grid.TextMatrix(1, 6), QString());
        QCOMPARE(grid.TextMatrix(1, 5), u"co"_qs);
        QCOMPARE(grid.ColWidth(5), 3000);
        grid.setCols(7);
        QCOMPARE(grid.TextMatrix(1, 6), QString()); // the removed texts do not come back
    }

    void outsideCellsReadEmptyAndIgnoreWrites() {
        FlexGrid grid(2, 2);
        QSignalSpy changed(&grid, &FlexGrid::cellChanged);
        // Each point is (row, column), with both negative and too-large indices.
        const QList<QPoint> outside{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100000, 100000}};
        for (const QPoint& p : outside) {
            grid.setTextMatrix(p.x(), p.y(), u"x"_qs);
            QCOMPARE(grid.TextMatrix(p.x(), p.y()), QString());
            grid.setColWidth(p.y(), 10);
            grid.setColAlignment(p.y(), 4);
        }
        // Ignored writes emit no cellChanged.
        QCOMPARE(changed.count(), 0);
        // Reading the width or alignment of a missing column gives -1 and AlignDefault.
        QCOMPARE(grid.ColWidth(5), -1);
        QCOMPARE(grid.ColAlignment(-1), int(FlexGrid::AlignDefault));
        // None of these targets lies inside the 2 by 2 grid; afterwards the current cell is
        // expected at (1, 1).
        grid.setRow(7);
        grid.setCol(-1);
        grid.setCurrentCell(2, 1);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
    }

    void currentCellFollowsShrinking() {
        FlexGrid grid(51, 6);
        grid.setCurrentCell(50, 5);
        QCOMPARE(grid.Row(), 50);
        QSignalSpy moved(&grid, &FlexGrid::currentCellChanged);
        // Shrinking to 10 rows pulls the current row from 50 to the new last row 9, emitting
        // currentCellChanged once.
        grid.setRows(10);
        QCOMPARE(grid.Row(), 9);
        QCOMPARE(moved.count(), 1);
        // Removing the current row, which is the last, moves the current row up to 8.
        grid.RemoveItem(9);
        QCOMPARE(grid.Row(), 8);
    }

    void formatAndVisibility() {
        FlexGrid grid(2, 3);
        QSignalSpy format(&grid, &FlexGrid::columnFormatChanged);
        QSignalSpy shown(&grid, &FlexGrid::visibilityChanged);
        // A width of 0 is kept as 0 and not read back as the -1 of a column without a width.
        grid.setColWidth(0, 0);
        grid.setColAlignment(2, FlexGrid::AlignCenterCenter);
        QCOMPARE(grid.ColWidth(0), 0);
        QCOMPARE(grid.ColAlignment(2), 4);
        QCOMPARE(grid.ColAlignment(1), int(FlexGrid::AlignDefault));
        // Each format setter emits columnFormatChanged once.
        QCOMPARE(format.count(), 2);
        grid.setTextMatrix(1, 1, u"kept"_qs);
        grid.setVisible(false);
        QVERIFY(!grid.Visible());
        grid.setVisible(true);
        QVERIFY(grid.Visible());
        // Hiding and showing each emit visibilityChanged and leave the cells as they were.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(grid.TextMatrix(1, 1), u"kept"_qs);
    }

    // Modes 7 and 8 sort by text, 3 and 4 by number; origins lists column 0 after the sort, i.e.
    // the row each key came from.
    void sort_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<QStringList>("origins"); // original rows after the sort

        // Code-unit order: upper case before lower case, digits before both,
        // Arabic letters after Latin ones, the empty text first.
        const QStringList texts{u"b"_qs, u"B"_qs,  u"a"_qs,   u"\u0628"_qs,
                                u"A"_qs, u"10"_qs, QString(), u"b"_qs};
        // Ascending by code unit: "" (row 7), "10" (6), "A" (5), "B" (2), "a" (3), the two "b"
        // rows in their first order, 1 before 8, and the Arabic letter (4) last.
        QTest::newRow("7 texts ascending")
            << 7 << texts
            << QStringList{QString(), u"10"_qs, u"A"_qs, u"B"_qs, u"a"_qs, u"b"_qs, u"b"_qs, u"\u0628"_qs}
            << QStringList{u"7"_qs, u"6"_qs, u"5"_qs, u"2"_qs, u"3"_qs, u"1"_qs, u"8"_qs, u"4"_qs};
        // Descending reverses the key order but not ties: the two "b" rows still come 1 then 8.
        QTest::newRow("8 texts descending")
            << 8 << texts
            << QStringList{u"\u0628"_qs, u"b"_qs, u"b"_qs, u"a"_qs, u"B"_qs, u"A"_qs, u"10"_qs, QString()}
            << QStringList{u"4"_qs, u"1"_qs, u"8"_qs, u"3"_qs, u"2"_qs, u"5"_qs, u"6"_qs, u"7"_qs};

        // Numbers by NumberValue: "abc" and the empty text are 0 and keep
        // their order among the other zeros.
        const QStringList numbers{u"10"_qs,  u"9.5"_qs, u"abc"_qs, u"-2"_qs,
                                  QString(), u"0"_qs,   u"1e2"_qs, u"10"_qs};
        // "1e2" reads as 100 and sorts last; "abc", "" and "0" all count as 0 and stay in row
        // order 3, 5, 6 between -2 and 9.5.
        QTest::newRow("3 numbers ascending")
            << 3 << numbers
            << QStringList{u"-2"_qs, u"abc"_qs, QString(), u"0"_qs, u"9.5"_qs, u"10"_qs, u"10"_qs, u"1e2"_qs}
            << QStringList{u"4"_qs, u"3"_qs, u"5"_qs, u"6"_qs, u"2"_qs, u"1"_qs, u"8"_qs, u"7"_qs};
        // Ties keep their order when descending too: "10" from row 1 before row 8, and the zeros
        // 3, 5, 6.
        QTest::newRow("4 numbers descending")
            << 4 << numbers
            << QStringList{u"1e2"_qs, u"10"_qs, u"10"_qs, u"9.5"_qs, u"abc"_qs, QString(), u"0"_qs, u"-2"_qs}
            << QStringList{u"7"_qs, u"1"_qs, u"8"_qs, u"2"_qs, u"3"_qs, u"5"_qs, u"6"_qs, u"4"_qs};
    }

    void sort() {
        QFETCH(int, mode);
        QFETCH(QStringList, keys);
        // Starts with 2 rows; Fill resizes to one row per key.
        FlexGrid grid(2, 4);
        grid.setTextMatrix(0, 2, u"header"_qs);
        Fill(grid, 2, keys);
        for (int r = 1; r < grid.Rows(); ++r)
            grid.setTextMatrix(r, 3, u"tail"_qs + QString::number(r));
        QSignalSpy reset(&grid, &FlexGrid::layoutReset);
        // Sorts every data row by column 2; row 0 stays out of the range.
        grid.sortRows(1, grid.Rows() - 1, 2, mode);
        QTEST(Column(grid, 2), "sorted");
        QTEST(Column(grid, 0), "origins");
        // Whole rows move together.
        for (int r = 1; r < grid.Rows(); ++r)
            QCOMPARE(grid.TextMatrix(r, 3), u"tail"_qs + grid.TextMatrix(r, 0));
        QCOMPARE(grid.TextMatrix(0, 2), u"header"_qs);
        // The whole sort emits layoutReset once.
        QCOMPARE(reset.count(), 1);
    }

    void sortIgnoresUnknownModes() {
        FlexGrid grid;
        Fill(grid, 1, {u"b"_qs, u"a"_qs});
        // Only modes 3, 4, 7 and 8 sort; these others leave the rows in place.
        for (int mode : {0, 1, 2, 5, 6, 9, -1})
            grid.sortRows(1, grid.Rows() - 1, 1, mode);
        QCOMPARE(Column(grid, 1), (QStringList{u"b"_qs, u"a"_qs}));
    }

    void sortRowsKeepsRowsOutsideTheRange() {
        FlexGrid grid;
        Fill(grid, 1, {u"5"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs});
        // Only rows 2 to 4 are sorted, so rows 1 and 5 keep "5" and "1".
        grid.sortRows(2, 4, 1, FlexGrid::SortNumericAscending);
        QCOMPARE(Column(grid, 1), (QStringList{u"5"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"1"_qs}));
        // The range is clamped to rows 1 to 5, so all five rows are sorted.
        grid.sortRows(-3, 99, 1, FlexGrid::SortNumericAscending); // clamped to the data rows
        QCOMPARE(Column(grid, 1), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
        // Column 7 does not exist, so the rows keep the order of the previous sort.
        grid.sortRows(1, 5, 7, FlexGrid::SortNumericDescending); // no such column
        QCOMPARE(grid.TextMatrix(1, 1), u"1"_qs);
    }

    void setDataRowsReplacesEverythingBelowTheHeader() {
        FlexGrid grid(51, 4);
        grid.setTextMatrix(0, 1, u"head"_qs);
        grid.setTextMatrix(30, 1, u"old"_qs);
        grid.setCurrentCell(40, 2);
        QSignalSpy reset(&grid, &FlexGrid::layoutReset);
        QSignalSpy changed(&grid, &FlexGrid::cellChanged);
        // The three lists become rows 1 to 3: a short list leaves its remaining cells empty, and
        // texts beyond the four columns are cut.
        grid.setDataRows({{u"1"_qs, u"x"_qs, u"y"_qs, u"z"_qs},
                          {u"2"_qs, u"short"_qs},
                          {u"3"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"cut"_qs}});
        // The row count follows the list plus the header, and the column count stays.
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 4);
        QCOMPARE(grid.TextMatrix(0, 1), u"head"_qs);
        QCOMPARE(grid.TextMatrix(2, 1), u"short"_qs);
        QCOMPARE(grid.TextMatrix(2, 3), QString());
        QCOMPARE(grid.TextMatrix(3, 3), u"c"_qs);
        QCOMPARE(grid.TextMatrix(3, 4), QString());
        // The current row 40 no longer exists and moves to the last data row, 3.
        QCOMPARE(grid.Row(), 3);
        QCOMPARE(reset.count(), 1);
        // The replacement emits one layoutReset and no per-cell cellChanged.
        QCOMPARE(changed.count(), 0);
        // An empty list leaves only the header row.
        grid.setDataRows({});
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.TextMatrix(0, 1), u"head"_qs);
    }
};

QTEST_GUILESS_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
