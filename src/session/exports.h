#pragma once

#include "common/datafile.h"

#include <QString>

#include <functional>

class Prompter;

/// Runs one export and tells the user how it went: a `path` that names one of
/// the program's own files in `dataFolder` is refused; then `ready` (when
/// given; the page saved first, say) may end the export quietly; then `write`
/// writes and its failure is told. True when the file was written.
bool RunExport(Prompter& prompter, const QString& dataFolder, const QString& path,
               const std::function<FileResult()>& write, const std::function<bool()>& ready = {});
