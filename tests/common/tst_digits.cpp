/*
 * Checks that ToAsciiDigits turns Arabic-Indic and Eastern Arabic-Indic digits, and the Arabic
 * decimal separator, into ASCII. All other characters must pass through unchanged. The last slot
 * feeds converted answers to NumberValue and IsValidExpire.
 */
#include "common/digits.h"
#include "common/numbervalue.h"
#include "store/expiretext.h"

#include <QTest>

class TestDigits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void converts_data();
    void converts();
    void typedAnswersReadAsNumbersAndExpiries();
};

void TestDigits::converts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ascii");
    QTest::newRow("arabic-indic expiry") << QStringLiteral("٠٦-٢٠١٥") << QStringLiteral("06-2015");
    QTest::newRow("eastern arabic-indic") << QStringLiteral("۰۱۲۳۴۵۶۷۸۹") << QStringLiteral("0123456789");
    QTest::newRow("all arabic-indic") << QStringLiteral("٠١٢٣٤٥٦٧٨٩") << QStringLiteral("0123456789");
    // The Arabic decimal separator becomes '.', so "١٢٫٥" reads as 12.5.
    QTest::newRow("decimal separator") << QStringLiteral("١٢٫٥") << QStringLiteral("12.5");
    QTest::newRow("mixed with ascii") << QStringLiteral("1٢3.٤") << QStringLiteral("123.4");
    // Neighbours of the converted ranges and other text stay as they are.
    QTest::newRow("letters and neighbours") << QStringLiteral("علبة \u065F\u066A\u066C\u06EF\u06FA x9")
                                            << QStringLiteral("علبة \u065F\u066A\u066C\u06EF\u06FA x9");
    // A null string must come back null.
    QTest::newRow("empty") << QString() << QString();
}

void TestDigits::converts() {
    QFETCH(QString, typed);
    QFETCH(QString, ascii);
    QCOMPARE(ToAsciiDigits(typed), ascii);
}

void TestDigits::typedAnswersReadAsNumbersAndExpiries() {
    QCOMPARE(NumberValue(ToAsciiDigits(u"١٢٫٥")), 12.5);
    // The number is read from the front of the text, and the trailing word is ignored, which gives
    // 3.0.
    QCOMPARE(NumberValue(ToAsciiDigits(u"۳ علب")), 3.0);
    QVERIFY(IsValidExpire(ToAsciiDigits(u"٠٦-٢٠١٥")));
    QVERIFY(!IsValidExpire(u"٠٦-٢٠١٥")); // why the conversion is needed
}

QTEST_GUILESS_MAIN(TestDigits)
#include "tst_digits.moc"
