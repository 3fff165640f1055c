#pragma once

#include <QString>

/// Whether `path` names one of the program's own files in the data folder
/// `dataFolder` (the folder that holds Files/): the book, the drug database,
/// the marker, the lock, the recovery file, their temporary files, anything
/// under Files/DBI or Files/Backup, and any other name of these files (a
/// link, a hard link). An export never writes there, whatever a file dialog
/// allowed.
bool IsProgramOwnFile(const QString& dataFolder, const QString& path);

/// Whether `folder` is the data folder's Files/ or a folder inside it, where
/// the program keeps its own files in order itself: files written by name into
/// such a folder (the sheets of every company) go elsewhere.
bool IsInsideProgramFiles(const QString& dataFolder, const QString& folder);
