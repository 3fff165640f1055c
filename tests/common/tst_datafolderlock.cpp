// The lock against a second copy on the same data folder.
#include "common/datafolderlock.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Status = DataFolderLock::Status;

namespace {

QByteArray lockContent(qint64 pid, const QString& app, const QString& host, const QByteArray& machineId,
                       const QByteArray& bootId) {
    return QByteArray::number(pid) + '\n' + app.toUtf8() + '\n' + host.toUtf8() + '\n' + machineId + '\n' +
           bootId + '\n';
}

// The lock of a copy of this computer, with the pid given.
QByteArray localLock(qint64 pid, const QString& app = QStringLiteral("ex-report")) {
    return lockContent(pid, app, QSysInfo::machineHostName(), QSysInfo::machineUniqueId(),
                       QSysInfo::bootUniqueId());
}

// A process id that ran and is gone.
qint64 deadPid() {
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    gone.waitForFinished();
    return gone.processId();
}

using testfiles::readAll;
using testfiles::writeAll;

qint64 pidIn(const QString& lockPath) {
    return readAll(lockPath).split('\n').value(0).toLongLong();
}

} // namespace

class TestDataFolderLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void secondCopyWaitsForTheFirst();
    void leftoversAreTakenOver_data();
    void leftoversAreTakenOver();
    void otherComputerIsTakenOverOnlyWhenAsked();
    void otherComputerIsTakenOverOnlyWhenAsked_data();
    void liveHolderOfOtherComputer();
    void heldUnderAnyProgramName();
    void freedWhenTheHolderIsKilled();
    void twoCopiesAtOnceFindOneHolder();
    void notAFile();
    void hardLinkedLockIsLeftAlone();
    void lockStaysTrue();
    void asAnotherUser_data();
    void asAnotherUser();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString lockPath_;
};

void TestDataFolderLock::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    lockPath_ = dir_->filePath(QStringLiteral("ex-report.lock"));
}

void TestDataFolderLock::secondCopyWaitsForTheFirst() {
    {
        DataFolderLock first(lockPath_);
        QCOMPARE(first.tryLock(), Status::Locked);
        QCOMPARE(pidIn(lockPath_), QCoreApplication::applicationPid());
        const QList<QByteArray> lines = readAll(lockPath_).split('\n');
        QCOMPARE(QString::fromUtf8(lines.value(2)), QSysInfo::machineHostName());

        DataFolderLock second(lockPath_);
        QCOMPARE(second.tryLock(), Status::HeldHere);
        QCOMPARE(second.holder().pid, QCoreApplication::applicationPid());
        QVERIFY(!second.isLocked());
    }
    // Released with the first copy: the next one gets it.
    QVERIFY(!QFileInfo::exists(lockPath_));
    DataFolderLock next(lockPath_);
    QCOMPARE(next.tryLock(), Status::Locked);
}

void TestDataFolderLock::leftoversAreTakenOver_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("process gone") << localLock(deadPid());
    QTest::newRow("damaged") << QByteArray("garbage");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("pid out of range") << localLock(99999999999LL);
    QTest::newRow("only a pid of a gone process") << QByteArray::number(deadPid()) + '\n';
    // Process 1 runs, but the lock was written before this machine started.
    if (!QSysInfo::bootUniqueId().isEmpty())
        QTest::newRow("earlier boot")
            << lockContent(1, QStringLiteral("ex-report"), QSysInfo::machineHostName(),
                           QSysInfo::machineUniqueId(), "an-earlier-boot");
#ifdef Q_OS_LINUX
    // The id now belongs to another program (process 1 is no ex-report).
    QTest::newRow("pid reused") << localLock(1);
#endif
    // Only the system's lock says whether a copy lives, never a process id in the text.
    QTest::newRow("names this running process") << localLock(QCoreApplication::applicationPid());
}

void TestDataFolderLock::leftoversAreTakenOver() {
    QFETCH(QByteArray, content);
    QVERIFY(writeAll(lockPath_, content));
    DataFolderLock lock(lockPath_);
    QCOMPARE(lock.tryLock(), Status::Locked);
    QCOMPARE(pidIn(lockPath_), QCoreApplication::applicationPid());
}

void TestDataFolderLock::otherComputerIsTakenOverOnlyWhenAsked_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("machineId");
    QTest::newRow("other name, other machine")
        << QStringLiteral("PHARMACY-PC2") << QByteArray("another-machine");
    // Cloned disk images share the machine id; the computer's name still tells them apart.
    if (!QSysInfo::machineUniqueId().isEmpty())
        QTest::newRow("cloned machine id") << QStringLiteral("PHARMACY-PC2") << QSysInfo::machineUniqueId();
    if (!QSysInfo::machineUniqueId().isEmpty())
        QTest::newRow("same name, other machine")
            << QSysInfo::machineHostName() << QByteArray("another-machine");
}

void TestDataFolderLock::otherComputerIsTakenOverOnlyWhenAsked() {
    QFETCH(QString, host);
    QFETCH(QByteArray, machineId);
    // Written on another computer and not held here: on a share that does not
    // pass locks on, whether its copy is still open cannot be known.
    const QByteArray other =
        lockContent(QCoreApplication::applicationPid(), QStringLiteral("ex-report"), host, machineId, "boot");
    QVERIFY(writeAll(lockPath_, other));
    {
        DataFolderLock lock(lockPath_);
        QCOMPARE(lock.tryLock(), Status::HeldElsewhere);
        QCOMPARE(lock.holder().host, host);
        QVERIFY(!lock.isLocked());
    }
    // Answered "still open there": the other computer's text stays.
    QCOMPARE(readAll(lockPath_), other);
    DataFolderLock lock(lockPath_);
    QCOMPARE(lock.tryLock(), Status::HeldElsewhere);
    // While the question is open no other copy of this computer gets in.
    DataFolderLock meanwhile(lockPath_);
    QCOMPARE(meanwhile.tryLock(), Status::InUseElsewhere);
    QCOMPARE(lock.takeOver(), Status::Locked);
    QCOMPARE(pidIn(lockPath_), QCoreApplication::applicationPid());
}

void TestDataFolderLock::liveHolderOfOtherComputer() {
    // A copy on another computer holds it through the share: no question, it is in use.
    const QByteArray otherText = lockContent(4242, QStringLiteral("ex-report"),
                                             QStringLiteral("PHARMACY-PC2"), "another-machine", "b");
#ifdef Q_OS_WIN
    // Windows lets nobody write a file that a copy holds: the other
    // computer's copy wrote its text and holds the file open, sharing reading only.
    QVERIFY(writeAll(lockPath_, otherText));
    const std::wstring native = QDir::toNativeSeparators(lockPath_).toStdWString();
    HANDLE there = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(there != INVALID_HANDLE_VALUE);
    const auto release = qScopeGuard([there] { CloseHandle(there); });
#else
    DataFolderLock there(lockPath_);
    QCOMPARE(there.tryLock(), Status::Locked);
    QVERIFY(writeAll(lockPath_, otherText));
#endif
    DataFolderLock here(lockPath_);
    QCOMPARE(here.tryLock(), Status::InUseElsewhere);
    QCOMPARE(here.holder().host, QStringLiteral("PHARMACY-PC2"));
    QCOMPARE(here.takeOver(), Status::InUseElsewhere);
    QVERIFY(!here.isLocked());
}

#ifdef Q_OS_UNIX
namespace {

// A lockprobe that holds the lock until its input closes; the first line it printed.
struct HoldingProbe {
    QProcess process;
    QString status;

    void start(const QString& program, const QString& lockPath) {
        process.start(program, {QStringLiteral("--hold"), lockPath});
    }
    bool waitForStatus() {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(20000))
                return false;
        status = QString::fromUtf8(process.readLine().trimmed());
        return true;
    }
    void finish() {
        process.closeWriteChannel();
        process.waitForFinished(20000);
    }
};

} // namespace
#endif

void TestDataFolderLock::heldUnderAnyProgramName() {
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: a symbolic link to the program");
#else
    // A copy started through a link with another name holds the lock as any other.
    const QString renamed = dir_->filePath(QStringLiteral("pharmacy"));
    QVERIFY(QFile::link(QStringLiteral(EX_LOCKPROBE), renamed));
    HoldingProbe probe;
    probe.start(renamed, lockPath_);
    QVERIFY(probe.waitForStatus());
    QCOMPARE(probe.status, QStringLiteral("Locked"));
    DataFolderLock normal(lockPath_);
    QCOMPARE(normal.tryLock(), Status::HeldHere);
    QCOMPARE(normal.holder().pid, probe.process.processId());
    probe.finish();
    QCOMPARE(normal.tryLock(), Status::Locked);
#endif
}

void TestDataFolderLock::freedWhenTheHolderIsKilled() {
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: SIGKILL");
#else
    HoldingProbe probe;
    probe.start(QStringLiteral(EX_LOCKPROBE), lockPath_);
    QVERIFY(probe.waitForStatus());
    QCOMPARE(probe.status, QStringLiteral("Locked"));
    probe.process.kill();
    QVERIFY(probe.process.waitForFinished(20000));
    // Its file is left behind, but the system let its lock go.
    QVERIFY(QFileInfo::exists(lockPath_));
    DataFolderLock next(lockPath_);
    QCOMPARE(next.tryLock(), Status::Locked);
#endif
}

void TestDataFolderLock::twoCopiesAtOnceFindOneHolder() {
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: the probe's input closes its hold");
#else
    // Two copies started at the same instant, a few hundred times: one holder each round,
    // and the file names that holder.
    constexpr int Rounds = 200;
    for (int round = 0; round < Rounds; ++round) {
        HoldingProbe first;
        HoldingProbe second;
        first.start(QStringLiteral(EX_LOCKPROBE), lockPath_);
        second.start(QStringLiteral(EX_LOCKPROBE), lockPath_);
        QVERIFY(first.waitForStatus());
        QVERIFY(second.waitForStatus());
        const QStringList statuses{first.status, second.status};
        QVERIFY2(statuses.count(QStringLiteral("Locked")) == 1 &&
                     statuses.count(QStringLiteral("HeldHere")) == 1,
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(statuses.join(u' '))));
        const HoldingProbe& holder = first.status == u"Locked" ? first : second;
        QCOMPARE(pidIn(lockPath_), holder.process.processId());
        first.finish();
        second.finish();
        QVERIFY(!QFileInfo::exists(lockPath_));
    }
#endif
}

void TestDataFolderLock::notAFile() {
    QVERIFY(QDir().mkpath(lockPath_));
    DataFolderLock lock(lockPath_);
    QCOMPARE(lock.tryLock(), Status::NotAFile);
    QCOMPARE(lock.takeOver(), Status::NotAFile);
    QVERIFY(QFileInfo(lockPath_).isDir());
#ifdef Q_OS_UNIX
    // A link, even one that leads nowhere, is not written through.
    QVERIFY(QDir(lockPath_).removeRecursively());
    QVERIFY(QFile::link(dir_->filePath(QStringLiteral("nowhere")), lockPath_));
    QCOMPARE(lock.tryLock(), Status::NotAFile);
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("nowhere"))));
#endif
}

// A lock file that is another name of the book would be cut down to the
// lock's text: it is refused and neither written nor removed.
void TestDataFolderLock::hardLinkedLockIsLeftAlone() {
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: hard links made here");
#else
    const QString book = dir_->filePath(QStringLiteral("Expire.Rpt"));
    QVERIFY(writeAll(book, "the book, page after page"));
    QCOMPARE(::link(QFile::encodeName(book).constData(), QFile::encodeName(lockPath_).constData()), 0);
    DataFolderLock lock(lockPath_);
    QCOMPARE(lock.tryLock(), Status::NotAFile);
    QCOMPARE(lock.takeOver(), Status::NotAFile);
    QCOMPARE(lock.confirm(), DataFolderLock::Check::NoLock);
    lock.unlock();
    QCOMPARE(readAll(book), QByteArray("the book, page after page"));
    QVERIFY(QFileInfo::exists(lockPath_));
#endif
}

// A running copy notices when its lock's name no longer leads to the file it
// holds: it takes the lock again when nobody else has, and otherwise says so
// until the other copy has gone.
void TestDataFolderLock::lockStaysTrue() {
    using Check = DataFolderLock::Check;
    DataFolderLock never(lockPath_);
    QCOMPARE(never.confirm(), Check::NoLock);

    DataFolderLock running(lockPath_);
    QCOMPARE(running.tryLock(), Status::Locked);
    QCOMPARE(running.confirm(), Check::Held);
    // Removed while it runs: taken again, and a second copy is kept out as before.
#ifdef Q_OS_WIN
    if (!QFile::remove(lockPath_))
        QSKIP("Windows does not let a lock file that a copy holds open be removed");
#else
    QVERIFY(QFile::remove(lockPath_));
#endif
    QCOMPARE(running.confirm(), Check::Retaken);
    QCOMPARE(pidIn(lockPath_), QCoreApplication::applicationPid());
    QCOMPARE(running.confirm(), Check::Held);
    DataFolderLock second(lockPath_);
    QCOMPARE(second.tryLock(), Status::HeldHere);

    // Removed, and a second copy came in meanwhile: the first must stop saving.
    QVERIFY(QFile::remove(lockPath_));
    QCOMPARE(second.tryLock(), Status::Locked);
    QCOMPARE(running.confirm(), Check::Lost);
    QVERIFY(!running.isLocked());
    // The second copy's lock file is not the first copy's to remove.
    QVERIFY(QFileInfo::exists(lockPath_));
    QCOMPARE(second.confirm(), Check::Held);
    QCOMPARE(running.confirm(), Check::Lost);
    // Once the second copy has gone, the first takes it again.
    second.unlock();
    QCOMPARE(running.confirm(), Check::Retaken);
#ifdef Q_OS_UNIX
    // Replaced by a hard link to the book: refused, and the book keeps its bytes.
    const QString book = dir_->filePath(QStringLiteral("Expire.Rpt"));
    QVERIFY(writeAll(book, "the book"));
    QVERIFY(QFile::remove(lockPath_));
    QCOMPARE(::link(QFile::encodeName(book).constData(), QFile::encodeName(lockPath_).constData()), 0);
    QCOMPARE(running.confirm(), Check::Lost);
    QCOMPARE(readAll(book), QByteArray("the book"));
#endif
}

// POSIX only, and needs root to give files away and to drop to "nobody":
// the lock as another user meets it, through the lockprobe helper.
void TestDataFolderLock::asAnotherUser_data() {
    QTest::addColumn<bool>("folderOfTheUser"); // else root's
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("lock"); // none, stale644, stale600, live
    QTest::addColumn<QString>("expected");
    // A copy of root that died left its lock, mode 644: the user's folder lets it go.
    QTest::newRow("stale root lock, user's folder") << true << 0755 << u"stale644"_qs << u"Locked"_qs;
    // In a shared folder with the sticky bit only root may remove it.
    QTest::newRow("stale root lock, sticky folder") << false << 01777 << u"stale644"_qs << u"StaleStuck"_qs;
    QTest::newRow("unreadable lock") << true << 0755 << u"stale600"_qs << u"Unreadable"_qs;
    QTest::newRow("live copy of root") << false << 01777 << u"live"_qs << u"HeldHere"_qs;
    QTest::newRow("read-only folder") << false << 0755 << u"none"_qs << u"NoLockPossible"_qs;
}

void TestDataFolderLock::asAnotherUser() {
#ifndef Q_OS_UNIX
    QSKIP("POSIX only");
#else
    QFETCH(bool, folderOfTheUser);
    QFETCH(int, folderMode);
    QFETCH(QString, lock);
    QFETCH(QString, expected);
    if (::geteuid() != 0)
        QSKIP("needs root, to hand files to another user");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd* nobody = ::getpwnam("nobody");
    if (setpriv.isEmpty() || !nobody)
        QSKIP("needs setpriv and the user nobody");

    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    const QString folder = dir_->filePath(QStringLiteral("Files"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    if (folderOfTheUser)
        QVERIFY(::chown(folderName.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    QVERIFY(::chmod(folderName.constData(), static_cast<mode_t>(folderMode)) == 0);
    const QString path = folder + QStringLiteral("/ex-report.lock");

    DataFolderLock rootCopy(path);
    if (lock == u"live") {
        QCOMPARE(rootCopy.tryLock(), Status::Locked);
    } else if (lock != u"none") {
        QVERIFY(writeAll(path, localLock(deadPid())));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), lock == u"stale600" ? 0600 : 0644) == 0);
    }
    const QByteArray before = readAll(path);

    QProcess probe;
    probe.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QStringLiteral(EX_LOCKPROBE), path});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput().trimmed()), expected);
    if (expected != u"Locked") // nothing of another copy's lock is touched
        QCOMPARE(readAll(path), before);
    else // the probe let its lock go again
        QVERIFY(!QFileInfo::exists(path));
#endif
}

QTEST_GUILESS_MAIN(TestDataFolderLock)
#include "tst_datafolderlock.moc"
