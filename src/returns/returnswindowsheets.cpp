// The returns window's commands over a recorded return's sheet: printed or
// saved again.
#include "returns/returnswindow.h"

#include "common/safefilename.h"
#include "common/texts.h"
#include "printing/printerchoicewindow.h"
#include "printing/qtprinterservice.h"
#include "printing/reportprinting.h"
#include "reports/suppliersheetprinting.h"
#include "returns/recordedsheet.h"
#include "returns/returnsledger.h"
#include "ui/textdirection.h"

#include <QDir>
#include <QLabel>

namespace {

// Shows the path with the platform's separators, isolated as a left-to-right run so that
// right-to-left text around it does not reorder its parts.
QString shownPath(const QString& path) {
    return TextDirection::Isolated(QDir::toNativeSeparators(path), Qt::LeftToRight);
}

} // namespace

void ReturnsWindow::printSelectedSheet() {
    const RecordedReturn* recorded = selectedReturn();
    if (!recorded)
        return;
    // The sheet and heading are rebuilt from the recorded return, so it comes out as signed; only
    // the pharmacy name comes from the book as saved.
    const std::vector<SupplierSheetSet> sets = {RecordedSheetSet(*recorded)};
    const SupplierSheetHeading heading = RecordedSheetHeading(*recorded, BookPharmacyName(book_));
    // The printers set with setPrinting are used; otherwise the process-wide Qt printer service
    // is.
    PrinterService& printers = printers_ ? *printers_ : QtPrinterService::processWide();
    {
        // As every sheet: closing the printer choice without a choice prints nothing.
        PrinterChoiceWindow window(printers, prompter_, this);
        // The braces close the choice window before printing starts.
        if (window.exec() != QDialog::Accepted)
            return;
    }
    PrintSheetDocument(SupplierSheetsDocument(sets, heading), printers, prompter_);
}

void ReturnsWindow::saveSelectedSheet() {
    const RecordedReturn* recorded = selectedReturn();
    if (!recorded)
        return;
    const std::vector<SupplierSheetSet> sets = {RecordedSheetSet(*recorded)};
    const SupplierSheetHeading heading = RecordedSheetHeading(*recorded, BookPharmacyName(book_));
    // The suggested name is "<id> <company>.pdf" passed through SafeFileName. An empty answer
    // means the user cancelled, or chose one of the program's files and was already told why.
    const QString path =
        askExportPath("ReturnSheetDialog", Texts::returnSheetPdfButton(),
                      SafeFileName(QStringLiteral("%1 %2").arg(recorded->id).arg(sets.front().company)) +
                          QStringLiteral(".pdf"),
                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const FileResult saved = SaveSheetDocumentPdf(SupplierSheetsDocument(sets, heading), path);
    // On failure only the error is shown; the status line keeps its earlier text.
    if (!saved.ok()) {
        prompter_.message(saved.error);
        return;
    }
    status_->setText(Texts::savedIn(shownPath(path)));
}
