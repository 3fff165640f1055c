#include "common/texts.h"
#include "drugs/drugsearch.h"

#include <QTest>

#include <cstring>
#include <limits>
#include <optional>

namespace {

// A table as loaded from a short file: entries 1..11 named below, 12..20
// with blank texts, the rest never filled (NUL texts, price -PriceOffset(n)).
struct Fixture {
    DrugTable table;

    Fixture() {
        for (int n = 21; n <= DrugTable::EntryCount; ++n)
            table[n].Price = static_cast<float>(-PriceOffset(n));
        for (int n = 1; n <= 20; ++n) {
            for (auto* text :
                 {&table[n].TradeName, &table[n].ScientificName, &table[n].Company, &table[n].SecondCompany})
                text->assign(QString());
            table[n].Price = 1000;
        }
        set(1, u"Zavotel 150mg 10 fc Tabs", u"ranitidine", u"Varqelle Pharma", 12.5f);
        set(2, u"Cabrix 5mg", u"amlodipine", u"شركة فارقيل للأدوية", 61);
        set(3, u"Tiv AB 20 Tabs", u"abacavir", u"Varqelle Pharma", 64);
        set(4, u"Avilora", u"pheniramine", u"Kesmira Drug Co.", 60.99f);
        set(5, u"Avilora Forte", u"pheniramine", u"Kesmira Drug Co.", 64.01f);
        set(6, u"Aviloram", u"pheniramine", u"Kesmira Drug Co.", 0.3f);
        set(7, u"Qelvoran", u"paracetamol", u"Nudrisa Labs", 0);
        table[7].SecondCompany.assign(u"Distributed by Selvaqua Trading");
        set(8, QString(98, u'x'), u"x", u"x", 1000.5f);
        set(9, QString(99, u'y'), u"y", u"y", 2000);
        set(10, QString(100, u'z'), u"z", u"z", 234.5f);
        set(11, u"أقراص فارقيل", u"aB", u"x", 234.51f);
        table[0].TradeName.assign(u"never listed ab"); // entry 0 is not part of the table
        // A field padded with NULs rather than spaces, as another writer may leave it.
        table[13].Company.bytes.fill('\0');
        std::memcpy(table[13].Company.bytes.data(), "  Nul\0 Co", 10);
        // No drug either: a name of invisible characters (a no-break space, a
        // right-to-left mark, a zero-width non-joiner, a tab) with a company
        // and a price that searches would find.
        std::memcpy(table[14].TradeName.bytes.data(), "\xA0\xFE\x9D\t", 4);
        table[14].Company.assign(u"Varqelle Pharma");
        table[14].ScientificName.assign(u"abacavir");
        table[14].Price = 61;
    }

    void set(int n, QStringView name, QStringView scientific, QStringView company, float price) {
        table[n].TradeName.assign(name);
        table[n].ScientificName.assign(scientific);
        table[n].Company.assign(company);
        table[n].Price = price;
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

std::vector<int> byText(TextSearchField field, const QString& text) {
    return SearchDrugsByText(fixture().table, field, text);
}

std::vector<int> allDescending(int from) {
    std::vector<int> all;
    for (int n = from; n >= 1; --n)
        all.push_back(n);
    return all;
}

} // namespace

class TestDrugSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textSearch_data();
    void textSearch();
    void everyEntryForTwoWildcards();
    void twoSpacesFindShortAndBlankFields();
    void parsePriceRange_data();
    void parsePriceRange();
    void priceSearch_data();
    void priceSearch();
    void resultRows();
};

void TestDrugSearch::textSearch_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("found");
    const int trade = static_cast<int>(TextSearchField::TradeName);
    const int scientific = static_cast<int>(TextSearchField::ScientificName);
    const int company = static_cast<int>(TextSearchField::Company);

    QTest::newRow("ab in any case, anywhere") << trade << QStringLiteral("ab") << std::vector<int>{3, 2, 1};
    QTest::newRow("AB the same") << trade << QStringLiteral("AB") << std::vector<int>{3, 2, 1};
    QTest::newRow("one character: no search") << trade << QStringLiteral("a") << std::vector<int>{};
    QTest::newRow("one star: no search") << trade << QStringLiteral("*") << std::vector<int>{};
    QTest::newRow("empty: no search") << company << QString() << std::vector<int>{};
    QTest::newRow("trailing space ends the name")
        << trade << QStringLiteral("Avilora ") << std::vector<int>{5, 4};
    QTest::newRow("pattern as typed") << trade << QStringLiteral("Za*150*tab") << std::vector<int>{1};
    QTest::newRow("A*Vil") << trade << QStringLiteral("A*Vil") << std::vector<int>{6, 5, 4};
    QTest::newRow("Arabic") << trade << QStringLiteral("فارقيل") << std::vector<int>{11};
    QTest::newRow("scientific name") << scientific << QStringLiteral("ab") << std::vector<int>{11, 3};
    QTest::newRow("company") << company << QStringLiteral("varqelle") << std::vector<int>{3, 1};
    QTest::newRow("second company only") << company << QStringLiteral("Selvaqua") << std::vector<int>{7};
    QTest::newRow("unclosed [ is itself") << trade << QStringLiteral("[ab") << std::vector<int>{};
    QTest::newRow("nothing") << trade << QStringLiteral("qq") << std::vector<int>{};
}

void TestDrugSearch::textSearch() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(std::vector<int>, found);
    QCOMPARE(byText(static_cast<TextSearchField>(field), text), found);
}

// Every drug, and only drugs: records without a trade name (never filled,
// blank or invisible) are not listed by any search; entry 0 never.
void TestDrugSearch::everyEntryForTwoWildcards() {
    QCOMPARE(byText(TextSearchField::TradeName, QStringLiteral("??")), allDescending(11));
    QCOMPARE(byText(TextSearchField::Company, QStringLiteral("**")), allDescending(11));
    QCOMPARE(byText(TextSearchField::ScientificName, QStringLiteral("??")), allDescending(11));
}

// The fill spaces count: a name of at most 98 characters has two spaces in a
// row; a 99- or 100-character name does not.
void TestDrugSearch::twoSpacesFindShortAndBlankFields() {
    const std::vector<int> found = byText(TextSearchField::TradeName, QStringLiteral("  "));
    QCOMPARE(found, (std::vector<int>{11, 8, 7, 6, 5, 4, 3, 2, 1}));
}

void TestDrugSearch::parsePriceRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isRange");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::newRow("61-64") << QStringLiteral("61-64") << true << 61.0f << 64.0f;
    QTest::newRow("61") << QStringLiteral("61") << false << 0.0f << 0.0f;
    QTest::newRow("61-") << QStringLiteral("61-") << false << 0.0f << 0.0f;
    QTest::newRow("empty") << QString() << false << 0.0f << 0.0f;
    QTest::newRow("-") << QStringLiteral("-") << false << 0.0f << 0.0f;
    QTest::newRow("-64") << QStringLiteral("-64") << true << 0.0f << 64.0f;
    QTest::newRow("10-5") << QStringLiteral("10-5") << true << 10.0f << 5.0f;
    QTest::newRow("0.1-0.3") << QStringLiteral("0.1-0.3") << true << 0.1f << 0.3f;
    QTest::newRow("1000.5-2000: lower keeps 5 characters")
        << QStringLiteral("1000.5-2000") << true << 1000.0f << 2000.0f;
    QTest::newRow("5-1234.5: upper keeps the last 5") << QStringLiteral("5-1234.5") << true << 5.0f << 234.5f;
    QTest::newRow("blanks are ignored") << QStringLiteral(" 6 1-6 4") << true << 61.0f << 64.0f;
    QTest::newRow("letters read as 0") << QStringLiteral("ab-cd") << true << 0.0f << 0.0f;
    QTest::newRow("two dashes") << QStringLiteral("1-2-3") << true << 1.0f << 3.0f;
    QTest::newRow("beyond a single") << QStringLiteral("9E99-1E99") << true
                                     << std::numeric_limits<float>::max()
                                     << std::numeric_limits<float>::max();
}

void TestDrugSearch::parsePriceRange() {
    QFETCH(QString, text);
    QFETCH(bool, isRange);
    QFETCH(float, lower);
    QFETCH(float, upper);
    const std::optional<PriceRange> range = ParsePriceRange(text);
    QCOMPARE(range.has_value(), isRange);
    if (range) {
        QCOMPARE(range->lower, lower);
        QCOMPARE(range->upper, upper);
    }
}

void TestDrugSearch::priceSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("found");
    QTest::newRow("61-64, both ends in") << QStringLiteral("61-64") << std::vector<int>{3, 2};
    QTest::newRow("-64 from 0, never-filled entries are negative")
        << QStringLiteral("-64") << std::vector<int>{7, 6, 4, 3, 2, 1};
    QTest::newRow("10-5 nothing") << QStringLiteral("10-5") << std::vector<int>{};
    QTest::newRow("nameless record at 61 left out") << QStringLiteral("61-61") << std::vector<int>{2};
    QTest::newRow("0.1-0.3 takes the float nearest 0.3") << QStringLiteral("0.1-0.3") << std::vector<int>{6};
    QTest::newRow("1000.5-2000 from 1000, blank records left out")
        << QStringLiteral("1000.5-2000") << std::vector<int>{9, 8};
    QTest::newRow("5-1234.5 up to 234.5")
        << QStringLiteral("5-1234.5") << std::vector<int>{10, 5, 4, 3, 2, 1};
}

void TestDrugSearch::priceSearch() {
    QFETCH(QString, text);
    QFETCH(std::vector<int>, found);
    const std::optional<PriceRange> range = ParsePriceRange(text);
    QVERIFY(range);
    QCOMPARE(SearchDrugsByPrice(fixture().table, *range), found);
}

void TestDrugSearch::resultRows() {
    const QList<QStringList> rows = DrugResultRows(fixture().table, {7, 2, 1, 12000, 10, 13});
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], (QStringList{u"7"_qs, u"Qelvoran"_qs, u"0"_qs, u"Nudrisa Labs"_qs}));
    QCOMPARE(rows[1], (QStringList{u"2"_qs, u"Cabrix 5mg"_qs, u"61"_qs, u"شركة فارقيل للأدوية"_qs}));
    QCOMPARE(rows[2],
             (QStringList{u"1"_qs, u"Zavotel 150mg 10 fc Tabs"_qs, u"12.5"_qs, u"Varqelle Pharma"_qs}));
    // A never-filled entry: empty texts, not NUL characters; its negative price.
    QCOMPARE(rows[3], (QStringList{u"12000"_qs, QString(), u"-0.5"_qs, QString()}));
    QCOMPARE(rows[4][1], QString(100, u'z'));
    QCOMPARE(rows[4][2], u"234.5"_qs);
    QCOMPARE(rows[5][3], u"Nul Co"_qs); // NULs dropped anywhere, then the spaces at the ends

    QCOMPARE(Texts::priceSearchHint(), QStringLiteral(" try this '61-64'  "));
    QCOMPARE(TextSearchSortColumn(TextSearchField::TradeName), 1);
    QCOMPARE(TextSearchSortColumn(TextSearchField::ScientificName), 1);
    QCOMPARE(TextSearchSortColumn(TextSearchField::Company), 3);
}

QTEST_GUILESS_MAIN(TestDrugSearch)
#include "tst_drugsearch.moc"
