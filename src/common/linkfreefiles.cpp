#include "linkfreefiles.h"

#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

[[maybe_unused]] bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    // Qt opens files by name with a system handle and no C runtime descriptor
    // (handle() is -1 there), so the file's buffers are flushed through a
    // handle of our own; Qt's handle shares reading and writing.
    const std::wstring name = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(handle) != 0;
    CloseHandle(handle);
    return flushed;
#else
    return fsync(file.handle()) == 0;
#endif
}

} // namespace

// The safe replacement that never follows a link: the path is looked at itself
// (not what it may point to), the temporary file is made in the same folder and
// renamed over the path, which replaces a file but never writes through a link.
#ifndef Q_OS_WIN
// The same, relative to the folder as opened: the folder itself is opened
// without following a link, and the temporary file, the check of the target
// and the rename all work on that open folder, so that a link swapped in for
// the folder or the target meanwhile leads nowhere.
FileResult WriteWithoutLinks(const QString& path, const std::function<bool(QIODevice&)>& write,
                             const std::function<QString(const QString& reason)>& message) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const auto fail = [&message](const FaultReason& reason) {
        return FileResult::failure(reason.cause, message(reason.text));
    };
    const auto systemFault = [&fail](const QString& where, int code) {
        return fail(FileFaultReason(where, QString::fromLocal8Bit(std::strerror(code))));
    };
    const FaultReason linkInTheWay{FileFault::NotRegularFile, Texts::linkInTheWay()};
    const int dir =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return errno == ELOOP || errno == ENOTDIR ? fail(linkInTheWay) : systemFault(folder, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closeDir{dir};
    const QByteArray name = QFile::encodeName(info.fileName());
    const auto refusalOfTarget = [&]() -> std::optional<FaultReason> {
        struct stat target {};
        if (::fstatat(dir, name.constData(), &target, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        if (S_ISLNK(target.st_mode))
            return linkInTheWay;
        if (S_ISDIR(target.st_mode))
            return FaultReason{FileFault::FolderInTheWay, Texts::folderInTheWay()};
        if (!S_ISREG(target.st_mode))
            return FaultReason{FileFault::NotRegularFile, Texts::notRegularFile()};
        return std::nullopt;
    };
    if (const auto refusal = refusalOfTarget())
        return fail(*refusal);

    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tempName = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::openat(dir, tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return systemFault(folder, errno);
    const QString tempPath = folder + u'/' + QFile::decodeName(tempName);
    QFile temp(tempPath);
    if (!temp.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlinkat(dir, tempName.constData(), 0);
        return fail(FileFaultReason(tempPath, temp.errorString(), temp.error()));
    }
    if (!write(temp) || !temp.flush() || ::fsync(fd) != 0) {
        const QString words = temp.error() != QFileDevice::NoError
                                  ? temp.errorString()
                                  : QString::fromLocal8Bit(std::strerror(errno));
        const FaultReason reason = FileFaultReason(tempPath, words, temp.error());
        temp.close();
        ::unlinkat(dir, tempName.constData(), 0);
        return fail(reason);
    }
    temp.close();
    // Checked again just before the rename, which itself never follows a link at the name.
    if (const auto refusal = refusalOfTarget()) {
        ::unlinkat(dir, tempName.constData(), 0);
        return fail(*refusal);
    }
    if (::renameat(dir, tempName.constData(), dir, name.constData()) != 0) {
        const int code = errno;
        ::unlinkat(dir, tempName.constData(), 0);
        return systemFault(path, code);
    }
    ::fsync(dir);
    return FileResult::success();
}
#else
FileResult WriteWithoutLinks(const QString& path, const std::function<bool(QIODevice&)>& write,
                             const std::function<QString(const QString& reason)>& message) {
    const auto fail = [&message](const FaultReason& reason) {
        return FileResult::failure(reason.cause, message(reason.text));
    };
    const QFileInfo info(path);
    if (info.isSymLink())
        return fail({FileFault::NotRegularFile, Texts::linkInTheWay()});
    if (info.isDir())
        return fail({FileFault::FolderInTheWay, Texts::folderInTheWay()});
    if (info.exists() && !info.isFile())
        return fail({FileFault::NotRegularFile, Texts::notRegularFile()});

    // A temporary file of our own beside the target, made new (never an
    // existing file or link) and really closed before the rename: Windows
    // renames no open file, and QTemporaryFile keeps its handle open.
    QFile temp;
    for (int attempt = 0; attempt < 16 && !temp.isOpen(); ++attempt) {
        temp.setFileName(info.absoluteFilePath() + u'.' +
                         QString::number(QRandomGenerator::global()->generate(), 36));
        const QFileInfo taken(temp.fileName());
        if (!temp.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !taken.exists() && !taken.isSymLink())
            break;
    }
    if (!temp.isOpen())
        return fail(FileFaultReason(info.absolutePath(), temp.errorString(), temp.error()));
    const FaultReason written =
        WriteAndFlush(temp, temp.fileName(), write, [&temp] { return temp.flush() && syncToDisk(temp); });
    if (written.cause != FileFault::None) {
        temp.close();
        temp.remove();
        return fail(written);
    }
    temp.close();
    std::error_code error;
    std::filesystem::rename(QFileInfo(temp.fileName()).filesystemAbsoluteFilePath(),
                            info.filesystemAbsoluteFilePath(), error);
    if (error) {
        temp.remove();
        return fail(FileFaultReason(path, QString::fromLocal8Bit(error.message().c_str())));
    }
    return FileResult::success();
}

#endif

QStringList RemoveRegularFilesIn(const QString& folder, const QStringList& names) {
    QStringList failed;
#ifndef Q_OS_WIN
    const int dir =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        const QString reason =
            errno == ELOOP || errno == ENOTDIR
                ? Texts::linkInTheWay()
                : FileFaultReason(folder, QString::fromLocal8Bit(std::strerror(errno))).text;
        for (const QString& name : names)
            failed.append(QDir::toNativeSeparators(QDir(folder).filePath(name)) + QStringLiteral(": ") +
                          reason);
        return failed;
    }
    for (const QString& name : names) {
        const QByteArray entry = QFile::encodeName(name);
        struct stat found {};
        if (::fstatat(dir, entry.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode))
            continue;
        if (::unlinkat(dir, entry.constData(), 0) != 0)
            failed.append(
                QDir::toNativeSeparators(QDir(folder).filePath(name)) + QStringLiteral(": ") +
                FileFaultReason(QDir(folder).filePath(name), QString::fromLocal8Bit(std::strerror(errno)))
                    .text);
    }
    ::close(dir);
#else
    // No removal relative to an open folder here: the folder and each file
    // are checked for links (reparse points) just before.
    const std::wstring folderName = QDir::toNativeSeparators(folder).toStdWString();
    const DWORD folderAttributes = GetFileAttributesW(folderName.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES || !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (folderAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return failed;
    for (const QString& name : names) {
        const std::wstring file = QDir::toNativeSeparators(QDir(folder).filePath(name)).toStdWString();
        const DWORD attributes = GetFileAttributesW(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
            continue;
        if (!DeleteFileW(file.c_str()))
            failed.append(
                QDir::toNativeSeparators(QDir(folder).filePath(name)) + QStringLiteral(": ") +
                FileFaultReason(QDir(folder).filePath(name), qt_error_string(int(GetLastError()))).text);
    }
#endif
    return failed;
}
