#pragma once

#include <QString>

#include <optional>

/// The checks of what the user types for a row, shared by every way a row is
/// filled (the search dialog, adding by hand, editing a cell), so that the
/// same text is taken or refused the same way everywhere. Arabic-Indic digits
/// are read as ASCII digits. Typed prices and quantities are read by
/// ReadTypedNumber (common/typednumber.h).

/// The expiry month in the form the page stores (MM-YYYY), or nothing when
/// the text is not a valid month (IsValidExpire). Besides MM-YYYY the month
/// may be one digit and the separator "/" or "." (7-2028, 07/2028, 7/2028,
/// 07.2028), and the year two digits, which mean 20YY (07/28, 7/28); blanks
/// at the ends are dropped. Such a form is turned into MM-YYYY first, and
/// that text must pass IsValidExpire.
std::optional<QString> ExpireFromInput(const QString& typed);
