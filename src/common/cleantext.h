#pragma once

#include <QString>

/// Removes every NUL character, then the spaces (code 32 only) at both ends.
/// Every emptiness test and comparison of a stored text or a grid cell goes
/// through it: empty always means empty after CleanText.
QString CleanText(QStringView value);

/// Removes the spaces (code 32 only) at both ends; tabs, line breaks and NULs stay.
QString TrimSpaces(QStringView value);

/// True when the text shows as nothing: only blanks of any kind (the no-break
/// space too), NULs and other control or invisible characters (direction
/// marks, zero-width characters, the soft hyphen).
bool IsBlankText(QStringView value);
