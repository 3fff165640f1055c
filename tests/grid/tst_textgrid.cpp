#include "grid/textgrid.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A grid whose column `col` holds the given texts in rows 1.., and whose
// column 0 holds each row's original position, so moves can be traced.
void Fill(TextGrid& grid, int col, const QStringList& keys) {
    grid.setRowCount(static_cast<int>(keys.size()) + 1);
    for (int r = 1; r < grid.rowCount(); ++r) {
        grid.setText(r, 0, QString::number(r));
        grid.setText(r, col, keys.at(r - 1));
    }
}

QStringList Column(const TextGrid& grid, int col) {
    QStringList out;
    for (int r = 1; r < grid.rowCount(); ++r)
        out.append(grid.text(r, col));
    return out;
}

} // namespace

class TestFlexGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsOneThenFiftyOne() {
        TextGrid grid(51, 6);
        grid.setText(0, 1, u"Name"_qs);
        grid.setText(7, 3, u"x"_qs);
        grid.setText(50, 5, u"y"_qs);
        grid.setRowCount(1);
        QCOMPARE(grid.rowCount(), 1);
        grid.setRowCount(51);
        QCOMPARE(grid.rowCount(), 51);
        QCOMPARE(grid.text(0, 1), u"Name"_qs);
        for (int r = 1; r < 51; ++r)
            for (int c = 0; c < 6; ++c)
                QVERIFY2(grid.text(r, c).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    }

    void countsNeverDropTheFixedCells() {
        TextGrid grid(3, 3);
        grid.setText(0, 0, u"h"_qs);
        grid.setRowCount(0);
        grid.setColumnCount(-5);
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.columnCount(), 1);
        QCOMPARE(grid.text(0, 0), u"h"_qs);
        QCOMPARE(grid.currentRow(), 0);
        QCOMPARE(grid.currentColumn(), 0);
    }

    void removeRowThreeOfFiftyOne() {
        TextGrid grid(51, 6);
        for (int r = 1; r < 51; ++r)
            grid.setText(r, 1, QString::number(r));
        grid.removeRow(3);
        QCOMPARE(grid.rowCount(), 50);
        QCOMPARE(grid.text(2, 1), u"2"_qs);
        QCOMPARE(grid.text(3, 1), u"4"_qs);
        QCOMPARE(grid.text(49, 1), u"50"_qs);
        grid.setRowCount(51);
        QCOMPARE(grid.text(49, 1), u"50"_qs);
        QCOMPARE(grid.text(50, 1), QString());
    }

    void removeItemIgnoresFixedAndOutsideRows() {
        TextGrid grid(3, 2);
        grid.setText(0, 1, u"head"_qs);
        grid.removeRow(0);
        grid.removeRow(3);
        grid.removeRow(-1);
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.text(0, 1), u"head"_qs);
        grid.removeRow(2);
        grid.removeRow(1);
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.currentRow(), 0);
    }

    void addItemAtOneThreeTimes() {
        TextGrid grid(1, 4);
        grid.setText(0, 1, u"head"_qs);
        grid.insertRow(QString(), 1);
        grid.setText(1, 1, u"first"_qs);
        grid.insertRow(QString(), 1);
        grid.setText(1, 1, u"second"_qs);
        grid.insertRow(QString(), 1);
        grid.setText(1, 1, u"third"_qs);
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(Column(grid, 1), (QStringList{u"third"_qs, u"second"_qs, u"first"_qs}));
        QCOMPARE(grid.text(0, 1), u"head"_qs);
    }

    void addItemPositionsAndTabbedText() {
        TextGrid grid(3, 3);
        grid.setText(1, 1, u"a"_qs);
        grid.setText(2, 1, u"b"_qs);
        grid.insertRow(u"7\tmid\textra\tdropped"_qs, 2);
        grid.insertRow(u"9"_qs, grid.rowCount()); // at the end
        grid.insertRow(u"no"_qs, 0);              // the fixed row stays first
        grid.insertRow(u"no"_qs, 6);              // past the end
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(Column(grid, 1), (QStringList{u"a"_qs, u"mid"_qs, u"b"_qs, QString()}));
        QCOMPARE(grid.text(2, 0), u"7"_qs);
        QCOMPARE(grid.text(2, 2), u"extra"_qs);
        QCOMPARE(grid.text(4, 0), u"9"_qs);
    }

    void colsAddAndRemoveAColumn() {
        TextGrid grid(3, 6);
        grid.setText(1, 5, u"co"_qs);
        grid.setColumnWidth(5, 3000);
        grid.setColumnCount(7);
        QCOMPARE(grid.text(1, 6), QString());
        QCOMPARE(grid.columnWidth(6), -1);
        grid.setText(1, 6, u"key"_qs);
        grid.setCurrentColumn(6);
        grid.setColumnCount(6);
        QCOMPARE(grid.columnCount(), 6);
        QCOMPARE(grid.currentColumn(), 5);
        QCOMPARE(grid.text(1, 6), QString());
        QCOMPARE(grid.text(1, 5), u"co"_qs);
        QCOMPARE(grid.columnWidth(5), 3000);
        grid.setColumnCount(7);
        QCOMPARE(grid.text(1, 6), QString()); // the removed texts do not come back
    }

    void outsideCellsReadEmptyAndIgnoreWrites() {
        TextGrid grid(2, 2);
        QSignalSpy changed(&grid, &TextGrid::cellChanged);
        const QList<QPoint> outside{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100000, 100000}};
        for (const QPoint& p : outside) {
            grid.setText(p.x(), p.y(), u"x"_qs);
            QCOMPARE(grid.text(p.x(), p.y()), QString());
            grid.setColumnWidth(p.y(), 10);
            grid.setColumnAlignment(p.y(), 4);
        }
        QCOMPARE(changed.count(), 0);
        QCOMPARE(grid.columnWidth(5), -1);
        QCOMPARE(grid.columnAlignment(-1), int(TextGrid::AlignDefault));
        grid.setCurrentRow(7);
        grid.setCurrentColumn(-1);
        grid.setCurrentCell(2, 1);
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 1);
    }

    void currentCellFollowsShrinking() {
        TextGrid grid(51, 6);
        grid.setCurrentCell(50, 5);
        QCOMPARE(grid.currentRow(), 50);
        QSignalSpy moved(&grid, &TextGrid::currentCellChanged);
        grid.setRowCount(10);
        QCOMPARE(grid.currentRow(), 9);
        QCOMPARE(moved.count(), 1);
        grid.removeRow(9);
        QCOMPARE(grid.currentRow(), 8);
    }

    void formatAndVisibility() {
        TextGrid grid(2, 3);
        QSignalSpy format(&grid, &TextGrid::columnFormatChanged);
        QSignalSpy shown(&grid, &TextGrid::visibilityChanged);
        grid.setColumnWidth(0, 0);
        grid.setColumnAlignment(2, TextGrid::AlignCenterCenter);
        QCOMPARE(grid.columnWidth(0), 0);
        QCOMPARE(grid.columnAlignment(2), 4);
        QCOMPARE(grid.columnAlignment(1), int(TextGrid::AlignDefault));
        QCOMPARE(format.count(), 2);
        grid.setText(1, 1, u"kept"_qs);
        grid.setVisible(false);
        QVERIFY(!grid.isVisible());
        grid.setVisible(true);
        QVERIFY(grid.isVisible());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(grid.text(1, 1), u"kept"_qs);
    }

    void sort_data() {
        QTest::addColumn<SortOrder>("mode");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<QStringList>("origins"); // original rows after the sort

        // Code-unit order: upper case before lower case, digits before both,
        // Arabic letters after Latin ones, the empty text first.
        const QStringList texts{u"b"_qs, u"B"_qs,  u"a"_qs,   u"\u0628"_qs,
                                u"A"_qs, u"10"_qs, QString(), u"b"_qs};
        QTest::newRow("texts ascending")
            << SortOrder::TextAscending << texts
            << QStringList{QString(), u"10"_qs, u"A"_qs, u"B"_qs, u"a"_qs, u"b"_qs, u"b"_qs, u"\u0628"_qs}
            << QStringList{u"7"_qs, u"6"_qs, u"5"_qs, u"2"_qs, u"3"_qs, u"1"_qs, u"8"_qs, u"4"_qs};
        QTest::newRow("texts descending")
            << SortOrder::TextDescending << texts
            << QStringList{u"\u0628"_qs, u"b"_qs, u"b"_qs, u"a"_qs, u"B"_qs, u"A"_qs, u"10"_qs, QString()}
            << QStringList{u"4"_qs, u"1"_qs, u"8"_qs, u"3"_qs, u"2"_qs, u"5"_qs, u"6"_qs, u"7"_qs};

        // Numbers by NumberValue: "abc" and the empty text are 0 and keep
        // their order among the other zeros.
        const QStringList numbers{u"10"_qs,  u"9.5"_qs, u"abc"_qs, u"-2"_qs,
                                  QString(), u"0"_qs,   u"1e2"_qs, u"10"_qs};
        QTest::newRow("numbers ascending")
            << SortOrder::NumberAscending << numbers
            << QStringList{u"-2"_qs, u"abc"_qs, QString(), u"0"_qs, u"9.5"_qs, u"10"_qs, u"10"_qs, u"1e2"_qs}
            << QStringList{u"4"_qs, u"3"_qs, u"5"_qs, u"6"_qs, u"2"_qs, u"1"_qs, u"8"_qs, u"7"_qs};
        QTest::newRow("numbers descending")
            << SortOrder::NumberDescending << numbers
            << QStringList{u"1e2"_qs, u"10"_qs, u"10"_qs, u"9.5"_qs, u"abc"_qs, QString(), u"0"_qs, u"-2"_qs}
            << QStringList{u"7"_qs, u"1"_qs, u"8"_qs, u"2"_qs, u"3"_qs, u"5"_qs, u"6"_qs, u"4"_qs};
    }

    void sort() {
        QFETCH(SortOrder, mode);
        QFETCH(QStringList, keys);
        TextGrid grid(2, 4);
        grid.setText(0, 2, u"header"_qs);
        Fill(grid, 2, keys);
        for (int r = 1; r < grid.rowCount(); ++r)
            grid.setText(r, 3, u"tail"_qs + QString::number(r));
        QSignalSpy reset(&grid, &TextGrid::layoutReset);
        grid.sortRows(1, grid.rowCount() - 1, 2, mode);
        QTEST(Column(grid, 2), "sorted");
        QTEST(Column(grid, 0), "origins");
        // Whole rows move together.
        for (int r = 1; r < grid.rowCount(); ++r)
            QCOMPARE(grid.text(r, 3), u"tail"_qs + grid.text(r, 0));
        QCOMPARE(grid.text(0, 2), u"header"_qs);
        QCOMPARE(reset.count(), 1);
    }

    void sortRowsKeepsRowsOutsideTheRange() {
        TextGrid grid;
        Fill(grid, 1, {u"5"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs});
        grid.sortRows(2, 4, 1, SortOrder::NumberAscending);
        QCOMPARE(Column(grid, 1), (QStringList{u"5"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"1"_qs}));
        grid.sortRows(-3, 99, 1, SortOrder::NumberAscending); // clamped to the data rows
        QCOMPARE(Column(grid, 1), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
        grid.sortRows(1, 5, 7, SortOrder::NumberDescending); // no such column
        QCOMPARE(grid.text(1, 1), u"1"_qs);
    }

    void setDataRowsReplacesEverythingBelowTheHeader() {
        TextGrid grid(51, 4);
        grid.setText(0, 1, u"head"_qs);
        grid.setText(30, 1, u"old"_qs);
        grid.setCurrentCell(40, 2);
        QSignalSpy reset(&grid, &TextGrid::layoutReset);
        QSignalSpy changed(&grid, &TextGrid::cellChanged);
        grid.setDataRows({{u"1"_qs, u"x"_qs, u"y"_qs, u"z"_qs},
                          {u"2"_qs, u"short"_qs},
                          {u"3"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"cut"_qs}});
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(grid.columnCount(), 4);
        QCOMPARE(grid.text(0, 1), u"head"_qs);
        QCOMPARE(grid.text(2, 1), u"short"_qs);
        QCOMPARE(grid.text(2, 3), QString());
        QCOMPARE(grid.text(3, 3), u"c"_qs);
        QCOMPARE(grid.text(3, 4), QString());
        QCOMPARE(grid.currentRow(), 3);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(changed.count(), 0);
        grid.setDataRows({});
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.text(0, 1), u"head"_qs);
    }

    // A row's mark goes where its row goes: a sort, a removal or an insert
    // above it; rows filled anew have none.
    void rowMarksMoveWithTheirRows() {
        TextGrid grid;
        Fill(grid, 1, {u"c"_qs, u"a"_qs, u"b"_qs});
        QSignalSpy marked(&grid, &TextGrid::rowMarkChanged);
        grid.setRowMark(1, {RowMarks::HandedOver, u"c held"_qs});
        grid.setRowMark(3, {RowMarks::Credited, u"b credited"_qs});
        grid.setRowMark(1, {RowMarks::HandedOver, u"c held"_qs}); // the same: no signal
        grid.setRowMark(0, {RowMarks::Credited, u"header"_qs});   // no data row: ignored
        QCOMPARE(marked.count(), 2);
        const auto marks = [&grid] {
            QStringList out;
            for (int r = 1; r < grid.rowCount(); ++r)
                out << grid.text(r, 1) + QString::number(grid.rowMark(r).kind) + grid.rowMark(r).note;
            return out;
        };
        grid.sortRows(1, 3, 1, SortOrder::TextAscending);
        QCOMPARE(marks(), (QStringList{u"a0"_qs, u"b2b credited"_qs, u"c1c held"_qs}));
        grid.removeRow(1);
        grid.insertRow(u"\tz"_qs, 1);
        QCOMPARE(marks(), (QStringList{u"z0"_qs, u"b2b credited"_qs, u"c1c held"_qs}));
        grid.setRowCount(2);
        grid.setRowCount(4);
        QCOMPARE(marks(), (QStringList{u"z0"_qs, u"0"_qs, u"0"_qs}));
        grid.setRowMark(1, {RowMarks::Credited, {}});
        grid.setDataRows({{QString(), u"y"_qs}});
        QCOMPARE(marks(), (QStringList{u"y0"_qs}));
    }
};

QTEST_GUILESS_MAIN(TestFlexGrid)
#include "tst_textgrid.moc"
