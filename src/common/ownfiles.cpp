#include "ownfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

#if defined(Q_OS_WIN)
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// Links followed this deep at most; a loop of links is no file of ours.
constexpr int MaxLinkDepth = 16;

QString canonicalFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool isInside(const QString& folder, const QString& path) {
    return path.compare(folder, FileNameCase) == 0 ||
           path.startsWith(folder + QLatin1Char('/'), FileNameCase);
}

// The files Files/ holds directly; the atomic saves' temporary files begin with these names.
const QStringList& ownNames() {
    static const QStringList names{QStringLiteral("Expire.Rpt"), QStringLiteral("1.ver"),
                                   QStringLiteral("ex-report.lock"), QStringLiteral("Expire.Rcv")};
    return names;
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                       std::filesystem::path(b.toStdU16String()), error) &&
           !error;
}

} // namespace

bool IsProgramOwnFile(const QString& dataFolder, const QString& path) {
    const QString files = canonicalFolder(QDir(dataFolder).filePath(QStringLiteral("Files")));
    const QStringList ownFolders{files + QStringLiteral("/DBI"), files + QStringLiteral("/Backup")};
    QString current = QDir(dataFolder).absoluteFilePath(path);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(current);
        // The name in its real folder: a link to a folder of ours is ours.
        const QString resolved = canonicalFolder(info.absolutePath()) + QLatin1Char('/') + info.fileName();
        for (const QString& folder : ownFolders)
            if (isInside(folder, resolved))
                return true;
        if (canonicalFolder(info.absolutePath()).compare(files, FileNameCase) == 0)
            for (const QString& name : ownNames())
                if (info.fileName().startsWith(name, FileNameCase))
                    return true;
        // Another name of a file of ours: a hard link, a link elsewhere.
        if (info.exists())
            for (const QString& name : ownNames() + QStringList{QStringLiteral("DBI/DEB.Dll")})
                if (sameFile(current, files + QLatin1Char('/') + name))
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
    const QString inner = QFileInfo(folder).canonicalFilePath();
    const QString outer = QFileInfo(QDir(dataFolder).filePath(QStringLiteral("Files"))).canonicalFilePath();
    return !inner.isEmpty() && !outer.isEmpty() &&
           (inner == outer || inner.startsWith(outer + QLatin1Char('/')));
}
