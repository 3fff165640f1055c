#pragma once

#include <QString>
#include <QStringList>

/// The longest name SafeFileName gives, in UTF-16 units: well inside the 255
/// that Windows and most Linux file systems allow for one name, with room for
/// a suffix such as " (2).pdf".
inline constexpr int SafeFileNameLength = 100;

/// A text turned into a file name (without folder) that every system the
/// program runs on takes as it is: the characters < > : " / \ | ? *, control
/// and invisible format characters (direction marks among them, which could
/// make a name read as something else) become "_"; spaces and dots at the
/// ends go (a leading dot would hide the file); a name Windows keeps for a device (CON, PRN, AUX, NUL,
/// COM1..9, LPT1..9, also with an extension) gets a "_" in front; the name is cut to `maxLength` without
/// splitting a character. Arabic and other letters stay. An empty result becomes "_".
QString SafeFileName(const QString& text, int maxLength = SafeFileNameLength);

/// `base` + `suffix` (".pdf"), with " (2)", " (3)" ... before the suffix when
/// a name in `taken` already holds it, compared without regard to case as
/// Windows does. The name returned is added to `taken`.
QString UniqueFileName(const QString& base, const QString& suffix, QStringList& taken);
