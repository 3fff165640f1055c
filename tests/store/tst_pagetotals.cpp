#include "store/pagetotals.h"

#include "grid/textgrid.h"
#include "reports/reporttestsupport.h"
#include "store/pagegrid.h"

#include <QTest>

#include <cmath>
#include <limits>

using reporttest::putRow;

class TestPageTotals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedNumberIsTheTypedDecimal_data();
    void storedNumberIsTheTypedDecimal();
    void storedPageRounding_data();
    void storedPageRounding();
    void onlyNamedRowsCount();
    void gridTotalsReadTheShownTexts();
    void gridAndStoredPageAgree();
    void hugeNumbersStayFinite();
    void totalsLine();
    void totalTextIsMoney_data();
    void totalTextIsMoney();
};

void TestPageTotals::storedNumberIsTheTypedDecimal_data() {
    QTest::addColumn<float>("stored");
    QTest::addColumn<double>("typed");
    QTest::newRow("0.1") << 0.1f << 0.1;
    QTest::newRow("12.35") << 12.35f << 12.35;
    QTest::newRow("99999.99") << 99999.99f << 99999.99;
    QTest::newRow("whole") << 7.0f << 7.0;
    QTest::newRow("negative") << -2.5f << -2.5;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 0.0;
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0.0;
}

void TestPageTotals::storedNumberIsTheTypedDecimal() {
    QFETCH(float, stored);
    QFETCH(double, typed);
    QCOMPARE(StoredNumber(stored), typed);
}

// Each case fills rows 1..n of a page with the same quantity and price.
void TestPageTotals::storedPageRounding_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<float>("quantity");
    QTest::addColumn<float>("price");
    QTest::addColumn<QString>("quantityText");
    QTest::addColumn<QString>("valueText");
    QTest::newRow("0.1 x 3") << 1 << 3.0f << 0.1f << QStringLiteral("3") << QStringLiteral("0.3");
    QTest::newRow("three rows of 0.1") << 3 << 1.0f << 0.1f << QStringLiteral("3") << QStringLiteral("0.3");
    QTest::newRow("quantity 0.1 in 50 rows")
        << 50 << 0.1f << 1.0f << QStringLiteral("5") << QStringLiteral("5");
    QTest::newRow("19.99 x 7 in 3 rows")
        << 3 << 7.0f << 19.99f << QStringLiteral("21") << QStringLiteral("419.79");
    // As plain floats this is 99999.9921875 x 1000: 99999992.19.
    QTest::newRow("large price") << 1 << 1000.0f << 99999.99f << QStringLiteral("1000")
                                 << QStringLiteral("99999990");
    // Summed in float, 50 x 333.33 x 3 comes out as 49999.48.
    QTest::newRow("50 rows of 333.33 x 3")
        << 50 << 3.0f << 333.33f << QStringLiteral("150") << QStringLiteral("49999.5");
    // A third decimal shows; half a thousandth goes away from zero, as every number shown.
    QTest::newRow("fils") << 1 << 0.5f << 12.25f << QStringLiteral("0.5") << QStringLiteral("6.125");
    QTest::newRow("half a thousandth")
        << 1 << 0.5f << 12.125f << QStringLiteral("0.5") << QStringLiteral("6.063");
    // Each row's value is rounded before it is added: 40 x 0.013, not 40 x 0.0125.
    QTest::newRow("rounded rows add up")
        << 40 << 1.0f << 0.0125f << QStringLiteral("40") << QStringLiteral("0.52");
}

void TestPageTotals::storedPageRounding() {
    QFETCH(int, rows);
    QFETCH(float, quantity);
    QFETCH(float, price);
    QFETCH(QString, quantityText);
    QFETCH(QString, valueText);
    ExpirePage page;
    for (int r = 1; r <= rows; ++r)
        putRow(page, r, {.name = QStringLiteral("Drug %1").arg(r), .quantity = quantity, .price = price});
    const PageTotals totals = StoredPageTotals(page);
    QCOMPARE(totals.drugCount, rows);
    QCOMPARE(TotalText(totals.quantity), quantityText);
    QCOMPARE(TotalText(totals.value), valueText);
}

void TestPageTotals::onlyNamedRowsCount() {
    ExpirePage page;
    putRow(page, 2, {.name = QStringLiteral("بنادول"), .quantity = 2, .price = 10});
    putRow(page, 50, {.name = QStringLiteral("Last"), .quantity = 1, .price = 1.5f});
    // Free rows keep leftovers that must be ignored: a name of spaces, or of NULs.
    putRow(page, 3, {.name = QStringLiteral("   "), .quantity = 100, .price = 100});
    page.Quantities[4] = 5;
    page.Prices[4] = 5;
    // Index 0 is never a row.
    putRow(page, 0, {.name = QStringLiteral("ghost"), .quantity = 9, .price = 9});
    const PageTotals totals = StoredPageTotals(page);
    QCOMPARE(totals.drugCount, 2);
    QCOMPARE(totals.quantity, Money::fromThousandths(3000));
    QCOMPARE(totals.value, Money::fromThousandths(21500));
}

void TestPageTotals::gridTotalsReadTheShownTexts() {
    TextGrid grid(53, 6); // two rows more than the report's 50: they are not part of the page
    const auto row = [&grid](int r, const QString& name, const QString& qty, const QString& price) {
        grid.setText(r, ColName, name);
        grid.setText(r, ColQuantity, qty);
        grid.setText(r, ColPrice, price);
    };
    row(1, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("12.35"));
    row(2, QStringLiteral(" \u0000 "), QStringLiteral("7"), QStringLiteral("7"));    // empty after CleanText
    row(3, QStringLiteral("B"), QStringLiteral("3 boxes"), QStringLiteral("1 000")); // leading-number rule
    row(4, QStringLiteral("C"), QString(), QStringLiteral("abc"));
    row(50, QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("0.5"));
    row(51, QStringLiteral("E"), QStringLiteral("1000"), QStringLiteral("1000"));
    const PageTotals totals = GridPageTotals(grid);
    QCOMPARE(totals.drugCount, 4);
    QCOMPARE(TotalText(totals.quantity), QStringLiteral("6"));
    QCOMPARE(TotalText(totals.value), QStringLiteral("3025.2"));

    TextGrid small(3, 6); // fewer rows than a page
    small.setText(2, ColName, QStringLiteral("X"));
    small.setText(2, ColQuantity, QStringLiteral("4"));
    small.setText(2, ColPrice, QStringLiteral("2.5"));
    QCOMPARE(GridPageTotals(small).value, Money::fromThousandths(10000));
}

void TestPageTotals::gridAndStoredPageAgree() {
    ExpirePages book;
    ExpirePage& page = book[7];
    putRow(page, 1,
           {.name = QStringLiteral("أموكسيل"),
            .quantity = 3,
            .price = 12.35f,
            .company = QStringLiteral("شركة النيل")});
    putRow(page, 2, {.name = QStringLiteral("Panorel"), .quantity = 0.5f, .price = 19.98f});
    putRow(page, 5, {.name = QStringLiteral("Brulex"), .quantity = 12, .price = 0.1f});
    TextGrid grid(51, 6);
    ShowPage(grid, book, 7);
    const PageTotals fromGrid = GridPageTotals(grid);
    const PageTotals stored = StoredPageTotals(page);
    QCOMPARE(fromGrid.drugCount, 3);
    QCOMPARE(stored.drugCount, 3);
    QCOMPARE(fromGrid.quantity, stored.quantity);
    QCOMPARE(fromGrid.value, stored.value);
    QCOMPARE(TotalText(stored.value), QStringLiteral("48.24")); // 37.05 + 9.99 + 1.2
}

// A cell beyond a single's range counts as the largest single, which is what
// a save stores for it; only a stored number that is no number (a damaged
// file) adds nothing.
void TestPageTotals::hugeNumbersStayFinite() {
    TextGrid grid(51, 6);
    grid.setText(1, ColName, QStringLiteral("A"));
    grid.setText(1, ColQuantity, QStringLiteral("1e400"));
    grid.setText(1, ColPrice, QStringLiteral("1e400"));
    grid.setText(2, ColName, QStringLiteral("B"));
    grid.setText(2, ColQuantity, QStringLiteral("2"));
    grid.setText(2, ColPrice, QStringLiteral("3"));
    const PageTotals totals = GridPageTotals(grid);
    QCOMPARE(totals.drugCount, 2);
    constexpr float largest = std::numeric_limits<float>::max();
    QCOMPARE(totals.quantity, Money::ofStored(largest) + Money::fromThousandths(2000));
    QCOMPARE(totals.value, Money::ofProduct(largest, largest) + Money::fromThousandths(6000));

    ExpirePage page;
    putRow(page, 1,
           {.name = QStringLiteral("A"), .quantity = std::numeric_limits<float>::infinity(), .price = 2});
    putRow(page, 2, {.name = QStringLiteral("B"), .quantity = 2, .price = 3});
    QCOMPARE(StoredPageTotals(page).value, Money::fromThousandths(6000));
    QCOMPARE(StoredPageTotals(page).quantity, Money::fromThousandths(2000));
}

void TestPageTotals::totalsLine() {
    PageTotals totals;
    totals.drugCount = 3;
    totals.quantity = Money::fromThousandths(12000);
    totals.value = Money::fromThousandths(45500);
    QCOMPARE(PageTotalsText(totals), QStringLiteral("عدد الأصناف: 3    الكمية: 12    القيمة: 45.5"));
}

void TestPageTotals::totalTextIsMoney_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("cents") << 45.5 << QStringLiteral("45.5");
    QTest::newRow("fils") << 2.125 << QStringLiteral("2.125");
    QTest::newRow("halves away from zero") << 2.0625 << QStringLiteral("2.063");
    QTest::newRow("large with true cents") << 9999999999999.98 << QStringLiteral("9999999999999.98");
    QTest::newRow("the typed digits of a larger one")
        << 12345678901234.56 << QStringLiteral("12345678901234.56");
    QTest::newRow("14 x the largest single price")
        << 14 * 3.4e38 << QStringLiteral("4760000000000000000000000000000000000000");
    QTest::newRow("negative and huge") << -2e20 << QStringLiteral("-200000000000000000000");
}

void TestPageTotals::totalTextIsMoney() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(TotalText(value), text);
}

QTEST_GUILESS_MAIN(TestPageTotals)
#include "tst_pagetotals.moc"
