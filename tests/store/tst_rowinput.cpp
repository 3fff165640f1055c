#include "store/rowinput.h"

#include <QTest>

class TestRowInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expireFromInput_data();
    void expireFromInput();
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

QTEST_GUILESS_MAIN(TestRowInput)
#include "tst_rowinput.moc"
