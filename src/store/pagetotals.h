#pragma once

#include <QString>

class TextGrid;
struct ExpirePage;

/// What the rows of one page add up to. Only rows with a name count: the other
/// fields of a free row are leftovers and are ignored everywhere.
struct PageTotals {
    int drugCount = 0;        ///< rows with a name
    double totalQuantity = 0; ///< sum of the quantities
    double totalValue = 0;    ///< sum of quantity x price, row by row

    /// Adds the totals of another page (or group of rows).
    PageTotals& operator+=(const PageTotals& other);
};

/// A stored single-precision price or quantity as the decimal number it was
/// typed as: the shortest decimal that gives back the same float (12.35f is
/// 12.35, not 12.3500003814...). Sums and products are then made in double,
/// so that thousands of rows do not drift by cents. Not-finite values give 0.
double StoredNumber(float value);

/// One named row: a count of 1, its quantity and quantity x price. A part that
/// is not a finite number (a quantity typed as 1e400) adds 0 rather than
/// turning every total into an infinity.
PageTotals RowTotals(double quantity, double price);

/// Totals of the report grid as it is shown, unsaved changes included: rows
/// 1..50 (fewer when the grid has fewer), names by CleanText, numbers read
/// from the cell texts with NumberValue.
PageTotals GridPageTotals(const TextGrid& grid);

/// Totals of a stored page, rows 1..50.
PageTotals StoredPageTotals(const ExpirePage& page);

/// A total for the user, as money: two decimals, the way the grid shows its
/// numbers (GridNumberText). A sum too large for its cents to be true is
/// written with 15 significant digits instead (4.76E+39), never with the
/// binary noise of a double's full expansion.
QString TotalText(double value);

/// The line the main window shows under the grid:
/// "عدد الأصناف: 3    الكمية: 12    القيمة: 45.5".
QString PageTotalsText(const PageTotals& totals);
