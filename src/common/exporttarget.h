#pragma once

#include "common/datafile.h"

#include <QString>

/// The one check of where an export may write: a failure (BadInput) with the
/// user's message when `path` is one of the program's own files in the data
/// folder `dataFolder` (see IsProgramOwnFile), whatever a file dialog allowed;
/// success otherwise, and always without a data folder.
FileResult CheckExportTarget(const QString& dataFolder, const QString& path);
