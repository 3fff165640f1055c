#pragma once

#include "common/datafile.h"
#include "printing/sheetplacement.h"

#include <QDate>
#include <QSizeF>
#include <QString>

#include <functional>

class PrinterService;
class Prompter;
class QPaintDevice;
class QPagedPaintDevice;
class QPrinter;
struct ExpirePage;

/// A printed document of one or more A4 sheets that each take `extent`
/// millimetres from their origin. `paint` draws all of them on a device whose
/// painter origin is the paper's corner, starting a new page between sheets;
/// false when the device refused.
struct SheetDocument {
    QString title;
    QSizeF extent;
    std::function<bool(QPagedPaintDevice& device, int resolution, const SheetPlacement& placement)> paint;
};

/// Asks the printer for A4 paper and makes the whole paper its page (the
/// painter's origin at the paper's corner), and gives where the sheet goes on
/// it: at the top-left of the printable area that the queue states (the print
/// server's word where there is one, else Qt's), shrunk only when the sheet
/// does not fit there.
SheetPlacement SetUpSheetPrinter(QPrinter& printer);
/// The same for sheets that take `extent` millimetres.
SheetPlacement SetUpSheetPrinter(QPrinter& printer, const QSizeF& extent);

/// Draws the sheet of a stored page on a device whose painter origin is the
/// paper's corner, at the given placement. False when the device refused.
bool PaintReportSheet(QPaintDevice& device, int resolution, const SheetPlacement& placement,
                      const ExpirePage& page, const QDate& printDate);

/// Prints the sheet of a stored page on the service's current printer, as one
/// document of exactly one sheet. A failure of the printing service (no
/// printer, a queue that takes no jobs) is shown through `prompter` with
/// the service's own description, and false comes back. A printer that is
/// paused takes the sheet into its queue; the user is told so and true comes
/// back.
bool PrintReportPage(const ExpirePage& page, PrinterService& printers, Prompter& prompter,
                     const QDate& printDate = QDate::currentDate());

/// Prints a document on the service's current printer, as PrintReportPage
/// prints its one sheet, failures told the same way.
bool PrintSheetDocument(const SheetDocument& document, PrinterService& printers, Prompter& prompter);

/// Writes a document to an A4 PDF file, as SaveReportPagePdf writes its sheet.
FileResult SaveSheetDocumentPdf(const SheetDocument& document, const QString& path);

/// The user's message for a PDF file that could not be saved.
QString PdfSaveErrorMessage(const QString& path, const QString& reason);

/// Writes the sheet of a stored page to an A4 PDF file, drawn exactly as on
/// paper. The file is replaced only when the whole document was written.
FileResult SaveReportPagePdf(const ExpirePage& page, const QString& path,
                             const QDate& printDate = QDate::currentDate());
