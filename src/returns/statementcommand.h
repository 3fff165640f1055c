#pragma once

#include <QDate>
#include <QStringList>

class QTextStream;

/// True when the command line (argv as the system gives it) asks for the
/// suppliers' statements with --statement: then no window opens.
bool IsStatementCommand(int argc, const char* const* argv);

/// `ex-report --data DIR --statement OUTDIR [--company NAME]...`: writes the
/// statement of account of every supplier with a return in the record of
/// DIR, or of the suppliers named (of the book or of the record), one PDF
/// file per supplier into OUTDIR (which must exist), and names each file
/// written on `out`, one a line. The book and the record are only read:
/// nothing of the data folder is written, not even its lock, and a record of
/// an earlier format is read as it is. Faults go to `err` in Arabic. Returns
/// the exit status as the supplier sheets' command does: 0 done (also when
/// nothing was handed over), 1 a bad folder, an unusable record, an unknown
/// company (nothing written then) or a file that could not be written, 2 a
/// command line it cannot follow. Needs a QGuiApplication (fonts).
int RunStatementCommand(const QStringList& arguments, QTextStream& out, QTextStream& err,
                        const QDate& date = QDate::currentDate());

/// The whole program in that mode, as SupplierSheetsMain.
int StatementMain(int argc, char* argv[]);
