#include "store/dailybackup.h"

#include "storetestsupport.h"

#include "support/filefault.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using storetest::readAll;
using storetest::writeAll;

class TestDailyBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void namesAndPlace();
    void oncePerDay();
    void nothingToCopy_data();
    void nothingToCopy();
    void keepsTheNewestThirty();
    void keepsTodaysCopyAfterAClockThatRanAhead();
    void failureIsReported();
    void linksAreNeverFollowed_data();
    void linksAreNeverFollowed();
    void pruneLeavesLinksAlone();

private:
    QStringList backupNames() const;

    std::unique_ptr<QTemporaryDir> dir_;
    QString report_;
};

void TestDailyBackup::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    report_ = dir_->filePath(QStringLiteral("Expire.Rpt"));
}

QStringList TestDailyBackup::backupNames() const {
    return QDir(DailyBackupFolder(report_)).entryList(QDir::Files, QDir::Name);
}

void TestDailyBackup::namesAndPlace() {
    QCOMPARE(DailyBackupFolder(report_), dir_->filePath(QStringLiteral("Backup")));
    QCOMPARE(DailyBackupPath(report_, QDate(2026, 12, 13)),
             dir_->filePath(QStringLiteral("Backup/Expire-2026-12-13.Rpt")));
}

void TestDailyBackup::oncePerDay() {
    QVERIFY(writeAll(report_, "morning book"));
    QVERIFY(BackUpReportOncePerDay(report_, QDate(2026, 12, 13)).ok());
    const QString copy = DailyBackupPath(report_, QDate(2026, 12, 13));
    QCOMPARE(readAll(copy), QByteArray("morning book"));

    // Later saves of the same day keep the copy made before the first one.
    QVERIFY(writeAll(report_, "noon book"));
    QVERIFY(BackUpReportOncePerDay(report_, QDate(2026, 12, 13)).ok());
    QCOMPARE(readAll(copy), QByteArray("morning book"));

    QVERIFY(BackUpReportOncePerDay(report_, QDate(2026, 12, 14)).ok());
    QCOMPARE(readAll(DailyBackupPath(report_, QDate(2026, 12, 14))), QByteArray("noon book"));
    QCOMPARE(backupNames(),
             QStringList({QStringLiteral("Expire-2026-12-13.Rpt"), QStringLiteral("Expire-2026-12-14.Rpt")}));
    QCOMPARE(readAll(report_), QByteArray("noon book"));
}

void TestDailyBackup::nothingToCopy_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing report") << false;
    QTest::newRow("empty report") << true;
}

void TestDailyBackup::nothingToCopy() {
    QFETCH(bool, exists);
    if (exists)
        QVERIFY(writeAll(report_, QByteArray()));
    QVERIFY(BackUpReportOncePerDay(report_, QDate(2026, 12, 13)).ok());
    QVERIFY(!QFileInfo::exists(DailyBackupFolder(report_)));
    // The copy of the day is still made once there is something to copy.
    QVERIFY(writeAll(report_, "first page"));
    QVERIFY(BackUpReportOncePerDay(report_, QDate(2026, 12, 13)).ok());
    QCOMPARE(readAll(DailyBackupPath(report_, QDate(2026, 12, 13))), QByteArray("first page"));
}

void TestDailyBackup::keepsTheNewestThirty() {
    QVERIFY(writeAll(report_, "book"));
    QVERIFY(QDir().mkpath(DailyBackupFolder(report_)));
    // 34 older copies, spread over a year boundary and not made in date order.
    QList<QDate> days;
    for (int i = 0; i < 34; ++i)
        days.append(QDate(2025, 12, 1).addDays((i * 7) % 34));
    for (const QDate& day : days)
        QVERIFY(writeAll(DailyBackupPath(report_, day), "old"));
    // Files that are not dated copies of this report are never deleted.
    const QStringList others = {QStringLiteral("notes.txt"), QStringLiteral("Expire-2020-13-45.Rpt"),
                                QStringLiteral("Expire-2020-01-01.Rpt.tmp"),
                                QStringLiteral("Other-2020-01-01.Rpt"),
                                QStringLiteral("Expire-20-01-01.Rpt")};
    for (const QString& name : others)
        QVERIFY(writeAll(QDir(DailyBackupFolder(report_)).filePath(name), "keep"));

    const QDate today(2026, 2, 1);
    QVERIFY(BackUpReportOncePerDay(report_, today).ok());

    QStringList expected = others;
    for (int i = 0; i < 29; ++i) // today's copy and the 29 newest before it
        expected.append(QFileInfo(DailyBackupPath(report_, QDate(2026, 1, 3).addDays(-i))).fileName());
    expected.append(QFileInfo(DailyBackupPath(report_, today)).fileName());
    expected.sort();
    QCOMPARE(backupNames(), expected);
}

void TestDailyBackup::keepsTodaysCopyAfterAClockThatRanAhead() {
    QVERIFY(writeAll(report_, "book"));
    QVERIFY(QDir().mkpath(DailyBackupFolder(report_)));
    for (int i = 0; i < 30; ++i)
        QVERIFY(writeAll(DailyBackupPath(report_, QDate(2030, 1, 1).addDays(i)), "future"));
    const QDate today(2026, 12, 13);
    QVERIFY(BackUpReportOncePerDay(report_, today).ok());
    QCOMPARE(readAll(DailyBackupPath(report_, today)), QByteArray("book"));
    QCOMPARE(backupNames().size(), 30);
    QVERIFY(!QFileInfo::exists(DailyBackupPath(report_, QDate(2030, 1, 1))));
}

void TestDailyBackup::failureIsReported() {
    QVERIFY(writeAll(report_, "book"));
    // A file where the backup folder should be.
    QVERIFY(writeAll(DailyBackupFolder(report_), "in the way"));
    const FileResult result = BackUpReportOncePerDay(report_, QDate(2026, 12, 13));
    QCOMPARE(result.cause, FileFault::NotRegularFile);
    QVERIFY(result.error.contains(QStringLiteral("النسخة الاحتياطية")));
    QCOMPARE(readAll(report_), QByteArray("book"));
}

// A copy goes only as a regular file into the real backup folder: a link in
// the place of the day's copy or of the folder is refused, and what it points
// to is neither written nor pruned. (Symbolic links: POSIX-only here.)
void TestDailyBackup::linksAreNeverFollowed_data() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are POSIX-only here");
#endif
    QTest::addColumn<QString>("link");
    QTest::newRow("dangling link as today's copy") << "copy, dangling";
    QTest::newRow("link to a file as today's copy") << "copy, to a file";
    QTest::newRow("backup folder links elsewhere") << "folder";
    QTest::newRow("fifo as today's copy") << "copy, fifo";
}

void TestDailyBackup::linksAreNeverFollowed() {
    QFETCH(QString, link);
    const QDate today(2026, 12, 13);
    QVERIFY(writeAll(report_, "book"));
    const QString elsewhere = dir_->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString target = QDir(elsewhere).filePath(QStringLiteral("target"));
    // Old dated copies in the other folder, more than are kept.
    for (int i = 0; i < 35; ++i)
        QVERIFY(writeAll(QDir(elsewhere).filePath(
                             QFileInfo(DailyBackupPath(report_, QDate(2026, 1, 1).addDays(i))).fileName()),
                         "theirs"));
    const QStringList before = QDir(elsewhere).entryList(QDir::Files);

    const QString copy = DailyBackupPath(report_, today);
    if (link == u"folder") {
        QVERIFY(QFile::link(elsewhere, DailyBackupFolder(report_)));
    } else {
        QVERIFY(QDir().mkpath(DailyBackupFolder(report_)));
        if (link == u"copy, to a file")
            QVERIFY(writeAll(target, "theirs"));
#ifdef Q_OS_UNIX
        if (link == u"copy, fifo")
            QCOMPARE(mkfifo(QFile::encodeName(copy).constData(), 0644), 0);
        else
#endif
            QVERIFY(QFile::link(target, copy));
    }

    const FileResult result = BackUpReportOncePerDay(report_, today);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("النسخة الاحتياطية")), qPrintable(result.error));
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files),
             before + (link == u"copy, to a file" ? QStringList{QStringLiteral("target")} : QStringList{}));
    if (link == u"copy, to a file")
        QCOMPARE(readAll(target), QByteArray("theirs"));
    if (link == u"copy, dangling")
        QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(readAll(report_), QByteArray("book"));
}

// Only regular files of the backup names are pruned: a link named like an old
// copy stays, and so does the file it points to.
void TestDailyBackup::pruneLeavesLinksAlone() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are POSIX-only here");
#endif
    QVERIFY(writeAll(report_, "book"));
    const QDir folder(DailyBackupFolder(report_));
    QVERIFY(QDir().mkpath(folder.path()));
    for (int i = 0; i < 31; ++i)
        QVERIFY(writeAll(DailyBackupPath(report_, QDate(2026, 1, 1).addDays(i)), "old"));
    const QString precious = dir_->filePath(QStringLiteral("precious"));
    QVERIFY(writeAll(precious, "keep"));
    const QString oldestName = QFileInfo(DailyBackupPath(report_, QDate(2025, 1, 1))).fileName();
    QVERIFY(QFile::link(precious, folder.filePath(oldestName)));

    QVERIFY(BackUpReportOncePerDay(report_, QDate(2026, 12, 13)).ok());
    QVERIFY(QFileInfo(folder.filePath(oldestName)).isSymLink());
    QCOMPARE(readAll(precious), QByteArray("keep"));
    // Today's copy and the 29 newest regular copies, beside the link.
    QCOMPARE(backupNames().size(), 31);
    QVERIFY(!QFileInfo::exists(DailyBackupPath(report_, QDate(2026, 1, 2))));
    QVERIFY(QFileInfo::exists(DailyBackupPath(report_, QDate(2026, 1, 3))));
}

QTEST_GUILESS_MAIN(TestDailyBackup)
#include "tst_dailybackup.moc"
