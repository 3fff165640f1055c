#include "datafile.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A failed write with less than this left on its disk is taken for a full disk.
constexpr qint64 NearlyFull = 64 * 1024;

bool systemSays(const QString& words, int error) {
    return words == QString::fromLocal8Bit(std::strerror(error));
}

// The common fault behind the system's words, when the words name one.
FileFault faultOfWords(const QString& words) {
    if (words.isEmpty())
        return FileFault::None;
    if (systemSays(words, EACCES) || systemSays(words, EPERM))
        return FileFault::NoPermission;
    if (systemSays(words, ENOSPC))
        return FileFault::DiskFull;
#ifdef EDQUOT
    if (systemSays(words, EDQUOT))
        return FileFault::DiskFull;
#endif
    if (systemSays(words, ENOENT))
        return FileFault::NotFound;
#ifdef EROFS
    if (systemSays(words, EROFS))
        return FileFault::ReadOnlyDisk;
#endif
    if (systemSays(words, EISDIR))
        return FileFault::FolderInTheWay;
    return FileFault::None;
}

// The common fault seen in the state of the file and its disk, for words that
// name none (other systems' words, or "Unknown error").
FileFault faultOfState(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return FileFault::FolderInTheWay;
    if (info.exists() && !info.isFile())
        return FileFault::NotRegularFile;
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir())
        return FileFault::NotFound;
    if (info.exists() && !info.isReadable())
        return FileFault::NoPermission;
    const QStorageInfo disk(info.absolutePath());
    if (disk.isValid() && disk.isReadOnly())
        return FileFault::ReadOnlyDisk;
    if (disk.isValid() && disk.bytesAvailable() < NearlyFull)
        return FileFault::DiskFull;
    return FileFault::None;
}

// The Arabic words of a common fault.
QString reasonText(FileFault fault) {
    switch (fault) {
    case FileFault::NotFound:
        return Texts::fileOrFolderMissing();
    case FileFault::FolderInTheWay:
        return Texts::folderInTheWay();
    case FileFault::NotRegularFile:
        return Texts::notRegularFile();
    case FileFault::NoPermission:
        return Texts::noFileAccess();
    case FileFault::ReadOnlyDisk:
        return Texts::diskReadOnly();
    case FileFault::DiskFull:
        return Texts::diskFull();
    default:
        return {};
    }
}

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
        return FileFaultReason(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat opened {};
    std::optional<FaultReason> refusal;
    if (::fstat(fd, &opened) != 0)
        refusal = FileFaultReason(path, QString::fromLocal8Bit(std::strerror(errno)));
    else if (S_ISDIR(opened.st_mode))
        refusal = FaultReason{FileFault::FolderInTheWay, Texts::folderInTheWay()};
    else if (!S_ISREG(opened.st_mode))
        refusal = FaultReason{FileFault::NotRegularFile, Texts::notRegularFile()};
    else if (largestFile > 0 && opened.st_size > largestFile)
        refusal = FaultReason{FileFault::TooLarge, Texts::fileTooLong(qint64(opened.st_size), largestFile)};
    // A regular file reads the same with or without blocking; the flag goes for Qt's sake.
    if (!refusal && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = FileFaultReason(path, QString::fromLocal8Bit(std::strerror(errno)));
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

FileFault FaultOfSystem(QFileDevice::FileError error, const QString& systemWords) {
    if (const FileFault fault = faultOfWords(systemWords); fault != FileFault::None)
        return fault;
    // Qt's other codes (OpenError, WriteError, ResourceError ...) each stand
    // for several system faults; only the words tell them apart.
    if (error == QFileDevice::PermissionsError)
        return FileFault::NoPermission;
    return FileFault::OtherIo;
}

FaultReason FileFaultReason(const QString& path, const QString& systemWords, QFileDevice::FileError error) {
    FileFault fault = FaultOfSystem(error, systemWords);
    if (fault == FileFault::OtherIo)
        fault = faultOfState(path);
    if (fault == FileFault::None)
        return {FileFault::OtherIo, systemWords};
    const QString text = reasonText(fault);
    if (systemWords.isEmpty() || systemWords == text)
        return {fault, text};
    return {fault, text + QStringLiteral(" (") + systemWords + u')'};
}

FaultReason WriteAndFlush(QIODevice& device, const QString& path,
                          const std::function<bool(QIODevice&)>& write, const std::function<bool()>& flush) {
    errno = 0;
    if (write(device) && flush())
        return {FileFault::None, {}};
    const int systemError = errno;
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file && file->error() != QFileDevice::NoError)
        return FileFaultReason(path, file->errorString(), file->error());
    // A failed flush to the disk leaves its reason in errno alone.
    if (file && systemError != 0)
        return FileFaultReason(path, QString::fromLocal8Bit(std::strerror(systemError)));
    return FileFaultReason(path, device.errorString());
}

QString ReadErrorMessage(const QString& path, const QString& reason) {
    return Texts::readFailure(QDir::toNativeSeparators(path), reason);
}

QString WriteErrorMessage(const QString& path, const QString& reason) {
    return Texts::writeFailure(QDir::toNativeSeparators(path), reason);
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

FileResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                               const std::function<QString(const QString& reason)>& message,
                               LinkPolicy links) {
    if (links == LinkPolicy::Refuse)
        return WriteWithoutLinks(path, write, message);
    const auto fail = [&message](const FaultReason& reason) {
        return FileResult::failure(reason.cause, message(reason.text));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(FileFaultReason(path, file.errorString(), file.error()));
    // commit() flushes to disk (fsync) before it renames over the old file.
    if (const FaultReason written = WriteAndFlush(file, path, write, [] { return true; });
        written.cause != FileFault::None) {
        file.cancelWriting();
        return fail(written);
    }
    if (!file.commit())
        return fail(FileFaultReason(path, file.errorString(), file.error()));
    return FileResult::success();
}

FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content, LinkPolicy links) {
    return WriteFileAtomically(
        path, [&content](QIODevice& file) { return file.write(content) == content.size(); },
        [&path](const QString& reason) { return WriteErrorMessage(path, reason); }, links);
}
