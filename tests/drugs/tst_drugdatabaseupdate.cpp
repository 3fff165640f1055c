#include "drugs/drugdatabaseupdate.h"

#include "drugs/druglist.h"
#include "drugs/drugtable.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testfiles::readAll;
using testfiles::writeAll;

namespace {

const QByteArray goodList = "\xEF\xBB\xBFtrade_name,company,price\r\n"
                            "بنادول,جلاكسو,12.5\r\n"
                            "\"Brulex, 400\",Abrion,0.88\r\n"
                            "أموكسيل,شركة النيل,30\r\n";

// Line 3 has a price that is no number, line 5 one column too many.
const QByteArray badList = "trade_name,company,price\r\n"
                           "بنادول,جلاكسو,12.5\r\n"
                           "Brulex,Abrion,twelve\r\n"
                           "أموكسيل,شركة النيل,30\r\n"
                           "Flagyl,Sanofi,5,extra\r\n";

// Every entry of a table as file bytes, to tell two tables apart.
QByteArray tableImage(const DrugTable& table) {
    QByteArray image(DrugTable::FileSize, '\0');
    for (int n = 1; n <= DrugTable::EntryCount; ++n)
        EncodeDrugRecord(table[n], image.data() + (n - 1) * DrugTable::RecordSize);
    return image;
}

} // namespace

class TestDrugDatabaseUpdate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void goodListReplacesAndReloads();
    void secondUpdateKeepsTheDatabaseItReplaced();
    void refusedLists_data();
    void refusedLists();
    void failedWritesChangeNothing();

private:
    // An old database that is not even a whole file: the backup must keep it byte for byte.
    QByteArray oldBytes() const;

    std::unique_ptr<QTemporaryDir> dir_;
    QString dbPath_;
    QString csvPath_;
    std::unique_ptr<DrugTable> table_;
};

QByteArray TestDrugDatabaseUpdate::oldBytes() const {
    DrugListEntry old;
    old.TradeName = QStringLiteral("Old drug");
    old.Price = 7;
    return DrugDatabaseBytes({old}).left(DrugTable::RecordSize * 2 + 11);
}

void TestDrugDatabaseUpdate::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("DBI")));
    dbPath_ = dir_->filePath(QStringLiteral("DBI/DEB.Dll"));
    csvPath_ = dir_->filePath(QStringLiteral("list.csv"));
    QVERIFY(writeAll(dbPath_, oldBytes()));
    table_ = std::make_unique<DrugTable>();
    QVERIFY(LoadDrugTable(dbPath_, *table_).ok);
    QCOMPARE((*table_)[1].TradeName.text(), QStringLiteral("Old drug"));
}

void TestDrugDatabaseUpdate::goodListReplacesAndReloads() {
    QVERIFY(writeAll(csvPath_, goodList));
    int count = -1;
    const FileResult result = UpdateDrugDatabase(csvPath_, dbPath_, *table_, &count);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(count, 3);

    QCOMPARE(readAll(DrugDatabaseBackupPath(dbPath_)), oldBytes());
    const QByteArray written = readAll(dbPath_);
    QCOMPARE(written.size(), DrugTable::FileSize);
    QCOMPARE(written, DrugDatabaseBytes(ParseDrugList(goodList).drugs));

    // The table in memory is what a fresh start would load from the new file.
    DrugTable loaded;
    QVERIFY(LoadDrugTable(dbPath_, loaded).ok);
    QVERIFY(tableImage(*table_) == tableImage(loaded));
    QCOMPARE((*table_)[1].TradeName.text(), QStringLiteral("بنادول"));
    QCOMPARE((*table_)[2].TradeName.text(), QStringLiteral("Brulex, 400"));
    QCOMPARE((*table_)[2].Price, 0.88f);
    QCOMPARE((*table_)[3].Company.text(), QStringLiteral("شركة النيل"));
    QVERIFY((*table_)[4].TradeName.isEmpty());
}

void TestDrugDatabaseUpdate::secondUpdateKeepsTheDatabaseItReplaced() {
    QVERIFY(writeAll(csvPath_, goodList));
    QVERIFY(UpdateDrugDatabase(csvPath_, dbPath_, *table_).ok);
    const QByteArray first = readAll(dbPath_);
    QVERIFY(writeAll(csvPath_, "trade_name,price\nOnly one,1\n"));
    QVERIFY(UpdateDrugDatabase(csvPath_, dbPath_, *table_).ok);
    QCOMPARE(readAll(DrugDatabaseBackupPath(dbPath_)), first);
    QCOMPARE((*table_)[1].TradeName.text(), QStringLiteral("Only one"));
    QVERIFY((*table_)[2].TradeName.isEmpty());
}

void TestDrugDatabaseUpdate::refusedLists_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("inMessage");
    QTest::newRow("bad lines") << badList
                               << QStringList({QStringLiteral("السطر 3:"), QStringLiteral("twelve"),
                                               QStringLiteral("السطر 5:"), QStringLiteral("لم يتم تحديث")});
    QTest::newRow("header only") << QByteArray("trade_name,price\r\n")
                                 << QStringList({QStringLiteral("لا تحوي أي دواء")});
    QTest::newRow("not a list") << QByteArray("\x01\x02 binary") << QStringList({QStringLiteral("السطر 1:")});
    QTest::newRow("no file") << QByteArray() << QStringList({QStringLiteral("الملف غير موجود")});
}

// A list that is not wholly good leaves the database file, its backup and
// the table in memory exactly as they were.
void TestDrugDatabaseUpdate::refusedLists() {
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, inMessage);
    if (!csv.isEmpty())
        QVERIFY(writeAll(csvPath_, csv));
    const QByteArray tableBefore = tableImage(*table_);
    int count = -1;
    const FileResult result = UpdateDrugDatabase(csvPath_, dbPath_, *table_, &count);
    QVERIFY(!result.ok);
    for (const QString& part : inMessage)
        QVERIFY2(result.error.contains(part), qPrintable(result.error));
    QCOMPARE(count, -1);
    QCOMPARE(readAll(dbPath_), oldBytes());
    QVERIFY(!QFileInfo::exists(DrugDatabaseBackupPath(dbPath_)));
    QVERIFY(tableImage(*table_) == tableBefore);
}

void TestDrugDatabaseUpdate::failedWritesChangeNothing() {
    QVERIFY(writeAll(csvPath_, goodList));
    const QByteArray tableBefore = tableImage(*table_);

    // The backup cannot be written (a folder holds its name): the database stays.
    QVERIFY(QDir().mkpath(DrugDatabaseBackupPath(dbPath_)));
    FileResult result = UpdateDrugDatabase(csvPath_, dbPath_, *table_);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(readAll(dbPath_), oldBytes());
    QVERIFY(tableImage(*table_) == tableBefore);

    // The database itself cannot be written (its folder is missing).
    const QString nowhere = dir_->filePath(QStringLiteral("missing/DEB.Dll"));
    result = UpdateDrugDatabase(csvPath_, nowhere, *table_);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(QStringLiteral("DEB.Dll")));
    QVERIFY(!QFileInfo::exists(nowhere));
    QVERIFY(tableImage(*table_) == tableBefore);
}

QTEST_GUILESS_MAIN(TestDrugDatabaseUpdate)
#include "tst_drugdatabaseupdate.moc"
