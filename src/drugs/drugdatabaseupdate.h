#pragma once

#include "common/datafile.h"

#include <QString>

struct DrugList;
struct DrugTable;

/// Replaces the drug database file with one built from a CSV drug list (see
/// ParseDrugList) and loads it into `table`, only when the whole list is good:
///  1. the list is read and checked; a fault on any line, or a list without
///     drugs, stops here with a message that names the lines;
///  2. the old database file is copied beside it as "<name>.bak" (replacing
///     the backup of the update before), written safely;
///  3. the new database is written safely over the old one;
///  4. `table` takes the new drugs.
/// On any failure the database file and `table` stay as they were, and the
/// error is an Arabic message for the user. On success `drugCount` (when given)
/// receives the number of drugs of the new list.
FileResult UpdateDrugDatabase(const QString& csvPath, const QString& dbPath, DrugTable& table,
                              int* drugCount = nullptr);

/// Where the old database is kept by UpdateDrugDatabase: "<dbPath>.bak".
QString DrugDatabaseBackupPath(const QString& dbPath);

/// The message for a list with faults: an Arabic line that says nothing was
/// changed, the faults one per line ("السطر 12: ...", the first 20 of them and
/// how many more), and what to do.
QString DrugListFaultMessage(const QString& csvPath, const DrugList& list);

/// The message after a good update: "تم تحديث قاعدة الأدوية: 1234 دواء".
QString DrugUpdateDoneMessage(int drugCount);
