#pragma once

#include "common/fileresult.h"

#include <QString>

/// The user's own settings file (ex-report.ini in the user's configuration
/// folder): a few texts under plain keys ("dataFolder", "scanner/separator").
/// It is read with QSettings, so a file written by an older version or by
/// hand still reads, and written whole, as every file of the program is,
/// through the one writer (WriteFileAtomically): never through a link or a
/// hard link at its name, never into a data folder's Files/, and the old file
/// stays as it was when the write fails.

/// The value of `key`, or `fallback` when the file or the key is missing.
QString ReadUserSetting(const QString& settingsFile, const QString& key, const QString& fallback = {});

/// Sets `key` to `value` (an empty `value` removes the key), keeping every
/// other key of the file; makes the file's folder when it is missing.
FileResult WriteUserSetting(const QString& settingsFile, const QString& key, const QString& value);

/// The text of an ini file holding `values` (key -> text), in the form
/// QSettings reads: keys with a "/" go under their section, the others under
/// [General]; every value is quoted, so that commas, semicolons, quotes,
/// backslashes, spaces at the ends and line breaks read back as they were.
QByteArray UserSettingsText(const QMap<QString, QString>& values);
