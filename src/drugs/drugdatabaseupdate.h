#pragma once

#include "common/datafile.h"
#include "drugs/druglist.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct DrugTable;

/// What the user is asked about before the drugs are replaced.
struct DrugUpdateCounts {
    int listDrugs = 0;          ///< drugs of the new list
    int currentDrugs = 0;       ///< records with a trade name in the current database file
    bool currentExists = false; ///< whether there is a current database file at all
    DrugListForm listForm;      ///< the encoding and separator the list was read with
};

/// Whether the update would leave the database with under half the drugs it
/// has: a short list by mistake (a filtered export, a wrong file) would
/// throw most drugs away, so the question then has No as its default.
bool DrugUpdateShrinks(const DrugUpdateCounts& counts);

/// The question asked before the drugs are replaced: how many drugs the
/// database has now and will have after the update, how the list was read,
/// and, when the update shrinks it (DrugUpdateShrinks), how many drugs it loses.
QString DrugUpdateQuestion(const DrugUpdateCounts& counts);

struct DrugUpdateOptions {
    /// Asked once the list is good, before anything is written; false stops
    /// the update with nothing changed. None: no question.
    std::function<bool(const DrugUpdateCounts&)> confirm;
    /// Told how far the reading of the list has come.
    DrugListProgress progress;
    /// The time that names the backup; the current time when not valid.
    QDateTime now;
};

/// A pack code of the list (the barcode column) and the record of its drug.
struct ListedPackCode {
    QString gtin; ///< 14 digits
    int record = 0;
};

struct DrugUpdateOutcome {
    /// Not ok: why, as the user's message; Declined when the user said No
    /// (nothing changed, nothing more to tell).
    FileResult result;
    int drugCount = 0; ///< the drugs of the new list, after a good update
    /// After a good update: the pack codes of the list, for the pack
    /// catalogue, and the codes left out (see DrugList::skippedCodes).
    std::vector<ListedPackCode> packCodes;
    std::vector<SkippedPackCode> skippedCodes;
    std::size_t skippedCodeCount = 0;
};

/// Replaces the drug database file with one built from a CSV drug list (see
/// ParseDrugList; every drug must have a trade name) and loads it into `table`,
/// only when the whole list is good and the user agrees:
///  1. the list is read and checked; a fault on any line, or a list without
///     drugs, stops here with a message that names the lines;
///  2. `confirm` is asked, with the drugs of the list against those of the
///     current file;
///  3. the current database file is kept beside it as
///     "DEB-YYYYMMDD-HHMMSS.Dll.bak", written safely;
///  4. the new database is written safely over the old one;
///  5. `table` takes the new drugs, and of the kept files the newest five
///     stay (an older "DEB.Dll.bak" is not touched).
/// On any failure the database file and `table` stay as they were.
DrugUpdateOutcome UpdateDrugDatabase(const QString& csvPath, const QString& dbPath, DrugTable& table,
                                     const DrugUpdateOptions& options = {});

/// How many replaced database files UpdateDrugDatabase keeps.
constexpr int KeptDrugDatabaseBackups = 5;

/// Where UpdateDrugDatabase keeps the database it replaces at `when`:
/// "<folder>/DEB-20261213-170501.Dll.bak" for ".../DEB.Dll".
QString DrugDatabaseBackupPath(const QString& dbPath, const QDateTime& when);

/// The kept databases beside `dbPath` (regular files named by
/// DrugDatabaseBackupPath), newest first.
QStringList DrugDatabaseBackups(const QString& dbPath);

/// The message for a list with faults: an Arabic line that says nothing was
/// changed, the faults one per line ("السطر 12: ...", the first 20 of them and
/// how many more), and what to do.
QString DrugListFaultMessage(const QString& csvPath, const DrugList& list);

/// The drug table of a database file's bytes (as DrugDatabaseBytes makes
/// them), each price read back as the program reads it.
std::unique_ptr<DrugTable> DrugTableOfBytes(const QByteArray& bytes);

/// The message after a good update: "تم تحديث قاعدة الأدوية: 1234 دواء".
QString DrugUpdateDoneMessage(int drugCount);

/// The paragraph that names the pack codes a list left out (the first few,
/// with their lines) and counts them; empty when none was.
QString SkippedPackCodesText(const std::vector<SkippedPackCode>& codes, std::size_t count);
