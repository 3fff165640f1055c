#include "store/dailybackup.h"
#include "store/expirepage.h"
#include "storetestsupport.h"
#include "support/filefault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <atomic>
#include <memory>
#include <new>

#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace storetest;

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

const QString ReadFailure = QStringLiteral("تعذرت قراءة الملف");
const QString WriteFailure = QStringLiteral("تعذر حفظ الملف");

bool setOwnerAndMode(const QString& path, uid_t owner, gid_t group, mode_t mode) {
    const QByteArray p = QFile::encodeName(path);
    return chown(p.constData(), owner, group) == 0 && chmod(p.constData(), mode) == 0;
}

// The other entries of a folder besides the report file and the daily backups
// (the day's copy is made before the save is tried): a save must not leave
// half-written temporary files behind when it fails.
QStringList strayFiles(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QStringLiteral("Expire.Rpt"));
    names.removeAll(QStringLiteral("Backup"));
    return names;
}

QString causeName(const FileResult& result) {
    const std::unique_ptr<char[]> name(toString(result.cause));
    return QString::fromLatin1(name.get()) + QStringLiteral(": ") + result.error;
}

// Checks made inside a child process, reported back as text.
QString expect(bool condition, const QString& what) {
    return condition ? QString() : what + QLatin1Char('\n');
}

} // namespace

class TestStoreFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void loadUnreadableFile();
    void folderInPlaceOfFile();
    void saveIntoReadOnlyFolder();
    void saveOverReadOnlyFile();
    void saveCannotReadBytesBehindTheBook();
    void saveOnFullDisk();
    void backupGivesWayToTheSave_data();
    void backupGivesWayToTheSave();
    void saveKilledAtRandomMoments();

private:
    // A folder for the report file, `owner`'s, and the report file's path in it.
    QString makeFolder(const QString& name, uid_t owner, gid_t group, mode_t mode);

    QTemporaryDir root_;
    ExpirePages good_ = sampleBook(1);
    QByteArray goodImage_ = bookImage(good_);
};

void TestStoreFailures::initTestCase() {
    QVERIFY(root_.isValid());
    // Let the unprivileged children reach the folders below.
    QVERIFY(chmod(QFile::encodeName(root_.path()).constData(), 0755) == 0);
}

QString TestStoreFailures::makeFolder(const QString& name, uid_t owner, gid_t group, mode_t mode) {
    const QString folder = root_.filePath(name);
    if (!QDir().mkpath(folder) || !setOwnerAndMode(folder, owner, group, mode))
        return {};
    return folder + QStringLiteral("/Expire.Rpt");
}

// A file that is there but cannot be read is an error, and the pages keep
// what they held: an empty book must never stand in for the real one.
void TestStoreFailures::loadUnreadableFile() {
    const QString path = makeFolder(QStringLiteral("unreadable"), Nobody, NoGroup, 0755);
    QVERIFY(!path.isEmpty());
    QVERIFY(writeAll(path, goodImage_));
    QVERIFY(setOwnerAndMode(path, 0, 0, 0600));

    const ChildOutcome outcome = runInChild(
        [&] {
            ExpirePages book = sampleBook(2);
            const FileResult r = LoadExpirePages(path, book);
            return expect(r.cause == FileFault::NoPermission, QStringLiteral("cause: ") + causeName(r)) +
                   expect(sameBook(book, sampleBook(2)), QStringLiteral("pages changed"));
        },
        true);
    if (!outcome.ran)
        QSKIP("cannot run a child process as the user nobody here (setresuid refused)");
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY(readAll(path) == goodImage_);
}

void TestStoreFailures::folderInPlaceOfFile() {
    const QString path = root_.filePath(QStringLiteral("folder/Expire.Rpt"));
    QVERIFY(QDir().mkpath(path));
    ExpirePages book = sampleBook(3);

    const FileResult loaded = LoadExpirePages(path, book);
    QCOMPARE(loaded.cause, FileFault::FolderInTheWay);
    // The one check of the words around every read and save failure.
    QVERIFY2(loaded.error.contains(ReadFailure), qPrintable(loaded.error));
    QVERIFY(sameBook(book, sampleBook(3)));

    const FileResult saved = SaveExpirePages(path, book);
    QCOMPARE(saved.cause, FileFault::FolderInTheWay);
    QVERIFY2(saved.error.contains(WriteFailure), qPrintable(saved.error));
    QVERIFY(QFileInfo(path).isDir());
}

// The folder does not let the user create the temporary file: the save fails
// with a message and the last good book stays on disk.
void TestStoreFailures::saveIntoReadOnlyFolder() {
    const QString path = makeFolder(QStringLiteral("readonlyfolder"), 0, 0, 0755);
    QVERIFY(!path.isEmpty());
    QVERIFY(writeAll(path, goodImage_));
    QVERIFY(setOwnerAndMode(path, Nobody, NoGroup, 0644));

    const ChildOutcome outcome = runInChild(
        [&] {
            ExpirePages book;
            const FileResult loaded = LoadExpirePages(path, book);
            book[1].Names[1].assign(u"unsaved work");
            const FileResult r = SaveExpirePages(path, book);
            return expect(loaded.ok(), QStringLiteral("load failed: ") + loaded.error) +
                   expect(r.cause == FileFault::NoPermission, QStringLiteral("cause: ") + causeName(r)) +
                   expect(book[1].Names[1].text() == u"unsaved work", QStringLiteral("pages changed"));
        },
        true);
    if (!outcome.ran)
        QSKIP("cannot run a child process as the user nobody here (setresuid refused)");
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY(readAll(path) == goodImage_);
    QCOMPARE(strayFiles(QFileInfo(path).path()), QStringList());
}

// A read-only report file in the user's own folder is not replaced behind the
// user's back.
void TestStoreFailures::saveOverReadOnlyFile() {
    const QString path = makeFolder(QStringLiteral("readonlyfile"), Nobody, NoGroup, 0755);
    QVERIFY(!path.isEmpty());
    QVERIFY(writeAll(path, goodImage_));
    QVERIFY(setOwnerAndMode(path, Nobody, NoGroup, 0444));

    const ChildOutcome outcome = runInChild(
        [&] {
            ExpirePages book;
            const FileResult loaded = LoadExpirePages(path, book);
            book[1].Names[1].assign(u"unsaved work");
            const FileResult r = SaveExpirePages(path, book);
            return expect(loaded.ok(), QStringLiteral("load failed: ") + loaded.error) +
                   expect(r.cause == FileFault::NoPermission, QStringLiteral("cause: ") + causeName(r));
        },
        true);
    if (!outcome.ran)
        QSKIP("cannot run a child process as the user nobody here (setresuid refused)");
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY(readAll(path) == goodImage_);
    QCOMPARE(strayFiles(QFileInfo(path).path()), QStringList());
}

// A longer file whose bytes behind record 500 cannot be read back is not
// rewritten without them.
void TestStoreFailures::saveCannotReadBytesBehindTheBook() {
    const QString path = makeFolder(QStringLiteral("writeonly"), Nobody, NoGroup, 0755);
    QVERIFY(!path.isEmpty());
    const QByteArray longer = goodImage_ + QByteArray(5000, 't');
    QVERIFY(writeAll(path, longer));
    QVERIFY(setOwnerAndMode(path, Nobody, NoGroup, 0200));

    const ChildOutcome outcome = runInChild(
        [&] {
            const FileResult r = SaveExpirePages(path, sampleBook(6));
            return expect(r.cause == FileFault::NoPermission, QStringLiteral("cause: ") + causeName(r));
        },
        true);
    if (!outcome.ran)
        QSKIP("cannot run a child process as the user nobody here (setresuid refused)");
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY(readAll(path) == longer);
}

// On a disk with room for one book but not for two, the second save fails and
// the first book stays whole.
void TestStoreFailures::saveOnFullDisk() {
    const QString folder = root_.filePath(QStringLiteral("smalldisk"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=8m") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    struct Unmount {
        QByteArray at;
        ~Unmount() { umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString path = folder + QStringLiteral("/Expire.Rpt");
    QVERIFY(SaveExpirePages(path, good_).ok());
    // Fill the disk up so that not even a part of another book fits.
    QVERIFY(writeAll(folder + QStringLiteral("/filler"), QByteArray(2 * 1024 * 1024, 'f')));

    ExpirePages changed = sampleBook(4);
    const FileResult r = SaveExpirePages(path, changed);
    QCOMPARE(r.cause, FileFault::DiskFull);
    QVERIFY(readAll(path) == goodImage_);
    QCOMPARE(strayFiles(folder), QStringList{QStringLiteral("filler")});
    QVERIFY(sameBook(changed, sampleBook(4)));
}

// On a nearly full disk the day's backup is made only when it leaves room for
// the save; without that room the backup is skipped with a warning and the
// save goes through. (A small tmpfs: POSIX and root only.)
void TestStoreFailures::backupGivesWayToTheSave_data() {
    QTest::addColumn<QByteArray>("diskSize");
    QTest::addColumn<bool>("backupMade");
    // One book is 5.4 MB: the first save writes it, the second wants room for
    // its temporary file and, first, for the day's copy.
    QTest::newRow("room for both") << QByteArray("size=20m") << true;
    QTest::newRow("room for the save only") << QByteArray("size=14m") << false;
}

void TestStoreFailures::backupGivesWayToTheSave() {
    QFETCH(QByteArray, diskSize);
    QFETCH(bool, backupMade);
    const QString folder = root_.filePath(QStringLiteral("nearlyfull-") + QString::fromLatin1(diskSize));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, diskSize.constData()) != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    struct Unmount {
        QByteArray at;
        ~Unmount() { umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString path = folder + QStringLiteral("/Expire.Rpt");
    const FileResult first = SaveExpirePages(path, good_);
    QVERIFY2(first.ok() && first.warning.isEmpty(), qPrintable(first.error + first.warning));

    const ExpirePages changed = sampleBook(7);
    const FileResult r = SaveExpirePages(path, changed);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(readAll(path), bookImage(changed));
    const QString copy = DailyBackupPath(path, QDate::currentDate());
    QCOMPARE(QFileInfo::exists(copy), backupMade);
    if (backupMade) {
        QCOMPARE(readAll(copy), goodImage_);
        QCOMPARE(r.warning, QString());
    } else {
        QVERIFY2(r.warning.contains(QStringLiteral("لا يتسع القرص")), qPrintable(r.warning));
    }
    QCOMPARE(strayFiles(folder), QStringList());
}

// A save cut off at any moment (power loss, the program killed) leaves either
// the old book or the new one on disk, never a mixture or a short file.
void TestStoreFailures::saveKilledAtRandomMoments() {
    const QString folder = root_.filePath(QStringLiteral("killed"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Expire.Rpt");
    const ExpirePages other = sampleBook(5);
    const QByteArray otherImage = bookImage(other);
    QVERIFY(otherImage != goodImage_);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(SaveExpirePages(path, good_).ok());
    const qint64 saveMicros = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);

    int seenGood = 0;
    int seenOther = 0;
    int rounds = 0;
    int caughtMidSave = 0;
    // The child marks here whether it is inside a save, so the parent knows
    // where each kill fell.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    auto* inSave = new (shared) std::atomic<int>(0);
    auto* random = QRandomGenerator::global();
    // A fixed number of kills, the same on a fast machine and a slow build.
    // On a busy machine a save can take far longer in the child than it did
    // here: until the new book has been seen, the kills come ever later.
    constexpr int kKills = 150;
    while (rounds < kKills) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                inSave->store(1);
                // Killed at some moment of a save: only the file on disk is judged.
                (void)SaveExpirePages(path, i % 2 == 0 ? other : good_);
                inSave->store(0);
            }
        }
        const qint64 window = 3 * saveMicros * (seenOther > 0 ? 1 : 1 + rounds / 10);
        usleep(static_cast<useconds_t>(random->bounded(window)));
        kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        caughtMidSave += inSave->exchange(0);

        const QByteArray now = readAll(path);
        if (now == goodImage_)
            ++seenGood;
        else if (now == otherImage)
            ++seenOther;
        else
            QFAIL(qPrintable(
                QStringLiteral("round %1: the file is neither book (%2 bytes)").arg(rounds).arg(now.size())));
        // Where the system has no unnamed temporary files, a killed save
        // leaves its temporary file behind; clear it for the next round.
        for (const QString& name : strayFiles(folder))
            QFile::remove(folder + QLatin1Char('/') + name);
        ++rounds;
    }
    qInfo("%d rounds, save takes about %lld us: old book %d times, new book %d times, %d kills within a save",
          rounds, saveMicros, seenGood, seenOther, caughtMidSave);
    QVERIFY2(seenGood > 0 && seenOther > 0, "no save was seen to finish");
    munmap(shared, sizeof(std::atomic<int>));
    QVERIFY2(caughtMidSave > 0, "no kill fell within a save");
}

QTEST_GUILESS_MAIN(TestStoreFailures)
#include "tst_storefailures.moc"
