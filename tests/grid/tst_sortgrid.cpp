#include "grid/flexgrid.h"
#include "grid/sortgrid.h"

#include <QTest>

namespace {

// The report grid as the main window sets it up: 51 rows, columns 0..5.
enum { Name = 1, Expire = 2, Quantity = 3, Price = 4, Company = 5 };

struct Drug {
    QString name, expire, quantity, price, company;
};

void ReportGrid(FlexGrid& grid, const QList<Drug>& drugs) {
    grid.setRows(1);
    grid.setCols(6);
    grid.setRows(51);
    const QStringList header{QString(), u"Name"_qs, u"Expire"_qs, u"Quanity"_qs, u"Price"_qs, u"Company"_qs};
    for (int c = 0; c < 6; ++c)
        grid.setTextMatrix(0, c, header.at(c));
    for (int i = 0; i < drugs.size(); ++i) {
        const Drug& d = drugs.at(i);
        const int r = i + 1;
        grid.setTextMatrix(r, Name, d.name);
        grid.setTextMatrix(r, Expire, d.expire);
        grid.setTextMatrix(r, Quantity, d.quantity);
        grid.setTextMatrix(r, Price, d.price);
        grid.setTextMatrix(r, Company, d.company);
    }
}

QList<Drug> FiveDrugs() {
    return {{u"Panorel"_qs, u"03-2016"_qs, u"3"_qs, u"12.5"_qs, u"Gex"_qs},
            {u"Aspirin"_qs, u"12-2014"_qs, u"10"_qs, u"2.12"_qs, u"Bayer"_qs},
            {u"Zantor"_qs, u"01-2015"_qs, u"1"_qs, u"61"_qs, u"Gex"_qs},
            {u"aspirin"_qs, u"06-2015"_qs, u"2.5"_qs, u"7"_qs, u"Amoun"_qs},
            {u"Brulex"_qs, u"11-2015"_qs, u"20"_qs, u"0.75"_qs, u"Abrion"_qs}};
}

QStringList Column(const FlexGrid& grid, int col) {
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out.append(grid.TextMatrix(r, col));
    return out;
}

QList<QStringList> Snapshot(const FlexGrid& grid) {
    QList<QStringList> cells;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.Cols(); ++c)
            row.append(grid.TextMatrix(r, c));
        cells.append(row);
    }
    return cells;
}

// YYYYMM of a valid "MM-YYYY" text, else 0: what the expiry sort key gives.
qint64 LocalExpiryKey(QStringView text) {
    if (text.size() != 7 || text.at(2) != u'-')
        return 0;
    bool monthOk = false;
    bool yearOk = false;
    const int month = text.left(2).toInt(&monthOk);
    const int year = text.mid(3).toInt(&yearOk);
    if (!monthOk || !yearOk || month < 1 || month > 12 || year < 1990 || year > 2040)
        return 0;
    return year * 100 + month;
}

QStringList Tail(int count) {
    return QStringList(count, QString());
}

} // namespace

class TestSortGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fiveDrugsByNameKeepEmptyRowsBelow() {
        FlexGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, Name, u"AZ");
        QCOMPARE(grid.Rows(), 51);
        QCOMPARE(grid.Col(), int(Name));
        QCOMPARE(Column(grid, Name),
                 QStringList({u"Aspirin"_qs, u"Brulex"_qs, u"Panorel"_qs, u"Zantor"_qs, u"aspirin"_qs}) +
                     Tail(45));
        // The other cells travel with their rows.
        QCOMPARE(Column(grid, Company).mid(0, 5),
                 (QStringList{u"Bayer"_qs, u"Abrion"_qs, u"Gex"_qs, u"Gex"_qs, u"Amoun"_qs}));
        QCOMPARE(grid.TextMatrix(0, Name), u"Name"_qs);
    }

    void zaSortsTextsDescending() {
        FlexGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, Name, u"ZA");
        QCOMPARE(Column(grid, Name).mid(0, 6), (QStringList{u"aspirin"_qs, u"Zantor"_qs, u"Panorel"_qs,
                                                            u"Brulex"_qs, u"Aspirin"_qs, QString()}));
    }

    void numbersLargestFirst_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("price") << int(Price) << QStringList{u"61"_qs,   u"12.5"_qs, u"7"_qs,
                                                            u"2.12"_qs, u"0.75"_qs, QString()};
        QTest::newRow("quantity") << int(Quantity)
                                  << QStringList{u"20"_qs, u"10"_qs, u"3"_qs, u"2.5"_qs, u"1"_qs, QString()};
    }

    void numbersLargestFirst() {
        QFETCH(int, column);
        FlexGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, column, u"321");
        QTEST(Column(grid, column).mid(0, 6), "expected");
        SortGrid(grid, column, u"123");
        QFETCH(QStringList, expected);
        QStringList ascending = expected.mid(0, 5);
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(Column(grid, column).mid(0, 5), ascending);
    }

    void equalKeysKeepTheirOrder() {
        FlexGrid grid;
        ReportGrid(grid, FiveDrugs());
        SortGrid(grid, Company, u"AZ");
        QCOMPARE(Column(grid, Name).mid(0, 5),
                 (QStringList{u"Brulex"_qs, u"aspirin"_qs, u"Aspirin"_qs, u"Panorel"_qs, u"Zantor"_qs}));
        SortGrid(grid, Company, u"ZA");
        QCOMPARE(Column(grid, Name).mid(0, 5),
                 (QStringList{u"Panorel"_qs, u"Zantor"_qs, u"Aspirin"_qs, u"aspirin"_qs, u"Brulex"_qs}));
    }

    void expiryKeyColumnSortsByYearThenMonth() {
        FlexGrid grid;
        ReportGrid(grid, {{u"A"_qs, u"03-2016"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"B"_qs, u"12-2014"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"C"_qs, u"01-2015"_qs, u"1"_qs, u"1"_qs, u"c"_qs}});
        grid.setColWidth(5, 2000);
        SortByKeyColumn(grid, Expire, LocalExpiryKey, u"123");
        QCOMPARE(Column(grid, Expire).mid(0, 4),
                 (QStringList{u"12-2014"_qs, u"01-2015"_qs, u"03-2016"_qs, QString()}));
        QCOMPARE(Column(grid, Name).mid(0, 3), (QStringList{u"B"_qs, u"C"_qs, u"A"_qs}));
        QCOMPARE(grid.Cols(), 6);
        QCOMPARE(grid.Rows(), 51);
        QCOMPARE(grid.Col(), int(Expire));
        QCOMPARE(grid.ColWidth(5), 2000);
        grid.setCols(7); // the key texts are gone with their column
        QCOMPARE(Column(grid, 6), Tail(50));
    }

    // Rows whose expiry gives no key take no part when they stand at the
    // bottom of the keyed block, and keep their texts.
    void expiryRowsWithoutKeyBelowStayPut() {
        FlexGrid grid;
        ReportGrid(grid, {{u"A"_qs, u"03-2016"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"B"_qs, u"12-2014"_qs, u"1"_qs, u"1"_qs, u"c"_qs},
                          {u"C"_qs, u"13-2015"_qs, u"1"_qs, u"1"_qs, u"c"_qs}});
        SortByKeyColumn(grid, Expire, LocalExpiryKey, u"123");
        QCOMPARE(Column(grid, Name).mid(0, 4), (QStringList{u"B"_qs, u"A"_qs, u"C"_qs, QString()}));
    }

    void leftUnchanged_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<QString>("mode");
        QTest::newRow("two rows") << 2 << 1 << u"AZ"_qs;
        QTest::newRow("header only") << 1 << 1 << u"AZ"_qs;
        QTest::newRow("unknown mode") << 51 << 1 << u"az"_qs;
        QTest::newRow("empty mode") << 51 << 1 << QString();
        QTest::newRow("column past the end") << 51 << 6 << u"AZ"_qs;
        QTest::newRow("negative column") << 51 << -1 << u"123"_qs;
    }

    void leftUnchanged() {
        QFETCH(int, rows);
        QFETCH(int, keyColumn);
        QFETCH(QString, mode);
        FlexGrid grid;
        ReportGrid(grid, {{u"Zantor"_qs, u"01-2015"_qs, u"1"_qs, u"61"_qs, u"Gex"_qs},
                          {u"Aspirin"_qs, u"12-2014"_qs, u"10"_qs, u"2"_qs, u"Bayer"_qs}});
        grid.setRows(rows);
        grid.setCol(3);
        const auto before = Snapshot(grid);
        const int col = grid.Col();
        SortGrid(grid, keyColumn, mode);
        QCOMPARE(Snapshot(grid), before);
        QCOMPARE(grid.Col(), col);
    }

    void emptyPageUnchangedByEveryItem() {
        FlexGrid grid;
        ReportGrid(grid, {});
        grid.setCol(1);
        const auto before = Snapshot(grid);
        for (int column : {int(Name), int(Company)})
            SortGrid(grid, column, u"AZ");
        for (int column : {int(Price), int(Quantity)})
            SortGrid(grid, column, u"321");
        SortByKeyColumn(grid, Expire, LocalExpiryKey, u"123");
        QCOMPARE(Snapshot(grid), before);
        QCOMPARE(grid.Col(), 1);
    }

    // The last drug has no company: sorting by company must keep it whole.
    void rowBelowLastKeyKeepsItsTexts() {
        FlexGrid grid;
        ReportGrid(grid, {{u"Zantor"_qs, u"01-2015"_qs, u"1"_qs, u"61"_qs, u"Gex"_qs},
                          {u"Aspirin"_qs, u"12-2014"_qs, u"10"_qs, u"2"_qs, u"Bayer"_qs},
                          {u"Nocompany"_qs, u"05-2015"_qs, u"4"_qs, u"3"_qs, QString()}});
        SortGrid(grid, Company, u"AZ");
        QCOMPARE(Column(grid, Name).mid(0, 4),
                 (QStringList{u"Aspirin"_qs, u"Zantor"_qs, u"Nocompany"_qs, QString()}));
        QCOMPARE(grid.TextMatrix(3, Price), u"3"_qs);
        QCOMPARE(grid.TextMatrix(3, Expire), u"05-2015"_qs);
    }

    // A blank is a key: rows up to it are sorted, and the blank text sorts
    // before letters.
    void blankCellCountsAsKeyed() {
        FlexGrid grid;
        ReportGrid(grid, {{u"B"_qs, {}, {}, {}, u"x"_qs},
                          {QString(), {}, {}, {}, u"y"_qs},
                          {u" "_qs, {}, {}, {}, u"z"_qs}});
        SortGrid(grid, Name, u"AZ");
        QCOMPARE(Column(grid, Company).mid(0, 4), (QStringList{u"y"_qs, u"z"_qs, u"x"_qs, QString()}));
    }

    // The search dialog's case: a result list without empty rows at the end.
    void searchResultsSortedOverAllRows() {
        FlexGrid grid(1, 4);
        grid.setDataRows({{u"3"_qs, u"b"_qs}, {u"1"_qs, u"c"_qs}, {u"2"_qs, u"a"_qs}});
        SortGrid(grid, 1, u"AZ");
        QCOMPARE(Column(grid, 0), (QStringList{u"2"_qs, u"3"_qs, u"1"_qs}));
        QCOMPARE(grid.Rows(), 4);
    }
};

QTEST_GUILESS_MAIN(TestSortGrid)
#include "tst_sortgrid.moc"
