#include "store/expiretext.h"

#include <QTest>

class TestExpireText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expire_data();
    void expire();
    void sortKeyOrdersByTime();
};

// One table for the three rules: whether the text is valid, its sort key and
// the plain form it is stored in (empty when invalid).
void TestExpireText::expire_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("normalized");

    const auto valid = [](const char* name, const QString& text, int key, const QString& normalized) {
        QTest::newRow(name) << text << true << key << normalized;
    };
    const auto invalid = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << 0 << QString();
    };

    valid("06-2015", QStringLiteral("06-2015"), 201506, QStringLiteral("06-2015"));
    valid("01-1990 lowest", QStringLiteral("01-1990"), 199001, QStringLiteral("01-1990"));
    valid("12-2040 highest", QStringLiteral("12-2040"), 204012, QStringLiteral("12-2040"));
    valid("12-1999", QStringLiteral("12-1999"), 199912, QStringLiteral("12-1999"));
    valid("blank then 6", QStringLiteral(" 6-2015"), 201506, QStringLiteral("06-2015"));
    valid("6 then blank", QStringLiteral("6 -2015"), 201506, QStringLiteral("06-2015"));
    valid("month with point", QStringLiteral("1.-2015"), 201501, QStringLiteral("01-2015"));
    valid("month with sign", QStringLiteral("+9-2015"), 201509, QStringLiteral("09-2015"));
    valid("year in exponent form", QStringLiteral("06-2E03"), 200006, QStringLiteral("06-2000"));
    valid("year 20D2", QStringLiteral("11-20D2"), 200011, QStringLiteral("11-2000"));
    valid("year with blank before", QStringLiteral("10- 2E3"), 200010, QStringLiteral("10-2000"));
    invalid("6-2015 is 6 characters", QStringLiteral("6-2015"));
    invalid("trailing space makes 8", QStringLiteral("06-2015 "));
    invalid("month 13", QStringLiteral("13-2015"));
    invalid("month 00", QStringLiteral("00-2015"));
    invalid("year 1989", QStringLiteral("06-1989"));
    invalid("year 2041", QStringLiteral("06-2041"));
    invalid("slash", QStringLiteral("06/2015"));
    invalid("year first", QStringLiteral("2015-06"));
    invalid("letters for month", QStringLiteral("ab-2015"));
    invalid("empty", QString());
    invalid("month below 1", QStringLiteral(".5-2015"));
    invalid("negative month", QStringLiteral("-1-2015"));
    invalid("year 19E2", QStringLiteral("06-19E2"));
    invalid("blank inside the year reads 215", QStringLiteral("03-2 15"));
    invalid("Arabic-Indic digits", QStringLiteral("٠٦-٢٠١٥"));
    invalid("NUL padded", QStringLiteral("06-201") + QChar(0));
}

void TestExpireText::expire() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, key);
    QFETCH(QString, normalized);
    QCOMPARE(IsValidExpire(text), valid);
    QCOMPARE(ExpireSortKey(text), key);
    QCOMPARE(NormalizedExpire(text), normalized);
    if (valid) {
        QVERIFY(IsValidExpire(normalized));
        QCOMPARE(ExpireSortKey(normalized), key);
    }
}

void TestExpireText::sortKeyOrdersByTime() {
    // Month by month from the earliest to the latest; invalid texts before all.
    QVERIFY(ExpireSortKey(u"12-2015") < ExpireSortKey(u"06-2016"));
    QVERIFY(ExpireSortKey(u"06-2015") < ExpireSortKey(u"06-2016"));
    QVERIFY(ExpireSortKey(u" 6-2015") < ExpireSortKey(u"07-2015"));
    QVERIFY(ExpireSortKey(u"06-2015") > ExpireSortKey(u"05-2015"));
    QVERIFY(ExpireSortKey(u"13-2015") < ExpireSortKey(u"01-1990"));
}

QTEST_GUILESS_MAIN(TestExpireText)
#include "tst_expiretext.moc"
