#include "common/numbertext.h"
#include "common/numbervalue.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleFromNumber() {
        constexpr float largest = std::numeric_limits<float>::max();
        QCOMPARE(SingleFromNumber(12.5), 12.5f);
        QCOMPARE(SingleFromNumber(NumberValue(u"1e39"_qs)), largest); // not infinity
        QCOMPARE(SingleFromNumber(-1e300), -largest);
        QCOMPARE(SingleFromNumber(NumberValue(u"&H"_qs + QString(300, u'F'))), largest);
        QCOMPARE(ClampToSingleRange(1e300), double(largest));
        QCOMPARE(ClampToSingleRange(0.1), 0.1); // no detour through a single
        // What an edited cell shows for the largest single reads back as it.
        QCOMPARE(SingleFromNumber(NumberValue(PlainNumberText(ClampToSingleRange(1e300)))), largest);
    }

    void numberValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("whole") << u"12"_qs << 12.0;
        QTest::newRow("fraction") << u"12.5"_qs << 12.5;
        QTest::newRow("blanks around") << u"  7  "_qs << 7.0;
        QTest::newRow("blank inside") << u"1 2.5"_qs << 12.5;
        QTest::newRow("tab and line feed inside") << u"\t1\n2\t.\n5"_qs << 12.5;
        QTest::newRow("carriage return stops") << u"1\r2"_qs << 1.0;
        QTest::newRow("minus") << u"-3"_qs << -3.0;
        QTest::newRow("plus") << u"+3"_qs << 3.0;
        QTest::newRow("sign then blank") << u"- 5"_qs << -5.0;
        QTest::newRow("two signs") << u"--5"_qs << 0.0;
        QTest::newRow("point first") << u".5"_qs << 0.5;
        QTest::newRow("minus point") << u"-.25"_qs << -0.25;
        QTest::newRow("point alone") << u"."_qs << 0.0;
        QTest::newRow("trailing point") << u"7."_qs << 7.0;
        QTest::newRow("second point stops") << u"1.2.3"_qs << 1.2;
        QTest::newRow("exponent E") << u"1.5E3"_qs << 1500.0;
        QTest::newRow("exponent e negative") << u"25e-2"_qs << 0.25;
        QTest::newRow("exponent D") << u"2D2"_qs << 200.0;
        QTest::newRow("exponent d plus") << u"2d+1"_qs << 20.0;
        QTest::newRow("exponent without digits") << u"3E"_qs << 3.0;
        QTest::newRow("exponent sign without digits") << u"3E-x"_qs << 3.0;
        QTest::newRow("hex") << u"&HFF"_qs << 255.0;
        QTest::newRow("hex lower case") << u"&h1a"_qs << 26.0;
        QTest::newRow("hex stops at non-digit") << u"&H1G"_qs << 1.0;
        QTest::newRow("octal") << u"&O17"_qs << 15.0;
        QTest::newRow("octal stops at 8") << u"&O78"_qs << 7.0;
        QTest::newRow("ampersand alone") << u"&"_qs << 0.0;
        QTest::newRow("ampersand other") << u"&X1"_qs << 0.0;
        QTest::newRow("number then letters") << u"12abc"_qs << 12.0;
        QTest::newRow("expiry part") << u"06-2015"_qs << 6.0;
        QTest::newRow("letters alone") << u"abc"_qs << 0.0;
        QTest::newRow("letters then number") << u"x12"_qs << 0.0;
        QTest::newRow("arabic-indic digits") << u"\u0661\u0662"_qs << 0.0;
        QTest::newRow("comma is no point") << u"12,5"_qs << 12.0;
        QTest::newRow("huge") << u"1e999"_qs << std::numeric_limits<double>::max();
        QTest::newRow("tiny") << u"1e-999"_qs << 0.0;
        QTest::newRow("tiny without exponent") << u"0."_qs + QString(400, u'0') + u"1"_qs << 0.0;
        QTest::newRow("tiny mantissa, small exponent") << u"0."_qs + QString(400, u'0') + u"1e+5"_qs << 0.0;
        QTest::newRow("long mantissa, huge")
            << u"1"_qs + QString(400, u'0') << std::numeric_limits<double>::max();
        // Hexadecimal and octal numbers beyond 2^53 are rounded once, not at every digit.
        QTest::newRow("hex 2^53 + 1, tie to even") << u"&H20000000000001"_qs << 9007199254740992.0;
        QTest::newRow("hex 2^53 + 3, tie to even") << u"&H20000000000003"_qs << 9007199254740996.0;
        QTest::newRow("hex tie broken by a far bit")
            << u"&H20000000000001"_qs + QString(15, u'0') + u"1"_qs << std::ldexp(9007199254740994.0, 64);
        QTest::newRow("hex 2^64 - 1") << u"&HFFFFFFFFFFFFFFFF"_qs << 18446744073709551616.0;
        QTest::newRow("hex leading zeros") << u"&H"_qs + QString(40, u'0') + u"FF"_qs << 255.0;
        QTest::newRow("octal 2^54 + 1") << u"&O1000000000000000001"_qs << 18014398509481984.0;
        QTest::newRow("hex largest double")
            << u"&HFFFFFFFFFFFFF8"_qs + QString(242, u'0') << std::numeric_limits<double>::max();
        QTest::newRow("hex rounds up past the largest double")
            << u"&HFFFFFFFFFFFFFC"_qs + QString(242, u'0') << std::numeric_limits<double>::max();
        QTest::newRow("300 hex digits")
            << u"&H"_qs + QString(300, u'F') << std::numeric_limits<double>::max();
        QTest::newRow("huge mantissa, negative exponent")
            << u"1"_qs + QString(400, u'0') + u"e-398"_qs << 100.0;
    }

    void numberValue() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(NumberValue(text), value);
    }

    void gridNumberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 7.0 << u"7"_qs;
        QTest::newRow("one decimal") << 12.5 << u"12.5"_qs;
        // A third decimal shows: prices in fils and millimes.
        QTest::newRow("float 12.345") << double(12.345f) << u"12.345"_qs;
        QTest::newRow("three decimals") << 1.125 << u"1.125"_qs;
        QTest::newRow("0.375") << 0.375 << u"0.375"_qs;
        QTest::newRow("small quantity") << double(0.004f) << u"0.004"_qs;
        QTest::newRow("fourth decimal rounds into the third") << 12.3449 << u"12.345"_qs;
        QTest::newRow("fourth decimal half away from zero") << 2.0625 << u"2.063"_qs;
        QTest::newRow("negative half away from zero") << -2.0625 << u"-2.063"_qs;
        QTest::newRow("beyond money's range") << 1e300 << PlainNumberText(1e300);
        // Without a third decimal, two as before.
        QTest::newRow("third decimal rounds to 0") << 12.3496 << u"12.35"_qs;
        QTest::newRow("fourth decimal only") << 2.0004 << u"2"_qs;
        QTest::newRow("small to zero") << 0.0004 << u"0"_qs;
        QTest::newRow("never minus zero") << -0.0004 << u"0"_qs;
        QTest::newRow("negative three decimals") << -0.001 << u"-0.001"_qs;
        QTest::newRow("negative") << -3.5 << u"-3.5"_qs;
        QTest::newRow("large without exponent") << 1e7 << u"10000000"_qs;
        QTest::newRow("zero") << 0.0 << u"0"_qs;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << u"0"_qs;
    }

    void gridNumberText() {
        QFETCH(double, value);
        QTEST(GridNumberText(value), "text");
    }

    void sheetNumberText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 12.5f << u"12.5"_qs;
        QTest::newRow("zero") << 0.0f << u"0"_qs;
        QTest::newRow("minus zero") << -0.0f << u"0"_qs;
        QTest::newRow("negative") << -3.0f << u"-3"_qs;
        QTest::newRow("seven digits") << 1234567.0f << u"1234567"_qs;
        QTest::newRow("eight digits") << 12345678.0f << u"1.234568E+07"_qs;
        QTest::newRow("float 0.1") << 0.1f << u"0.1"_qs;
        QTest::newRow("float 12.345") << 12.345f << u"12.345"_qs;
    }

    void sheetNumberText() {
        QFETCH(float, value);
        QTEST(SheetNumberText(value), "text");
    }

    void searchPriceText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 12.5f << u"12.5"_qs;
        QTest::newRow("whole") << 61.0f << u"61"_qs;
        QTest::newRow("leading zero") << 0.75f << u"0.75"_qs;
        QTest::newRow("negative") << -5.0f << u"-5"_qs;
        QTest::newRow("float 0.3") << 0.3f << u"0.3"_qs;
        QTest::newRow("zero") << 0.0f << u"0"_qs;
        QTest::newRow("large, no exponent") << 12345678.0f << u"12345680"_qs;
        QTest::newRow("small, no exponent") << 0.0005f << u"0.0005"_qs;
    }

    void searchPriceText() {
        QFETCH(float, value);
        QTEST(SearchPriceText(value), "text");
    }

    void plainNumberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zero") << 12.50 << u"12.5"_qs;
        QTest::newRow("third") << 1.0 / 3.0 << u"0.333333333333333"_qs;
        QTest::newRow("whole") << 3.0 << u"3"_qs;
        QTest::newRow("minus zero") << -0.0 << u"0"_qs;
        QTest::newRow("negative") << -2.5 << u"-2.5"_qs;
        QTest::newRow("small, no exponent") << 5e-5 << u"0.00005"_qs;
        QTest::newRow("negative small") << -1.5e-7 << u"-0.00000015"_qs;
        QTest::newRow("large, no exponent") << 1e15 << u"1000000000000000"_qs;
        QTest::newRow("17 digits cut to 15") << 12345678901234567.0 << u"12345678901234600"_qs;
        QTest::newRow("largest single")
            << double(std::numeric_limits<float>::max()) << u"340282346638529000000000000000000000000"_qs;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << u"0"_qs;
    }

    void plainNumberText() {
        QFETCH(double, value);
        QTEST(PlainNumberText(value), "text");
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
