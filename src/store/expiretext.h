#pragma once

#include <QString>

#include <cstdint>

/// An expiry month is a two-digit month, "-" and a four-digit year: 06-2015.

/// Length exactly 7, character 3 is "-", NumberValue of characters 4..7 within
/// 1990..2040 and of characters 1..2 within 1..12. The text is taken as given,
/// not cleaned.
bool IsValidExpire(QStringView text);

/// year * 100 + month of a valid expiry (201506 for 06-2015); 0 when invalid.
std::int32_t ExpireSortKey(QStringView text);

/// The plain form MM-YYYY of the month and year that IsValidExpire read
/// (" 6-2015" gives "06-2015"); an empty text when the expiry is not valid.
/// Every accepted expiry is stored in this form.
QString NormalizedExpire(QStringView text);
