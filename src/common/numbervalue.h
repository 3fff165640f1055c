#pragma once

#include <QStringView>

/// The number at the start of a text, the way every typed or shown price,
/// quantity and expiry part is read: blanks, tabs and line feeds are ignored
/// wherever they stand; then an optional sign, digits with at most one point
/// and an optional exponent (E or D) are read up to the first character that
/// does not fit. "&H" and "&O" read a hexadecimal or octal whole number.
/// A text that does not begin with a number gives 0 ("12abc" gives 12).
/// Arabic-Indic digits are not digits here.
double NumberValue(QStringView text);

/// A number as the single-precision value the data files hold: one beyond the
/// single range is kept as the largest single of its sign rather than
/// overflowing to infinity.
float SingleFromNumber(double value);
