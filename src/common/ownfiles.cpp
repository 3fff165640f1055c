#include "ownfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

// Files/ is two levels deep (Files/DBI, Files/Backup); a little more is looked at.
constexpr int MaxDepth = 4;
// Links followed this deep at most; a loop of links is no file of ours.
constexpr int MaxLinkDepth = 16;

void addOnce(QList<FileIdentity>& list, const std::optional<FileIdentity>& identity) {
    if (identity && !list.contains(*identity))
        list.append(*identity);
}

} // namespace

OwnFiles& OwnFiles::ofThisRun() {
    static OwnFiles files;
    return files;
}

void OwnFiles::addDataFolder(const QString& dataFolder) {
    const QMutexLocker lock(&mutex_);
    const QString folder = QDir(dataFolder).absolutePath();
    if (!dataFolders_.contains(folder))
        dataFolders_.append(folder);
}

void OwnFiles::remember(const FileIdentity& file, const QString& path) {
    const QMutexLocker lock(&mutex_);
    const QString at = QDir(path).absolutePath();
    remembered_.removeIf([&at](const Remembered& known) { return known.path == at; });
    remembered_.append({file, at});
}

void OwnFiles::clear() {
    const QMutexLocker lock(&mutex_);
    dataFolders_.clear();
    remembered_.clear();
}

// Every folder and file under each Files/, links followed (a Files/DBI that is
// a link holds the database all the same) but each folder looked at once.
OwnFiles::Known OwnFiles::look() const {
    Known known;
    QStringList dataFolders;
    {
        const QMutexLocker lock(&mutex_);
        dataFolders = dataFolders_;
        // A file replaced or removed since is forgotten: its identity may
        // now be another file's (an export's, say).
        remembered_.removeIf([](const Remembered& file) { return IdentityOf(file.path) != file.identity; });
        for (const Remembered& file : std::as_const(remembered_))
            addOnce(known.files, file.identity);
    }
    for (const QString& dataFolder : dataFolders) {
        QList<std::pair<QString, int>> pending{{QDir(dataFolder).filePath(QStringLiteral("Files")), 0}};
        while (!pending.isEmpty()) {
            const auto [folder, depth] = pending.takeLast();
            const std::optional<FileIdentity> identity = IdentityOf(folder);
            if (!identity || known.folders.contains(*identity))
                continue;
            known.folders.append(*identity);
            QDirIterator entries(folder,
                                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            while (entries.hasNext()) {
                const QString entry = entries.next();
                const QFileInfo info = entries.fileInfo();
                if (info.isDir()) {
                    if (depth + 1 < MaxDepth)
                        pending.append({entry, depth + 1});
                    else
                        addOnce(known.folders, IdentityOf(entry));
                    continue;
                }
                addOnce(known.files, IdentityOf(entry));
                addOnce(known.files, IdentityOfName(entry));
            }
        }
    }
    return known;
}

bool OwnFiles::isOwnFile(const FileIdentity& file) const {
    const Known known = look();
    return known.files.contains(file) || known.folders.contains(file);
}

bool OwnFiles::isProgramFolder(const QList<FileIdentity>& folders) const {
    const Known known = look();
    for (const FileIdentity& folder : folders)
        if (known.folders.contains(folder))
            return true;
    return false;
}

bool IsProgramOwnFile(const QString& dataFolder, const QString& path) {
    OwnFiles own;
    own.addDataFolder(dataFolder);
    QString current = QDir(dataFolder).absoluteFilePath(path);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(current);
        // Into Files/ or a folder inside it, under whatever name the folder has.
        if (own.isProgramFolder(FolderAndAncestors(info.absolutePath())))
            return true;
        if (const auto identity = IdentityOf(current); identity && own.isOwnFile(*identity))
            return true;
        if (!info.isSymLink())
            return false;
        // A link that leads nowhere yet would create its target.
        current = info.symLinkTarget();
        if (current.isEmpty())
            return false;
    }
    return true;
}

bool IsInsideProgramFiles(const QString& dataFolder, const QString& folder) {
    OwnFiles own;
    own.addDataFolder(dataFolder);
    return own.isProgramFolder(FolderAndAncestors(folder));
}
