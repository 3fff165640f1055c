#pragma once

class TextGrid;
class PrinterService;
class Prompter;
class QWidget;
struct ExpirePage;

/// The print command: refuses when the report grid holds an expiry that is
/// not a valid month (nothing else happens then), else lets the user choose
/// the printer and prints the stored page on it. A cancelled choice prints
/// nothing. False when nothing was handed to a printer.
bool RunPrintCommand(const TextGrid& grid, const ExpirePage& storedPage, PrinterService& printers,
                     QWidget* parent, Prompter& prompter);
