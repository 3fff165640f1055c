#include "drugs/drugdatabaseupdate.h"

#include "common/texts.h"

#include "drugs/druglist.h"
#include "drugs/drugtable.h"
#include "support/testfiles.h"

#include "support/filefault.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/mount.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
    void asksWithTheCountsFirst();
    void countsOnlyNamedDrugs();
    void shrinkingListAsksWithNoFirst_data();
    void shrinkingListAsksWithNoFirst();
    void keepsTheLastFiveReplaced();
    void refusedLists_data();
    void refusedLists();
    void failedWritesChangeNothing();
    void deviceInPlaceOfTheDatabase();
    void keepsTheBackupJustMade();
    void neverWritesThroughALinkAtTheBackupName();
    void noRoomChangesNothing();
    void pipeOrDeviceAsTheList();

private:
    // An old database that is not even a whole file: the backup must keep it byte for byte.
    QByteArray oldBytes() const;
    DrugUpdateOutcome update(const QDateTime& now = When) {
        DrugUpdateOptions options;
        options.now = now;
        return UpdateDrugDatabase(csvPath_, dbPath_, *table_, options);
    }

    static inline const QDateTime When{QDate(2026, 12, 13), QTime(17, 5, 1)};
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
    QVERIFY(LoadDrugTable(dbPath_, *table_).ok());
    QCOMPARE((*table_)[1].TradeName.text(), QStringLiteral("Old drug"));
}

void TestDrugDatabaseUpdate::goodListReplacesAndReloads() {
    QVERIFY(writeAll(csvPath_, goodList));
    const DrugUpdateOutcome outcome = update();
    QVERIFY2(outcome.result.ok(), qPrintable(outcome.result.error));
    QCOMPARE(outcome.drugCount, 3);

    const QString backup = dir_->filePath(QStringLiteral("DBI/DEB-20261213-170501.Dll.bak"));
    QCOMPARE(DrugDatabaseBackupPath(dbPath_, When), backup);
    QCOMPARE(readAll(backup), oldBytes());
    const QByteArray written = readAll(dbPath_);
    QCOMPARE(written.size(), DrugTable::FileSize);
    QCOMPARE(written, DrugDatabaseBytes(ParseDrugList(goodList).drugs));

    // The table in memory is what a fresh start would load from the new file.
    DrugTable loaded;
    QVERIFY(LoadDrugTable(dbPath_, loaded).ok());
    QVERIFY(tableImage(*table_) == tableImage(loaded));
    QCOMPARE((*table_)[1].TradeName.text(), QStringLiteral("بنادول"));
    QCOMPARE((*table_)[2].TradeName.text(), QStringLiteral("Brulex, 400"));
    QVERIFY((*table_)[2].Price == 0.88f); // exactly, as a fresh load gives it
    QCOMPARE((*table_)[3].Company.text(), QStringLiteral("شركة النيل"));
    QVERIFY((*table_)[4].TradeName.isEmpty());
}

// The question comes after the list was found good and before anything is
// written; No leaves everything as it was.
void TestDrugDatabaseUpdate::asksWithTheCountsFirst() {
    QVERIFY(writeAll(csvPath_, goodList));
    const QByteArray tableBefore = tableImage(*table_);
    QList<DrugUpdateCounts> asked;
    QByteArray databaseWhenAsked;
    DrugUpdateOptions options;
    options.confirm = [&](const DrugUpdateCounts& counts) {
        asked.append(counts);
        databaseWhenAsked = readAll(dbPath_);
        return false;
    };
    DrugUpdateOutcome outcome = UpdateDrugDatabase(csvPath_, dbPath_, *table_, options);
    QCOMPARE(outcome.result.cause, FileFault::Declined);
    QVERIFY(!outcome.result.ok());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(databaseWhenAsked, oldBytes());
    QCOMPARE(asked.at(0).listDrugs, 3);
    QCOMPARE(asked.at(0).currentDrugs, 1);
    QVERIFY(asked.at(0).currentExists);
    QCOMPARE(readAll(dbPath_), oldBytes());
    QVERIFY(DrugDatabaseBackups(dbPath_).isEmpty());
    QVERIFY(tableImage(*table_) == tableBefore);

    // A bad list is not asked about; without a database there is none to count.
    QVERIFY(writeAll(csvPath_, badList));
    QCOMPARE(UpdateDrugDatabase(csvPath_, dbPath_, *table_, options).result.cause, FileFault::BadInput);
    QCOMPARE(asked.size(), 1);
    QVERIFY(QFile::remove(dbPath_));
    QVERIFY(writeAll(csvPath_, goodList));
    options.confirm = [&](const DrugUpdateCounts& counts) {
        asked.append(counts);
        return true;
    };
    outcome = UpdateDrugDatabase(csvPath_, dbPath_, *table_, options);
    QVERIFY(outcome.result.ok());
    QCOMPARE(asked.size(), 2);
    QVERIFY(!asked.at(1).currentExists);
    QCOMPARE(asked.at(1).currentDrugs, 0);
    QVERIFY(DrugDatabaseBackups(dbPath_).isEmpty());
}

// A record whose name is only blanks or invisible characters is no drug to
// count: the question must not promise drugs that no search would show.
void TestDrugDatabaseUpdate::countsOnlyNamedDrugs() {
    QByteArray old = DrugDatabaseBytes({});
    std::memcpy(old.data(), "Named", 5);
    std::memcpy(old.data() + DrugTable::RecordSize, "\xA0\xFE", 2);
    std::memset(old.data() + 2 * DrugTable::RecordSize, '\0', 100);
    QVERIFY(writeAll(dbPath_, old));
    QVERIFY(writeAll(csvPath_, goodList));
    int counted = -1;
    DrugUpdateOptions options;
    options.confirm = [&counted](const DrugUpdateCounts& counts) {
        counted = counts.currentDrugs;
        return false;
    };
    QCOMPARE(UpdateDrugDatabase(csvPath_, dbPath_, *table_, options).result.cause, FileFault::Declined);
    QCOMPARE(counted, 1);
}

void TestDrugDatabaseUpdate::shrinkingListAsksWithNoFirst_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("list");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("5 for 12000") << 12000 << true << 5 << true
                                 << QStringList{u"الآن 12000 دواء"_qs, u"يكون فيها 5 أدوية"_qs,
                                                u"أقل من نصف"_qs, u"11995 دواء"_qs};
    QTest::newRow("just under half") << 11 << true << 5 << true << QStringList{u"6 أدوية"_qs};
    QTest::newRow("exactly half") << 10 << true << 5 << false << QStringList{u"الآن 10 أدوية"_qs};
    QTest::newRow("a longer list") << 3 << true << 5 << false << QStringList{u"يكون فيها 5 أدوية"_qs};
    QTest::newRow("no database yet") << 0 << false << 5 << false
                                     << QStringList{u"لا توجد قاعدة أدوية الآن"_qs, u"5 أدوية"_qs};
    QTest::newRow("an empty database") << 0 << true << 5 << false << QStringList{u"الآن 0 دواء"_qs};
}

// A list with under half the drugs of the database is likely the wrong one:
// the question says what the database has before and after, and Enter must
// not throw most drugs away.
void TestDrugDatabaseUpdate::shrinkingListAsksWithNoFirst() {
    QFETCH(int, current);
    QFETCH(bool, exists);
    QFETCH(int, list);
    QFETCH(bool, shrinks);
    QFETCH(QStringList, said);
    DrugUpdateCounts counts;
    counts.currentDrugs = current;
    counts.currentExists = exists;
    counts.listDrugs = list;
    QCOMPARE(DrugUpdateShrinks(counts), shrinks);
    const QString question = DrugUpdateQuestion(counts);
    for (const QString& part : said)
        QVERIFY2(question.contains(part), qPrintable(question));
    QCOMPARE(question.contains(u"أقل من نصف"_qs), shrinks);
}

void TestDrugDatabaseUpdate::keepsTheLastFiveReplaced() {
    // The single backup of earlier versions stays as it is, and so does a
    // folder that only looks like a backup.
    const QString oldStyle = dir_->filePath(QStringLiteral("DBI/DEB.Dll.bak"));
    QVERIFY(writeAll(oldStyle, "kept as it was"));
    const QString folder = DrugDatabaseBackupPath(dbPath_, When.addYears(-2));
    QVERIFY(QDir().mkpath(folder));
    // Five backups of earlier updates, the oldest first.
    QStringList earlier;
    for (int day = 5; day >= 1; --day) {
        earlier.append(DrugDatabaseBackupPath(dbPath_, When.addDays(-day)));
        QVERIFY(writeAll(earlier.last(), "backup " + QByteArray::number(day)));
    }

    // Two updates within the same second keep both databases they replaced.
    QList<QByteArray> replaced;
    for (int i = 0; i < 2; ++i) {
        replaced.append(readAll(dbPath_));
        QVERIFY(writeAll(csvPath_, "trade_name,price\nDrug " + QByteArray::number(i) + ",1\n"));
        const DrugUpdateOutcome outcome = update();
        QVERIFY2(outcome.result.ok(), qPrintable(outcome.result.error));
    }
    const QStringList kept = DrugDatabaseBackups(dbPath_);
    QCOMPARE(kept, QStringList({DrugDatabaseBackupPath(dbPath_, When.addSecs(1)),
                                DrugDatabaseBackupPath(dbPath_, When), earlier.at(4), earlier.at(3),
                                earlier.at(2)}));
    QCOMPARE(readAll(kept.at(0)), replaced.at(1));
    QCOMPARE(readAll(kept.at(1)), replaced.at(0));
    QVERIFY(!QFileInfo::exists(earlier.at(0)) && !QFileInfo::exists(earlier.at(1)));
    QCOMPARE(readAll(oldStyle), QByteArray("kept as it was"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE((*table_)[1].TradeName.text(), QStringLiteral("Drug 1"));
}

void TestDrugDatabaseUpdate::refusedLists_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("inMessage");
    QTest::addColumn<FileFault>("cause");
    QTest::newRow("bad lines") << badList
                               << QStringList({QStringLiteral("السطر 3:"), QStringLiteral("twelve"),
                                               QStringLiteral("السطر 5:"), QStringLiteral("لم يتم تحديث")})
                               << FileFault::BadInput;
    // A drug without a name would count as a free row of a page.
    QTest::newRow("empty trade name")
        << QByteArray("trade_name,price\r\nبنادول,12.5\r\n  ,3\r\n")
        << QStringList({QStringLiteral("السطر 3:"), QStringLiteral("\"trade_name\"")}) << FileFault::BadInput;
    QTest::newRow("trade name of no-break spaces")
        << QByteArray("trade_name,price\r\nبنادول,12.5\r\n\xC2\xA0 \xE2\x80\x8F,3\r\n")
        << QStringList({QStringLiteral("السطر 3:"), QStringLiteral("\"trade_name\"")}) << FileFault::BadInput;
    QTest::newRow("negative price") << QByteArray("trade_name,price\r\nبنادول,-12.5\r\n")
                                    << QStringList(
                                           {QStringLiteral("السطر 2:"), QStringLiteral("أكبر من صفر")})
                                    << FileFault::BadInput;
    QTest::newRow("zero price") << QByteArray("trade_name,price\r\nبنادول,0\r\n")
                                << QStringList({QStringLiteral("السطر 2:"), QStringLiteral("أكبر من صفر")})
                                << FileFault::BadInput;
    QTest::newRow("vanishing price") << QByteArray("trade_name,price\r\nبنادول,1e-40\r\n")
                                     << QStringList(
                                            {QStringLiteral("السطر 2:"), QStringLiteral("أكبر من صفر")})
                                     << FileFault::BadInput;
    QTest::newRow("header only") << QByteArray("trade_name,price\r\n")
                                 << QStringList({QStringLiteral("لا تحوي أي دواء")}) << FileFault::BadInput;
    QTest::newRow("not a list") << QByteArray("\x01\x02 binary") << QStringList({QStringLiteral("السطر 1:")})
                                << FileFault::BadInput;
    QTest::newRow("no file") << QByteArray() << QStringList({QStringLiteral("الملف غير موجود")})
                             << FileFault::NotFound;
}

// A list that is not wholly good leaves the database file, its backups and
// the table in memory exactly as they were.
void TestDrugDatabaseUpdate::refusedLists() {
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, inMessage);
    QFETCH(FileFault, cause);
    if (!csv.isEmpty())
        QVERIFY(writeAll(csvPath_, csv));
    const QByteArray tableBefore = tableImage(*table_);
    const DrugUpdateOutcome outcome = update();
    QCOMPARE(outcome.result.cause, cause);
    for (const QString& part : inMessage)
        QVERIFY2(outcome.result.error.contains(part), qPrintable(outcome.result.error));
    QCOMPARE(readAll(dbPath_), oldBytes());
    QVERIFY(DrugDatabaseBackups(dbPath_).isEmpty());
    QVERIFY(tableImage(*table_) == tableBefore);
}

void TestDrugDatabaseUpdate::failedWritesChangeNothing() {
    QVERIFY(writeAll(csvPath_, goodList));
    const QByteArray tableBefore = tableImage(*table_);

    // The backup cannot be written (folders hold every name it may take): the database stays.
    for (int second = 0; second <= 60; ++second)
        QVERIFY(QDir().mkpath(DrugDatabaseBackupPath(dbPath_, When.addSecs(second))));
    DrugUpdateOutcome outcome = update();
    QCOMPARE(outcome.result.cause, FileFault::FolderInTheWay);
    QVERIFY(!outcome.result.error.isEmpty());
    QCOMPARE(readAll(dbPath_), oldBytes());
    QVERIFY(tableImage(*table_) == tableBefore);

    // The database itself cannot be written (its folder is missing).
    const QString nowhere = dir_->filePath(QStringLiteral("missing/DEB.Dll"));
    outcome = UpdateDrugDatabase(csvPath_, nowhere, *table_);
    QCOMPARE(outcome.result.cause, FileFault::NotFound);
    QVERIFY(outcome.result.error.contains(QStringLiteral("DEB.Dll")));
    QVERIFY(!QFileInfo::exists(nowhere));
    QVERIFY(tableImage(*table_) == tableBefore);
}

// The old database is read whole to be kept: a device in its place is refused
// before reading (it would be read until memory runs out), and left as it is.
// POSIX-only (/dev/zero).
void TestDrugDatabaseUpdate::deviceInPlaceOfTheDatabase() {
#ifndef Q_OS_UNIX
    QSKIP("device files are POSIX-only");
#endif
    QVERIFY(writeAll(csvPath_, goodList));
    QVERIFY(QFile::remove(dbPath_));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dbPath_));
    const QByteArray tableBefore = tableImage(*table_);
    const DrugUpdateOutcome outcome = update();
    QCOMPARE(outcome.result.cause, FileFault::NotRegularFile);
    QVERIFY(QFileInfo(dbPath_).isSymLink());
    QVERIFY(DrugDatabaseBackups(dbPath_).isEmpty());
    QVERIFY(tableImage(*table_) == tableBefore);
}

// Five backups with later names (a clock that was wrong once): the one just
// made stays, the others go by their file times.
void TestDrugDatabaseUpdate::keepsTheBackupJustMade() {
    QStringList future;
    for (int i = 0; i < 5; ++i) {
        future.append(DrugDatabaseBackupPath(dbPath_, When.addYears(3).addDays(i)));
        QVERIFY(writeAll(future.last(), "from a wrong clock " + QByteArray::number(i)));
        QFile file(future.last());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first of them written last.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-100 - 10 * i),
                                 QFileDevice::FileModificationTime));
    }
    QVERIFY(writeAll(csvPath_, goodList));
    const DrugUpdateOutcome outcome = update();
    QVERIFY2(outcome.result.ok(), qPrintable(outcome.result.error));
    const QString justMade = DrugDatabaseBackupPath(dbPath_, When);
    QCOMPARE(readAll(justMade), oldBytes());
    const QStringList kept = DrugDatabaseBackups(dbPath_);
    QCOMPARE(kept.size(), KeptDrugDatabaseBackups);
    QVERIFY(kept.contains(justMade));
    for (int i = 0; i < 4; ++i)
        QVERIFY2(kept.contains(future.at(i)), qPrintable(future.at(i)));
    QVERIFY(!QFileInfo::exists(future.at(4))); // the oldest by its time
}

// A link, even one that leads nowhere, at the backup's name is passed over:
// the old database is written only inside DBI, as a new regular file.
void TestDrugDatabaseUpdate::neverWritesThroughALinkAtTheBackupName() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are POSIX-only here");
#else
    const QString outside = dir_->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    for (int second = 0; second < 3; ++second)
        QVERIFY(QFile::link(outside + QStringLiteral("/stolen-%1").arg(second),
                            DrugDatabaseBackupPath(dbPath_, When.addSecs(second))));
    QVERIFY(writeAll(csvPath_, goodList));
    const DrugUpdateOutcome outcome = update();
    QVERIFY2(outcome.result.ok(), qPrintable(outcome.result.error));
    QVERIFY(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty());
    const QString backup = DrugDatabaseBackupPath(dbPath_, When.addSecs(3));
    QVERIFY(QFileInfo(backup).isFile() && !QFileInfo(backup).isSymLink());
    QCOMPARE(readAll(backup), oldBytes());
#endif
}

// Too little room for the backup and the new database: said before anything
// is written, and no backup is left to take the room a save needs.
// POSIX and root only: a small tmpfs.
void TestDrugDatabaseUpdate::noRoomChangesNothing() {
#ifndef Q_OS_LINUX
    QSKIP("needs a small tmpfs");
#else
    const QString folder = dir_->filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=60m") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here: %1").arg(qt_error_string(errno))));
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    const QString db = folder + QStringLiteral("/DEB.Dll");
    // A whole old database (26.7 MB): its backup would fit beside it, the new one not as well.
    const QByteArray old = DrugDatabaseBytes(ParseDrugList(goodList).drugs);
    QVERIFY(writeAll(db, old));
    QVERIFY(writeAll(csvPath_, goodList));
    const DrugUpdateOutcome outcome = UpdateDrugDatabase(csvPath_, db, *table_, {});
    QVERIFY(!outcome.result.ok());
    QVERIFY2(outcome.result.error.contains(QStringLiteral("ميجابايت")), qPrintable(outcome.result.error));
    QVERIFY(readAll(db) == old);
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("DEB.Dll")});
#endif
}

// A list that is a pipe or a device is named as such (not as missing), and
// the pipe is not waited on. POSIX only.
void TestDrugDatabaseUpdate::pipeOrDeviceAsTheList() {
#ifndef Q_OS_UNIX
    QSKIP("pipes and devices are POSIX-only here");
#else
    QVERIFY(::mkfifo(QFile::encodeName(csvPath_).constData(), 0644) == 0);
    for (const QString& list : {csvPath_, QStringLiteral("/dev/null")}) {
        const DrugUpdateOutcome outcome = UpdateDrugDatabase(list, dbPath_, *table_, {});
        QVERIFY(!outcome.result.ok());
        QVERIFY2(outcome.result.error.contains(QStringLiteral("ليس ملفا عاديا")),
                 qPrintable(outcome.result.error));
        QVERIFY(!outcome.result.error.contains(Texts::drugListMissing()));
        QCOMPARE(readAll(dbPath_), oldBytes());
    }
#endif
}

QTEST_GUILESS_MAIN(TestDrugDatabaseUpdate)
#include "tst_drugdatabaseupdate.moc"
