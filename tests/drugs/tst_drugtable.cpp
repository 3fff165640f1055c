#include "drugs/classification.h"
#include "drugs/drugtable.h"
#include "drugtestsupport.h"

#include "support/filefault.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace drugtest;

namespace {

template <std::size_t W> bool allNul(const FixedText<W>& text) {
    return std::all_of(text.bytes.begin(), text.bytes.end(), [](char b) { return b == '\0'; });
}

bool isUntouched(const DrugRecord& d) {
    return allNul(d.TradeName) && allNul(d.ScientificName) && allNul(d.SecondCompany) && allNul(d.Company) &&
           allNul(d.DosageForm) && allNul(d.ClassPath);
}

} // namespace

class TestDrugTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void priceOffset_data();
    void priceOffset();
    void fieldsAtTheirOffsets();
    void storedPricesBecomeRealPrices_data();
    void storedPricesBecomeRealPrices();
    void shortFileLeavesTheRestEmpty();
    void missingFileOrFolder();
    void unreadableFileIsAnErrorAndKeepsTheTable();
    void encodeWritesAWholeRecord();
    void classificationList();
};

void TestDrugTable::priceOffset_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("offset");
    QTest::newRow("1") << 1 << 1.0;
    QTest::newRow("7") << 7 << 7.0;
    QTest::newRow("10") << 10 << 0.5;
    QTest::newRow("25") << 25 << 3.5;
    QTest::newRow("123") << 123 << 2.0;
    QTest::newRow("9999") << 9999 << 9.0;
    QTest::newRow("12000") << 12000 << 0.5;
    QTest::newRow("90") << 90 << 4.5;
    QTest::newRow("1009") << 1009 << 5.0;
}

void TestDrugTable::priceOffset() {
    QFETCH(int, n);
    QFETCH(double, offset);
    QCOMPARE(PriceOffset(n), offset);
}

// Each field read from its own offset; the fields the program does not keep are
// filled with a marker so that a field read from the wrong place shows it.
void TestDrugTable::fieldsAtTheirOffsets() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
    QByteArray file = blankRecords(2, 'X');
    putText(file, 2, 0, QStringLiteral("Zavotel 150mg 10 fc Tabs"));
    putText(file, 2, 100, QStringLiteral("ranitidine"));
    putText(file, 2, 200, QStringLiteral("توزيع شركة الوادي"));
    putText(file, 2, 400, QStringLiteral("شركة فارقيل للأدوية"));
    putSingle(file, 2, 600, 14.5f); // real 12.5 + PriceOffset(2)
    putText(file, 2, 1810, QStringLiteral("Tablet"));
    putText(file, 2, 2122, QStringLiteral("Alimentary tract.Acid related disorders.H2"));
    QVERIFY(writeFile(path, file));

    DrugTable table;
    const FileResult r = LoadDrugTable(path, table);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const DrugRecord& d = table[2];
    QCOMPARE(d.TradeName.text(), QStringLiteral("Zavotel 150mg 10 fc Tabs"));
    QCOMPARE(d.TradeName.raw().size(), 100); // kept at full width, spaces included
    QVERIFY(d.TradeName.raw().endsWith(QStringLiteral("   ")));
    QCOMPARE(d.ScientificName.text(), QStringLiteral("ranitidine"));
    QCOMPARE(d.SecondCompany.text(), QStringLiteral("توزيع شركة الوادي"));
    QCOMPARE(d.Company.text(), QStringLiteral("شركة فارقيل للأدوية"));
    QCOMPARE(d.Price, 12.5f);
    QCOMPARE(d.DosageForm.text(), QStringLiteral("Tablet"));
    QCOMPARE(d.ClassPath.text(), QStringLiteral("Alimentary tract.Acid related disorders.H2"));
    // Record 1 is all marker bytes: every text reads as the marker, not as record 2's.
    QCOMPARE(table[1].TradeName.text(), QString(100, u'X'));
    QCOMPARE(table[1].ClassPath.text(), QString(100, u'X'));
}

void TestDrugTable::storedPricesBecomeRealPrices_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("real");
    QTest::newRow("123: 12.5 -> 10.5") << 123 << 12.5f << 10.5f;
    QTest::newRow("10: 3 -> 2.5") << 10 << 3.0f << 2.5f;
    QTest::newRow("12000: 100 -> 99.5") << 12000 << 100.0f << 99.5f;
    QTest::newRow("7: 7 -> 0") << 7 << 7.0f << 0.0f;
    QTest::newRow("5: 0 -> -5") << 5 << 0.0f << -5.0f;
}

// A full-size file, so that the last record (12000) is read too.
void TestDrugTable::storedPricesBecomeRealPrices() {
    QFETCH(int, n);
    QFETCH(float, stored);
    QFETCH(float, real);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
    QByteArray file = blankRecords(DrugTable::EntryCount, ' ');
    for (int k = 1; k <= DrugTable::EntryCount; ++k)
        putSingle(file, k, 600, 1000.0f);
    putSingle(file, n, 600, stored);
    QVERIFY(writeFile(path, file));

    DrugTable table;
    QVERIFY(LoadDrugTable(path, table).ok());
    QCOMPARE(table[n].Price, real);
    QCOMPARE(table[n == 1 ? 2 : n - 1].Price, RealPrice(1000.0f, n == 1 ? 2 : n - 1));
    // Entry 0 is never filled.
    QVERIFY(isUntouched(table[0]));
    QCOMPARE(table[0].Price, 0.0f);
    QCOMPARE(table.entries.size(), std::size_t(12001));
}

void TestDrugTable::shortFileLeavesTheRestEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
    QByteArray file = blankRecords(3, ' ');
    putText(file, 3, 0, QStringLiteral("Qelvoran"));
    putSingle(file, 3, 600, 5.0f);
    // Record 4 is cut after its trade name and the first bytes of its scientific name.
    QByteArray partial(Record, ' ');
    std::memcpy(partial.data(), "Tivenquin", 9);
    file += partial.left(105);
    QVERIFY(writeFile(path, file));

    DrugTable table;
    QVERIFY(LoadDrugTable(path, table).ok());
    QCOMPARE(table[3].TradeName.text(), QStringLiteral("Qelvoran"));
    QCOMPARE(table[3].Price, 2.0f); // 5 - PriceOffset(3)
    QCOMPARE(table[4].TradeName.text(), QStringLiteral("Tivenquin"));
    QCOMPARE(QByteArray(table[4].ScientificName.bytes.data(), 100),
             QByteArray(5, ' ') + QByteArray(95, '\0'));
    QVERIFY(allNul(table[4].Company));
    QCOMPARE(table[4].Price, -4.0f); // zero bytes less PriceOffset(4)
    for (int n : {5, 99, 12000}) {
        QVERIFY(isUntouched(table[n]));
        QCOMPARE(table[n].Price, static_cast<float>(-PriceOffset(n)));
    }
}

void TestDrugTable::missingFileOrFolder() {
    QTemporaryDir dir;
    // Missing file: created empty, the table empty.
    const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
    DrugTable table;
    table[1].TradeName.assign(u"left over");
    QVERIFY(LoadDrugTable(path, table).ok());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
    QVERIFY(isUntouched(table[1]));
    QCOMPARE(table[1].Price, -1.0f);

    // Missing folder: no error, nothing created, the table empty.
    const QString inMissingFolder = dir.filePath(QStringLiteral("DBI/DEB.Dll"));
    table[1].TradeName.assign(u"left over");
    QVERIFY(LoadDrugTable(inMissingFolder, table).ok());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("DBI"))));
    QVERIFY(isUntouched(table[1]));
}

// A folder in the file's place exists but cannot be read, whoever runs the test.
void TestDrugTable::unreadableFileIsAnErrorAndKeepsTheTable() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DEB.Dll"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DEB.Dll")));
    DrugTable table;
    table[1].TradeName.assign(u"kept");
    const FileResult r = LoadDrugTable(path, table);
    QCOMPARE(r.cause, FileFault::FolderInTheWay);
    QVERIFY(r.error.contains(QStringLiteral("DEB.Dll")));
    QCOMPARE(table[1].TradeName.text(), QStringLiteral("kept"));

    ClassificationTable classes;
    classes[1].Texts[0].assign(u"kept");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("OrbLists.5F100")));
    QVERIFY(!LoadClassificationTable(dir.filePath(QStringLiteral("OrbLists.5F100")), classes).ok());
    QCOMPARE(classes[1].Texts[0].text(), QStringLiteral("kept"));
}

void TestDrugTable::encodeWritesAWholeRecord() {
    DrugRecord d;
    d.TradeName.assign(u"Avilora");
    d.Company.assign(u"مختبرات نودريسا");
    d.Price = 12.5f;
    QByteArray record(Record, '?');
    EncodeDrugRecord(d, record.data());

    QCOMPARE(record.mid(0, 7), QByteArray("Avilora"));
    QCOMPARE(record.mid(7, 93), QByteArray(93, ' '));
    QCOMPARE(record.mid(400, 15), EncodeCp1256(u"مختبرات نودريسا"));
    QCOMPARE(record.mid(600, 4), QByteArray("\x00\x00\x48\x41", 4)); // 12.5f, little-endian
    // Fields not kept: texts blank, numbers zero; no byte is left as it was.
    QCOMPARE(record.mid(604, 4), QByteArray(4, '\0'));
    QCOMPARE(record.mid(708, 2), QByteArray(2, '\0'));
    QCOMPARE(record.mid(1910, 4), QByteArray(4, '\0'));
    QCOMPARE(record.mid(2114, 8), QByteArray(8, '\0'));
    QCOMPARE(record.mid(710, 1000), QByteArray(1000, ' '));
    QCOMPARE(record.mid(2222, 5), QByteArray(5, ' '));
    QVERIFY(!record.contains('?'));

    DrugRecord back;
    DecodeDrugRecord(record.constData(), back);
    QCOMPARE(back.TradeName, d.TradeName);
    QCOMPARE(back.Company, d.Company);
    QCOMPARE(back.Price, 12.5f);
}

void TestDrugTable::classificationList() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OrbLists.5F100"));
    QByteArray file(2 * 600 + 150, ' ');
    const QByteArray texts[] = {
        "Cardiovascular system.Beta blocking agents", EncodeCp1256(u"حاصرات بيتا"), "3", "4", "5", "sixth"};
    for (int i = 0; i < 6; ++i)
        std::memcpy(file.data() + 600 + i * 100, texts[i].constData(),
                    static_cast<std::size_t>(texts[i].size()));
    std::memcpy(file.data() + 1200 + 100, "cut", 3); // record 3: cut inside its second text
    QVERIFY(writeFile(path, file));

    ClassificationTable table;
    QVERIFY(LoadClassificationTable(path, table).ok());
    QVERIFY(table[1].Texts[0].isEmpty());
    QCOMPARE(table[2].Texts[0].text(), QStringLiteral("Cardiovascular system.Beta blocking agents"));
    QCOMPARE(table[2].Texts[1].text(), QStringLiteral("حاصرات بيتا"));
    QCOMPARE(table[2].Texts[5].text(), QStringLiteral("sixth"));
    QCOMPARE(table[3].Texts[1].text(), QStringLiteral("cut"));
    QCOMPARE(table[3].Texts[1].bytes[60], '\0');
    QVERIFY(allNul(table[3].Texts[2]) && allNul(table[2000].Texts[5]));
    QCOMPARE(table.entries.size(), std::size_t(2001));

    // A missing list is created empty.
    const QString missing = dir.filePath(QStringLiteral("other.5F100"));
    QVERIFY(LoadClassificationTable(missing, table).ok());
    QVERIFY(QFileInfo(missing).isFile());
    QVERIFY(table[2].Texts[0].isEmpty());
}

QTEST_GUILESS_MAIN(TestDrugTable)
#include "tst_drugtable.moc"
