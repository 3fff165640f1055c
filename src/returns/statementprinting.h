#pragma once

#include "common/datafile.h"
#include "printing/reportprinting.h"
#include "reports/suppliersheetprinting.h"
#include "returns/supplierstatement.h"

#include <QDate>
#include <QString>

#include <vector>

struct ExpirePages;

/// The statements as one document: each statement's sheets in turn, every
/// sheet on a page of its own. The statements and the heading must outlive it.
SheetDocument StatementsDocument(const std::vector<SupplierStatement>& statements,
                                 const SupplierSheetHeading& heading);

/// Writes the statement of account of one supplier (CompanyKey) to an A4 PDF
/// file at `path`: its returns in the record, the pharmacy of the book as
/// saved (BookPharmacyName) and `date`. Drawn as on paper, with no window;
/// the file is replaced only when the whole document was written (role Export).
FileResult WriteStatementPdf(const std::vector<RecordedReturn>& returns, const ExpirePages& book,
                             const QString& companyKey, const QString& path,
                             const QDate& date = QDate::currentDate());

/// The same for a statement already made.
FileResult WriteStatementPdf(const SupplierStatement& statement, const SupplierSheetHeading& heading,
                             const QString& path);

/// Writes each statement to a PDF file of its own in `folder` (which must
/// exist), named as the supplier sheets are (SafeFileName, ".pdf", " (2)"
/// for a name that comes out the same). Stops at the first file that cannot
/// be written; those before it stay.
SupplierSheetFiles SaveStatementPdfs(const std::vector<SupplierStatement>& statements,
                                     const SupplierSheetHeading& heading, const QString& folder);
