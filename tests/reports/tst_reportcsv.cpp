#include "common/csvtext.h"
#include "reports/bookcsv.h"
#include "reports/supplierreport.h"

#include "reporttestsupport.h"

#include "support/filefault.h"

#include <QTemporaryDir>
#include <QTest>

using reporttest::parseCsv;
using reporttest::putRow;

namespace {

// Page 2: Arabic texts, a comma, quotes, a line break and a free row between named ones.
// Page 9: row 1 free, row 3 named (still in the book's CSV). Page 1 is empty.
ExpirePages sampleBook() {
    ExpirePages book;
    ExpirePage& p2 = book[2];
    putRow(p2, 1,
           {.name = QStringLiteral("أموكسيل 500"),
            .expire = QStringLiteral("06-2015"),
            .quantity = 3,
            .price = 12.35f,
            .company = QStringLiteral("شركة النيل")});
    putRow(p2, 3,
           {.name = QStringLiteral("Brulex, 400 \"forte\""),
            .expire = QStringLiteral("12-2016"),
            .quantity = 0.5f,
            .price = 19.98f,
            .company = QStringLiteral("Abrion\nEgypt")});
    p2.PharmacyName.assign(QStringLiteral("صيدلية الشفاء"));
    putRow(book[9], 3,
           {.name = QStringLiteral("Panorel"),
            .expire = QStringLiteral("01-2020"),
            .quantity = 10,
            .price = 0.1f,
            .company = QStringLiteral("GSK")});
    return book;
}

} // namespace

class TestReportCsv : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookRoundTrip();
    void pageCsv();
    void plainLayout();
    void savesSafely();
    void formulaLikeTextsStayTexts();
    void invisibleCharactersBeforeAFormula_data();
    void invisibleCharactersBeforeAFormula();
};

void TestReportCsv::bookRoundTrip() {
    const ExpirePages book = sampleBook();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.csv"));
    QVERIFY(SaveBookCsv(book, path).ok());
    bool ok = false;
    const QList<QStringList> lines = parseCsv(reporttest::readAll(path), ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0),
             QStringList({QStringLiteral("الصفحة"), QStringLiteral("السطر"), QStringLiteral("الاسم"),
                          QStringLiteral("الصلاحية"), QStringLiteral("الكمية"), QStringLiteral("السعر"),
                          QStringLiteral("القيمة"), QStringLiteral("الشركة"), QStringLiteral("الصيدلية")}));
    QCOMPARE(lines.at(1), QStringList({QStringLiteral("2"), QStringLiteral("1"),
                                       QStringLiteral("أموكسيل 500"), QStringLiteral("06-2015"),
                                       QStringLiteral("3"), QStringLiteral("12.35"), QStringLiteral("37.05"),
                                       QStringLiteral("شركة النيل"), QStringLiteral("صيدلية الشفاء")}));
    QCOMPARE(lines.at(2), QStringList({QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("Brulex, 400 \"forte\""), QStringLiteral("12-2016"),
                                       QStringLiteral("0.5"), QStringLiteral("19.98"), QStringLiteral("9.99"),
                                       QStringLiteral("Abrion\nEgypt"), QStringLiteral("صيدلية الشفاء")}));
    QCOMPARE(lines.at(3), QStringList({QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("Panorel"),
                                       QStringLiteral("01-2020"), QStringLiteral("10"), QStringLiteral("0.1"),
                                       QStringLiteral("1"), QStringLiteral("GSK"), QString()}));
}

void TestReportCsv::pageCsv() {
    const ExpirePages book = sampleBook();
    bool ok = false;
    QList<QStringList> lines = parseCsv(PageCsv(book, 9), ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).at(2), QStringLiteral("Panorel"));

    // An empty page, and page numbers outside the book, give the header alone.
    for (int page : {1, 0, 501}) {
        lines = parseCsv(PageCsv(book, page), ok);
        QVERIFY(ok);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0), BookCsvHeader());
    }
}

// What a spreadsheet program needs: the byte order mark, CRLF line ends, "."
// as the decimal point and quotes only where RFC 4180 asks for them.
void TestReportCsv::plainLayout() {
    const QByteArray csv = PageCsv(sampleBook(), 2);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    QVERIFY(csv.contains(",\"Brulex, 400 \"\"forte\"\"\",12-2016,0.5,19.98,9.99,\"Abrion\nEgypt\","));
    QVERIFY(csv.contains(",06-2015,3,12.35,37.05,"));
    QCOMPARE(csv.count("\r\n"), 3);
}

void TestReportCsv::savesSafely() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/book.csv"));
    const FileResult result = SaveBookCsv(sampleBook(), path);
    QCOMPARE(result.cause, FileFault::NotFound);
    QVERIFY(result.error.contains(QStringLiteral("book.csv")));
    QVERIFY(!QFileInfo::exists(path));

    // An export written over an older one replaces it whole.
    const QString existing = dir.filePath(QStringLiteral("page.csv"));
    QVERIFY(reporttest::writeAll(existing, "old"));
    QVERIFY(SavePageCsv(sampleBook()[2], 2, existing).ok());
    QCOMPARE(reporttest::readAll(existing), PageCsv(sampleBook(), 2));
}

// A spreadsheet would run a text that begins with =, +, -, @, a tab or a
// carriage return as a formula: such texts are written with a leading
// apostrophe, and the number columns keep their minus signs.
void TestReportCsv::formulaLikeTextsStayTexts() {
    const QStringList names = {QStringLiteral("=HYPERLINK(\"http://x.example\",\"Open\")"),
                               QStringLiteral("+1+2"),
                               QStringLiteral("-2+3"),
                               QStringLiteral("@SUM(A1:A9)"),
                               QStringLiteral("\tTab first"),
                               QStringLiteral("\rReturn first")};
    ExpirePages book;
    for (int i = 0; i < names.size(); ++i)
        putRow(book[3], i + 1,
               {.name = names.at(i),
                .quantity = -2,
                .price = -5,
                .company = QStringLiteral("=cmd|' /C calc'!A0")});
    putRow(book[3], 7,
           {.name = QStringLiteral("Plain = text"),
            .quantity = 1,
            .price = 2,
            .company = QStringLiteral("'=already quoted")});
    book[3].PharmacyName.assign(QStringLiteral("-Pharmacy"));

    bool ok = false;
    const QList<QStringList> lines = parseCsv(PageCsv(book, 3), ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 8);
    for (int i = 0; i < names.size(); ++i) {
        const QStringList& line = lines.at(i + 1);
        QCOMPARE(line.at(2), u'\'' + names.at(i));
        QCOMPARE(line.mid(4, 3),
                 QStringList({QStringLiteral("-2"), QStringLiteral("-5"), QStringLiteral("10")}));
        QCOMPARE(line.at(7), QStringLiteral("'=cmd|' /C calc'!A0"));
        QCOMPARE(line.at(8), QStringLiteral("'-Pharmacy"));
    }
    QCOMPARE(lines.at(7).at(2), QStringLiteral("Plain = text"));
    QCOMPARE(lines.at(7).at(7), QStringLiteral("'=already quoted"));
    QCOMPARE(parseCsv(BookCsv(book), ok), lines);

    const QList<QStringList> suppliers = parseCsv(SupplierReportCsv(BuildSupplierReport(book)), ok);
    QVERIFY(ok);
    QCOMPARE(suppliers.at(1), QStringList({QStringLiteral("'=cmd|' /C calc'!A0"), QStringLiteral("6"),
                                           QStringLiteral("-12"), QStringLiteral("60")}));
}

void TestReportCsv::invisibleCharactersBeforeAFormula_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("no-break space") << QStringLiteral("\u00A0=HYPERLINK(\"x\")") << true;
    QTest::newRow("left-to-right mark") << QStringLiteral("\u200E+1+2") << true;
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F-2+3") << true;
    QTest::newRow("zero-width space and joiner") << QStringLiteral("\u200B\u200D@SUM(A1)") << true;
    QTest::newRow("soft hyphen") << QStringLiteral("\u00AD=1") << true;
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFF=1") << true;
    QTest::newRow("control character") << QStringLiteral("\u0001=1") << true;
    QTest::newRow("space") << QStringLiteral(" =1") << true;
    QTest::newRow("invisible before a letter") << QStringLiteral("\u00A0\u200Fدواء") << false;
    QTest::newRow("sign inside") << QStringLiteral("\u200Fa=b") << false;
    QTest::newRow("only invisible") << QStringLiteral("\u200E\u00A0") << false;
}

// Characters a reader cannot see do not hide a formula from the apostrophe.
void TestReportCsv::invisibleCharactersBeforeAFormula() {
    QFETCH(QString, text);
    QFETCH(bool, quoted);
    QCOMPARE(SpreadsheetText(text), quoted ? u'\'' + text : text);
}

QTEST_GUILESS_MAIN(TestReportCsv)
#include "tst_reportcsv.moc"
