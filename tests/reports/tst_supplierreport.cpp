#include "reports/supplierreport.h"

#include "reporttestsupport.h"

#include <QTemporaryDir>
#include <QTest>

using reporttest::parseCsv;
using reporttest::putRow;

class TestSupplierReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void companyKey_data();
    void companyKey();
    void groupsEveryNamedRowOfTheBook();
    void ordersByValueThenAsMet();
    void emptyBook();
    void csvReadsBack();
};

void TestSupplierReport::companyKey_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("latin case") << QStringLiteral("Pharco") << QStringLiteral("PHARCO") << true;
    QTest::newRow("outer spaces") << QStringLiteral("  Pharco ") << QStringLiteral("pharco") << true;
    QTest::newRow("inner runs") << QStringLiteral("Eva  Pharma") << QStringLiteral("eva pharma") << true;
    QTest::newRow("tab as blank") << QStringLiteral("Eva\tPharma") << QStringLiteral("Eva Pharma") << true;
    QTest::newRow("leading tab") << QStringLiteral("\tEva") << QStringLiteral("Eva") << true;
    QTest::newRow("NULs") << QStringLiteral("Eva\u0000 Pharma\u0000\u0000") << QStringLiteral("Eva Pharma")
                          << true;
    QTest::newRow("arabic inner runs")
        << QStringLiteral("شركة   النيل") << QStringLiteral("شركة النيل") << true;
    QTest::newRow("blank is not nothing")
        << QStringLiteral("Eva Pharma") << QStringLiteral("EvaPharma") << false;
    QTest::newRow("arabic letters differ")
        << QStringLiteral("شركة النيل") << QStringLiteral("شركه النيل") << false;
    QTest::newRow("digits differ") << QStringLiteral("Co 1") << QStringLiteral("Co 2") << false;
}

void TestSupplierReport::companyKey() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(CompanyKey(a) == CompanyKey(b), same);
}

void TestSupplierReport::groupsEveryNamedRowOfTheBook() {
    ExpirePages book;
    // Page 1 is empty and page 2's row 1 is free: their other rows still count,
    // as do pages far behind the first empty one.
    putRow(
        book[2], 7,
        {.name = QStringLiteral("A"), .quantity = 2, .price = 10, .company = QStringLiteral("Eva  Pharma")});
    putRow(book[3], 1,
           {.name = QStringLiteral("B"),
            .quantity = 1,
            .price = 5.5f,
            .company = QStringLiteral("eva pharma ")});
    putRow(book[500], 50,
           {.name = QStringLiteral("C"),
            .quantity = 4,
            .price = 0.25f,
            .company = QStringLiteral("شركة النيل")});
    putRow(book[499], 3, {.name = QStringLiteral("D"), .quantity = 1, .price = 3, .company = QString()});
    // A free row with a company and numbers is no drug.
    putRow(book[3], 2,
           {.name = QStringLiteral("  "),
            .quantity = 100,
            .price = 100,
            .company = QStringLiteral("Eva Pharma")});

    const SupplierReport report = BuildSupplierReport(book);
    QCOMPARE(report.suppliers.size(), std::size_t(3));
    const SupplierTotals& eva = report.suppliers[0];
    QCOMPARE(eva.company, QStringLiteral("Eva  Pharma")); // the first spelling met, cleaned
    QCOMPARE(eva.totals.drugCount, 2);
    QCOMPARE(eva.totals.quantity, Money::fromThousandths(3000));
    QCOMPARE(eva.totals.value, Money::fromThousandths(25500));
    QCOMPARE(report.suppliers[1].company, QString());
    QCOMPARE(SupplierDisplayName(report.suppliers[1]), QStringLiteral("(بدون شركة)"));
    QCOMPARE(report.suppliers[1].totals.value, Money::fromThousandths(3000));
    QCOMPARE(report.suppliers[2].company, QStringLiteral("شركة النيل"));
    QCOMPARE(report.suppliers[2].totals.value, Money::fromThousandths(1000));
    QCOMPARE(report.overall.drugCount, 4);
    QCOMPARE(report.overall.quantity, Money::fromThousandths(8000));
    QCOMPARE(report.overall.value, Money::fromThousandths(29500));
}

void TestSupplierReport::ordersByValueThenAsMet() {
    ExpirePages book;
    putRow(book[1], 1,
           {.name = QStringLiteral("x"), .quantity = 1, .price = 5, .company = QStringLiteral("Small")});
    putRow(book[1], 2,
           {.name = QStringLiteral("x"), .quantity = 1, .price = 9, .company = QStringLiteral("Tie first")});
    putRow(book[2], 1,
           {.name = QStringLiteral("x"), .quantity = 1, .price = 10, .company = QStringLiteral("Big")});
    putRow(book[3], 1,
           {.name = QStringLiteral("x"), .quantity = 3, .price = 3, .company = QStringLiteral("Tie second")});
    const SupplierReport report = BuildSupplierReport(book);
    QStringList order;
    for (const SupplierTotals& s : report.suppliers)
        order.append(s.company);
    QCOMPARE(order, QStringList({QStringLiteral("Big"), QStringLiteral("Tie first"),
                                 QStringLiteral("Tie second"), QStringLiteral("Small")}));
}

void TestSupplierReport::emptyBook() {
    const SupplierReport report = BuildSupplierReport(ExpirePages{});
    QVERIFY(report.suppliers.empty());
    QCOMPARE(report.overall.drugCount, 0);
    bool ok = false;
    const QList<QStringList> lines = parseCsv(SupplierReportCsv(report), ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 2); // header and the overall line
    QCOMPARE(lines.at(1), QStringList({QStringLiteral("المجموع"), QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0")}));
}

void TestSupplierReport::csvReadsBack() {
    ExpirePages book;
    putRow(book[4], 1,
           {.name = QStringLiteral("a"),
            .quantity = 3,
            .price = 12.35f,
            .company = QStringLiteral("شركة \"الأمل\", فرع 2")});
    putRow(book[4], 2,
           {.name = QStringLiteral("b"),
            .quantity = 0.5f,
            .price = 19.98f,
            .company = QStringLiteral("Pharco")});
    const SupplierReport report = BuildSupplierReport(book);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suppliers.csv"));
    QVERIFY(SaveSupplierReportCsv(report, path).ok());
    bool ok = false;
    const QList<QStringList> lines = parseCsv(reporttest::readAll(path), ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), SupplierReportHeader());
    QCOMPARE(lines.at(1), QStringList({QStringLiteral("شركة \"الأمل\", فرع 2"), QStringLiteral("1"),
                                       QStringLiteral("3"), QStringLiteral("37.05")}));
    QCOMPARE(lines.at(2), QStringList({QStringLiteral("Pharco"), QStringLiteral("1"), QStringLiteral("0.5"),
                                       QStringLiteral("9.99")}));
    QCOMPARE(lines.at(3), QStringList({QStringLiteral("المجموع"), QStringLiteral("2"), QStringLiteral("3.5"),
                                       QStringLiteral("47.04")}));
}

QTEST_GUILESS_MAIN(TestSupplierReport)
#include "tst_supplierreport.moc"
