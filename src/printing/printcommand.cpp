#include "printing/printcommand.h"

#include "printing/formsetprinter.h"
#include "printing/gridexpiries.h"

bool RunPrintCommand(const FlexGrid& grid, const ExpirePage& storedPage, PrinterService& printers,
                     QWidget* parent, const ShowMessageFn& givenShowMessage) {
    const ShowMessageFn showMessage = givenShowMessage ? givenShowMessage : PlainMessageBox(parent);
    if (!GridExpiriesPrintable(grid)) {
        showMessage(QString::fromUtf16(InvalidExpiriesMessage));
        return false;
    }
    {
        Formsetprinter window(printers, showMessage, parent);
        window.exec();
    }
    return PrintReportPage(storedPage, printers, showMessage);
}
