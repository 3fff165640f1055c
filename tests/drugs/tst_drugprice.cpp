// The drug price taken from its stored single: the shortest decimal that the
// stored value comes back from, checked on chosen values and on the whole
// sample drug list that ships with the program.

#include "common/numbertext.h"
#include "drugs/druglist.h"
#include "drugs/drugprice.h"
#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"
#include "drugtestsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace drugtest;

namespace {

struct Sample {
    DrugList list;
    QByteArray file; // the drug database built from the list
    DrugTable table; // the file as the program loads it
};

// The sample list through the same road as a shipped database: list -> file -> table.
const Sample& LoadSample() {
    static const Sample sample = [] {
        Sample s;
        if (!ReadDrugList(QStringLiteral(EX_SAMPLE_DRUGS), s.list).ok() || !s.list.ok())
            return s;
        s.file = DrugDatabaseBytes(s.list.drugs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
        if (!writeFile(path, s.file) || !LoadDrugTable(path, s.table).ok())
            s.file.clear();
        return s;
    }();
    return sample;
}

float StoredAt(const QByteArray& file, int n) {
    return singleAt(file, (n - 1) * Record + 600);
}

} // namespace

class TestDrugPrice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortestDecimal_data();
    void shortestDecimal();
    void everySamplePriceIsItsListPrice();
    void priceSearchFindsTheListedPrice();
};

void TestDrugPrice::shortestDecimal_data() {
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("price");
    QTest::addColumn<QString>("shown");
    const auto stored = [](double real, int n) {
        return StoredPrice(real, n);
    };
    // Prices whose plain difference carries the offset's rounding.
    QTest::newRow("0.88 in record 5") << stored(0.88, 5) << 5 << 0.88f << "0.88";
    QTest::newRow("0.88 in record 53") << stored(0.88, 53) << 53 << 0.88f << "0.88";
    QTest::newRow("3.09 in record 5") << stored(3.09, 5) << 5 << 3.09f << "3.09";
    QTest::newRow("1234.56 in record 99") << stored(1234.56, 99) << 99 << 1234.56f << "1234.56";
    QTest::newRow("negative, -0.3 in record 9") << stored(-0.3, 9) << 9 << -0.3f << "-0.3";
    // The loads that the plain difference already gets right stay as they were.
    QTest::newRow("12.5 stored in 123") << 12.5f << 123 << 10.5f << "10.5";
    QTest::newRow("3 stored in 10") << 3.0f << 10 << 2.5f << "2.5";
    QTest::newRow("100 stored in 12000") << 100.0f << 12000 << 99.5f << "99.5";
    QTest::newRow("7 stored in 7") << 7.0f << 7 << 0.0f << "0";
    QTest::newRow("0 stored in 5") << 0.0f << 5 << -5.0f << "-5";
    // Seven digits at most: a value that no shorter decimal gives back keeps
    // its plain difference.
    QTest::newRow("seven digits") << stored(0.1234567, 1) << 1 << 0.1234567f << "0.1234567";
    QTest::newRow("tiny stored value, large offset") << 1e-30f << 9 << -9.0f << "-9";
    QTest::newRow("huge") << 3e30f << 9 << RealPrice(3e30f, 9) << "3E+30";
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 2
                              << std::numeric_limits<float>::infinity() << "0";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 2
                                  << std::numeric_limits<float>::quiet_NaN() << "0";
}

void TestDrugPrice::shortestDecimal() {
    QFETCH(float, stored);
    QFETCH(int, n);
    QFETCH(float, price);
    QFETCH(QString, shown);
    const float got = DrugPrice(stored, n);
    QVERIFY2(got == price || (std::isnan(got) && std::isnan(price)),
             qPrintable(QString::number(got, 'g', 9)));
    if (!shown.contains(u'E'))
        QCOMPARE(SearchPriceText(got), shown);
    QCOMPARE(SheetNumberText(got), shown);
}

void TestDrugPrice::everySamplePriceIsItsListPrice() {
    const Sample& sample = LoadSample();
    QVERIFY2(!sample.file.isEmpty(), "the sample drug list could not be read and loaded");
    QCOMPARE(sample.list.drugs.size(), std::size_t{DrugTable::EntryCount});

    int offInValue = 0;
    int offInText = 0;
    int missedBySingleSum = 0;
    for (int n = 1; n <= DrugTable::EntryCount; ++n) {
        const float stored = StoredAt(sample.file, n);
        const float price = sample.table[n].Price;
        const QString shown = SearchPriceText(price);
        // The price as shown goes back to the stored single, the way the file is written.
        QVERIFY2(StoredPrice(shown.toDouble(), n) == stored, qPrintable(QString::number(n)));
        // Shown and printed exactly as listed: no noise, no digit more.
        const double listPrice = sample.list.drugs[static_cast<std::size_t>(n - 1)].Price;
        const QString listed = QString::number(listPrice, 'g', 15);
        QVERIFY2(price == static_cast<float>(listPrice), qPrintable(QString::number(n)));
        QVERIFY2(shown == listed,
                 qPrintable(QStringLiteral("record %1: %2, listed %3").arg(n).arg(shown, listed)));
        QCOMPARE(SheetNumberText(price), listed);
        // What the plain difference would have given.
        const float plain = RealPrice(stored, n);
        offInValue += plain != static_cast<float>(listPrice) ? 1 : 0;
        offInText += SearchPriceText(plain) != listed ? 1 : 0;
        if (price + static_cast<float>(PriceOffset(n)) != stored)
            ++missedBySingleSum;
    }
    qInfo("of %d sample prices the plain difference puts %d a hair off, %d of them visibly in seven "
          "digits; %d prices' floats do not give the stored single back by a sum in single precision",
          DrugTable::EntryCount, offInValue, offInText, missedBySingleSum);
    QVERIFY(offInText > 0); // the sample does exercise the rule
}

void TestDrugPrice::priceSearchFindsTheListedPrice() {
    const Sample& sample = LoadSample();
    QVERIFY(!sample.file.isEmpty());
    std::vector<int> listed;
    bool noisy = false;
    for (int n = DrugTable::EntryCount; n >= 1; --n) {
        if (sample.list.drugs[static_cast<std::size_t>(n - 1)].Price == 3.09) {
            listed.push_back(n);
            noisy = noisy || RealPrice(StoredAt(sample.file, n), n) != 3.09f;
        }
    }
    QVERIFY2(noisy, "no sample drug at 3.09 comes back with noise; the search would prove nothing");
    const std::optional<PriceRange> range = ParsePriceRange(u"3.09-3.09");
    QVERIFY(range);
    QCOMPARE(SearchDrugsByPrice(sample.table, *range), listed);
}

QTEST_GUILESS_MAIN(TestDrugPrice)
#include "tst_drugprice.moc"
