#pragma once

#include "common/money.h"

#include <QString>

class TextGrid;
struct ExpirePage;

/// What the rows of one page (or any group of rows) add up to. Only rows with
/// a name count: the other fields of a free row are leftovers and are ignored
/// everywhere.
struct PageTotals {
    int drugCount = 0; ///< rows with a name
    Money quantity;    ///< the sum of the quantities as each is shown
    Money value;       ///< the sum of the rows' values as each is shown (RowValue)
    /// The same two sums as doubles, for code that still counts in them.
    double totalQuantity = 0;
    double totalValue = 0;

    /// Adds the totals of another page (or group of rows).
    PageTotals& operator+=(const PageTotals& other);
};

/// A stored single-precision price or quantity as the decimal number it was
/// typed as: the shortest decimal that gives back the same float (12.35f is
/// 12.35, not 12.3500003814...). Not-finite values give 0.
double StoredNumber(float value);

/// What one row is worth: quantity x price, worked exactly on the decimals
/// they were typed as and rounded once to thousandths, halves away from zero
/// (Money::ofProduct). A factor that is not a finite number makes it 0.
Money RowValue(float quantity, float price);

/// One named row: a count of 1, its quantity and its RowValue.
PageTotals StoredRowTotals(float quantity, float price);

/// StoredRowTotals of numbers read back with StoredNumber.
PageTotals RowTotals(double quantity, double price);

/// Totals of the report grid as it is shown, unsaved changes included: rows
/// 1..50 (fewer when the grid has fewer), names by CleanText, numbers read
/// from the cell texts with NumberValue and taken as the singles a save would
/// store, so that the line under the grid shows what the saved page will add up to.
PageTotals GridPageTotals(const TextGrid& grid);

/// Totals of a stored page, rows 1..50.
PageTotals StoredPageTotals(const ExpirePage& page);

/// A total for the user: Money's text (up to three decimals, exact).
QString TotalText(const Money& value);

/// A double amount the same way, by its shortest text (GridNumberText).
QString TotalText(double value);

/// The line the main window shows under the grid:
/// "عدد الأصناف: 3    الكمية: 12    القيمة: 45.5".
QString PageTotalsText(const PageTotals& totals);
