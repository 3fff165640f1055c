#include "returns/returninput.h"

#include <QTest>

class TestReturnInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayFromInput_data();
    void dayFromInput();
    void moneyFromInput_data();
    void moneyFromInput();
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

void TestReturnInput::moneyFromInput_data() {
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

void TestReturnInput::moneyFromInput() {
    QFETCH(QString, typed);
    QFETCH(bool, read);
    QFETCH(double, amount);
    const std::optional<double> money = MoneyFromInput(typed);
    QCOMPARE(money.has_value(), read);
    QCOMPARE(money.value_or(0.0), amount);
}

QTEST_GUILESS_MAIN(TestReturnInput)
#include "tst_returninput.moc"
