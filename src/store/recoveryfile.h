#pragma once

#include "common/datafile.h"
#include "store/expirepage.h"

#include <QDateTime>
#include <QString>

/// The page being worked on, as a save would store it, kept in a small file
/// beside the book after every change that is not saved yet: typed work then
/// survives a kill, a log-out or a power cut. One page, never the book; the
/// book is written only by a save.
///
/// Layout: the 8 bytes "ExRcv001", the page number (32-bit little-endian),
/// then the page as one record of the report file.
inline constexpr qint64 RecoveryFileSize = 8 + 4 + ExpirePages::RecordSize;

/// The recovery file of a data folder's `Files` folder.
QString RecoveryFilePath(const QString& filesFolder);

/// Writes the page safely (temporary file, flush, rename).
FileResult WriteRecoveryFile(const QString& path, int page, const ExpirePage& record);

/// What was found at start.
struct RecoveredWork {
    enum class State { None, Found, Damaged };
    State state = State::None;
    int page = 0;
    ExpirePage record;
    QString error; ///< after Damaged: why, in Arabic
};
RecoveredWork ReadRecoveryFile(const QString& path);

/// Moves a recovery file that cannot be used out of the way, into the Backup
/// folder beside it as Expire-YYYYMMDD-HHMMSS.Rcv: it is never deleted, since
/// it may hold work that a newer version of the program wrote. The path it was
/// kept as, or empty when it could not be moved.
QString KeepRecoveryFileAside(const QString& path, const QDateTime& now);

/// Removes the file; true when none is left.
bool RemoveRecoveryFile(const QString& path);
