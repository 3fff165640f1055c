#include "printing/reportprinting.h"

#include "printing/cupsqueue.h"
#include "printing/printerservice.h"
#include "printing/qpaintercanvas.h"
#include "printing/reportsheet.h"
#include "store/expirepage.h"
#include "ui/prompter.h"
#include "ui/texts.h"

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
    return Texts::printFailure().arg(description);
}

bool PaintSheet(QPaintDevice& device, int resolution, const ExpirePage& page, const QDate& printDate) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QPainterCanvas canvas(painter, resolution);
    DrawReportSheet(canvas, page, printDate);
    return painter.end();
}

bool RenderSheetPdf(QIODevice& out, const ExpirePage& page, const QDate& printDate, int resolution,
                    const QMarginsF& marginsMm) {
    QPdfWriter writer(&out);
    writer.setTitle(DocumentTitle());
    writer.setCreator(QStringLiteral("ex-report"));
    writer.setResolution(resolution);
    if (!writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter)))
        return false;
    return PaintSheet(writer, writer.resolution(), page, printDate);
}

// Qt hands a printed document to the print server without looking at the
// answer, so a queue that takes no jobs would swallow the sheet in silence.
// Such a queue gets the same sheet as a PDF straight from here, and its
// refusal is shown.
bool SubmitThroughServer(const QPrinter& printer, const QString& deviceName, const ExpirePage& page,
                         const QDate& printDate, Prompter& prompter) {
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/ex-report-XXXXXX.pdf"));
    if (!pdf.open() ||
        !RenderSheetPdf(pdf, page, printDate, printer.resolution(),
                        printer.pageLayout().margins(QPageLayout::Millimeter)) ||
        !pdf.flush()) {
        prompter.message(PrintFailure(pdf.errorString()));
        return false;
    }
    const QString error = SubmitPdfToCups(deviceName, pdf.fileName(), DocumentTitle());
    if (!error.isEmpty()) {
        prompter.message(PrintFailure(error));
        return false;
    }
    return true;
}

} // namespace

bool PrintReportPage(const ExpirePage& page, PrinterService& printers, Prompter& prompter,
                     const QDate& printDate) {
    const std::optional<QString> deviceName = printers.currentPrinterName();
    if (!deviceName) {
        prompter.message(PrintFailure(Texts::noPrinterInstalled()));
        return false;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(*deviceName);
    printer.setFullPage(false);
    printer.setDocName(DocumentTitle());

    const CupsQueueState queue = ReadCupsQueueState(*deviceName);
    // Line widths are in the printer's own dots, as its driver draws them.
    if (queue.dotsPerInch >= 72 && queue.dotsPerInch <= 4800)
        printer.setResolution(queue.dotsPerInch);
    if (!queue.found || !queue.accepting || !printer.isValid())
        return SubmitThroughServer(printer, *deviceName, page, printDate, prompter);

    if (!PaintSheet(printer, printer.resolution(), page, printDate)) {
        prompter.message(PrintFailure(Texts::sheetRefused()));
        return false;
    }
    if (queue.stopped)
        prompter.message(Texts::printerPaused().arg(queue.reason));
    return true;
}

QString PdfSaveErrorMessage(const QString& path, const QString& reason) {
    return Texts::pdfSaveFailure().arg(QDir::toNativeSeparators(path), reason);
}

FileResult SaveReportPagePdf(const ExpirePage& page, const QString& path, const QDate& printDate) {
    const QMarginsF margins(SavedSheetMarginMm, SavedSheetMarginMm, SavedSheetMarginMm, SavedSheetMarginMm);
    return WriteFileAtomically(
        path,
        [&](QIODevice& file) { return RenderSheetPdf(file, page, printDate, SavedSheetResolution, margins); },
        [&path](const QString& reason) { return PdfSaveErrorMessage(path, reason); });
}
