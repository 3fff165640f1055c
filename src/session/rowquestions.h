#pragma once

#include "store/reportrow.h"

#include <QString>

#include <optional>

class Prompter;

/// Asks the five fields of a row added by hand (name, price, expiry,
/// quantity, company). Every refused answer is asked again with its text in
/// the box and the reason above the question; only Cancel ends the add, and
/// then there is no row.
std::optional<ReportRow> AskRowByHand(Prompter& prompter);

/// Asks the new text of the report grid's cell in `column` (a ReportColumn),
/// offering `current`: the text the cell is to show, or nothing when the user
/// cancelled or the answer was refused (the user was told why; the cell keeps
/// its text).
std::optional<QString> AskCellText(Prompter& prompter, int column, const QString& current);
