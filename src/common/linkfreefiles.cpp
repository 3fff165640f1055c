#include "linkfreefiles.h"

#include "common/fileidentity.h"
#include "common/ownfiles.h"
#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Names tried for the temporary file before giving up.
constexpr int TemporaryNameTries = 16;

using Message = std::function<QString(const QString& reason)>;

FileResult failure(const Message& message, const FaultReason& reason) {
    return FileResult::failure(reason.cause, message(reason.text));
}

FaultReason linkAtTheName() {
    return {FileFault::LinkInTheWay, Texts::linkInTheWay()};
}
FaultReason linkAtTheFolder() {
    return {FileFault::LinkInTheWay, Texts::folderIsLink()};
}
FaultReason folderAtTheName() {
    return {FileFault::FolderInTheWay, Texts::folderInTheWay()};
}
FaultReason notRegularAtTheName() {
    return {FileFault::NotRegularFile, Texts::notRegularFile()};
}
FaultReason otherNamesOfTheFile() {
    return {FileFault::HardLinked, Texts::fileHasOtherNames()};
}
FaultReason programFileAtTheName() {
    return {FileFault::ProgramFile, Texts::programOwnFile()};
}
FaultReason programFolder() {
    return {FileFault::ProgramFile, Texts::insideProgramFolder()};
}

// A name that is no file's name: the folder itself, or its parent.
bool namesNoFile(const QString& name) {
    return name.isEmpty() || name == u"." || name == u"..";
}

QString temporaryName(const QString& name) {
    return name + u'.' + QString::number(QRandomGenerator::global()->generate(), 36);
}

// The judgement of an existing file at the name, on its facts as opened.
std::optional<FaultReason> judgeFile(bool link, bool folder, bool regular, quint64 links,
                                     const FileIdentity& identity, WriteRole role) {
    if (link)
        return linkAtTheName();
    if (folder)
        return folderAtTheName();
    if (!regular)
        return notRegularAtTheName();
    if (links > 1)
        return otherNamesOfTheFile();
    if (role == WriteRole::Export && OwnFiles::ofThisRun().isOwnFile(identity))
        return programFileAtTheName();
    return std::nullopt;
}

} // namespace

#ifndef Q_OS_WIN

namespace {

struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

FileIdentity identityOf(const struct stat& facts) {
    return {quint64(facts.st_dev), quint64(facts.st_ino)};
}

// The folder as opened and every folder above it, stepping up through ".."
// of the opened folder (a folder renamed meanwhile still leads up from where it
// really is), and, for what that cannot reach (a folder without the right to
// look in), the folders above its path.
QList<FileIdentity> openedFolderAndAncestors(int dir, const QString& folder) {
    QList<FileIdentity> found;
    int current = ::dup(dir);
    while (current >= 0) {
        struct stat facts {};
        const bool known = ::fstat(current, &facts) == 0;
        if (!known || found.contains(identityOf(facts))) {
            ::close(current);
            break;
        }
        found.append(identityOf(facts));
        const int parent = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(current);
        current = parent;
    }
    for (const FileIdentity& identity : FolderAndAncestors(folder))
        if (!found.contains(identity))
            found.append(identity);
    return found;
}

// What stands at `name` in the opened folder, judged on what was opened
// without following a link; none when nothing is there or it may be replaced.
std::optional<FaultReason> judgeTarget(int dir, const QByteArray& name, const QString& path, WriteRole role,
                                       std::optional<mode_t>* mode = nullptr) {
#ifdef O_PATH
    // Opened for its facts only: a device or a pipe is not opened for use.
    const int flags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
#else
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
#endif
    struct stat facts {};
    const Descriptor target(::openat(dir, name.constData(), flags));
    if (target.fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            return std::nullopt;
        if (code == ELOOP)
            return linkAtTheName();
        // A thing that cannot be opened at all (a socket, a file without the right to read it).
        if (::fstatat(dir, name.constData(), &facts, AT_SYMLINK_NOFOLLOW) != 0)
            return SystemFaultReason(path, code);
    } else if (::fstat(target.fd, &facts) != 0) {
        return SystemFaultReason(path, errno);
    }
    if (mode)
        *mode = mode_t(facts.st_mode & 07777);
    return judgeFile(S_ISLNK(facts.st_mode), S_ISDIR(facts.st_mode), S_ISREG(facts.st_mode),
                     quint64(facts.st_nlink), identityOf(facts), role);
}

// Opens a folder; `followLink` says whether a link at its own name may lead
// elsewhere (the writer follows it and judges the folder it reached; a removal
// does not).
std::optional<FaultReason> openFolder(const QString& folder, Descriptor& dir, bool followLink) {
    const QByteArray name = QFile::encodeName(folder);
    dir.fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (dir.fd >= 0)
        return std::nullopt;
    const int code = errno;
    struct stat facts {};
    if (code == ELOOP || (::lstat(name.constData(), &facts) == 0 && S_ISLNK(facts.st_mode)))
        return linkAtTheFolder();
    return SystemFaultReason(folder, code);
}

} // namespace

FileResult WriteFileAtomically(const QString& path, WriteRole role,
                               const std::function<bool(QIODevice&)>& write, const Message& message) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (namesNoFile(info.fileName()))
        return failure(message, folderAtTheName());
    // A link to the folder is followed (a data folder whose Files is a link
    // keeps working), but never for the dated copies; the folder reached is
    // judged by what it is, and all the rest works in it as opened, so a link
    // swapped in meanwhile leads nowhere.
    Descriptor dir;
    if (const auto refusal = openFolder(folder, dir, role != WriteRole::OwnCopy))
        return failure(message, *refusal);
    if (role == WriteRole::Export &&
        OwnFiles::ofThisRun().isProgramFolder(openedFolderAndAncestors(dir.fd, folder)))
        return failure(message, programFolder());
    const QByteArray name = QFile::encodeName(info.fileName());
    std::optional<mode_t> mode;
    if (const auto refusal = judgeTarget(dir.fd, name, path, role, &mode))
        return failure(message, *refusal);
    // A file the user made read-only is not replaced behind the user's back,
    // though its folder would allow it.
    if (mode && ::faccessat(dir.fd, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return failure(message, SystemFaultReason(path, EACCES));

    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < TemporaryNameTries && fd < 0; ++attempt) {
        tempName = QFile::encodeName(temporaryName(info.fileName()));
        fd = ::openat(dir.fd, tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failure(message, SystemFaultReason(folder, errno));
    const QString tempPath = QDir(folder).filePath(QFile::decodeName(tempName));
    const auto dropTemporary = [&dir, &tempName] {
        ::unlinkat(dir.fd, tempName.constData(), 0);
    };
    QFile temp;
    if (!temp.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        dropTemporary();
        return failure(message, FileFaultReason(tempPath, temp.errorString(), temp.error()));
    }
    // The file it replaces keeps its permissions (a book only its owner may read stays so).
    if (mode)
        ::fchmod(fd, *mode);
    const FaultReason written =
        WriteAndFlush(temp, tempPath, write, [&temp, fd] { return temp.flush() && ::fsync(fd) == 0; });
    struct stat made {};
    const bool madeKnown = ::fstat(fd, &made) == 0;
    temp.close();
    if (written.cause != FileFault::None) {
        dropTemporary();
        return failure(message, written);
    }
    // Judged again just before the rename, which itself never writes through a link at the name.
    if (const auto refusal = judgeTarget(dir.fd, name, path, role)) {
        dropTemporary();
        return failure(message, *refusal);
    }
    if (::renameat(dir.fd, tempName.constData(), dir.fd, name.constData()) != 0) {
        const int code = errno;
        dropTemporary();
        return failure(message, SystemFaultReason(path, code));
    }
    ::fsync(dir.fd);
    if (role != WriteRole::Export && madeKnown)
        OwnFiles::ofThisRun().remember(identityOf(made), path);
    return FileResult::success();
}

#else

namespace {

struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    Handle() = default;
    explicit Handle(HANDLE opened) : handle(opened) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    bool valid() const { return handle != INVALID_HANDLE_VALUE; }
};

std::wstring nativeName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The common faults by their codes (the system's words differ from one
// Windows to another and are no guide), the others by their words.
FaultReason windowsFault(const QString& path, DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        return SystemFaultReason(path, ENOENT);
    case ERROR_ACCESS_DENIED:
        return SystemFaultReason(path, EACCES);
    case ERROR_WRITE_PROTECT:
        return SystemFaultReason(path, EROFS);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SystemFaultReason(path, ENOSPC);
    default:
        return FileFaultReason(path, qt_error_string(int(code)));
    }
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow)};
}

// A symbolic link or a junction; other reparse points (files kept in a cloud,
// deduplicated files) are files all the same.
bool isLink(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info) {
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
        return true;
    return IsReparseTagNameSurrogate(tag.ReparseTag);
}

HANDLE openForFacts(const QString& path, DWORD share) {
    const std::wstring name = nativeName(path);
    return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, share, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<FaultReason> judgeTarget(const QString& path, WriteRole role) {
    const Handle target(openForFacts(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    if (!target.valid()) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        return windowsFault(path, code);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(target.handle) != FILE_TYPE_DISK)
        return notRegularAtTheName();
    if (!GetFileInformationByHandle(target.handle, &info))
        return windowsFault(path, GetLastError());
    const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return judgeFile(isLink(target.handle, info), folder, !folder, info.nNumberOfLinks, identityOf(info),
                     role);
}

// The real path of an opened folder (links and junctions resolved).
QString finalPath(HANDLE folder) {
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD length =
        GetFinalPathNameByHandleW(folder, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
    if (length >= buffer.size()) {
        buffer.resize(length + 1);
        length = GetFinalPathNameByHandleW(folder, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= buffer.size())
        return {};
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(length)));
}

} // namespace

// Windows renames by name only: the folder (a link to it followed) is held
// open without sharing its deletion meanwhile, so that neither it nor a folder
// above it can be renamed until the new file is in place, and every name is
// taken below its real path, so a link changed meanwhile leads nowhere. The
// name itself is judged on its opened handle.
FileResult WriteFileAtomically(const QString& path, WriteRole role,
                               const std::function<bool(QIODevice&)>& write, const Message& message) {
    const QFileInfo info(path);
    if (namesNoFile(info.fileName()))
        return failure(message, folderAtTheName());
    // The dated copies never reach their folder through a reparse point.
    const DWORD openFolderFlags =
        FILE_FLAG_BACKUP_SEMANTICS | (role == WriteRole::OwnCopy ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const Handle dir(CreateFileW(nativeName(info.absolutePath()).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, openFolderFlags,
                                 nullptr));
    if (!dir.valid())
        return failure(message, windowsFault(info.absolutePath(), GetLastError()));
    BY_HANDLE_FILE_INFORMATION folderInfo{};
    if (!GetFileInformationByHandle(dir.handle, &folderInfo))
        return failure(message, windowsFault(info.absolutePath(), GetLastError()));
    if (role == WriteRole::OwnCopy && (folderInfo.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return failure(message, linkAtTheFolder());
    if (!(folderInfo.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return failure(message, notRegularAtTheName());
    const QString folder = finalPath(dir.handle);
    if (folder.isEmpty())
        return failure(message, windowsFault(info.absolutePath(), GetLastError()));
    const QString target = folder + u'/' + info.fileName();
    if (role == WriteRole::Export) {
        QList<FileIdentity> folders = FolderAndAncestors(info.absolutePath());
        folders.prepend(identityOf(folderInfo));
        if (OwnFiles::ofThisRun().isProgramFolder(folders))
            return failure(message, programFolder());
    }
    if (const auto refusal = judgeTarget(target, role))
        return failure(message, *refusal);

    // A temporary file of our own beside the target, made new (never an
    // existing file or link) and closed before the rename: Windows renames no
    // file that is open without sharing its deletion.
    QString tempPath;
    HANDLE made = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < TemporaryNameTries && made == INVALID_HANDLE_VALUE; ++attempt) {
        tempPath = folder + u'/' + temporaryName(info.fileName());
        const std::wstring name = nativeName(tempPath);
        made =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (made == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (made == INVALID_HANDLE_VALUE)
        return failure(message, windowsFault(folder, GetLastError()));
    const std::wstring tempName = nativeName(tempPath);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(made), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(made);
        DeleteFileW(tempName.c_str());
        return failure(message, windowsFault(tempPath, ERROR_TOO_MANY_OPEN_FILES));
    }
    QFile temp;
    if (!temp.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        DeleteFileW(tempName.c_str());
        return failure(message, FileFaultReason(tempPath, temp.errorString(), temp.error()));
    }
    const FaultReason written = WriteAndFlush(
        temp, tempPath, write, [&temp, made] { return temp.flush() && FlushFileBuffers(made) != 0; });
    BY_HANDLE_FILE_INFORMATION madeInfo{};
    const bool madeKnown = GetFileInformationByHandle(made, &madeInfo) != 0;
    temp.close();
    if (written.cause != FileFault::None) {
        DeleteFileW(tempName.c_str());
        return failure(message, written);
    }
    if (const auto refusal = judgeTarget(target, role)) {
        DeleteFileW(tempName.c_str());
        return failure(message, *refusal);
    }
    const std::wstring targetName = nativeName(target);
    if (!MoveFileExW(tempName.c_str(), targetName.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        DeleteFileW(tempName.c_str());
        return failure(message, windowsFault(path, code));
    }
    if (role != WriteRole::Export && madeKnown)
        OwnFiles::ofThisRun().remember(identityOf(madeInfo), path);
    return FileResult::success();
}

#endif

FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content, WriteRole role) {
    return WriteFileAtomically(
        path, role, [&content](QIODevice& file) { return file.write(content) == content.size(); },
        [&path](const QString& reason) { return WriteErrorMessage(path, reason); });
}

QStringList RemoveRegularFilesIn(const QString& folder, const QStringList& names) {
    QStringList failed;
    const auto failedLine = [&folder](const QString& name, const QString& reason) {
        return QDir::toNativeSeparators(QDir(folder).filePath(name)) + QStringLiteral(": ") + reason;
    };
#ifndef Q_OS_WIN
    Descriptor dir;
    if (const auto refusal = openFolder(folder, dir, false)) {
        for (const QString& name : names)
            failed.append(failedLine(name, refusal->text));
        return failed;
    }
    for (const QString& name : names) {
        const QByteArray entry = QFile::encodeName(name);
        struct stat found {};
        if (::fstatat(dir.fd, entry.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode))
            continue;
        if (::unlinkat(dir.fd, entry.constData(), 0) != 0)
            failed.append(failedLine(name, SystemFaultReason(QDir(folder).filePath(name), errno).text));
    }
#else
    // No removal relative to an open folder here: the folder is held open
    // without sharing its deletion, and each file is checked for a link just before.
    const Handle dir(openForFacts(folder, FILE_SHARE_READ | FILE_SHARE_WRITE));
    BY_HANDLE_FILE_INFORMATION folderInfo{};
    if (!dir.valid() || !GetFileInformationByHandle(dir.handle, &folderInfo) ||
        isLink(dir.handle, folderInfo) || !(folderInfo.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return failed;
    for (const QString& name : names) {
        const std::wstring file = nativeName(QDir(folder).filePath(name));
        const DWORD attributes = GetFileAttributesW(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
            continue;
        if (!DeleteFileW(file.c_str()))
            failed.append(failedLine(name, windowsFault(QDir(folder).filePath(name), GetLastError()).text));
    }
#endif
    return failed;
}
