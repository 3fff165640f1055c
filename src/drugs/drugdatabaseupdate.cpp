#include "drugs/drugdatabaseupdate.h"

#include "common/recordfile.h"
#include "common/texts.h"
#include "drugs/druglist.h"
#include "drugs/drugprice.h"
#include "drugs/drugtable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr std::size_t ShownFaults = 20;

// The whole old database, to keep as the backup. A missing file has nothing to keep.
FileResult readOldDatabase(const QString& dbPath, bool& exists, QByteArray& bytes) {
    const QFileInfo info(dbPath);
    exists = info.exists() || info.isSymLink();
    if (!exists)
        return FileResult::success();
    return ReadWholeFile(dbPath, DrugTable::FileSize + MaxBytesBehindRecords, bytes);
}

// The table the program would load from `bytes` (a whole database file);
// built from the bytes just written rather than read back, so that nothing
// can fail between the write and the swap.
std::unique_ptr<DrugTable> tableOf(const QByteArray& bytes) {
    auto table = std::make_unique<DrugTable>();
    ForEachRecord(bytes, DrugTable::RecordSize, DrugTable::EntryCount, [&table](int n, const char* record) {
        DrugRecord& drug = (*table)[n];
        DecodeDrugRecord(record, drug);
        drug.Price = DrugPrice(drug.Price, n);
    });
    return table;
}

// Records with a trade name in a database file's bytes.
int namedRecords(const QByteArray& bytes) {
    int named = 0;
    DrugRecord record;
    for (qsizetype at = 0; at + DrugTable::RecordSize <= bytes.size() && at < DrugTable::FileSize;
         at += DrugTable::RecordSize) {
        DecodeDrugRecord(bytes.constData() + at, record);
        if (!record.TradeName.isEmpty())
            ++named;
    }
    return named;
}

QString stampText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// "DEB" and "Dll" of ".../DEB.Dll".
QRegularExpression backupPattern(const QFileInfo& db) {
    return QRegularExpression(
        QStringLiteral("^%1-\\d{8}-\\d{6}\\.%2\\.bak$")
            .arg(QRegularExpression::escape(db.completeBaseName()), QRegularExpression::escape(db.suffix())));
}

// A name for the backup that no earlier backup has: two updates within one
// second keep both databases they replaced.
QString freeBackupPath(const QString& dbPath, QDateTime when) {
    QString path = DrugDatabaseBackupPath(dbPath, when);
    for (int i = 0; i < 60 && QFileInfo(path).isFile(); ++i) {
        when = when.addSecs(1);
        path = DrugDatabaseBackupPath(dbPath, when);
    }
    return path;
}

void pruneBackups(const QString& dbPath) {
    const QStringList backups = DrugDatabaseBackups(dbPath);
    for (qsizetype i = KeptDrugDatabaseBackups; i < backups.size(); ++i)
        QFile::remove(backups.at(i));
}

} // namespace

QString DrugDatabaseBackupPath(const QString& dbPath, const QDateTime& when) {
    const QFileInfo db(dbPath);
    return db.dir().filePath(
        QStringLiteral("%1-%2.%3.bak").arg(db.completeBaseName(), stampText(when), db.suffix()));
}

QStringList DrugDatabaseBackups(const QString& dbPath) {
    const QFileInfo db(dbPath);
    const QRegularExpression pattern = backupPattern(db);
    QStringList found;
    const QFileInfoList entries = db.dir().entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& entry : entries)
        if (pattern.match(entry.fileName()).hasMatch())
            found.append(entry.filePath());
    // The time stamp in the name sorts them.
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

QString DrugListFaultMessage(const QString& csvPath, const DrugList& list) {
    QString message = Texts::drugListFaultsHeading(QDir::toNativeSeparators(csvPath));
    const std::size_t shown = std::min(list.problems.size(), ShownFaults);
    for (std::size_t i = 0; i < shown; ++i)
        message += DrugListProblemText(list.problems[i]) + u'\n';
    if (list.problemCount > shown)
        message += Texts::drugListMoreFaults(list.problemCount - shown);
    message += Texts::drugListFaultsAdvice();
    return message;
}

QString DrugUpdateDoneMessage(int drugCount) {
    return Texts::drugUpdateDone(drugCount);
}

DrugUpdateOutcome UpdateDrugDatabase(const QString& csvPath, const QString& dbPath, DrugTable& table,
                                     const DrugUpdateOptions& options) {
    DrugUpdateOutcome outcome;
    const auto fail = [&outcome](FileResult result) {
        outcome.result = std::move(result);
        return outcome;
    };
    DrugList list;
    DrugListOptions listOptions;
    listOptions.progress = options.progress;
    if (FileResult read = ReadDrugList(csvPath, list, listOptions); !read.ok)
        return fail(read);
    if (!list.ok())
        return fail(FileResult::failure(DrugListFaultMessage(csvPath, list)));
    // A list with a header and nothing else would blank the whole database.
    if (list.drugs.empty())
        return fail(FileResult::failure(Texts::drugListWithoutDrugs(QDir::toNativeSeparators(csvPath))));

    bool oldExists = false;
    QByteArray old;
    if (FileResult read = readOldDatabase(dbPath, oldExists, old); !read.ok)
        return fail(read);

    if (options.confirm) {
        const DrugUpdateCounts counts{static_cast<int>(list.drugs.size()), namedRecords(old), oldExists};
        if (!options.confirm(counts)) {
            outcome.result = FileResult::failure(QString());
            outcome.declined = true;
            return outcome;
        }
    }

    if (oldExists) {
        const QDateTime now = options.now.isValid() ? options.now : QDateTime::currentDateTime();
        if (FileResult backup = WriteDataFileAtomically(freeBackupPath(dbPath, now), old); !backup.ok)
            return fail(backup);
    }

    const QByteArray bytes = DrugDatabaseBytes(list.drugs);
    if (FileResult write = WriteDataFileAtomically(dbPath, bytes); !write.ok)
        return fail(write);

    std::unique_ptr<DrugTable> fresh = tableOf(bytes);
    table.entries.swap(fresh->entries);
    pruneBackups(dbPath);
    outcome.drugCount = static_cast<int>(list.drugs.size());
    return outcome;
}
