#pragma once

#include "common/fileresult.h"

#include <QChar>
#include <QString>

/// The scanner's settings the program keeps in its settings file (ini), the
/// way it keeps the data folder chosen last.

/// The character the scanner is set to send instead of the group separator;
/// none when none is kept, or when what is kept is no usable substitute
/// (IsUsableSeparatorSubstitute).
QChar RememberedSeparatorSubstitute(const QString& settingsFile);
/// Keeps `substitute` for the next start; none forgets it. The failure says
/// why the file could not be written (WriteUserSetting).
FileResult RememberSeparatorSubstitute(const QString& settingsFile, QChar substitute);
