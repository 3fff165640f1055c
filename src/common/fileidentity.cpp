#include "fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Folders looked at on the way up at most: deeper trees are no real data folders.
constexpr int MaxFolderDepth = 256;

#ifdef Q_OS_WIN
std::optional<FileIdentity> identityOfNative(const QString& path, bool followLinks) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // No access asked for: only the file's facts are read, whatever its sharing.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow)};
}
#else
std::optional<FileIdentity> identityOfNative(const QString& path, bool followLinks) {
    struct stat facts {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &facts) : ::lstat(name.constData(), &facts)) != 0)
        return std::nullopt;
    return FileIdentity{quint64(facts.st_dev), quint64(facts.st_ino)};
}
#endif

} // namespace

std::optional<FileIdentity> IdentityOf(const QString& path) {
    return identityOfNative(path, true);
}

std::optional<FileIdentity> IdentityOfName(const QString& path) {
    return identityOfNative(path, false);
}

QList<FileIdentity> FolderAndAncestors(const QString& folder) {
    QList<FileIdentity> found;
    // The real path, so that ".." steps up from where the folder really is.
    QString current = QFileInfo(folder).canonicalFilePath();
    for (int depth = 0; depth < MaxFolderDepth && !current.isEmpty(); ++depth) {
        const std::optional<FileIdentity> identity = IdentityOf(current);
        if (!identity)
            break;
        found.append(*identity);
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current || QDir(current).isRoot())
            break;
        current = parent;
    }
    return found;
}
