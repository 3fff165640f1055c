#pragma once

#include "common/datafile.h"
#include "printing/reportprinting.h"
#include "reports/suppliersheetsets.h"

#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

class PrinterService;
class Prompter;

/// The sheets of the given sets as one document: each set's sheets in turn,
/// every sheet on a page of its own. The sets and the heading must outlive it.
SheetDocument SupplierSheetsDocument(const std::vector<SupplierSheetSet>& sets,
                                     const SupplierSheetHeading& heading);

/// What writing one PDF file per company left behind.
struct SupplierSheetFiles {
    QStringList written; ///< the files written, in order, full paths
    FileResult result;   ///< the first failure, which stopped the writing; files written stay
};

/// Writes one PDF file per company into `folder` (which must exist), named
/// after the company (SafeFileName, ".pdf"; " (2)" and on when two names come
/// out the same), by `write(index, path)`. Several files are written at once,
/// one per core, so `write` runs on other threads: it must draw on a writer of
/// its own and touch nothing shared but what it only reads. The first
/// failure stops the run; files under way when it came are finished and
/// listed with the others.
SupplierSheetFiles SavePdfsByCompany(const QStringList& companies, const QString& folder,
                                     const std::function<FileResult(std::size_t, const QString&)>& write);

/// Writes each set's sheets to a PDF file of its own in `folder` (which must
/// exist), named after the company (SafeFileName, ".pdf"; " (2)" and on when
/// two names come out the same). A file of that name is replaced. Stops at
/// the first file that cannot be written (SavePdfsByCompany).
SupplierSheetFiles SaveSupplierSheetPdfs(const std::vector<SupplierSheetSet>& sets,
                                         const SupplierSheetHeading& heading, const QString& folder);
