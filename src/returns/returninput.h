#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// The readers of what the user types in the returns window. Arabic-Indic
/// digits are read as ASCII digits.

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
