#pragma once

#include "drugs/druglist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

/// The commands of the data tool, kept apart from main() so they can be tested.
/// Each returns the process exit code: 0 done, 1 bad data or a file fault
/// (then nothing was written), 2 a wrong command line. Faults go to `err`, the
/// files written to `out`.

/// build <csv> <DEB.Dll> [--packs <packs.db>]: the drug database from a CSV
/// drug list. The codes of the list's barcode column that are left out are
/// told on `err` (the build still succeeds). With `packsPath`, the pack
/// catalogue there (made when missing) also remembers the drug of each code,
/// in one transaction; a catalogue that cannot be opened stops the build
/// before the database is written.
int BuildDrugDatabaseCommand(const QString& csvPath, const QString& databasePath, QTextStream& err,
                             const QString& packsPath = {});

/// dump <DEB.Dll> <csv>: a drug database back to a CSV drug list.
int DumpDrugDatabaseCommand(const QString& databasePath, const QString& csvPath, QTextStream& err);

/// layout <csv> <Files dir>: the data folder the program expects, writing only
/// the files that are missing: 1.ver, DBI/DEB.Dll from the list, and
/// DBI/OrbLists.5F100 with the list's classification paths. An existing file is
/// never touched; the report file is left for the program to create.
int LayoutDataFolderCommand(const QString& csvPath, const QString& filesDir, QTextStream& out,
                            QTextStream& err);

/// The whole command line (without the program name).
int RunDataTool(const QStringList& arguments, QTextStream& out, QTextStream& err);

/// A sample classification list: the distinct classification paths of the
/// drugs, in list order, one entry each (the path in the first text, the other
/// texts blank), then blank entries up to 2000.
QByteArray SampleClassificationBytes(const std::vector<DrugListEntry>& drugs);
