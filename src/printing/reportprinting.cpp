#include "printing/reportprinting.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "printing/cupsqueue.h"
#include "printing/printerservice.h"
#include "printing/qpaintercanvas.h"
#include "printing/reportsheet.h"
#include "printing/sheetplacement.h"
#include "store/expirepage.h"
#include "ui/prompter.h"

#include <QDir>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

QString DocumentTitle() {
    return Texts::printDocumentTitle();
}

// A saved sheet gets the printable area and the dots of a common office printer.
constexpr double SavedSheetMarginMm = 6.35;
constexpr int SavedSheetResolution = 600;

QString PrintFailure(const QString& description) {
    return Texts::printFailure(description);
}

bool RenderSheetPdf(QIODevice& out, const SheetDocument& document, int resolution,
                    const SheetPlacement& placement) {
    QPdfWriter writer(&out);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("ex-report"));
    writer.setResolution(resolution);
    // The whole paper is the page; the placement holds the printable area.
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                          QPageLayout::Millimeter)))
        return false;
    return document.paint(writer, writer.resolution(), placement);
}

SheetDocument PageDocument(const ExpirePage& page, const QDate& printDate) {
    return {DocumentTitle(), SheetExtent(),
            [&page, printDate](QPagedPaintDevice& device, int resolution, const SheetPlacement& placement) {
                return PaintReportSheet(device, resolution, placement, page, printDate);
            }};
}

// Qt hands a printed document to the print server without looking at the
// answer, so a queue that takes no jobs would swallow the sheet in silence.
// Such a queue gets the same sheet as a PDF straight from here, and its
// refusal is shown.
bool SubmitThroughServer(const QPrinter& printer, const SheetPlacement& placement, const QString& deviceName,
                         const SheetDocument& document, Prompter& prompter) {
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/ex-report-XXXXXX.pdf"));
    if (!pdf.open() || !RenderSheetPdf(pdf, document, printer.resolution(), placement) || !pdf.flush()) {
        prompter.message(PrintFailure(pdf.errorString()));
        return false;
    }
    const QString error = SubmitPdfToCups(deviceName, pdf.fileName(), document.title);
    if (!error.isEmpty()) {
        prompter.message(PrintFailure(error));
        return false;
    }
    return true;
}

} // namespace

bool PaintReportSheet(QPaintDevice& device, int resolution, const SheetPlacement& placement,
                      const ExpirePage& page, const QDate& printDate) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QPainterCanvas canvas(painter, resolution, placement);
    DrawReportSheet(canvas, page, printDate);
    return painter.end();
}

SheetPlacement SetUpSheetPrinter(QPrinter& printer) {
    return SetUpSheetPrinter(printer, SheetExtent());
}

SheetPlacement SetUpSheetPrinter(QPrinter& printer, const QSizeF& extent) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    const QRectF paperMm = layout.fullRect(QPageLayout::Millimeter);
    // Qt's page margins are a default of its own, the same for every queue;
    // the printable area is what the queue's driver states. The print server
    // tells it where there is one; elsewhere Qt's minimum margins hold it.
    QMarginsF margins;
    if (const std::optional<QMarginsF> stated =
            ReadCupsPrintableMargins(printer.printerName(), paperMm.size())) {
        margins = *stated;
    } else {
        QPageLayout physical = layout;
        physical.setMargins(layout.minimumMargins());
        margins = physical.margins(QPageLayout::Millimeter);
    }
    // The painter's origin is then the paper's corner.
    printer.setFullPage(true);
    return PlaceSheet(paperMm.marginsRemoved(margins), extent);
}

bool PrintReportPage(const ExpirePage& page, PrinterService& printers, Prompter& prompter,
                     const QDate& printDate) {
    return PrintSheetDocument(PageDocument(page, printDate), printers, prompter);
}

bool PrintSheetDocument(const SheetDocument& document, PrinterService& printers, Prompter& prompter) {
    const std::optional<QString> deviceName = printers.currentPrinterName();
    if (!deviceName) {
        prompter.message(PrintFailure(Texts::noPrinterInstalled()));
        return false;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(*deviceName);
    printer.setDocName(document.title);

    const CupsQueueState queue = ReadCupsQueueState(*deviceName);
    // Line widths are in the printer's own dots, as its driver draws them.
    if (queue.dotsPerInch >= 72 && queue.dotsPerInch <= 4800)
        printer.setResolution(queue.dotsPerInch);
    const SheetPlacement placement = SetUpSheetPrinter(printer, document.extent);
    if (!queue.found || !queue.accepting || !printer.isValid())
        return SubmitThroughServer(printer, placement, *deviceName, document, prompter);

    if (!document.paint(printer, printer.resolution(), placement)) {
        prompter.message(PrintFailure(Texts::sheetRefused()));
        return false;
    }
    if (queue.stopped)
        prompter.message(Texts::printerPaused(queue.reason));
    return true;
}

QString PdfSaveErrorMessage(const QString& path, const QString& reason) {
    return Texts::pdfSaveFailure(QDir::toNativeSeparators(path), reason);
}

FileResult SaveReportPagePdf(const ExpirePage& page, const QString& path, const QDate& printDate) {
    return SaveSheetDocumentPdf(PageDocument(page, printDate), path);
}

FileResult SaveSheetDocumentPdf(const SheetDocument& document, const QString& path) {
    const QMarginsF margins(SavedSheetMarginMm, SavedSheetMarginMm, SavedSheetMarginMm, SavedSheetMarginMm);
    const SheetPlacement placement = PlaceSheet(
        QPageSize(QPageSize::A4).rect(QPageSize::Millimeter).marginsRemoved(margins), document.extent);
    return WriteFileAtomically(
        path, WriteRole::Export,
        [&](QIODevice& file) { return RenderSheetPdf(file, document, SavedSheetResolution, placement); },
        [&path](const QString& reason) { return PdfSaveErrorMessage(path, reason); });
}
