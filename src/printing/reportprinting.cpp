#include "printing/reportprinting.h"

#include "common/apptitle.h"

#include "printing/cupsqueue.h"
#include "printing/printerservice.h"
#include "printing/qpaintercanvas.h"
#include "printing/reportsheet.h"
#include "store/expirepage.h"

#include <QDir>
#include <QGuiApplication>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

const QString& DocumentTitle() {
    static const QString title = QStringLiteral("تقرير ادوية مرتجعة");
    return title;
}

// A saved sheet gets the printable area and the dots of a common office printer.
constexpr double SavedSheetMarginMm = 6.35;
constexpr int SavedSheetResolution = 600;

QString PrintFailure(const QString& description) {
    return QStringLiteral("تعذرت الطباعة:\n%1").arg(description);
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
                         const QDate& printDate, const ShowMessageFn& showError) {
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/ex-report-XXXXXX.pdf"));
    if (!pdf.open() ||
        !RenderSheetPdf(pdf, page, printDate, printer.resolution(),
                        printer.pageLayout().margins(QPageLayout::Millimeter)) ||
        !pdf.flush()) {
        showError(PrintFailure(pdf.errorString()));
        return false;
    }
    const QString error = SubmitPdfToCups(deviceName, pdf.fileName(), DocumentTitle());
    if (!error.isEmpty()) {
        showError(PrintFailure(error));
        return false;
    }
    return true;
}

} // namespace

ShowMessageFn PlainMessageBox(QWidget* parent) {
    return [parent](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    };
}

bool PrintReportPage(const ExpirePage& page, PrinterService& printers, const ShowMessageFn& givenShowError,
                     const QDate& printDate) {
    const ShowMessageFn showError = givenShowError ? givenShowError : PlainMessageBox(nullptr);
    const std::optional<QString> deviceName = printers.currentPrinterName();
    if (!deviceName) {
        showError(PrintFailure(QStringLiteral("لا توجد طابعة مثبتة")));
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
        return SubmitThroughServer(printer, *deviceName, page, printDate, showError);

    if (!PaintSheet(printer, printer.resolution(), page, printDate)) {
        showError(PrintFailure(QStringLiteral("لم تقبل الطابعة الورقة")));
        return false;
    }
    if (queue.stopped)
        showError(QStringLiteral("الطابعة متوقفة، وستخرج الورقة حين تعود للعمل:\n%1").arg(queue.reason));
    return true;
}

QString PdfSaveErrorMessage(const QString& path, const QString& reason) {
    return QStringLiteral("تعذر حفظ ملف PDF:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

FileResult SaveReportPagePdf(const ExpirePage& page, const QString& path, const QDate& printDate) {
    const QMarginsF margins(SavedSheetMarginMm, SavedSheetMarginMm, SavedSheetMarginMm, SavedSheetMarginMm);
    return WriteFileAtomically(
        path,
        [&](QIODevice& file) { return RenderSheetPdf(file, page, printDate, SavedSheetResolution, margins); },
        [&path](const QString& reason) { return PdfSaveErrorMessage(path, reason); });
}
