#pragma once

#include <QStringView>

/// The number at the start of a text, the way every typed or shown price,
/// quantity and expiry part is read: blanks, tabs and line feeds are ignored
/// wherever they stand; then an optional sign, digits with at most one point
/// and an optional exponent (E or D) are read up to the first character that
/// does not fit. "&H" and "&O" read a hexadecimal or octal whole number,
/// rounded once to the nearest double. A number beyond the double range reads
/// as the largest double of its sign, one too small for it as 0. A text that does not begin with a number
/// gives 0 ("12abc" gives 12). Arabic-Indic digits are not digits here.
double NumberValue(QStringView text);

/// A number as the single-precision value the data files hold: one beyond the
/// single range is kept as the largest single of its sign rather than
/// overflowing to infinity.
float SingleFromNumber(double value);

/// The number kept within the single range (plus or minus 3.4028235E+38), still
/// as a double: what a cell shows for a number that will be stored as a single.
double ClampToSingleRange(double value);
