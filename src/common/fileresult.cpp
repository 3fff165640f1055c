#include "fileresult.h"

#include "common/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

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

} // namespace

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

FaultReason SystemFaultReason(const QString& path, int systemError) {
    return FileFaultReason(path, QString::fromLocal8Bit(std::strerror(systemError)));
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
        return SystemFaultReason(path, systemError);
    return FileFaultReason(path, device.errorString());
}

QString ReadErrorMessage(const QString& path, const QString& reason) {
    return Texts::readFailure(QDir::toNativeSeparators(path), reason);
}

QString WriteErrorMessage(const QString& path, const QString& reason) {
    return Texts::writeFailure(QDir::toNativeSeparators(path), reason);
}
