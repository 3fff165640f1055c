#include "store/dailybackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

FileResult backupFailure(const QString& path, const QString& reason) {
    return FileResult::failure(QStringLiteral("تعذر عمل النسخة الاحتياطية اليومية لملف التقرير:\n%1\n%2\n"
                                              "لا توجد نسخة احتياطية لهذا اليوم بعد، وسيحاول البرنامج مرة "
                                              "أخرى عند الحفظ التالي.")
                                   .arg(QDir::toNativeSeparators(path), reason));
}

// Written whole to a temporary file and renamed, so that a full disk never
// leaves a cut-short copy under a dated name (it would count as the day's copy).
FileResult writeCopy(const QString& target, const QByteArray& bytes) {
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return backupFailure(target, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return backupFailure(target, reason);
    }
    if (!file.commit())
        return backupFailure(target, file.errorString());
    return FileResult::success();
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
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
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
    QStringList failed;
    for (std::size_t i = 0; i + (KeptDailyBackups - 1) < copies.size(); ++i) {
        QFile old(copies[i].second);
        if (!old.remove())
            failed.append(QDir::toNativeSeparators(copies[i].second) + QStringLiteral(": ") +
                          old.errorString());
    }
    if (!failed.isEmpty())
        return FileResult::failure(
            QStringLiteral("تمت النسخة الاحتياطية اليومية، لكن تعذر حذف نسخ قديمة:\n%1")
                .arg(failed.join(u'\n')));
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

FileResult BackUpReportOncePerDay(const QString& reportFile, const QDate& today) {
    const QFileInfo report(reportFile);
    if (!report.isFile() || report.size() == 0)
        return FileResult::success();
    const QString target = DailyBackupPath(reportFile, today);
    if (QFileInfo::exists(target))
        return FileResult::success();

    QFile source(reportFile);
    if (!source.open(QIODevice::ReadOnly))
        return backupFailure(reportFile, source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return backupFailure(reportFile, source.errorString());
    source.close();

    const QString folder = DailyBackupFolder(reportFile);
    if (!QDir().mkpath(folder))
        return backupFailure(folder, QStringLiteral("تعذر إنشاء مجلد النسخ الاحتياطية"));
    if (FileResult written = writeCopy(target, bytes); !written.ok)
        return written;
    return pruneOldCopies(reportFile, target);
}
