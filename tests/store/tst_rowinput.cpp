#include "store/rowinput.h"

#include <QTest>

class TestRowInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expireFromInput_data();
    void expireFromInput();
    void dayFromInput_data();
    void dayFromInput();
    void moneyFromInput_data();
    void moneyFromInput();
};

// What the user types in the expiry box or prompt, and what the page stores
// (empty: refused).
void TestRowInput::expireFromInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    const auto row = [](const char* name, const QString& typed, const QString& stored) {
        QTest::newRow(name) << typed << stored;
    };
    row("MM-YYYY", QStringLiteral("07-2028"), QStringLiteral("07-2028"));
    row("M-YYYY", QStringLiteral("7-2028"), QStringLiteral("07-2028"));
    row("MM/YYYY", QStringLiteral("07/2028"), QStringLiteral("07-2028"));
    row("M/YYYY", QStringLiteral("6/2028"), QStringLiteral("06-2028"));
    row("MM/YY", QStringLiteral("11/28"), QStringLiteral("11-2028"));
    row("M/YY", QStringLiteral("7/28"), QStringLiteral("07-2028"));
    row("MM.YYYY", QStringLiteral("07.2028"), QStringLiteral("07-2028"));
    row("blanks at the ends", QStringLiteral(" 7/2028 "), QStringLiteral("07-2028"));
    row("Arabic-Indic digits", QStringLiteral("٧/٢٠٢٨"), QStringLiteral("07-2028"));
    row("Eastern Arabic-Indic digits", QStringLiteral("۰۷-۲۰۲۸"), QStringLiteral("07-2028"));
    // The old forms the month rule reads still pass, stored plain.
    row("blank then month", QStringLiteral(" 6-2015"), QStringLiteral("06-2015"));
    row("lowest", QStringLiteral("1/1990"), QStringLiteral("01-1990"));
    row("highest", QStringLiteral("12/40"), QStringLiteral("12-2040"));
    // The month and year ranges hold after the expansion.
    row("month 13", QStringLiteral("13/2028"), QString());
    row("month 0", QStringLiteral("0/2028"), QString());
    row("two-digit year beyond 2040", QStringLiteral("7/41"), QString());
    row("year 1989", QStringLiteral("7-1989"), QString());
    row("three-digit year", QStringLiteral("7/202"), QString());
    row("year first", QStringLiteral("2028/07"), QString());
    row("no separator", QStringLiteral("072028"), QString());
    row("two separators", QStringLiteral("7//2028"), QString());
    row("month name", QStringLiteral("jul-2028"), QString());
    row("empty", QString(), QString());
}

void TestRowInput::expireFromInput() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const std::optional<QString> expire = ExpireFromInput(typed);
    QCOMPARE(expire.value_or(QString()), stored);
    QCOMPARE(expire.has_value(), !stored.isEmpty());
}

// A day of the returns window: year first or day first (invalid: refused).
void TestRowInput::dayFromInput_data() {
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

void TestRowInput::dayFromInput() {
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    QCOMPARE(DayFromInput(typed), day);
}

void TestRowInput::moneyFromInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("amount");
    QTest::newRow("whole") << QStringLiteral("40") << true << 40.0;
    QTest::newRow("decimal point") << QStringLiteral("1250.5") << true << 1250.5;
    QTest::newRow("Arabic decimal separator") << QStringLiteral("١٢٥٠٫٥") << true << 1250.5;
    QTest::newRow("negative") << QStringLiteral("-3.25") << true << -3.25;
    QTest::newRow("blanks") << QStringLiteral(" 7 ") << true << 7.0;
    QTest::newRow("comma") << QStringLiteral("12,5") << false << 0.0;
    QTest::newRow("thousands separator") << QStringLiteral("1,250") << false << 0.0;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << false << 0.0;
    QTest::newRow("currency") << QStringLiteral("40 EGP") << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
}

void TestRowInput::moneyFromInput() {
    QFETCH(QString, typed);
    QFETCH(bool, read);
    QFETCH(double, amount);
    const std::optional<double> money = MoneyFromInput(typed);
    QCOMPARE(money.has_value(), read);
    QCOMPARE(money.value_or(0.0), amount);
}

QTEST_GUILESS_MAIN(TestRowInput)
#include "tst_rowinput.moc"
