#include "reports/suppliersheetprinting.h"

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

SupplierSheetFiles SaveSupplierSheetPdfs(const std::vector<SupplierSheetSet>& sets,
                                         const SupplierSheetHeading& heading, const QString& folder) {
    SupplierSheetFiles files;
    const QDir dir(folder);
    QStringList taken;
    for (const SupplierSheetSet& set : sets) {
        const QString path =
            dir.filePath(UniqueFileName(SafeFileName(set.company), QStringLiteral(".pdf"), taken));
        const std::vector<SupplierSheetSet> one{set};
        files.result = SaveSheetDocumentPdf(SupplierSheetsDocument(one, heading), path);
        if (!files.result.ok())
            return files;
        files.written.append(QDir::toNativeSeparators(path));
    }
    return files;
}
