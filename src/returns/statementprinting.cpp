/*
 * Draws suppliers' statements of account onto a paged paint device and saves them as PDF files.
 * StatementsDocument wraps paintStatements in a SheetDocument with the statement heading and
 * extent. Each WriteStatementPdf hands such a document to SaveSheetDocumentPdf. SaveStatementPdfs
 * writes one file per statement through SavePdfsByCompany, the same naming the supplier sheets
 * use.
 */
#include "returns/statementprinting.h"

#include "common/safefilename.h"
#include "common/texts.h"
#include "printing/qpaintercanvas.h"
#include "reports/suppliersheetsets.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

bool paintStatements(QPagedPaintDevice& device, int resolution, const SheetPlacement& placement,
                     const std::vector<SupplierStatement>& statements, const SupplierSheetHeading& heading) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QPainterCanvas canvas(painter, resolution, placement);
    bool first = true;
    for (const SupplierStatement& statement : statements) {
        // PlanStatementSheets gives the sheet count for the number of lines. Each sheet is then
        // drawn by its index, so a statement with many lines spans several pages.
        const int sheets =
            static_cast<int>(PlanStatementSheets(static_cast<int>(statement.lines.size())).size());
        for (int sheet = 0; sheet < sheets; ++sheet) {
            // The device starts with a page, so a new page is asked for only before the second and
            // later sheets. On failure the painter is ended before returning false.
            if (!first && !device.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            DrawStatementSheet(canvas, statement, heading, sheet);
        }
    }
    // The whole paint succeeds only if ending the painter succeeds too.
    return painter.end();
}

} // namespace

SheetDocument StatementsDocument(const std::vector<SupplierStatement>& statements,
                                 const SupplierSheetHeading& heading) {
    return {
        Texts::statementHeading(), StatementExtent(),
        [&statements, &heading](QPagedPaintDevice& device, int resolution, const SheetPlacement& placement) {
            return paintStatements(device, resolution, placement, statements, heading);
        }};
}

FileResult WriteStatementPdf(const SupplierStatement& statement, const SupplierSheetHeading& heading,
                             const QString& path) {
    // The document holds `one` by reference; that is sound here because `one` lives until
    // SaveSheetDocumentPdf returns.
    const std::vector<SupplierStatement> one{statement};
    return SaveSheetDocumentPdf(StatementsDocument(one, heading), path);
}

FileResult WriteStatementPdf(const std::vector<RecordedReturn>& returns, const ExpirePages& book,
                             const QString& companyKey, const QString& path, const QDate& date) {
    const SupplierSheetHeading heading{BookPharmacyName(book), date};
    // The company key serves both as the statement's key and as its shown company name.
    return WriteStatementPdf(StatementOf(returns, companyKey, companyKey), heading, path);
}

SupplierSheetFiles SaveStatementPdfs(const std::vector<SupplierStatement>& statements,
                                     const SupplierSheetHeading& heading, const QString& folder) {
    // The names are listed in the statements' order, so index i in the callback matches
    // statements[i].
    QStringList companies;
    for (const SupplierStatement& statement : statements)
        companies.append(statement.company);
    return SavePdfsByCompany(companies, folder, [&](std::size_t i, const QString& path) {
        return WriteStatementPdf(statements[i], heading, path);
    });
}
