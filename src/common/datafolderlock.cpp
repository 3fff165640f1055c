#include "datafolderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <limits>

#if defined(Q_OS_WIN)
#include <string>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The lines of a lock file: process, program, computer, machine id, boot id.
struct LockContent {
    LockHolder holder;
    QByteArray machineId;
    bool valid = false;
};

constexpr qint64 MaxLockText = 4096;
// Takes the lock again when the file it locked was removed by a copy that let
// go at the same moment; each round needs such a release, so few are enough.
constexpr int AcquireRounds = 50;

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
    content.valid = true;
    return content;
}

// Cloned disk images share a machine id, so the computer's name must match as well.
bool writtenOnOtherComputer(const LockContent& content) {
    if (!content.valid)
        return false;
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!content.machineId.isEmpty() && !machineId.isEmpty() && content.machineId != machineId)
        return true;
    return !content.holder.host.isEmpty() && content.holder.host != QSysInfo::machineHostName();
}

#if defined(Q_OS_WIN)

using Handle = HANDLE;

const wchar_t* nativePath(const QString& path, std::wstring& buffer) {
    buffer = QDir::toNativeSeparators(path).toStdWString();
    return buffer.c_str();
}

QString systemReason(DWORD code) {
    return qt_error_string(int(code));
}

// A byte far behind any text the file holds: other copies still read the text.
constexpr DWORD LockedRangeHigh = 0x40000000;

bool lockHandle(HANDLE file) {
    OVERLAPPED at{};
    at.OffsetHigh = LockedRangeHigh;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

QByteArray readText(HANDLE file) {
    QByteArray bytes(MaxLockText, '\0');
    OVERLAPPED at{};
    DWORD got = 0;
    if (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &got, &at))
        got = 0;
    bytes.truncate(int(got));
    return bytes;
}

// The text of a lock that another copy holds open (it shares reading only).
QByteArray readHeldText(const QString& path) {
    std::wstring buffer;
    HANDLE file = CreateFileW(nativePath(path, buffer), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    const QByteArray text = readText(file);
    CloseHandle(file);
    return text;
}

bool isHeldError(DWORD code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

#endif

} // namespace

DataFolderLock::DataFolderLock(QString path) : path_(std::move(path)) {}

DataFolderLock::~DataFolderLock() {
    unlock();
}

void DataFolderLock::unlock() {
    wanted_ = false;
    release(locked_);
}

DataFolderLock::Check DataFolderLock::confirm() {
    if (!wanted_)
        return Check::NoLock;
    if (locked_ && nameLeadsToHeldFile())
        return Check::Held;
    // The file held is no longer the lock's file: holding it keeps nobody out.
    release(false);
    return acquire(false) == Status::Locked ? Check::Retaken : Check::Lost;
}

DataFolderLock::Status DataFolderLock::tryLock() {
    if (locked_)
        return Status::Locked;
    return acquire(false);
}

DataFolderLock::Status DataFolderLock::takeOver() {
    if (locked_)
        return Status::Locked;
    if (handle_ != -1) {
        // Still held from the question: nobody came in between.
        writeOwnText();
        locked_ = true;
        wanted_ = true;
        return Status::Locked;
    }
    return acquire(true);
}

#if defined(Q_OS_WIN)

DataFolderLock::Status DataFolderLock::acquire(bool acceptOtherComputer) {
    std::wstring buffer;
    // No sharing of writes or deletion: a second copy's open fails while this
    // one lives, and the system closes the handle when the process ends.
    HANDLE file =
        CreateFileW(nativePath(path_, buffer), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        const DWORD attributes = GetFileAttributesW(nativePath(path_, buffer));
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            return Status::NotAFile;
        if (isHeldError(code)) {
            const LockContent content = parse(readHeldText(path_));
            holder_ = content.holder;
            return writtenOnOtherComputer(content) ? Status::InUseElsewhere : Status::HeldHere;
        }
        reason_ = systemReason(code);
        return attributes == INVALID_FILE_ATTRIBUTES ? Status::NoLockPossible : Status::Unreadable;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // A file with other names (a hard link to the book) would be written over by the lock's text.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        info.nNumberOfLinks > 1) {
        CloseHandle(file);
        return Status::NotAFile;
    }
    if (!lockHandle(file)) {
        const LockContent content = parse(readText(file));
        CloseHandle(file);
        holder_ = content.holder;
        return writtenOnOtherComputer(content) ? Status::InUseElsewhere : Status::HeldHere;
    }
    handle_ = reinterpret_cast<qintptr>(file);
    const LockContent content = parse(readText(file));
    if (!acceptOtherComputer && writtenOnOtherComputer(content)) {
        holder_ = content.holder;
        return Status::HeldElsewhere;
    }
    writeOwnText();
    locked_ = true;
    wanted_ = true;
    return Status::Locked;
}

bool DataFolderLock::nameLeadsToHeldFile() const {
    // The file is held without sharing its deletion, so its name can be
    // neither removed nor replaced; the identities are compared all the same.
    std::wstring buffer;
    HANDLE named =
        CreateFileW(nativePath(path_, buffer), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION namedInfo{};
    BY_HANDLE_FILE_INFORMATION heldInfo{};
    const bool same = GetFileInformationByHandle(named, &namedInfo) &&
                      GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), &heldInfo) &&
                      namedInfo.dwVolumeSerialNumber == heldInfo.dwVolumeSerialNumber &&
                      namedInfo.nFileIndexHigh == heldInfo.nFileIndexHigh &&
                      namedInfo.nFileIndexLow == heldInfo.nFileIndexLow;
    CloseHandle(named);
    return same;
}

void DataFolderLock::writeOwnText() {
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    const QByteArray text = ownContent();
    LARGE_INTEGER start{};
    DWORD written = 0;
    // The text only names this copy in another copy's message: a full disk does not stop the lock.
    if (SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && SetEndOfFile(file))
        WriteFile(file, text.constData(), DWORD(text.size()), &written, nullptr);
    FlushFileBuffers(file);
}

void DataFolderLock::release(bool removeFile) {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
        handle_ = -1;
        // Another copy that opened it since holds it without sharing deletion, so this fails for it.
        std::wstring buffer;
        if (removeFile)
            DeleteFileW(nativePath(path_, buffer));
    }
    locked_ = false;
}

#else

namespace {

QString systemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Locks of the open file description: two opens in one process exclude each
// other as two processes do, and closing another descriptor of the file keeps them.
bool lockDescriptor(int fd, bool& held) {
#if defined(F_OFD_SETLK)
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &range) == 0)
        return true;
    held = errno == EAGAIN || errno == EACCES;
    return false;
#else
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    held = errno == EWOULDBLOCK;
    return false;
#endif
}

// Whether a running copy holds the lock of a file that this user may only read.
bool heldByAnother(int fd) {
#if defined(F_OFD_GETLK)
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
#else
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return true;
    ::flock(fd, LOCK_UN);
    return false;
#endif
}

QByteArray readText(int fd) {
    QByteArray bytes(MaxLockText, '\0');
    const ssize_t got = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    bytes.truncate(got > 0 ? int(got) : 0);
    return bytes;
}

// A regular file with no other name: a hard link to the book would be cut
// down to the lock's text.
bool isLockFile(const struct stat& opened) {
    return S_ISREG(opened.st_mode) && opened.st_nlink == 1;
}

// Whether the name still leads to the file that was locked: a copy that let
// go removes its file, and a lock on the removed file keeps nobody out.
bool nameLeadsTo(const QByteArray& path, const struct stat& opened) {
    struct stat named {};
    return ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

} // namespace

DataFolderLock::Status DataFolderLock::acquire(bool acceptOtherComputer) {
    const QByteArray path = QFile::encodeName(path_);
    for (int round = 0; round < AcquireRounds; ++round) {
        // No link is followed, and a pipe put in its place does not block the open.
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd < 0) {
            const int openError = errno;
            if (openError == ELOOP || openError == EISDIR || openError == ENXIO)
                return Status::NotAFile;
            // This user may not write it: it may be held or left by another user.
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) {
                const int readError = errno;
                if (readError == ELOOP)
                    return Status::NotAFile;
                reason_ = systemReason(readError == ENOENT ? openError : readError);
                return readError == ENOENT ? Status::NoLockPossible : Status::Unreadable;
            }
            struct stat opened {};
            if (::fstat(fd, &opened) != 0 || !isLockFile(opened)) {
                ::close(fd);
                return Status::NotAFile;
            }
            const bool held = heldByAnother(fd);
            const LockContent content = parse(readText(fd));
            ::close(fd);
            if (held) {
                holder_ = content.holder;
                return writtenOnOtherComputer(content) ? Status::InUseElsewhere : Status::HeldHere;
            }
            // Left by a copy that is gone: remove it where the folder allows, and make a new one.
            if (::unlink(path.constData()) != 0 && errno != ENOENT) {
                const int code = errno;
                reason_ = systemReason(code);
                // On read-only media nothing can be written, so nothing is at stake.
                return code == EROFS ? Status::NoLockPossible : Status::StaleStuck;
            }
            continue;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !isLockFile(opened)) {
            ::close(fd);
            return Status::NotAFile;
        }
        bool held = false;
        if (!lockDescriptor(fd, held) && held) {
            const LockContent content = parse(readText(fd));
            ::close(fd);
            holder_ = content.holder;
            return writtenOnOtherComputer(content) ? Status::InUseElsewhere : Status::HeldHere;
        }
        // A file system without locks (held false) leaves only the text and the question below.
        if (!nameLeadsTo(path, opened)) {
            ::close(fd);
            continue;
        }
        handle_ = fd;
        const LockContent content = parse(readText(fd));
        if (!acceptOtherComputer && writtenOnOtherComputer(content)) {
            holder_ = content.holder;
            return Status::HeldElsewhere;
        }
        writeOwnText();
        locked_ = true;
        wanted_ = true;
        return Status::Locked;
    }
    reason_ = systemReason(EAGAIN);
    return Status::StaleStuck;
}

bool DataFolderLock::nameLeadsToHeldFile() const {
    struct stat opened {};
    return ::fstat(int(handle_), &opened) == 0 && nameLeadsTo(QFile::encodeName(path_), opened);
}

void DataFolderLock::writeOwnText() {
    const int fd = int(handle_);
    const QByteArray text = ownContent();
    // The text only names this copy in another copy's message: a full disk does not stop the lock.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size())
        ::fdatasync(fd);
}

void DataFolderLock::release(bool removeFile) {
    if (handle_ != -1) {
        const QByteArray path = QFile::encodeName(path_);
        struct stat opened {};
        // Removed while still locked, so that a copy waiting on this file sees it went and tries again.
        if (removeFile && ::fstat(int(handle_), &opened) == 0 && nameLeadsTo(path, opened))
            ::unlink(path.constData());
        ::close(int(handle_));
        handle_ = -1;
    }
    locked_ = false;
}

#endif
