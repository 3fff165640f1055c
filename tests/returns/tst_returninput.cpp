#include "returns/returninput.h"

#include <QTest>

class TestReturnInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayFromInput_data();
    void dayFromInput();
    void creditAmount_data();
    void creditAmount();
    void creditDate_data();
    void creditDate();
};

// A day of the returns window: year first or day first (invalid: refused).
void TestReturnInput::dayFromInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");
    const QDate march9(2024, 3, 9);
    QTest::newRow("ISO") << QStringLiteral("2024-03-09") << march9;
    QTest::newRow("year first, short parts") << QStringLiteral("2024/3/9") << march9;
    QTest::newRow("day first") << QStringLiteral("9/3/2024") << march9;
    QTest::newRow("day first, dots") << QStringLiteral("09.03.2024") << march9;
    QTest::newRow("day first, two-digit year") << QStringLiteral("9-3-24") << march9;
    QTest::newRow("Arabic-Indic digits, blanks") << QStringLiteral(" ٩/٣/٢٠٢٤ ") << march9;
    QTest::newRow("29 February of a leap year") << QStringLiteral("29/2/2024") << QDate(2024, 2, 29);
    QTest::newRow("29 February otherwise") << QStringLiteral("29/2/2023") << QDate();
    QTest::newRow("month 13") << QStringLiteral("2024-13-01") << QDate();
    QTest::newRow("month and year only") << QStringLiteral("3/2024") << QDate();
    QTest::newRow("two-digit groups read day first") << QStringLiteral("24-03-09") << QDate(2009, 3, 24);
    QTest::newRow("words") << QStringLiteral("today") << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

void TestReturnInput::dayFromInput() {
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    QCOMPARE(DayFromInput(typed), day);
}

// A credit's amount against its sheet's value: read whole as a typed credit,
// 0 and more than ten times the sheet asked about, the rest taken or refused.
void TestReturnInput::creditAmount_data() {
    using Outcome = CreditAmountReading::Outcome;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("sheetThousandths");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("textHas"); // in the refusal or the question
    const qint64 sheet = 44'050;
    QTest::newRow("below the sheet") << u"40"_qs << sheet << Outcome::Taken << 40.0 << QString();
    QTest::newRow("exactly ten times") << u"440.5"_qs << sheet << Outcome::Taken << 440.5 << QString();
    QTest::newRow("Arabic digits and decimal mark, ten times")
        << u"١٢٥٠٫٥"_qs << qint64(125'050) << Outcome::Taken << 1250.5 << QString();
    QTest::newRow("one fils above ten times")
        << u"440.501"_qs << sheet << Outcome::AskLarge << 440.501 << u"440.501"_qs;
    QTest::newRow("far above, both named")
        << u"5000"_qs << sheet << Outcome::AskLarge << 5000.0 << u"44.05"_qs;
    QTest::newRow("anything for a sheet worth 0")
        << u"1"_qs << qint64(0) << Outcome::AskLarge << 1.0 << u"1"_qs;
    QTest::newRow("zero") << u"0"_qs << sheet << Outcome::AskZero << 0.0 << u"44.05"_qs;
    QTest::newRow("zero with decimals") << u"0.000"_qs << sheet << Outcome::AskZero << 0.0 << u"44.05"_qs;
    QTest::newRow("Arabic-Indic zero") << u"٠"_qs << sheet << Outcome::AskZero << 0.0 << u"44.05"_qs;
    QTest::newRow("negative") << u"-5"_qs << sheet << Outcome::Refused << 0.0 << u"سالب"_qs;
    QTest::newRow("minus after, as typed right to left")
        << u"5-"_qs << sheet << Outcome::Refused << 0.0 << u"ليس عددا"_qs;
    QTest::newRow("exponent") << u"1e20"_qs << sheet << Outcome::Refused << 0.0 << u"ليس عددا"_qs;
    QTest::newRow("comma, its readings offered")
        << u"12,5"_qs << sheet << Outcome::Refused << 0.0 << u"12.5"_qs;
    QTest::newRow("thousands separator") << u"1,250"_qs << sheet << Outcome::Refused << 0.0 << u"1250"_qs;
    QTest::newRow("four decimals") << u"40.1234"_qs << sheet << Outcome::Refused << 0.0 << u"40.123"_qs;
    QTest::newRow("above the largest credit")
        << u"100000001"_qs << sheet << Outcome::Refused << 0.0 << u"100000000"_qs;
    QTest::newRow("currency") << u"40 EGP"_qs << sheet << Outcome::Refused << 0.0 << u"1250.5"_qs;
}

void TestReturnInput::creditAmount() {
    QFETCH(QString, typed);
    QFETCH(qint64, sheetThousandths);
    QFETCH(CreditAmountReading::Outcome, outcome);
    QFETCH(double, amount);
    QFETCH(QString, textHas);
    const CreditAmountReading reading = ReadCreditAmount(typed, Money::fromThousandths(sheetThousandths));
    QCOMPARE(reading.outcome, outcome);
    QCOMPARE(reading.amount, amount);
    QCOMPARE(reading.text.isEmpty(), outcome == CreditAmountReading::Outcome::Taken);
    QVERIFY2(reading.text.contains(textHas), qPrintable(reading.text));
}

// A credit comes from the day of its hand-over to today, both included; a
// hand-over comes on today or a day gone by. A hand-over recorded on a day
// to come (before such days were refused) can still be credited from today.
void TestReturnInput::creditDate_data() {
    QTest::addColumn<QDate>("handedOver");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("refusalHas"); // empty: taken
    const QDate handedOver(2024, 3, 9);
    QTest::newRow("day before the hand-over") << handedOver << QDate(2024, 3, 8) << u"2024-03-09"_qs;
    QTest::newRow("years before") << handedOver << QDate(2019, 1, 1) << u"2019-01-01"_qs;
    QTest::newRow("the hand-over's day") << handedOver << QDate(2024, 3, 9) << QString();
    QTest::newRow("between") << handedOver << QDate(2024, 3, 20) << QString();
    QTest::newRow("today") << handedOver << QDate(2024, 4, 1) << QString();
    QTest::newRow("tomorrow") << handedOver << QDate(2024, 4, 2) << u"2024-04-01"_qs;
    QTest::newRow("hand-over on a day to come, credit today")
        << QDate(2024, 5, 1) << QDate(2024, 4, 1) << QString();
    QTest::newRow("hand-over on a day to come, credit before today")
        << QDate(2024, 5, 1) << QDate(2024, 3, 31) << u"2024-05-01"_qs;
}

void TestReturnInput::creditDate() {
    QFETCH(QDate, handedOver);
    QFETCH(QDate, date);
    QFETCH(QString, refusalHas);
    const QDate today(2024, 4, 1);
    const QString refusal = CreditDateRefusal(date, handedOver, today);
    QCOMPARE(refusal.isEmpty(), refusalHas.isEmpty());
    QVERIFY2(refusal.contains(refusalHas), qPrintable(refusal));
    // The same days as a hand-over's: only days after today are refused.
    const QString handOver = HandOverDateRefusal(date, today);
    QCOMPARE(handOver.isEmpty(), date <= today);
    QVERIFY2(date <= today || handOver.contains(u"2024-04-01"_qs), qPrintable(handOver));
}

QTEST_GUILESS_MAIN(TestReturnInput)
#include "tst_returninput.moc"
