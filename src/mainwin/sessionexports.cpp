// The session's exports of the saved page and book, and the drug database
// update: the work that leaves the book as it is.
#include "mainwin/reportsession.h"

#include "common/ownfiles.h"
#include "common/texts.h"
#include "drugs/drugdatabaseupdate.h"
#include "reports/bookcsv.h"
#include "ui/prompter.h"

#include <QDir>

// The page number is taken from currentPage_ before exportPageFile runs and is captured by value,
// so the writer always gets the number of the page whose saved copy it writes.
bool ReportSession::exportPageCsv(const QString& path) {
    const int number = currentPage_;
    return exportPageFile(path, [number](const ExpirePage& page, const QString& file) {
        return SavePageCsv(page, number, file);
    });
}

// The whole saved book is written without the confirmSavedForOutput question that a page export
// asks. Only a path among the program's own files stops it.
bool ReportSession::exportBookCsv(const QString& path) {
    if (refuseOwnFile(path))
        return false;
    return reportExport(SaveBookCsv(savedBook(), path));
}

// The own-file check comes first, so a path that would be refused never leads to the save
// question. The writer is given the saved copy of the page on show.
bool ReportSession::exportPageFile(const QString& path, const PageFileWriter& write) {
    if (refuseOwnFile(path) || !confirmSavedForOutput())
        return false;
    return reportExport(write(savedPage(currentPage_), path));
}

// The return value reads as "stop": true means the path was refused and the user has already been
// told, with the path in native separators.
bool ReportSession::refuseOwnFile(const QString& path) {
    if (!IsProgramOwnFile(appFolder_, path))
        return false;
    prompter_.message(Texts::exportToOwnFile(QDir::toNativeSeparators(path)));
    return true;
}

// Any error is shown once here, so callers only pass the returned flag on.
bool ReportSession::reportExport(const FileResult& result) {
    if (!result.ok())
        prompter_.message(result.error);
    return result.ok();
}

// The confirm callback shows the user how many drugs the list holds, what the current database
// holds (or that there is none) and the list's form. Its yes or no answer goes back to
// UpdateDrugDatabase.
bool ReportSession::updateDrugDatabase(const QString& csvPath, const DrugListProgress& progress) {
    DrugUpdateOptions options;
    options.progress = progress;
    options.confirm = [this](const DrugUpdateCounts& counts) {
        const QString current =
            counts.currentExists ? Texts::currentDrugs(counts.currentDrugs) : Texts::noCurrentDrugs();
        return prompter_.askYesNo(
            Texts::drugUpdateQuestion(counts.listDrugs, current, DrugListFormText(counts.listForm)));
    };
    const DrugUpdateOutcome outcome = UpdateDrugDatabase(csvPath, drugFilePath(), *drugs_, options);
    // An outcome whose cause is Declined returns false with no message. Every other outcome is
    // reported, either with the new drug count or with the error.
    if (outcome.result.cause == FileFault::Declined)
        return false;
    prompter_.message(outcome.result.ok() ? DrugUpdateDoneMessage(outcome.drugCount) : outcome.result.error);
    return outcome.result.ok();
}
