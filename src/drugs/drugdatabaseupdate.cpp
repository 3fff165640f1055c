#include "drugs/drugdatabaseupdate.h"

#include "common/linkfreefiles.h"
#include "common/recordfile.h"
#include "common/texts.h"
#include "drugs/druglist.h"
#include "drugs/drugprice.h"
#include "drugs/drugtable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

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

// Drugs in a database file's bytes: records with a trade name, as the searches count them.
int namedRecords(const QByteArray& bytes) {
    int named = 0;
    DrugRecord record;
    for (qsizetype at = 0; at + DrugTable::RecordSize <= bytes.size() && at < DrugTable::FileSize;
         at += DrugTable::RecordSize) {
        DecodeDrugRecord(bytes.constData() + at, record);
        if (HasTradeName(record))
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
    // Anything at the name, a link that leads nowhere too, is passed over.
    const auto taken = [](const QString& p) {
        const QFileInfo info(p);
        return info.exists() || info.isSymLink();
    };
    for (int i = 0; i < 60 && taken(path); ++i) {
        when = when.addSecs(1);
        path = DrugDatabaseBackupPath(dbPath, when);
    }
    return path;
}

// Keeps the backup just made and the newest others by their file times: a
// clock that was wrong once gives names that sort after every later one.
void pruneBackups(const QString& dbPath, const QString& justMade) {
    QFileInfoList others;
    for (const QString& path : DrugDatabaseBackups(dbPath))
        if (QFileInfo(path).fileName() != QFileInfo(justMade).fileName())
            others.append(QFileInfo(path));
    std::stable_sort(others.begin(), others.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    const qsizetype keptOthers = justMade.isEmpty() ? KeptDrugDatabaseBackups : KeptDrugDatabaseBackups - 1;
    for (qsizetype i = keptOthers; i < others.size(); ++i)
        QFile::remove(others.at(i).filePath());
}

// Room for the backup and for the new database's temporary file beside the old one.
FileResult checkRoom(const QString& dbPath, qint64 backupBytes, qint64 databaseBytes) {
    QStorageInfo storage(QFileInfo(dbPath).absolutePath());
    storage.refresh();
    if (!storage.isValid() || storage.bytesAvailable() < 0)
        return FileResult::success(); // not known here: the writes say so if it fails
    // A little more than the two files: the folder's entries and metadata.
    constexpr qint64 Slack = 1024 * 1024;
    const qint64 needed = backupBytes + databaseBytes + Slack;
    if (storage.bytesAvailable() >= needed)
        return FileResult::success();
    return FileResult::failure(
        FileFault::DiskFull,
        Texts::noRoomForDrugUpdate(QDir::toNativeSeparators(QFileInfo(dbPath).absolutePath()), needed,
                                   storage.bytesAvailable()));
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

bool DrugUpdateShrinks(const DrugUpdateCounts& counts) {
    return counts.currentExists && 2 * static_cast<qint64>(counts.listDrugs) < counts.currentDrugs;
}

QString DrugUpdateQuestion(const DrugUpdateCounts& counts) {
    const QString before = counts.currentExists
                               ? Texts::drugsBeforeUpdate(counts.currentDrugs, counts.listDrugs)
                               : Texts::noDrugsBeforeUpdate(counts.listDrugs);
    const QString warning = DrugUpdateShrinks(counts)
                                ? Texts::drugUpdateShrinks(counts.currentDrugs - counts.listDrugs)
                                : QString();
    return Texts::drugUpdateAsk(before, DrugListFormText(counts.listForm), warning);
}

std::unique_ptr<DrugTable> DrugTableOfBytes(const QByteArray& bytes) {
    return tableOf(bytes);
}

QString DrugUpdateDoneMessage(int drugCount) {
    return Texts::drugUpdateDone(drugCount);
}

QString SkippedPackCodesText(const std::vector<SkippedPackCode>& codes, std::size_t count) {
    if (count == 0)
        return {};
    QStringList named;
    for (const SkippedPackCode& code : codes)
        named.append(Texts::skippedPackCode(code.line, code.code, code.ofTwoDrugs));
    if (count > codes.size())
        named.append(Texts::moreSkippedPackCodes(static_cast<qint64>(count - codes.size())));
    return Texts::packCodesSkipped(static_cast<qint64>(count), named.join(u'\n'));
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
    if (FileResult read = ReadDrugList(csvPath, list, listOptions); !read.ok())
        return fail(read);
    if (!list.ok())
        return fail(FileResult::failure(FileFault::BadInput, DrugListFaultMessage(csvPath, list)));
    // A list with a header and nothing else would blank the whole database.
    if (list.drugs.empty())
        return fail(FileResult::failure(FileFault::BadInput,
                                        Texts::drugListWithoutDrugs(QDir::toNativeSeparators(csvPath))));

    bool oldExists = false;
    QByteArray old;
    if (FileResult read = readOldDatabase(dbPath, oldExists, old); !read.ok())
        return fail(read);

    if (options.confirm) {
        const DrugUpdateCounts counts{static_cast<int>(list.drugs.size()), namedRecords(old), oldExists,
                                      list.form};
        if (!options.confirm(counts))
            return fail(FileResult::failure(FileFault::Declined, QString()));
    }

    const QByteArray bytes = DrugDatabaseBytes(list.drugs);
    if (FileResult room = checkRoom(dbPath, oldExists ? old.size() : 0, bytes.size()); !room.ok())
        return fail(room);

    QString backupPath;
    if (oldExists) {
        const QDateTime now = options.now.isValid() ? options.now : QDateTime::currentDateTime();
        backupPath = freeBackupPath(dbPath, now);
        // A new regular file only, never written through a link planted at its name.
        if (FileResult backup = WriteDataFileAtomically(backupPath, old, WriteRole::OwnFile); !backup.ok())
            return fail(backup);
    }

    if (FileResult write = WriteDataFileAtomically(dbPath, bytes, WriteRole::OwnFile); !write.ok()) {
        // The old database is still in place: its copy would only take the room a save needs.
        if (!backupPath.isEmpty())
            QFile::remove(backupPath);
        return fail(write);
    }

    std::unique_ptr<DrugTable> fresh = tableOf(bytes);
    table.entries.swap(fresh->entries);
    pruneBackups(dbPath, backupPath);
    outcome.drugCount = static_cast<int>(list.drugs.size());
    for (std::size_t i = 0; i < list.drugs.size(); ++i)
        for (const QString& gtin : list.drugs[i].Gtins)
            outcome.packCodes.push_back({.gtin = gtin, .record = static_cast<int>(i) + 1});
    outcome.skippedCodes = std::move(list.skippedCodes);
    outcome.skippedCodeCount = list.skippedCodeCount;
    return outcome;
}
