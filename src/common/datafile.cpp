#include "datafile.h"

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
QString faultOfWords(const QString& words) {
    if (words.isEmpty())
        return {};
    if (systemSays(words, EACCES) || systemSays(words, EPERM))
        return Texts::noFileAccess();
    if (systemSays(words, ENOSPC))
        return Texts::diskFull();
#ifdef EDQUOT
    if (systemSays(words, EDQUOT))
        return Texts::diskFull();
#endif
    if (systemSays(words, ENOENT))
        return Texts::fileOrFolderMissing();
#ifdef EROFS
    if (systemSays(words, EROFS))
        return Texts::diskReadOnly();
#endif
    if (systemSays(words, EISDIR))
        return Texts::folderInTheWay();
    return {};
}

// The common fault seen in the state of the file and its disk, for words that
// name none (other systems' words, or "Unknown error").
QString faultOfState(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return Texts::folderInTheWay();
    if (info.exists() && !info.isFile())
        return Texts::notRegularFile();
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir())
        return Texts::fileOrFolderMissing();
    if (info.exists() && !info.isReadable())
        return Texts::noFileAccess();
    const QStorageInfo disk(info.absolutePath());
    if (disk.isValid() && disk.isReadOnly())
        return Texts::diskReadOnly();
    if (disk.isValid() && disk.bytesAvailable() < NearlyFull)
        return Texts::diskFull();
    return {};
}

// The checks every read of a data file makes before it opens the file.
QString refusalBeforeReading(const QFileInfo& info, qint64 largestFile) {
    if (info.isDir())
        return Texts::folderInTheWay();
    if (!info.exists())
        return Texts::fileOrFolderMissing(); // a link that leads nowhere
    if (!info.isFile())
        return Texts::notRegularFile();
    if (largestFile > 0 && info.size() > largestFile)
        return Texts::fileTooLong().arg(QString::number(info.size()), QString::number(largestFile));
    return {};
}

// Opens a data file for reading and checks what was opened, not only what the
// name showed a moment before: a pipe or a device put in its place between
// the two neither blocks the open nor is read. The reason of a refusal, empty
// when `file` is open.
QString openCheckedForReading(const QString& path, qint64 largestFile, QFile& file) {
    if (const QString refusal = refusalBeforeReading(QFileInfo(path), largestFile); !refusal.isEmpty())
        return refusal;
    file.setFileName(path);
#ifdef Q_OS_WIN
    if (!file.open(QIODevice::ReadOnly))
        return FileFaultReason(path, file.errorString());
    if (largestFile > 0 && file.size() > largestFile) {
        file.close();
        return Texts::fileTooLong().arg(QString::number(QFileInfo(path).size()),
                                        QString::number(largestFile));
    }
    return {};
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileFaultReason(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat opened {};
    QString refusal;
    if (::fstat(fd, &opened) != 0)
        refusal = FileFaultReason(path, QString::fromLocal8Bit(std::strerror(errno)));
    else if (S_ISDIR(opened.st_mode))
        refusal = Texts::folderInTheWay();
    else if (!S_ISREG(opened.st_mode))
        refusal = Texts::notRegularFile();
    else if (largestFile > 0 && opened.st_size > largestFile)
        refusal =
            Texts::fileTooLong().arg(QString::number(qint64(opened.st_size)), QString::number(largestFile));
    // A regular file reads the same with or without blocking; the flag goes for Qt's sake.
    if (refusal.isEmpty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = FileFaultReason(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (refusal.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = FileFaultReason(path, file.errorString());
    if (!refusal.isEmpty() && !file.isOpen())
        ::close(fd);
    return refusal;
#endif
}

FileResult openRegular(const QString& path, qint64 largestFile, QFile& file) {
    if (const QString refusal = openCheckedForReading(path, largestFile, file); !refusal.isEmpty())
        return FileResult::failure(ReadErrorMessage(path, refusal));
    return FileResult::success();
}

FileResult readOpened(const QString& path, QFile& file, qint64 maxBytes, QByteArray& bytes) {
    bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileResult::failure(ReadErrorMessage(path, FileFaultReason(path, file.errorString())));
    }
    return FileResult::success();
}

QString readPart(const QString& path, qint64 from, qint64 largestFile, QByteArray& bytes) {
    bytes.clear();
    QFile file;
    if (const QString refusal = openCheckedForReading(path, largestFile, file); !refusal.isEmpty())
        return refusal;
    if (!file.seek(from))
        return FileFaultReason(path, file.errorString());
    bytes = file.read(std::max<qint64>(largestFile - from, 0));
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileFaultReason(path, file.errorString());
    }
    return {};
}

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

// The safe replacement that never follows a link: the path is looked at itself
// (not what it may point to), the temporary file is made in the same folder and
// renamed over the path, which replaces a file but never writes through a link.
#ifndef Q_OS_WIN
// The same, relative to the folder as opened: the folder itself is opened
// without following a link, and the temporary file, the check of the target
// and the rename all work on that open folder, so that a link swapped in for
// the folder or the target meanwhile leads nowhere.
FileResult writeWithoutLinks(const QString& path, const std::function<bool(QIODevice&)>& write,
                             const std::function<QString(const QString& reason)>& message) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const auto systemFault = [&message](const QString& where, int code) {
        return FileResult::failure(
            message(FileFaultReason(where, QString::fromLocal8Bit(std::strerror(code)))));
    };
    const int dir =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return errno == ELOOP || errno == ENOTDIR ? FileResult::failure(message(Texts::linkInTheWay()))
                                                  : systemFault(folder, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closeDir{dir};
    const QByteArray name = QFile::encodeName(info.fileName());
    const auto refusalOfTarget = [&]() -> QString {
        struct stat target {};
        if (::fstatat(dir, name.constData(), &target, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        if (S_ISLNK(target.st_mode))
            return Texts::linkInTheWay();
        if (S_ISDIR(target.st_mode))
            return Texts::folderInTheWay();
        if (!S_ISREG(target.st_mode))
            return Texts::notRegularFile();
        return {};
    };
    if (const QString refusal = refusalOfTarget(); !refusal.isEmpty())
        return FileResult::failure(message(refusal));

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
        return FileResult::failure(message(FileFaultReason(tempPath, temp.errorString())));
    }
    if (!write(temp) || !temp.flush() || ::fsync(fd) != 0) {
        const QString words = temp.error() != QFileDevice::NoError
                                  ? temp.errorString()
                                  : QString::fromLocal8Bit(std::strerror(errno));
        const QString reason = FileFaultReason(tempPath, words);
        temp.close();
        ::unlinkat(dir, tempName.constData(), 0);
        return FileResult::failure(message(reason));
    }
    temp.close();
    // Checked again just before the rename, which itself never follows a link at the name.
    if (const QString refusal = refusalOfTarget(); !refusal.isEmpty()) {
        ::unlinkat(dir, tempName.constData(), 0);
        return FileResult::failure(message(refusal));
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
FileResult writeWithoutLinks(const QString& path, const std::function<bool(QIODevice&)>& write,
                             const std::function<QString(const QString& reason)>& message) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return FileResult::failure(message(Texts::linkInTheWay()));
    if (info.isDir())
        return FileResult::failure(message(Texts::folderInTheWay()));
    if (info.exists() && !info.isFile())
        return FileResult::failure(message(Texts::notRegularFile()));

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
        return FileResult::failure(message(FileFaultReason(info.absolutePath(), temp.errorString())));
    const auto dropTemp = [&temp] {
        temp.close();
        temp.remove();
    };
    if (!write(temp) || !temp.flush() || !syncToDisk(temp)) {
        const QString words = temp.error() != QFileDevice::NoError
                                  ? temp.errorString()
                                  : QString::fromLocal8Bit(std::strerror(errno));
        const QString reason = FileFaultReason(temp.fileName(), words);
        dropTemp();
        return FileResult::failure(message(reason));
    }
    temp.close();
    std::error_code error;
    std::filesystem::rename(QFileInfo(temp.fileName()).filesystemAbsoluteFilePath(),
                            info.filesystemAbsoluteFilePath(), error);
    if (error) {
        temp.remove();
        return FileResult::failure(
            message(FileFaultReason(path, QString::fromLocal8Bit(error.message().c_str()))));
    }
    return FileResult::success();
}

#endif

} // namespace

QStringList RemoveRegularFilesIn(const QString& folder, const QStringList& names) {
    QStringList failed;
#ifndef Q_OS_WIN
    const int dir =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        const QString reason = errno == ELOOP || errno == ENOTDIR
                                   ? Texts::linkInTheWay()
                                   : FileFaultReason(folder, QString::fromLocal8Bit(std::strerror(errno)));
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
                FileFaultReason(QDir(folder).filePath(name), QString::fromLocal8Bit(std::strerror(errno))));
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
            failed.append(QDir::toNativeSeparators(QDir(folder).filePath(name)) + QStringLiteral(": ") +
                          FileFaultReason(QDir(folder).filePath(name), qt_error_string(int(GetLastError()))));
    }
#endif
    return failed;
}

bool FileExists(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return false;
    const bool ok = file.open(QIODevice::ReadOnly);
    file.close();
    return ok;
}

QString FileFaultReason(const QString& path, const QString& systemWords) {
    QString fault = faultOfWords(systemWords);
    if (fault.isEmpty())
        fault = faultOfState(path);
    if (fault.isEmpty())
        return systemWords;
    if (systemWords.isEmpty() || systemWords == fault)
        return fault;
    return fault + QStringLiteral(" (") + systemWords + u')';
}

QString ReadErrorMessage(const QString& path, const QString& reason) {
    return Texts::readFailure().arg(QDir::toNativeSeparators(path), reason);
}

QString WriteErrorMessage(const QString& path, const QString& reason) {
    return Texts::writeFailure().arg(QDir::toNativeSeparators(path), reason);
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
    if (FileResult opened = OpenDataFile(path, largestFile, file, missing); !opened.ok || missing)
        return opened;
    return readOpened(path, file, maxBytes, bytes);
}

FileResult ReadWholeFile(const QString& path, qint64 largestFile, QByteArray& bytes) {
    if (const QString reason = readPart(path, 0, largestFile, bytes); !reason.isEmpty())
        return FileResult::failure(ReadErrorMessage(path, reason));
    return FileResult::success();
}

QString ReadFilePart(const QString& path, qint64 from, qint64 largestFile, QByteArray& bytes) {
    return readPart(path, from, largestFile, bytes);
}

FileResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                               const std::function<QString(const QString& reason)>& message,
                               LinkPolicy links) {
    if (links == LinkPolicy::Refuse)
        return writeWithoutLinks(path, write, message);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(message(FileFaultReason(path, file.errorString())));
    if (!write(file)) {
        const QString reason = FileFaultReason(path, file.errorString());
        file.cancelWriting();
        return FileResult::failure(message(reason));
    }
    // commit() flushes to disk (fsync) before it renames over the old file.
    if (!file.commit())
        return FileResult::failure(message(FileFaultReason(path, file.errorString())));
    return FileResult::success();
}

FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content, LinkPolicy links) {
    return WriteFileAtomically(
        path, [&content](QIODevice& file) { return file.write(content) == content.size(); },
        [&path](const QString& reason) { return WriteErrorMessage(path, reason); }, links);
}
