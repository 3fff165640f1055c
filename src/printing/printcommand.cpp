#include "printing/printcommand.h"

#include "common/texts.h"
#include "printing/gridexpiries.h"
#include "printing/printerchoicewindow.h"
#include "printing/reportprinting.h"
#include "ui/prompter.h"

bool RunPrintCommand(const TextGrid& grid, const ExpirePage& storedPage, PrinterService& printers,
                     QWidget* parent, Prompter& prompter) {
    if (!GridExpiriesPrintable(grid)) {
        prompter.message(Texts::unprintableExpiries());
        return false;
    }
    {
        PrinterChoiceWindow window(printers, prompter, parent);
        if (window.exec() != QDialog::Accepted)
            return false;
    }
    return PrintReportPage(storedPage, printers, prompter);
}
