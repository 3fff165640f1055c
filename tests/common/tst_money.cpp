#include "common/money.h"
#include "common/numbertext.h"

#include <QTest>

#include <cstdint>
#include <limits>

namespace {

constexpr float Largest = std::numeric_limits<float>::max();
constexpr float Infinity = std::numeric_limits<float>::infinity();

Money money(std::int64_t thousandths) {
    return Money::fromThousandths(thousandths);
}

} // namespace

class TestMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One rounding everywhere: the decimal the number was typed as, halves
    // away from zero, whether the single holds the tie exactly (2.8125) or a
    // hair above or below it (0.0125f is 0.01250000018...).
    void storedNumbers_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tie held exactly") << 2.8125f << u"2.813"_qs;
        QTest::newRow("tie held a hair above") << 0.0125f << u"0.013"_qs;
        QTest::newRow("tie held a hair below") << 1.0005f << u"1.001"_qs; // 1.00049996...
        QTest::newRow("negative tie") << -0.0125f << u"-0.013"_qs;
        QTest::newRow("tie below the first thousandth") << 0.0005f << u"0.001"_qs;
        QTest::newRow("just below a tie") << 0.0004999f << u"0"_qs;
        QTest::newRow("never minus zero") << -0.0004f << u"0"_qs;
        QTest::newRow("fils") << 12.345f << u"12.345"_qs;
        QTest::newRow("cents") << 12.35f << u"12.35"_qs;
        QTest::newRow("whole") << 7.0f << u"7"_qs;
        QTest::newRow("typed digits, not the binary") << 99999.99f << u"99999.99"_qs;
        QTest::newRow("largest single") << Largest << u"340282350000000000000000000000000000000"_qs;
        QTest::newRow("smallest single") << std::numeric_limits<float>::denorm_min() << u"0"_qs;
        QTest::newRow("infinity") << Infinity << u"0"_qs;
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << u"0"_qs;
    }

    void storedNumbers() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(Money::ofStored(value).text(), text);
        // The grid shows the same number the totals count.
        QCOMPARE(GridNumberText(value), text);
    }

    // The exact product of the typed decimals, rounded once: never the
    // rounded factors multiplied, nor the binary product rounded.
    void products_data() {
        QTest::addColumn<float>("quantity");
        QTest::addColumn<float>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("tie 2.5 x 1.125") << 2.5f << 1.125f << u"2.813"_qs;
        QTest::newRow("tie 0.5 x 12.125") << 0.5f << 12.125f << u"6.063"_qs;
        QTest::newRow("tie 1 x 0.0125") << 1.0f << 0.0125f << u"0.013"_qs;
        QTest::newRow("negative tie") << -1.0f << 0.0125f << u"-0.013"_qs;
        QTest::newRow("two negatives") << -2.5f << -1.125f << u"2.813"_qs;
        QTest::newRow("rounded once, not twice") << 0.0005f << 0.9999f << u"0"_qs;       // 0.00049995
        QTest::newRow("factor beyond three decimals") << 3.0f << 0.3335f << u"1.001"_qs; // 1.0005
        QTest::newRow("cents") << 3.0f << 12.35f << u"37.05"_qs;
        QTest::newRow("tenths") << 0.1f << 0.1f << u"0.01"_qs;
        QTest::newRow("binary 99999.9921875") << 1000.0f << 99999.99f << u"99999990"_qs;
        QTest::newRow("largest squared")
            << Largest << Largest
            << u"115792077721522500000000000000000000000000000000000000000000000000000000000000"_qs;
        QTest::newRow("zero") << 0.0f << 5.0f << u"0"_qs;
        QTest::newRow("negative zero result") << -0.0001f << 1.0f << u"0"_qs;
        QTest::newRow("infinite quantity") << Infinity << 2.0f << u"0"_qs;
        QTest::newRow("nan price") << 2.0f << std::numeric_limits<float>::quiet_NaN() << u"0"_qs;
    }

    void products() {
        QFETCH(float, quantity);
        QFETCH(float, price);
        QFETCH(QString, text);
        QCOMPARE(Money::ofProduct(quantity, price).text(), text);
        QCOMPARE(Money::ofProduct(price, quantity).text(), text);
    }

    void numbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text"); // empty: no value
        QTest::newRow("typed amount") << 1250.5 << u"1250.5"_qs;
        QTest::newRow("tie") << 2.0625 << u"2.063"_qs;
        QTest::newRow("fourth decimal") << 12.3449 << u"12.345"_qs;
        QTest::newRow("cents of a large sum") << 12345678901234.56 << u"12345678901234.56"_qs;
        QTest::newRow("large") << 1e20 << u"100000000000000000000"_qs;
        QTest::newRow("beyond the range") << 1e300 << QString();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QString();
    }

    void numbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        const std::optional<Money> m = Money::ofNumber(value);
        QCOMPARE(m.has_value(), !text.isEmpty());
        if (m)
            QCOMPARE(m->text(), text);
    }

    // Sums are exact at every size: thousands of thirds of a cent that a
    // double would drift on, and a value too large for a double's digits.
    void sumsAreExact() {
        Money sum;
        for (int i = 0; i < 100000; ++i)
            sum += Money::ofProduct(1.0f, 0.013f);
        QCOMPARE(sum.text(), u"1300"_qs);
        QCOMPARE(sum, money(1300000));

        Money huge = Money::ofProduct(Largest, Largest);
        const Money before = huge;
        huge += money(1);
        QCOMPARE(huge.text(),
                 u"115792077721522500000000000000000000000000000000000000000000000000000000000000.001"_qs);
        QCOMPARE(huge - before, money(1));
    }

    void signsAndOrder() {
        QCOMPARE((money(500) - money(1500)).text(), u"-1"_qs);
        QCOMPARE((money(-500) + money(500)).text(), u"0"_qs);
        QVERIFY(!(money(-500) + money(500)).isNegative());
        QCOMPARE((-money(0)).text(), u"0"_qs);
        QCOMPARE((money(-2) - money(-3)).text(), u"0.001"_qs);
        QVERIFY(money(-2000) < money(-1000));
        QVERIFY(money(-1) < money(0));
        QVERIFY(money(999) < money(1000));
        QVERIFY(money(1000000000) > money(999999999)); // across a limb
        QVERIFY(Money::ofProduct(Largest, Largest) > Money::ofStored(Largest));
        QCOMPARE(money(22500).times(10), money(225000));
        QCOMPARE(money(std::numeric_limits<std::int64_t>::min()).text(), u"-9223372036854775.808"_qs);
        QCOMPARE(money(-12345).toDouble(), -12.345);
    }

    // Beyond the range a value stays at its largest instead of wrapping round.
    void saturates() {
        Money big = Money::ofProduct(Largest, Largest);
        for (int i = 0; i < 200; ++i) // 2^200 times: far beyond the range
            big += big;
        const Money top = big;
        big += big;
        QCOMPARE(big, top);
        QVERIFY(big > Money::ofProduct(Largest, Largest));
        QCOMPARE(big.times(1000000000), top);
        QCOMPARE((-big).text(), u"-"_qs + top.text());
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
