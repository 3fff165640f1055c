#pragma once

#include "common/datafile.h"

#include <QDate>
#include <QString>

/// How many dated copies of the report file are kept.
inline constexpr int KeptDailyBackups = 30;

/// The largest file a copy is taken of: the book's 500 records of 10993 bytes
/// and what a file may carry behind them (the book checks that it agrees).
inline constexpr qint64 LargestBackedUpFile = 500 * 10993 + MaxBytesBehindRecords;

/// The folder of the dated copies: "Backup" beside the report file
/// (Files/Backup for Files/Expire.Rpt).
QString DailyBackupFolder(const QString& reportFile);

/// The copy of a day: the report file's name with the date, in the backup
/// folder (Files/Backup/Expire-2026-12-13.Rpt).
QString DailyBackupPath(const QString& reportFile, const QDate& day);

/// Called before every save of the book: the first call of a day copies the
/// report file as it stands into the backup folder (made when missing), under
/// the name of that day. Nothing is copied when a copy of that day exists
/// already, or when the report file is missing or empty. After a copy the new
/// one and the newest KeptDailyBackups - 1 other dated copies are kept, the
/// older ones deleted by the date in their names; no other file of the folder
/// is touched. The copy is written only as a regular file inside the real
/// backup folder, never through a link; only regular files are pruned. It is
/// skipped when the disk has no room for it beside `saveBytes`, the size of the
/// save that follows. A failure or a skip comes back with an Arabic message and
/// must not stop the save itself.
FileResult BackUpReportOncePerDay(const QString& reportFile, const QDate& today, qint64 saveBytes = 0);
