#pragma once

#include <QStringList>

class QTextStream;

/// True when the command line (argv as the system gives it) asks for the
/// returns' CSV with --returns-csv: then no window opens.
bool IsReturnsCsvCommand(int argc, const char* const* argv);

/// `ex-report --data DIR [--data DIR]... --returns-csv FILE [--per-drug]`:
/// writes the list of returns of the record in DIR (Files/returns.db) to
/// FILE, the same CSV as the returns window's (ReturnsCsv), or with
/// --per-drug a line per recorded row (ReturnRowsCsv), and names FILE on
/// `out`. With several data folders (one per branch) the lists of every
/// branch go one after the other with the branch's name in a first column
/// (BranchReturnsCsv). The data folders are read as saved; nothing in them
/// is written, not even a lock, and FILE may be none of the program's files
/// nor lie in a Files folder. Faults go to `err` in Arabic. Returns the exit
/// status: 0 done (also for a record without returns, or none at all), 1 a
/// bad folder, a record or book that cannot be read or a file that could
/// not be written, 2 a command line it cannot follow (a folder named twice
/// among them).
int RunReturnsCsvCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

/// The whole program in that mode: a QCoreApplication (no display, no
/// fonts) that runs the command on its arguments.
int ReturnsCsvMain(int argc, char* argv[]);
