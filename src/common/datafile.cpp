#include "datafile.h"

#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The checks every read of a data file makes before it opens the file.
std::optional<FaultReason> refusalBeforeReading(const QFileInfo& info, qint64 largestFile) {
    if (info.isDir())
        return FaultReason{FileFault::FolderInTheWay, Texts::folderInTheWay()};
    if (!info.exists()) // a link that leads nowhere
        return FaultReason{FileFault::NotFound, Texts::fileOrFolderMissing()};
    if (!info.isFile())
        return FaultReason{FileFault::NotRegularFile, Texts::notRegularFile()};
    if (largestFile > 0 && info.size() > largestFile)
        return FaultReason{FileFault::TooLarge, Texts::fileTooLong(info.size(), largestFile)};
    return std::nullopt;
}

FileResult readFailure(const QString& path, const FaultReason& reason) {
    return FileResult::failure(reason.cause, ReadErrorMessage(path, reason.text));
}

// Opens a data file for reading and checks what was opened, not only what the
// name showed a moment before: a pipe or a device put in its place between
// the two neither blocks the open nor is read. The reason of a refusal, none
// when `file` is open.
std::optional<FaultReason> openCheckedForReading(const QString& path, qint64 largestFile, QFile& file) {
    if (auto refusal = refusalBeforeReading(QFileInfo(path), largestFile))
        return refusal;
    file.setFileName(path);
#ifdef Q_OS_WIN
    if (!file.open(QIODevice::ReadOnly))
        return FileFaultReason(path, file.errorString(), file.error());
    if (largestFile > 0 && file.size() > largestFile) {
        file.close();
        return FaultReason{FileFault::TooLarge, Texts::fileTooLong(QFileInfo(path).size(), largestFile)};
    }
    return std::nullopt;
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return SystemFaultReason(path, errno);
    struct stat opened {};
    std::optional<FaultReason> refusal;
    if (::fstat(fd, &opened) != 0)
        refusal = SystemFaultReason(path, errno);
    else if (S_ISDIR(opened.st_mode))
        refusal = FaultReason{FileFault::FolderInTheWay, Texts::folderInTheWay()};
    else if (!S_ISREG(opened.st_mode))
        refusal = FaultReason{FileFault::NotRegularFile, Texts::notRegularFile()};
    else if (largestFile > 0 && opened.st_size > largestFile)
        refusal = FaultReason{FileFault::TooLarge, Texts::fileTooLong(qint64(opened.st_size), largestFile)};
    // A regular file reads the same with or without blocking; the flag goes for Qt's sake.
    if (!refusal && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = SystemFaultReason(path, errno);
    if (!refusal && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = FileFaultReason(path, file.errorString(), file.error());
    if (refusal && !file.isOpen())
        ::close(fd);
    return refusal;
#endif
}

FileResult openRegular(const QString& path, qint64 largestFile, QFile& file) {
    if (const auto refusal = openCheckedForReading(path, largestFile, file))
        return readFailure(path, *refusal);
    return FileResult::success();
}

FileResult readOpened(const QString& path, QFile& file, qint64 maxBytes, QByteArray& bytes) {
    bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return readFailure(path, FileFaultReason(path, file.errorString(), file.error()));
    }
    return FileResult::success();
}

std::optional<FaultReason> readPart(const QString& path, qint64 from, qint64 largestFile, QByteArray& bytes) {
    bytes.clear();
    QFile file;
    if (auto refusal = openCheckedForReading(path, largestFile, file))
        return refusal;
    if (!file.seek(from))
        return FileFaultReason(path, file.errorString(), file.error());
    bytes = file.read(std::max<qint64>(largestFile - from, 0));
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileFaultReason(path, file.errorString(), file.error());
    }
    return std::nullopt;
}

} // namespace

bool FileExists(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return false;
    const bool ok = file.open(QIODevice::ReadOnly);
    file.close();
    return ok;
}

FileResult OpenRegularFile(const QString& path, qint64 largestFile, QFile& file) {
    return openRegular(path, largestFile, file);
}

FileResult OpenDataFile(const QString& path, qint64 largestFile, QFile& file, bool& missing) {
    missing = false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // A missing data file is created empty, as the program always did; a
        // folder that does not allow it leaves the data empty, not an error.
        QFile create(path);
        if (create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            create.close();
        missing = true;
        return FileResult::success();
    }
    return openRegular(path, largestFile, file);
}

FileResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64 largestFile) {
    bytes.clear();
    QFile file;
    bool missing = false;
    if (FileResult opened = OpenDataFile(path, largestFile, file, missing); !opened || missing)
        return opened;
    return readOpened(path, file, maxBytes, bytes);
}

FileResult ReadWholeFile(const QString& path, qint64 largestFile, QByteArray& bytes) {
    if (const auto reason = readPart(path, 0, largestFile, bytes))
        return readFailure(path, *reason);
    return FileResult::success();
}

FileResult ReadFilePart(const QString& path, qint64 from, qint64 largestFile, QByteArray& bytes,
                        const std::function<QString(const QString& reason)>& message) {
    if (const auto reason = readPart(path, from, largestFile, bytes))
        return FileResult::failure(reason->cause, message(reason->text));
    return FileResult::success();
}
