#pragma once

#include "common/datafile.h"

#include <QDate>
#include <QString>

class PrinterService;
class Prompter;
struct ExpirePage;

/// Prints the sheet of a stored page on the service's current printer, as one
/// document of exactly one sheet. A failure of the printing service (no
/// printer, a queue that takes no jobs) is shown through `prompter` with
/// the service's own description, and false comes back. A printer that is
/// paused takes the sheet into its queue; the user is told so and true comes
/// back.
bool PrintReportPage(const ExpirePage& page, PrinterService& printers, Prompter& prompter,
                     const QDate& printDate = QDate::currentDate());

/// The user's message for a PDF file that could not be saved.
QString PdfSaveErrorMessage(const QString& path, const QString& reason);

/// Writes the sheet of a stored page to an A4 PDF file, drawn exactly as on
/// paper. The file is replaced only when the whole document was written.
FileResult SaveReportPagePdf(const ExpirePage& page, const QString& path,
                             const QDate& printDate = QDate::currentDate());
