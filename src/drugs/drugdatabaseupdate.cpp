#include "drugs/drugdatabaseupdate.h"

#include "drugs/druglist.h"
#include "drugs/drugtable.h"
#include "ui/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

constexpr int ShownFaults = 20;

// The whole old database, to keep as the backup. A missing file has nothing to keep.
FileResult readOldDatabase(const QString& dbPath, bool& exists, QByteArray& bytes) {
    const QFileInfo info(dbPath);
    exists = info.exists();
    if (!exists)
        return FileResult::success();
    if (info.isDir())
        return FileResult::failure(ReadErrorMessage(dbPath, Texts::folderInPlaceOfFile()));
    QFile file(dbPath);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(ReadErrorMessage(dbPath, file.errorString()));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(ReadErrorMessage(dbPath, file.errorString()));
    return FileResult::success();
}

// The table the program would load from `bytes` (a whole database file);
// built from the bytes just written rather than read back, so that nothing
// can fail between the write and the swap.
std::unique_ptr<DrugTable> tableOf(const QByteArray& bytes) {
    auto table = std::make_unique<DrugTable>();
    for (int n = 1; n <= DrugTable::EntryCount; ++n) {
        DrugRecord& drug = (*table)[n];
        DecodeDrugRecord(bytes.constData() + (n - 1) * DrugTable::RecordSize, drug);
        drug.Price = RealPrice(drug.Price, n);
    }
    return table;
}

} // namespace

QString DrugDatabaseBackupPath(const QString& dbPath) {
    return dbPath + QStringLiteral(".bak");
}

QString DrugListFaultMessage(const QString& csvPath, const DrugList& list) {
    QString message = Texts::drugListFaultsHeading().arg(QDir::toNativeSeparators(csvPath));
    const int count = static_cast<int>(list.problems.size());
    for (int i = 0; i < count && i < ShownFaults; ++i)
        message += DrugListProblemText(list.problems[static_cast<std::size_t>(i)]) + u'\n';
    if (count > ShownFaults)
        message += Texts::drugListMoreFaults().arg(QString::number(count - ShownFaults));
    message += Texts::drugListFaultsAdvice();
    return message;
}

QString DrugUpdateDoneMessage(int drugCount) {
    return Texts::drugUpdateDone().arg(QString::number(drugCount));
}

FileResult UpdateDrugDatabase(const QString& csvPath, const QString& dbPath, DrugTable& table,
                              int* drugCount) {
    DrugList list;
    if (FileResult read = ReadDrugList(csvPath, list); !read.ok)
        return read;
    if (!list.ok())
        return FileResult::failure(DrugListFaultMessage(csvPath, list));
    // A list with a header and nothing else would blank the whole database.
    if (list.drugs.empty())
        return FileResult::failure(QStringLiteral("لم يتم تحديث قاعدة الأدوية: قائمة الأدوية\n%1\nلا تحوي أي "
                                                  "دواء. قاعدة الأدوية الحالية لم تتغير.")
                                       .arg(QDir::toNativeSeparators(csvPath)));

    bool oldExists = false;
    QByteArray old;
    if (FileResult read = readOldDatabase(dbPath, oldExists, old); !read.ok)
        return read;
    if (oldExists) {
        if (FileResult backup = WriteDataFileAtomically(DrugDatabaseBackupPath(dbPath), old); !backup.ok)
            return backup;
    }

    const QByteArray bytes = DrugDatabaseBytes(list.drugs);
    if (FileResult write = WriteDataFileAtomically(dbPath, bytes); !write.ok)
        return write;

    std::unique_ptr<DrugTable> fresh = tableOf(bytes);
    table.entries.swap(fresh->entries);
    if (drugCount)
        *drugCount = static_cast<int>(list.drugs.size());
    return FileResult::success();
}
