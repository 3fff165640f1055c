#include "printing/printcommand.h"

#include "common/texts.h"
#include "printing/formsetprinter.h"
#include "printing/gridexpiries.h"
#include "printing/reportprinting.h"
#include "ui/prompter.h"

bool RunPrintCommand(const FlexGrid& grid, const ExpirePage& storedPage, PrinterService& printers,
                     QWidget* parent, Prompter& prompter) {
    if (!GridExpiriesPrintable(grid)) {
        prompter.message(Texts::unprintableExpiries());
        return false;
    }
    {
        Formsetprinter window(printers, prompter, parent);
        window.exec();
    }
    return PrintReportPage(storedPage, printers, prompter);
}
