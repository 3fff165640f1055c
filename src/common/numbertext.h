#pragma once

#include <QString>

/// Number texts as the program shows them: always "." and ASCII digits,
/// whatever the system locale.

/// A price or quantity in the report grid, on the sheets and in the totals:
/// the decimal it was typed as (a single's shortest round-trip text) rounded
/// once to three decimals, halves away from zero (see Money). Shortest form
/// (7, 12.5, 12.35, 1.125, 0.004; 2.8125 gives 2.813, 2.0004 gives 2), never "-0".
QString GridNumberText(float value);

/// The same for a double, by its own shortest text (12.3449 gives 12.345).
/// A number beyond Money's range is written as PlainNumberText writes it.
QString GridNumberText(double value);

/// A single-precision number as the printed sheet writes it: the shortest
/// general form with at most seven significant digits (1.234568E+07 for large
/// values), no padding.
QString SheetNumberText(float value);

/// A drug price in the search grid: seven significant digits, no exponent,
/// a leading 0 before a point, no trailing zeros (12.5, 61, 0.75, -5).
QString SearchPriceText(float value);

/// A number written back into a cell after an edit: plain decimal, at most 15
/// significant digits, no trailing zeros.
QString PlainNumberText(double value);
