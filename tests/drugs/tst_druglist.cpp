/*
 * Exercises the drug-list reader and the database built from it with Qt Test. ParseDrugList turns
 * CSV bytes into a DrugList of entries, numbered problems, skipped pack codes and the detected
 * encoding and separator. ReadDrugList does the same from a file. DrugDatabaseBytes and
 * WriteDrugDatabase lay the entries out as fixed records, LoadDrugTable reads them back, and
 * DrugListCsv dumps records to CSV again. Each `_data` slot builds rows that its matching slot
 * fetches with QFETCH. Most checks compare the reported line numbers and search the joined problem
 * texts for one expected fragment.
 */
#include "drugs/druglist.h"
#include "drugs/drugtable.h"
#include "drugtestsupport.h"

#include "common/codepage.h"
#include "support/filefault.h"

#include <QTemporaryDir>
#include <QTest>

using namespace drugtest;

namespace {

// The seven columns in the order lineWith fills them. The round-trip test expects the dump to
// start with this line, trimmed and ended by CRLF.
const QByteArray Header = "trade_name,scientific_name,company,second_company,price,dosage_form,class_path\n";

// A valid line with one column replaced by `cell`.
QByteArray lineWith(int column, const QByteArray& cell) {
    // Indexes 0 to 6 follow Header: 0 is the trade name, 4 the price, 6 the class path. No default
    // cell holds a comma or quote, so any quoting or splitting comes only from the caller's cell.
    QList<QByteArray> cells = {
        "Qelvoran 500mg 20 Tabs",   "paracetamol", "Varqelle Pharma", "", "12.5", "Tablet",
        "Nervous system.Analgesics"};
    cells[column] = cell;
    // Cells are joined without quoting. A cell such as "a,b" therefore becomes two columns, as the
    // "too many columns" row relies on, unless the caller wrote the quotes itself.
    return cells.join(',') + '\n';
}

// Builds UTF-16 bytes by hand so the tests do not depend on an encoder. It writes the byte order
// mark first, then two bytes per QChar code unit, low byte first for little endian. For example,
// 'A' (0x0041) gives 41 00 in little endian and 00 41 in big endian.
QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        // Shifting right by 8 gives the high byte; the cast to char keeps only those 8 bits.
        const auto high = static_cast<char>(c.unicode() >> 8);
        const auto low = static_cast<char>(c.unicode() & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// Keeps the order and any repeats of the kept problems, so a row can expect {1, 1, 1} for three
// faults of one header line.
QList<int> problemLines(const DrugList& list) {
    QList<int> lines;
    for (const DrugListProblem& p : list.problems)
        lines.append(p.line);
    return lines;
}

// Joined with line ends so that one contains() search covers every problem, and a failing QVERIFY2
// prints them all.
QString allProblems(const DrugList& list) {
    QStringList texts;
    for (const DrugListProblem& p : list.problems)
        texts.append(DrugListProblemText(p));
    return texts.join(u'\n');
}

} // namespace

// Each private slot is one test run by QTEST_GUILESS_MAIN. Qt Test pairs a slot with its `_data`
// slot by name.
class TestDrugList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesQuotingEncodingAndLineEnds();
    void headerNamesColumnsInAnyOrder();
    void barcodeColumn();
    void barcodeFaults_data();
    void barcodeFaults();
    void badLines_data();
    void badLines();
    void lineNumbersCountLineEndsInsideQuotes();
    void atMost12000Drugs();
    void limitsOfADamagedList_data();
    void limitsOfADamagedList();
    void faultsBeyondTheFirstHundredAreCounted();
    void chunkEdgesChangeNothing();
    void tradeNameRequiredUnlessAllowed();
    void listOver64MegabytesIsRefused();
    void sameListInEveryForm_data();
    void sameListInEveryForm();
    void faultsOfOtherForms_data();
    void faultsOfOtherForms();
    void buildLoadAndDumpRoundTrip();
    void dumpWritesStoredPricesBackAsTheyWereWritten();
};

void TestDrugList::parsesQuotingEncodingAndLineEnds() {
    // Byte order mark, CRLF, a quoted comma, doubled quotes, a quoted line end in
    // a text that is then refused, and Arabic texts.
    const QByteArray csv = "\xEF\xBB\xBF" + Header.trimmed() + "\r\n" +
                           "\"Zavotel 150mg, 10 fc Tabs\",ranitidine,شركة فارقيل للأدوية,,12.35,Tablet,\r\n"
                           "  أقراص نوفا  ,\"the \"\"best\"\" one\",Kesmira Drug Co.,بترخيص من شركة أوستلفيا,"
                           "2500,,A.B.C\r\n"
                           "\r\n"
                           "Tiny,x,y,z,0.75,f,g";
    const DrugList list = ParseDrugList(csv);
    QVERIFY2(list.ok(), qPrintable(allProblems(list)));
    QCOMPARE(list.drugs.size(), std::size_t(3));
    const DrugListEntry& a = list.drugs[0];
    QCOMPARE(a.TradeName, QStringLiteral("Zavotel 150mg, 10 fc Tabs"));
    QCOMPARE(a.Company, QStringLiteral("شركة فارقيل للأدوية"));
    // Two adjacent separators give an empty second company.
    QCOMPARE(a.SecondCompany, QString());
    QCOMPARE(a.Price, 12.35);
    QCOMPARE(a.line, 2);
    const DrugListEntry& b = list.drugs[1];
    QCOMPARE(b.TradeName, QStringLiteral("أقراص نوفا")); // spaces at both ends dropped
    QCOMPARE(b.ScientificName, QStringLiteral("the \"best\" one"));
    QCOMPARE(b.SecondCompany, QStringLiteral("بترخيص من شركة أوستلفيا"));
    QCOMPARE(b.Price, 2500.0);
    // The class path keeps its dots as written.
    QCOMPARE(b.ClassPath, QStringLiteral("A.B.C"));
    // The empty line is skipped; the last line has no line end.
    QCOMPARE(list.drugs[2].line, 5);
    QCOMPARE(list.drugs[2].TradeName, QStringLiteral("Tiny"));
}

void TestDrugList::headerNamesColumnsInAnyOrder() {
    // Header names are matched with surrounding spaces ignored and without regard to case. Only
    // two columns are given, so columns absent from the header are optional and come back empty.
    const DrugList list = ParseDrugList(" Price ,TRADE_NAME\n3,Avilora\n");
    QVERIFY2(list.ok(), qPrintable(allProblems(list)));
    QCOMPARE(list.drugs.size(), std::size_t(1));
    QCOMPARE(list.drugs[0].TradeName, QStringLiteral("Avilora"));
    QCOMPARE(list.drugs[0].Price, 3.0);
    QCOMPARE(list.drugs[0].Company, QString());
}

// The optional barcode column: several codes a drug, made 14 digits; a code
// written for two drugs is kept for neither, and told, not a fault of the list.
void TestDrugList::barcodeColumn() {
    // Both headings name the code column, again with case and surrounding spaces ignored.
    for (const QByteArray& name : {QByteArray("GTIN"), QByteArray(" Barcode ")}) {
        const DrugList list = ParseDrugList("trade_name,price," + name +
                                            "\nAvilora,3,4006381333931 | 96385074|036000291452\n"
                                            "Bexatrin,4,\nCorvalin,5,\"09501101530003|٤٠٠٦٣٨١٣٣٣٩٣١\"\n");
        QVERIFY2(list.ok(), qPrintable(allProblems(list)));
        QCOMPARE(list.drugs.size(), std::size_t(3));
        QCOMPARE(list.drugs[0].Gtins, QStringList({u"00000096385074"_qs, u"00036000291452"_qs}));
        QVERIFY(list.drugs[1].Gtins.isEmpty());
        QCOMPARE(list.drugs[2].Gtins, QStringList{u"09501101530003"_qs});
        // The shared code is reported once for each line it appears on, hence 2.
        QCOMPARE(list.skippedCodeCount, std::size_t(2)); // the same EAN-13 on lines 2 and 4
        QCOMPARE(list.skippedCodes.size(), std::size_t(2));
        QCOMPARE(list.skippedCodes[0].line, 2);
        QCOMPARE(list.skippedCodes[1].line, 4);
        QVERIFY(list.skippedCodes[0].ofTwoDrugs);
        QCOMPARE(list.skippedCodes[0].code, u"04006381333931"_qs);
    }
    // The same code twice for one drug counts once; a list without the column has no codes.
    const DrugList twice = ParseDrugList("trade_name,price,gtin\nAvilora,3,96385074|00000096385074\n");
    QVERIFY2(twice.ok(), qPrintable(allProblems(twice)));
    QCOMPARE(twice.drugs[0].Gtins, QStringList{u"00000096385074"_qs});
    QCOMPARE(twice.skippedCodeCount, std::size_t(0));
    // The standard Header has no code column.
    QVERIFY(ParseDrugList(Header + lineWith(0, "A")).drugs[0].Gtins.isEmpty());
}

// A code that is no GTIN is left out and named, never guessed; the drug stays.
void TestDrugList::barcodeFaults_data() {
    // "codes" is the raw cell, "skipped" the codes expected in skippedCodes as written, and "kept"
    // the padded codes left in Gtins.
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QStringList>("kept");
    // Differs from the valid code used in barcodeColumn only in its last digit.
    QTest::newRow("wrong check digit")
        << QByteArray("4006381333932") << QStringList{u"4006381333932"_qs} << QStringList();
    QTest::newRow("one bad among good ones")
        << QByteArray("96385074|12345") << QStringList{u"12345"_qs} << QStringList{u"00000096385074"_qs};
    QTest::newRow("letters") << QByteArray("40063813339X1") << QStringList{u"40063813339X1"_qs}
                             << QStringList();
    // Sixteen digits, more than the 14 a GTIN can have.
    QTest::newRow("GS1 string, not a GTIN")
        << QByteArray("0109501101530003") << QStringList{u"0109501101530003"_qs} << QStringList();
    // Quoted, so the whole text is one cell. Only '|' splits codes, so it is checked as one code
    // and refused whole.
    QTest::newRow("comma instead of bar") << QByteArray("\"96385074,4006381333931\"")
                                          << QStringList{u"96385074,4006381333931"_qs} << QStringList();
}

void TestDrugList::barcodeFaults() {
    QFETCH(QByteArray, codes);
    QFETCH(QStringList, skipped);
    QFETCH(QStringList, kept);
    const DrugList list = ParseDrugList("trade_name,price,GTIN\nA,1," + codes + "\nB,2,\n");
    QVERIFY2(list.ok(), qPrintable(allProblems(list)));
    QCOMPARE(list.drugs.size(), std::size_t(2));
    QCOMPARE(list.drugs[0].Gtins, kept);
    QStringList named;
    for (const SkippedPackCode& code : list.skippedCodes) {
        QCOMPARE(code.line, 2);
        QVERIFY(!code.ofTwoDrugs);
        named.append(code.code);
    }
    QCOMPARE(named, skipped);
    QCOMPARE(list.skippedCodeCount, std::size_t(skipped.size()));
    // Both headings at once are a fault of the header, as any repeated column.
    const DrugList both = ParseDrugList("trade_name,price,gtin,barcode\nA,1,,\n");
    QVERIFY(!both.ok());
    QVERIFY2(allProblems(both).contains(u"مكرر"_qs), qPrintable(allProblems(both)));
}

void TestDrugList::badLines_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("says");

    const QByteArray good = lineWith(0, "Qelvoran 500mg 20 Tabs");
    const auto row = [&](const char* name, const QByteArray& bad, const QString& says) {
        QTest::newRow(name) << Header + good + bad + good << QList<int>{3} << says;
    };
    row("too few columns", "Qelvoran,paracetamol,12.5\n", QStringLiteral("عدد الأعمدة 3 والمطلوب 7"));
    row("too many columns", lineWith(6, "a,b"), QStringLiteral("عدد الأعمدة 8"));
    // One character over the 100 allowed for a text.
    row("101 Latin characters", lineWith(0, QByteArray(101, 'a')), QStringLiteral("أطول من 100"));
    // The expected fragment is the name of the column holding the long text.
    row("101 Arabic characters", lineWith(2, QString(101, QChar(0x0634)).toUtf8()),
        QStringLiteral("\"company\""));
    // The fault names the code point of a letter the list cannot keep.
    row("Hebrew letter", lineWith(1, "\xD7\x90"), QStringLiteral("U+05D0"));
    row("emoji", lineWith(3, "\xF0\x9F\x98\x80"), QStringLiteral("Windows-1256"));
    // A tab or a line end inside a cell counts as a control character, even when it is quoted.
    row("tab inside a text", lineWith(5, "Tab\tlet"), QStringLiteral("حرف تحكم"));
    row("line end inside a quoted text", lineWith(0, "\"two\nlines\""), QStringLiteral("حرف تحكم"));
    // The price must be a plain decimal. An empty cell, a decimal comma, nan, inf, a value beyond
    // the float range (1e39) and Arabic-Indic digits are all refused, although codes in the
    // barcode column accept Arabic-Indic digits.
    row("price with letters", lineWith(4, "12abc"), QStringLiteral("\"12abc\""));
    row("price empty", lineWith(4, ""), QStringLiteral("السعر"));
    row("price with comma", lineWith(4, "\"12,5\""), QStringLiteral("السعر"));
    row("price nan", lineWith(4, "nan"), QStringLiteral("السعر"));
    row("price inf", lineWith(4, "inf"), QStringLiteral("السعر"));
    row("price beyond a float", lineWith(4, "1e39"), QStringLiteral("السعر"));
    row("price in Arabic-Indic digits", lineWith(4, "\xD9\xA1\xD9\xA2"), QStringLiteral("السعر"));
    row("text after a closing quote", lineWith(0, "\"Qelvoran\"x"), QStringLiteral("بعد علامة التنصيص"));
    row("quote inside a plain text", lineWith(0, "Qel\"voran"), QStringLiteral("علامة تنصيص"));

    QTest::newRow("quote never closed")
        << Header + good + good + "\"Qelvoran,\n" + good << QList<int>{4} << QStringLiteral("لم تغلق");
    QTest::newRow("every bad line is reported")
        << Header + lineWith(4, "x") + good + lineWith(0, QByteArray(101, 'a')) + "a,b\n"
        << QList<int>{2, 4, 5} << QStringLiteral("السطر 5");
    QTest::newRow("unknown column") << QByteArray("trade_name,price,pharmacy\nA,1,B\n") << QList<int>{1}
                                    << QStringLiteral("\"pharmacy\"");
    QTest::newRow("column twice") << QByteArray("trade_name,price,Price\nA,1,2\n") << QList<int>{1}
                                  << QStringLiteral("مكرر");
    QTest::newRow("price column missing")
        << QByteArray("trade_name,company\nA,B\n") << QList<int>{1} << QStringLiteral("\"price\"");
    QTest::newRow("empty file") << QByteArray("\xEF\xBB\xBF") << QList<int>{1} << QStringLiteral("فارغ");
}

void TestDrugList::badLines() {
    QFETCH(QByteArray, csv);
    QFETCH(QList<int>, lines);
    QFETCH(QString, says);
    const DrugList list = ParseDrugList(csv);
    QVERIFY(!list.ok());
    QCOMPARE(problemLines(list), lines);
    QVERIFY2(allProblems(list).contains(says), qPrintable(allProblems(list)));
}

void TestDrugList::lineNumbersCountLineEndsInsideQuotes() {
    // The first drug spans lines 2-4 through a quoted CRLF and a quoted LF (and
    // is refused for them, on the line where it begins); the refused price
    // stands on line 5. A bare CR ends a line too.
    const QByteArray csv = Header + "\"Qel\r\nvo\nran\",x,y,z,1,f,g\n" + lineWith(4, "bad") + "a,b\r" +
                           "A,b,c,d,1,f,g\r\n" + "a,b";
    const DrugList list = ParseDrugList(csv);
    QCOMPARE(problemLines(list), (QList<int>{2, 5, 6, 8}));
}

void TestDrugList::atMost12000Drugs() {
    QByteArray csv = Header;
    // Builds exactly DrugTable::EntryCount drugs, which the next checks require to be 12000.
    for (int i = 0; i < DrugTable::EntryCount; ++i)
        csv += lineWith(0, "Drug " + QByteArray::number(i));
    QVERIFY(ParseDrugList(csv).ok());
    QCOMPARE(ParseDrugList(csv).drugs.size(), std::size_t(12000));

    csv += lineWith(0, "One too many");
    const DrugList list = ParseDrugList(csv);
    QCOMPARE(problemLines(list), QList<int>{12002});
    QVERIFY(allProblems(list).contains(QStringLiteral("12000")));
}

// Lines and headers made to fill the memory are cut short and reported, and
// the lines after them are still checked.
void TestDrugList::limitsOfADamagedList_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("says");
    const QByteArray good = lineWith(0, "Qelvoran");
    // A line of 64 KB (without its line end) is checked as any other.
    const qsizetype rest = lineWith(0, "").size() - 1;
    QTest::newRow("line of 64 KB") << Header + good + lineWith(0, QByteArray(64 * 1024 - rest, 'a')) +
                                          lineWith(4, "x")
                                   << QList<int>{3, 4} << QStringLiteral("أطول من 100");
    QTest::newRow("line of 64 KB and one byte")
        << Header + good + lineWith(0, QByteArray(64 * 1024 - rest + 1, 'a')) + lineWith(4, "x")
        << QList<int>{3, 4} << QStringLiteral("السطر 3: السطر أطول من 64 كيلوبايت");
    // A line made only of separators, 70 KB long, is refused for its length before its columns are
    // counted.
    QTest::newRow("line longer than 64 KB")
        << Header + good + QByteArray(70 * 1024, ',') + "\n" + lineWith(4, "x") << QList<int>{3, 4}
        << QStringLiteral("السطر 3: السطر أطول من 64 كيلوبايت");
    QTest::newRow("quote not closed within 64 KB")
        << Header + "\"Qel" + QByteArray(40 * 1024, '\n') + QByteArray(30 * 1024, 'x') + "\n" + good
        << QList<int>{2} << QStringLiteral("لم تغلق خلال 64 كيلوبايت");
    QByteArray wide = "trade_name,price";
    // trade_name and price plus c2 to c64 make 65 columns.
    for (int i = 2; i < 65; ++i)
        wide += ",c" + QByteArray::number(i);
    QTest::newRow("header of 65 columns")
        << wide + "\n" + good << QList<int>{1} << QStringLiteral("65 عمودا");
    // Two million separators make the header longer than 64 KB, and that limit is what is
    // reported.
    QTest::newRow("header of 2 million columns")
        << "trade_name,price" + QByteArray(2'000'000, ',') + "\n" + good << QList<int>{1}
        << QStringLiteral("السطر 1: السطر أطول من 64 كيلوبايت");
}

void TestDrugList::limitsOfADamagedList() {
    QFETCH(QByteArray, csv);
    QFETCH(QList<int>, lines);
    QFETCH(QString, says);
    const DrugList list = ParseDrugList(csv);
    QCOMPARE(problemLines(list), lines);
    QVERIFY2(allProblems(list).contains(says), qPrintable(allProblems(list).left(500)));
}

void TestDrugList::faultsBeyondTheFirstHundredAreCounted() {
    QByteArray csv = Header;
    for (int i = 0; i < 250; ++i)
        csv += lineWith(4, "bad");
    const DrugList list = ParseDrugList(csv);
    QCOMPARE(list.problems.size(), std::size_t(100));
    QCOMPARE(list.problemCount, std::size_t(250));
    QCOMPARE(list.problems.back().line, 101);
    QVERIFY(!list.ok());
}

// The list is read in chunks of 256 KB: a line end, a quote written twice and
// a multi-byte letter cut by a chunk's end read as they would whole.
void TestDrugList::chunkEdgesChangeNothing() {
    constexpr int Chunk = 256 * 1024;
    const QByteArray tail = "\"Zavo\"\"tel\",x,شركة,,1.5,f,g\r\n" + lineWith(0, "Last");
    // Unlike limitsOfADamagedList, this length includes the line end, so it is the full size of a
    // line with an empty trade name.
    const qsizetype rest = lineWith(0, "").size();
    for (int shift = 0; shift <= 40; ++shift) {
        // The drugs before `tail` end `shift` bytes before the chunk's end.
        QByteArray csv = Header;
        int drugs = 0;
        // Numbered drugs fill the chunk until at most rest + 100 bytes remain. The padding line
        // below then needs a name of at most 100 characters, within the text limit.
        while (Chunk - shift - csv.size() > rest + 100) {
            csv += lineWith(0, "Drug " + QByteArray::number(drugs));
            ++drugs;
        }
        csv += lineWith(0, QByteArray(Chunk - shift - csv.size() - rest, 'p'));
        ++drugs;
        // The CSV so far ends exactly `shift` bytes before 256 KB. As shift runs from 0 to 40, the
        // chunk boundary falls on every byte of the tail's first bytes: its opening quote, the
        // doubled quote, the multi-byte Arabic letters and the CRLF.
        QCOMPARE(csv.size(), qsizetype(Chunk - shift));
        csv += tail;
        const DrugList list = ParseDrugList(csv);
        QVERIFY2(list.ok(), qPrintable(QString::number(shift) + allProblems(list)));
        // The filler drugs plus the tail's two lines.
        QCOMPARE(list.drugs.size(), std::size_t(drugs + 2));
        const DrugListEntry& edge = list.drugs[static_cast<std::size_t>(drugs)];
        QCOMPARE(edge.TradeName, QStringLiteral("Zavo\"tel"));
        QCOMPARE(edge.Company, QStringLiteral("شركة"));
        QCOMPARE(edge.line, drugs + 2);
        QCOMPARE(list.drugs.back().line, drugs + 3);
    }
}

void TestDrugList::tradeNameRequiredUnlessAllowed() {
    const QByteArray csv = Header + lineWith(0, "A") + lineWith(0, "   ") + lineWith(0, "\"\"");
    const DrugList strict = ParseDrugList(csv);
    QCOMPARE(problemLines(strict), (QList<int>{3, 4}));
    QVERIFY(allProblems(strict).contains(QStringLiteral("\"trade_name\"")));
    DrugListOptions options;
    options.tradeNameRequired = false;
    const DrugList lenient = ParseDrugList(csv, options);
    QVERIFY(lenient.ok());
    QCOMPARE(lenient.drugs.size(), std::size_t(3));
}

void TestDrugList::listOver64MegabytesIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(Header) > 0);
    // Only the size trips the limit; the content beyond the header is never read as drugs.
    QVERIFY(file.resize(64 * 1024 * 1024 + 1)); // the rest reads as zero bytes
    file.close();
    DrugList list;
    const FileResult result = ReadDrugList(path, list);
    // ReadDrugList refuses by size before parsing, so the list stays empty and the fault is
    // TooLarge.
    QCOMPARE(result.cause, FileFault::TooLarge);
    QVERIFY2(result.error.contains(QStringLiteral("64 ميغابايت")), qPrintable(result.error));
    QVERIFY(list.drugs.empty());
}

// What Excel saves: UTF-8 with or without a byte order mark, "Unicode text"
// (UTF-16 with a mark) and the Arabic Windows code page, with any of the three
// separators. Each builds the very database the plain UTF-8 list builds.
void TestDrugList::sameListInEveryForm_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<char>("separator");
    // %1 is replaced by each separator. The template has a leading space before each price, a
    // blank line, a quoted separator and doubled quotes, so every form must give the same two
    // drugs.
    const QString list =
        QStringLiteral("trade_name%1scientific_name%1company%1price\r\n"
                       "\"Zavotel 150mg, 10; Tabs\"%1ranitidine%1شركة فارقيل للأدوية%1 12.35\r\n"
                       "\r\n"
                       "أقراص نوفا%1\"the \"\"best\"\" one\"%1Kesmira – Co €%1 2500\r\n");
    // Three separators times five encodings make 15 rows. Each row records the encoding and
    // separator that list.form should report.
    for (const char separator : {',', ';', '\t'}) {
        const QString text = list.arg(QChar::fromLatin1(separator));
        const QByteArray name = separator == '\t' ? "tab" : QByteArray(1, separator);
        QTest::addRow("UTF-8 %s", name.constData())
            << text.toUtf8() << int(DrugListEncoding::Utf8) << separator;
        QTest::addRow("UTF-8 with mark %s", name.constData())
            << "\xEF\xBB\xBF" + text.toUtf8() << int(DrugListEncoding::Utf8) << separator;
        QTest::addRow("UTF-16 LE %s", name.constData())
            << utf16(text, true) << int(DrugListEncoding::Utf16LE) << separator;
        QTest::addRow("UTF-16 BE %s", name.constData())
            << utf16(text, false) << int(DrugListEncoding::Utf16BE) << separator;
        QTest::addRow("Windows-1256 %s", name.constData())
            << EncodeCp1256(text) << int(DrugListEncoding::Windows1256) << separator;
    }
}

void TestDrugList::sameListInEveryForm() {
    QFETCH(QByteArray, csv);
    QFETCH(int, encoding);
    QFETCH(char, separator);
    // The reference list in plain UTF-8 with commas. The byte-for-byte equal database at the end
    // proves that the encoding, separator and leading spaces changed nothing.
    const QByteArray plain = "trade_name,scientific_name,company,price\n"
                             "\"Zavotel 150mg, 10; Tabs\",ranitidine,شركة فارقيل للأدوية,12.35\n"
                             "أقراص نوفا,\"the \"\"best\"\" one\",Kesmira – Co €,2500\n";
    const DrugList expected = ParseDrugList(plain);
    QVERIFY2(expected.ok(), qPrintable(allProblems(expected)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drugs.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size());
    file.close();
    DrugList list;
    // ReadDrugList's result covers reading the file, and list.ok() covers its content, so both are
    // checked.
    QVERIFY(ReadDrugList(path, list).ok());
    QVERIFY2(list.ok(), qPrintable(allProblems(list)));
    QCOMPARE(int(list.form.encoding), encoding);
    QCOMPARE(list.form.separator, separator);
    QCOMPARE(list.drugs.size(), std::size_t(2));
    QCOMPARE(list.drugs[1].line, 4);
    QCOMPARE(list.drugs[0].TradeName, QStringLiteral("Zavotel 150mg, 10; Tabs"));
    QCOMPARE(list.drugs[1].Company, QStringLiteral("Kesmira – Co €"));
    QVERIFY(DrugDatabaseBytes(list.drugs) == DrugDatabaseBytes(expected.drugs));
}

void TestDrugList::faultsOfOtherForms_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("says");
    QTest::newRow("Windows-1256, a bad price")
        << EncodeCp1256(QStringLiteral("trade_name;price\r\nأقراص;1\r\n\"ب\r\nج\";2\r\nد;x\r\n"))
        << QList<int>{3, 5} << QStringLiteral("السطر 5: السعر \"x\"");
    QTest::newRow("UTF-8 mark, then a byte of Windows-1256")
        << QByteArray("\xEF\xBB\xBFtrade_name,price\nA,1\ncaf\xE9,2\n") << QList<int>{3}
        << QStringLiteral("ليس نصا صحيحا بترميز UTF-8");
    QByteArray halfPair = utf16(QStringLiteral("trade_name\tprice\nA\t1\nB"), true);
    // The explicit length of 8 keeps the zero bytes that end each UTF-16 LE unit; without it the C
    // string would stop at the first zero.
    halfPair += QByteArray("\x3D\xD8\t\x00"
                           "2\x00\n\x00",
                           8);
    QTest::newRow("UTF-16 LE, half a surrogate pair")
        << halfPair << QList<int>{3} << QStringLiteral("بترميز UTF-16 LE");
    QTest::newRow("UTF-16 BE, an odd last byte")
        << utf16(QStringLiteral("trade_name;price\nA;1\nB;2"), false) + 'x' << QList<int>{3}
        << QStringLiteral("بترميز UTF-16 BE");
    QTest::newRow("no separator gives known columns")
        << QByteArray("name;cost\nA;1\n") << QList<int>{1, 1, 1} << QStringLiteral("\"name;cost\"");
}

void TestDrugList::faultsOfOtherForms() {
    QFETCH(QByteArray, csv);
    QFETCH(QList<int>, lines);
    QFETCH(QString, says);
    const DrugList list = ParseDrugList(csv);
    QCOMPARE(problemLines(list), lines);
    QVERIFY2(allProblems(list).contains(says), qPrintable(allProblems(list)));
}

void TestDrugList::buildLoadAndDumpRoundTrip() {
    const QByteArray csv =
        Header +
        "Zavotel 150mg 10 fc Tabs,ranitidine,شركة فارقيل للأدوية,توزيع الوادي,10.5,Tablet,A.B\n"
        "\"Comma, Quote \"\" Co\",x,مختبرات نودريسا,,0.75,,\n" +
        lineWith(4, "2500") + lineWith(4, "0.88") + lineWith(4, "3.09") +
        // Texts a spreadsheet would take for formulas: the dump is no spreadsheet export.
        "=SUM(1+2),-x,@co,+y,1,=f,-c\n";
    const DrugList list = ParseDrugList(csv);
    QVERIFY2(list.ok(), qPrintable(allProblems(list)));
    const QByteArray database = DrugDatabaseBytes(list.drugs);
    // The database has a fixed size whatever the number of drugs; the checks below reach record
    // index 11999.
    QCOMPARE(database.size(), qsizetype(26724000));

    // Written byte by byte where the layout says: Arabic as Windows-1256, the
    // price raised by PriceOffset(n), the records after the list blank.
    QCOMPARE(database.mid(400, 19), EncodeCp1256(u"شركة فارقيل للأدوية"));
    QCOMPARE(database.mid(419, 81), QByteArray(81, ' '));
    QCOMPARE(database.mid(200, 12), EncodeCp1256(u"توزيع الوادي"));
    QCOMPARE(singleAt(database, 600), 11.5f);                // 10.5 + PriceOffset(1)
    QCOMPARE(singleAt(database, Record + 600), 2.75f);       // 0.75 + PriceOffset(2)
    QCOMPARE(singleAt(database, 2 * Record + 600), 2503.0f); // 2500 + PriceOffset(3)
    // The seventh record onward, after the six drugs, is blank: spaces for texts and a zero price.
    QCOMPARE(database.mid(7 * Record, 100), QByteArray(100, ' '));
    QCOMPARE(singleAt(database, 7 * Record + 600), 0.0f);
    QCOMPARE(singleAt(database, 11999 * Record + 600), 0.0f);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
    QVERIFY(WriteDrugDatabase(path, list.drugs).ok());
    DrugTable table;
    QVERIFY(LoadDrugTable(path, table).ok());
    QCOMPARE(table[1].Company.text(), QStringLiteral("شركة فارقيل للأدوية"));
    // The table gives back 10.5, not the stored 11.5, so LoadDrugTable subtracts the offset again.
    QCOMPARE(table[1].Price, 10.5f);
    QCOMPARE(table[2].TradeName.text(), QStringLiteral("Comma, Quote \" Co"));
    QCOMPARE(table[3].Price, 2500.0f);

    // Back to CSV: the same drugs, the same texts and prices, nothing after the last drug.
    const QByteArray dumped = DrugListCsv(readFile(path));
    QVERIFY(dumped.startsWith("\xEF\xBB\xBF" + Header.trimmed() + "\r\n"));
    QVERIFY(dumped.endsWith("\r\n=SUM(1+2),-x,@co,+y,1,=f,-c\r\n"));
    const DrugList again = ParseDrugList(dumped);
    QVERIFY2(again.ok(), qPrintable(allProblems(again)));
    QCOMPARE(again.drugs.size(), list.drugs.size());
    for (std::size_t i = 0; i < list.drugs.size(); ++i) {
        const DrugListEntry& a = list.drugs[i];
        const DrugListEntry& b = again.drugs[i];
        QCOMPARE(b.TradeName, a.TradeName);
        QCOMPARE(b.ScientificName, a.ScientificName);
        QCOMPARE(b.Company, a.Company);
        QCOMPARE(b.SecondCompany, a.SecondCompany);
        QCOMPARE(b.Price, a.Price);
        QCOMPARE(b.DosageForm, a.DosageForm);
        QCOMPARE(b.ClassPath, a.ClassPath);
    }
    // Parsing the dump must rebuild the identical database, which closes the round trip.
    QCOMPARE(DrugDatabaseBytes(again.drugs), database);
}

// Prices whose stored float does not give back the written decimal exactly
// (0.88 + 5 as a float, less 5, is 0.8800001) still dump as written.
void TestDrugList::dumpWritesStoredPricesBackAsTheyWereWritten() {
    // Six blank records with zero prices. Record 5 then gets a name and a stored price, and record
    // 6 a name with a zero price.
    QByteArray database = blankRecords(6, ' ');
    for (int n = 1; n <= 6; ++n)
        putSingle(database, n, 600, 0.0f);
    putText(database, 5, 0, QStringLiteral("A"));
    putSingle(database, 5, 600, StoredPrice(0.88, 5));
    putText(database, 6, 0, QStringLiteral("B"));
    putSingle(database, 6, 600, 0.0f);
    // Shows the float error the dump must hide: 0.88 stored in record 5 comes back as 0.8800001.
    QCOMPARE(RealPrice(StoredPrice(0.88, 5), 5), 0.8800001f);
    const QList<QByteArray> lines = DrugListCsv(database).split('\n');
    // Splitting on '\n' leaves an empty last part after the final line end, so 8 parts means the
    // header plus 6 records.
    QCOMPARE(lines.size(), 8); // header, 6 records, nothing after the last line end
    QVERIFY2(lines[5].startsWith("A,,,,0.88,"), lines[5].constData());
    // Blank records in the middle stay, their price read as the program reads it.
    QVERIFY2(lines[1].startsWith(",,,,-1,"), lines[1].constData());
    QVERIFY2(lines[6].startsWith("B,,,,-6,"), lines[6].constData());
}

// Supplies main without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDrugList)
#include "tst_druglist.moc"
