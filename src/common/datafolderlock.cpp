#include "datafolderlock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <limits>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif

namespace {

// The lines of a lock file, the same layout as Qt's own lock files have.
struct LockContent {
    LockHolder holder;
    QByteArray machineId;
    QByteArray bootId;
    bool valid = false;
};

QString ownProgramName() {
    if (!QCoreApplication::instance())
        return QString();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QByteArray ownContent() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + ownProgramName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

LockContent parse(const QByteArray& bytes) {
    LockContent content;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3)
        return content;
    bool ok = false;
    content.holder.pid = lines.at(0).trimmed().toLongLong(&ok);
    if (!ok || content.holder.pid <= 0 || content.holder.pid > std::numeric_limits<int>::max())
        return content;
    content.holder.app = QString::fromUtf8(lines.at(1).trimmed());
    content.holder.host = QString::fromUtf8(lines.at(2).trimmed());
    if (lines.size() > 3)
        content.machineId = lines.at(3).trimmed();
    if (lines.size() > 4)
        content.bootId = lines.at(4).trimmed();
    content.valid = true;
    return content;
}

bool writtenOnThisMachine(const LockContent& content) {
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!content.machineId.isEmpty() && !machineId.isEmpty())
        return content.machineId == machineId;
    return content.holder.host.isEmpty() || content.holder.host == QSysInfo::machineHostName();
}

// Whether process `pid` of this machine still runs the program that wrote the lock.
bool stillRunning(const LockHolder& holder) {
#if defined(Q_OS_WIN)
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(holder.pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#elif defined(Q_OS_UNIX)
    // EPERM: the process runs, under another user.
    if (::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno != EPERM)
        return false;
#if defined(Q_OS_LINUX)
    // A process id comes back after a while: one that runs another program now
    // does not hold the lock. The kernel keeps 15 characters of the name.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(holder.pid));
    if (!holder.app.isEmpty() && comm.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(comm.readAll().trimmed());
        if (!name.isEmpty())
            return name == holder.app.left(15);
    }
#endif
    return true;
#else
    Q_UNUSED(holder);
    return true;
#endif
}

} // namespace

DataFolderLock::DataFolderLock(QString path) : path_(std::move(path)) {}

DataFolderLock::~DataFolderLock() {
    unlock();
}

void DataFolderLock::unlock() {
    if (locked_)
        QFile::remove(path_);
    locked_ = false;
}

DataFolderLock::Create DataFolderLock::create() {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QFileInfo info(path_);
        if (info.exists() || info.isSymLink())
            return Create::Exists;
        reason_ = file.errorString();
        return Create::Failed;
    }
    const QByteArray content = ownContent();
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        // A lock that says nothing would be taken for a damaged one: none at all is better.
        reason_ = file.errorString();
        file.remove();
        return Create::Failed;
    }
    locked_ = true;
    return Create::Done;
}

DataFolderLock::Status DataFolderLock::tryLock() {
    if (locked_)
        return Status::Locked;
    const QFileInfo info(path_);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return Status::NotAFile;
    return createOrExamine(true);
}

DataFolderLock::Status DataFolderLock::createOrExamine(bool mayReplace) {
    switch (create()) {
    case Create::Done:
        return Status::Locked;
    case Create::Failed:
        return Status::NoLockPossible;
    case Create::Exists:
        break;
    }
    // Another file is in the way: see who holds it.
    return examine(mayReplace);
}

DataFolderLock::Status DataFolderLock::examine(bool mayReplace) {
    const QFileInfo info(path_);
    if (info.isSymLink() || !info.isFile())
        return Status::NotAFile;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        reason_ = file.errorString();
        return Status::Unreadable;
    }
    const LockContent content = parse(file.read(4096));
    if (file.error() != QFileDevice::NoError) {
        reason_ = file.errorString();
        return Status::Unreadable;
    }
    file.close();
    holder_ = content.holder;
    if (content.valid && !writtenOnThisMachine(content))
        return Status::HeldElsewhere;
    // A file that names no process is damaged, not held; a process of an
    // earlier boot of this machine is gone.
    const QByteArray bootId = QSysInfo::bootUniqueId();
    const bool earlierBoot = !content.bootId.isEmpty() && !bootId.isEmpty() && content.bootId != bootId;
    if (content.valid && !earlierBoot && stillRunning(content.holder))
        return Status::HeldHere;
    // A lock that another copy made stale again while this one replaced it is
    // not replaced a second time.
    return mayReplace ? replace() : Status::HeldHere;
}

DataFolderLock::Status DataFolderLock::replace() {
    QFile file(path_);
    if (file.exists() && !file.remove()) {
        reason_ = file.errorString();
        return Status::StaleStuck;
    }
    // Another copy may take the lock between the removal and the creation.
    return createOrExamine(false);
}

DataFolderLock::Status DataFolderLock::takeOver() {
    if (locked_)
        return Status::Locked;
    const QFileInfo info(path_);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return Status::NotAFile;
    return replace();
}
