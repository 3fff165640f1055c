#include "reports/suppliersheetprinting.h"

#include "common/paralleljobs.h"
#include "common/safefilename.h"
#include "common/texts.h"
#include "printing/qpaintercanvas.h"
#include "reports/suppliersheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

bool paintSheets(QPagedPaintDevice& device, int resolution, const SheetPlacement& placement,
                 const std::vector<SupplierSheetSet>& sets, const SupplierSheetHeading& heading) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QPainterCanvas canvas(painter, resolution, placement);
    bool first = true;
    for (const SupplierSheetSet& set : sets) {
        const int sheets = static_cast<int>(PlanSupplierSheets(static_cast<int>(set.rows.size())).size());
        for (int sheet = 0; sheet < sheets; ++sheet) {
            if (!first && !device.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            DrawSupplierSheet(canvas, set, heading, sheet);
        }
    }
    return painter.end();
}

} // namespace

SheetDocument SupplierSheetsDocument(const std::vector<SupplierSheetSet>& sets,
                                     const SupplierSheetHeading& heading) {
    return {Texts::supplierSheetsDocumentTitle(), SupplierSheetExtent(),
            [&sets, &heading](QPagedPaintDevice& device, int resolution, const SheetPlacement& placement) {
                return paintSheets(device, resolution, placement, sets, heading);
            }};
}

SupplierSheetFiles SavePdfsByCompany(const QStringList& companies, const QString& folder,
                                     const std::function<FileResult(std::size_t, const QString&)>& write) {
    const QDir dir(folder);
    QStringList taken;
    QStringList paths;
    for (const QString& company : companies)
        paths.append(dir.filePath(UniqueFileName(SafeFileName(company), QStringLiteral(".pdf"), taken)));
    // Each company's file is drawn and written on its own, on every core.
    std::vector<FileResult> results(static_cast<std::size_t>(paths.size()));
    const std::vector<bool> ran = RunJobsSideBySide(results.size(), [&](std::size_t i) {
        results[i] = write(i, paths.at(static_cast<qsizetype>(i)));
        return results[i].ok();
    });
    SupplierSheetFiles files;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!ran[i])
            continue;
        if (results[i].ok())
            files.written.append(QDir::toNativeSeparators(paths.at(static_cast<qsizetype>(i))));
        else if (files.result.ok())
            files.result = results[i];
    }
    return files;
}

SupplierSheetFiles SaveSupplierSheetPdfs(const std::vector<SupplierSheetSet>& sets,
                                         const SupplierSheetHeading& heading, const QString& folder) {
    QStringList companies;
    for (const SupplierSheetSet& set : sets)
        companies.append(set.company);
    return SavePdfsByCompany(companies, folder, [&](std::size_t i, const QString& path) {
        const std::vector<SupplierSheetSet> one{sets[i]};
        return SaveSheetDocumentPdf(SupplierSheetsDocument(one, heading), path);
    });
}
