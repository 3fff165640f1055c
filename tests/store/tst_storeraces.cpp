// Races between a check and the use of a file: links and pipes swapped in
// while the program works. POSIX only: symbolic links, pipes, rename.
#include "store/dailybackup.h"
#include "store/expirepage.h"
#include "storetestsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace storetest;

class TestStoreRaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backupFolderSwappedForALink();
    void pipeSwappedForTheBook();
};

// The backup folder turns into a link to another folder and back while daily
// copies are made and pruned: nothing is written there, nothing there removed.
void TestStoreRaces::backupFolderSwappedForALink() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("Files/Backup")) && root.mkpath(QStringLiteral("elsewhere")));
    const QString report = root.filePath(QStringLiteral("Files/Expire.Rpt"));
    QVERIFY(writeAll(report, QByteArray(4096, 'b')));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    // Files there that look like old copies: a prune that followed the link would take them.
    QStringList planted;
    for (int day = 1; day <= 40; ++day) {
        planted.append(QFileInfo(DailyBackupPath(elsewhere + QStringLiteral("/Expire.Rpt"),
                                                 QDate(2001, 1, 1).addDays(day)))
                           .fileName());
        QVERIFY(writeAll(elsewhere + u'/' + planted.last(), "theirs"));
    }
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/Backup")));

    const QByteArray backup = QFile::encodeName(root.filePath(QStringLiteral("Files/Backup")));
    const QByteArray hidden = backup + ".real";
    const QByteArray target = QFile::encodeName(elsewhere);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            if (::rename(backup.constData(), hidden.constData()) != 0)
                continue;
            [[maybe_unused]] const int linked = ::symlink(target.constData(), backup.constData());
            std::this_thread::yield();
            ::unlink(backup.constData());
            ::rename(hidden.constData(), backup.constData());
            // Long enough in the real folder for some copies to be made there.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    int copies = 0;
    for (int day = 0; day < 400; ++day)
        if (BackUpReportOncePerDay(report, QDate(2020, 1, 1).addDays(day), 4096).ok())
            ++copies;
    stop = true;
    swapper.join();
    qInfo("%d of 400 copies made while the folder was swapped", copies);

    QStringList there = QDir(elsewhere).entryList(QDir::Files | QDir::Hidden | QDir::System);
    there.sort();
    planted.sort();
    QCOMPARE(there, planted);
    for (const QString& name : planted)
        QCOMPARE(readAll(elsewhere + u'/' + name), QByteArray("theirs"));
    QVERIFY(QDir(elsewhere + QStringLiteral("/Backup")).isEmpty());
}

// The book turns into a pipe and back while it is loaded: every load reads the
// book or refuses the pipe, and none waits on it.
void TestStoreRaces::pipeSwappedForTheBook() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("Expire.Rpt"));
    ExpirePages book = sampleBook(3);
    QVERIFY(SaveExpirePages(report, book).ok());
    const QByteArray name = QFile::encodeName(report);
    const QByteArray kept = name + ".kept";
    const QByteArray pipe = name + ".pipe";
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            ::unlink(pipe.constData());
            if (::mkfifo(pipe.constData(), 0644) != 0)
                continue;
            ::rename(name.constData(), kept.constData());
            ::rename(pipe.constData(), name.constData());
            std::this_thread::yield();
            ::unlink(name.constData());
            ::rename(kept.constData(), name.constData());
            std::this_thread::yield();
        }
    });
    int loaded = 0;
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        ExpirePages read;
        const FileResult result = LoadExpirePages(report, read);
        if (result.ok())
            ++loaded;
        else
            ++refused;
    }
    stop = true;
    swapper.join();
    qInfo("300 loads while a pipe was swapped in: %d read, %d refused", loaded, refused);
    QCOMPARE(loaded + refused, 300);
    QVERIFY(readAll(report) == bookImage(book));
}

QTEST_GUILESS_MAIN(TestStoreRaces)
#include "tst_storeraces.moc"
