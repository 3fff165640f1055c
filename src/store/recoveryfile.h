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
/// Layout: the 8 bytes "ExRcv002", the page number (32-bit little-endian),
/// the SHA-256 of the page as the report file held it when the work began,
/// then the page as one record of the report file. A file of the first
/// layout ("ExRcv001", without the hash) is still read.
inline constexpr qint64 RecoveryFileSize = 8 + 4 + 32 + ExpirePages::RecordSize;

/// The recovery file of a data folder's `Files` folder.
QString RecoveryFilePath(const QString& filesFolder);

/// What identifies a stored page: the SHA-256 of its record as the report
/// file holds it.
QByteArray StoredPageHash(const ExpirePage& stored);

/// Writes the page safely (temporary file, flush, rename), with the page as
/// the file held it (`saved`) when the unsaved work began.
FileResult WriteRecoveryFile(const QString& path, int page, const ExpirePage& record,
                             const ExpirePage& saved);

/// What was found at start.
struct RecoveredWork {
    enum class State { None, Found, Damaged };
    State state = State::None;
    int page = 0;
    ExpirePage record;
    /// StoredPageHash of the saved page the work was begun on; empty in a
    /// file of the first layout, which did not keep it.
    QByteArray savedHash;
    QString error; ///< after Damaged: why, in Arabic

    /// The saved page is no longer the one the work was begun on: a save
    /// since then (from another copy of the program, say) changed it, and
    /// restoring the work over it would lose that save.
    bool savedPageChangedSince(const ExpirePage& saved) const {
        return !savedHash.isEmpty() && savedHash != StoredPageHash(saved);
    }
};
RecoveredWork ReadRecoveryFile(const QString& path);

/// Moves a recovery file that cannot be used out of the way, into the Backup
/// folder beside it as Expire-YYYYMMDD-HHMMSS.Rcv: it is never deleted, since
/// it may hold work that a newer version of the program wrote. The path it was
/// kept as, or empty when it could not be moved.
QString KeepRecoveryFileAside(const QString& path, const QDateTime& now);

/// Removes the file; true when none is left.
bool RemoveRecoveryFile(const QString& path);
