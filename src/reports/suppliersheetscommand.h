#pragma once

#include "reports/suppliersheetsets.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QTextStream;
struct SupplierSheetFiles;

/// The batches of the book of a data folder, read without writing there; a
/// file that cannot be read gives none and its message in `warning`.
using SheetBatchesFn =
    std::function<RowBatches(const QString& dataFolder, const ExpirePages& book, QString& warning)>;

/// True when the command line (argv as the system gives it) asks for the
/// supplier sheets with --supplier-sheets: then no window opens.
bool IsSupplierSheetsCommand(int argc, const char* const* argv);

/// `ex-report --data DIR [--data DIR]... --supplier-sheets OUTDIR [--company NAME]...`:
/// writes the returned-drugs sheets of every company of the book in DIR, or
/// of the companies named, one PDF file per company into OUTDIR (which must
/// exist), and names each file written on `out`, one a line. The book is
/// read as saved; nothing of the data folder is written, not even its lock.
/// With several data folders (one per branch) each company's sheets hold
/// the rows of every branch, with a branch column (BuildBranchSupplierSheetSets).
/// Faults go to `err` in Arabic. Returns the exit status: 0 done (also for a
/// book without rows), 1 a bad folder, an unknown company (nothing written
/// then) or a file that could not be written, 2 a command line it cannot
/// follow. Needs a QGuiApplication (fonts). The sheets show the rows'
/// batches that `batchesOf` gives; a file of batches it cannot read is told
/// on `err` (its fault and that the batches are left out, before the files
/// are written) and the sheets are written without them, status unchanged.
int RunSupplierSheetsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err,
                             const QDate& date = QDate::currentDate(), const SheetBatchesFn& batchesOf = {});

/// The whole program in that mode: makes a QGuiApplication (on the offscreen
/// platform where none is set outside Windows, so that no display is
/// needed), registers the fonts and runs the command on its arguments.
int SupplierSheetsMain(int argc, char* argv[], const SheetBatchesFn& batchesOf = {});

/// The command line of a command that writes one PDF file per company into
/// a folder: `--data DIR` (once per branch), `OUTPUT_OPTION OUTDIR` (the last
/// one given) and `--company NAME` (any number, an empty name allowed).
struct PdfCommandLine {
    QStringList dataFolders;
    QString outputFolder;
    QStringList companies;
    QString error; ///< why the command line cannot be followed
};
PdfCommandLine ReadPdfCommandLine(const QStringList& arguments, const QString& outputOption);

/// What a command that writes one PDF file per company says of them: each
/// path written on `out`, one a line, and a failure on `err` with the files
/// written. Returns the exit status: 0, or 1 after a failure.
int TellPdfFilesWritten(const SupplierSheetFiles& files, QTextStream& out, QTextStream& err);

/// Runs a command that draws PDF files, as the whole program: makes a
/// QGuiApplication (on the offscreen platform where none is set outside
/// Windows, so that no display is needed), keeps Qt's own notes off stderr
/// but its serious ones, registers the fonts and runs `command` on the
/// arguments after the program's name.
int RunPdfCommandMain(
    int argc, char* argv[],
    const std::function<int(const QStringList& arguments, QTextStream& out, QTextStream& err)>& command);
