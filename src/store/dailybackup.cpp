#include "store/dailybackup.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString backupFailureMessage(const QString& path, const QString& reason) {
    return Texts::backupFailure(QDir::toNativeSeparators(path), reason);
}

FileResult backupFailure(const QString& path, const FaultReason& reason) {
    return FileResult::failure(reason.cause, backupFailureMessage(path, reason.text));
}

// Made whole in a temporary file and renamed, so that a full disk never
// leaves a cut-short copy under a dated name (it would count as the day's
// copy); never written through a link, which could point anywhere.
FileResult writeCopy(const QString& target, const QByteArray& bytes) {
    return WriteFileAtomically(
        target, WriteRole::OwnCopy, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); },
        [&target](const QString& reason) { return backupFailureMessage(target, reason); });
}

// The save comes first: the copy is made only when the disk has room for it
// and, beside it, for the temporary file of the save that follows.
bool roomForCopyAndSave(const QString& reportFile, const QString& folder, qint64 copyBytes,
                        qint64 saveBytes) {
    const QStorageInfo reportDisk(QFileInfo(reportFile).absolutePath());
    const QStorageInfo backupDisk(folder);
    if (!reportDisk.isValid() || !backupDisk.isValid())
        return true; // nothing known; the writes themselves will tell
    if (reportDisk.rootPath() == backupDisk.rootPath() && reportDisk.device() == backupDisk.device())
        return reportDisk.bytesAvailable() >= copyBytes + saveBytes;
    return backupDisk.bytesAvailable() >= copyBytes && reportDisk.bytesAvailable() >= saveBytes;
}

// "Expire" and ".Rpt" of "Expire.Rpt"; a name without a dot has no suffix.
std::pair<QString, QString> nameParts(const QString& reportFile) {
    const QString name = QFileInfo(reportFile).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

// The dated copies in the folder, oldest first. Only names of exactly the
// dated form with a real date count; anything else there is left alone.
std::vector<std::pair<QDate, QString>> datedCopies(const QString& reportFile) {
    const auto [base, suffix] = nameParts(reportFile);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(base) + QStringLiteral("-(\\d{4}-\\d{2}-\\d{2})") +
        QRegularExpression::escape(suffix)));
    std::vector<std::pair<QDate, QString>> copies;
    const QDir folder(DailyBackupFolder(reportFile));
    // Links are left alone: removing one would not free the room, and one
    // that leads elsewhere is not a copy of ours.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        const QString name = entry.fileName();
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QDate day = QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            copies.emplace_back(day, folder.filePath(name));
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Keeps the copy just made and the newest others. The copy just made is kept
// even when the others carry later dates (a clock that once ran ahead), or
// every new day's copy would be the first to go.
FileResult pruneOldCopies(const QString& reportFile, const QString& madeNow) {
    std::vector<std::pair<QDate, QString>> copies = datedCopies(reportFile);
    std::erase_if(copies, [&madeNow](const auto& copy) { return copy.second == madeNow; });
    QStringList old;
    for (std::size_t i = 0; i + (KeptDailyBackups - 1) < copies.size(); ++i)
        old.append(QFileInfo(copies[i].second).fileName());
    // Removed relative to the opened folder: a link swapped in for it meanwhile leads nowhere.
    const QStringList failed = RemoveRegularFilesIn(DailyBackupFolder(reportFile), old);
    // The folder gives one reason a file stays; which system fault it was is in the lines.
    const FileFault cause = FileFault::OtherIo;
    if (!failed.isEmpty())
        return FileResult::failure(cause, Texts::oldBackupsKept(failed.join(u'\n')));
    return FileResult::success();
}

} // namespace

QString DailyBackupFolder(const QString& reportFile) {
    return QFileInfo(reportFile).dir().filePath(QStringLiteral("Backup"));
}

QString DailyBackupPath(const QString& reportFile, const QDate& day) {
    const auto [base, suffix] = nameParts(reportFile);
    return QDir(DailyBackupFolder(reportFile))
        .filePath(base + u'-' + day.toString(QStringLiteral("yyyy-MM-dd")) + suffix);
}

FileResult BackUpReportOncePerDay(const QString& reportFile, const QDate& today, qint64 saveBytes) {
    const QFileInfo report(reportFile);
    if (!report.isFile() || report.size() == 0)
        return FileResult::success();
    const QString folder = DailyBackupFolder(reportFile);
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink())
        return backupFailure(folder, {FileFault::NotRegularFile, Texts::backupFolderIsLink()});
    if (folderInfo.exists() && !folderInfo.isDir())
        return backupFailure(folder, {FileFault::NotRegularFile, Texts::fileInPlaceOfBackupFolder()});

    const QString target = DailyBackupPath(reportFile, today);
    const QFileInfo targetInfo(target);
    if (targetInfo.isFile() && !targetInfo.isSymLink())
        return FileResult::success();
    if (targetInfo.exists() || targetInfo.isSymLink())
        return backupFailure(target, {FileFault::NotRegularFile, Texts::oddThingInPlaceOfBackup()});

    QByteArray bytes;
    if (FileResult read = ReadFilePart(
            reportFile, 0, LargestBackedUpFile, bytes,
            [&reportFile](const QString& reason) { return backupFailureMessage(reportFile, reason); });
        !read.ok())
        return read;

    if (!QDir().mkpath(folder))
        return backupFailure(folder, FileFaultReason(folder, Texts::backupFolderNotMade()));
    if (!roomForCopyAndSave(reportFile, folder, bytes.size(), saveBytes))
        return backupFailure(target, {FileFault::DiskFull, Texts::noRoomForBackup()});
    if (FileResult written = writeCopy(target, bytes); !written.ok())
        return written;
    return pruneOldCopies(reportFile, target);
}
