#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// The checks of what the user types for a row, shared by every way a row is
/// filled (the search dialog, adding by hand, editing a cell), so that the
/// same text is taken or refused the same way everywhere. Arabic-Indic digits
/// are read as ASCII digits.

/// The expiry month in the form the page stores (MM-YYYY), or nothing when
/// the text is not a valid month (IsValidExpire). Besides MM-YYYY the month
/// may be one digit and the separator "/" or "." (7-2028, 07/2028, 7/2028,
/// 07.2028), and the year two digits, which mean 20YY (07/28, 7/28); blanks
/// at the ends are dropped. Such a form is turned into MM-YYYY first, and
/// that text must pass IsValidExpire.
std::optional<QString> ExpireFromInput(const QString& typed);

/// A quantity or price as NumberValue reads it, or nothing when the page would
/// store it as 0 (0 itself, or a number too small for a single).
std::optional<double> AmountFromInput(const QString& typed);

/// A day, as the returns window asks for them (the hand-over, the credit
/// note): year first, 2024-03-09, or day first as pharmacists write it,
/// 9/3/2024; the separator "-", "/" or ".", day and month one or two digits,
/// a two-digit year meaning 20YY when the day comes first (9/3/24). An
/// invalid date (31-02-2024) or any other text gives an invalid QDate.
QDate DayFromInput(const QString& typed);

/// A sum of money in plain digits with an optional minus and decimal point
/// ("." or the Arabic decimal separator "٫"), or nothing. No thousands
/// separators: "1,250" is refused rather than read as 1.25 or 1250.
std::optional<double> MoneyFromInput(const QString& typed);
