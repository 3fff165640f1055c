#pragma once

#include "store/reportrow.h"

#include <QString>

#include <optional>

class Prompter;

/// Asks the five fields of a row added by hand (name, price, expiry,
/// quantity, company). The price and the quantity are read whole
/// (ReadTypedNumber). Every refused answer is asked again with its text in
/// the box and the reason above the question; only Cancel ends the add, and
/// then there is no row.
std::optional<ReportRow> AskRowByHand(Prompter& prompter);

/// What a cell edit takes: the text of a name, company or expiry cell as the
/// cell is to show it, or the number typed into a price or quantity cell.
struct CellEdit {
    QString text;                 ///< name, company or expiry; empty for a number
    std::optional<double> number; ///< price or quantity, as ReadTypedNumber read it
};

/// Asks the new content of the report grid's cell in `column` (a
/// ReportColumn) of the drug `drugName`, offering `current`. The question
/// names the cell and the drug and says what it takes; a refused answer is
/// asked again with its text in the box and the reason above the question.
/// Nothing when the user cancelled: the cell keeps its text.
std::optional<CellEdit> AskCellEdit(Prompter& prompter, int column, const QString& drugName,
                                    const QString& current);
