#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <functional>

class QFile;

/// What a data file may carry behind its fixed records (the report file keeps
/// such bytes as it finds them); a longer file is refused before it is read.
inline constexpr qint64 MaxBytesBehindRecords = 64 * 1024 * 1024;

/// Why reading or writing a file (or taking the user's list) failed, beside
/// the user's message, so that callers and tests need not read the words.
enum class FileFault {
    None,           ///< all went well
    NotFound,       ///< the file, or a folder on its way, is missing
    FolderInTheWay, ///< a folder stands where the file should be
    NotRegularFile, ///< a device, a pipe, or a link where none may be
    TooLarge,       ///< longer than the program takes
    NoPermission,   ///< the system refuses the access
    ReadOnlyDisk,   ///< the disk takes no writes
    DiskFull,       ///< no room left (or the user's quota is spent)
    BadInput,       ///< what the user handed in cannot be used (a list with faulty lines, a command line)
    Declined,       ///< the user said No; nothing changed and there is nothing more to tell
    Damaged,        ///< the file is not what it should be (a foreign or broken database)
    NewerFormat,    ///< written by a newer version of the program
    OtherIo,        ///< any other fault the system reported
};

/// The outcome of reading or writing a data file. `error` is a message for the
/// user, in Arabic, naming the file; empty when all went well (and when the
/// user declined).
struct [[nodiscard]] FileResult {
    FileFault cause = FileFault::None;
    QString error;
    /// A message for the user when the work itself was done but something
    /// beside it was not (the day's backup copy before a save).
    QString warning = {};

    bool ok() const { return cause == FileFault::None; }
    explicit operator bool() const { return ok(); }

    static FileResult success() { return {}; }
    static FileResult failure(FileFault cause, QString message) { return {cause, std::move(message)}; }
};

/// A fault before the caller words its message: the cause and the reason in
/// Arabic (see FileFaultReason).
struct [[nodiscard]] FaultReason {
    FileFault cause = FileFault::OtherIo;
    QString text;
};

/// True when the file can be opened for reading; it is closed again at once.
bool FileExists(const QString& path);

/// Opens a data file for reading. A missing file is created empty (when its
/// folder allows) and comes back as `missing`, as does one that cannot be
/// created. Only a regular file (a symbolic link is followed) is opened: a
/// folder, a device or a pipe in its place is an error, and so is a file longer
/// than `largestFile` when that is above 0, all before anything is read.
FileResult OpenDataFile(const QString& path, qint64 largestFile, QFile& file, bool& missing);

/// Opens an existing regular file for reading (a symbolic link is followed),
/// checked on the opened file: a missing file, a folder, a device or a pipe
/// (also one swapped in after a check) is an error, and so is a file longer
/// than `largestFile` when that is above 0.
FileResult OpenRegularFile(const QString& path, qint64 largestFile, QFile& file);

/// Reads at most `maxBytes` from the start of a data file opened as
/// OpenDataFile does; a missing file reads as no bytes. A file that exists but
/// cannot be opened or read is an error.
FileResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64 largestFile = 0);

/// Reads a whole existing regular file of at most `largestFile` bytes (a copy
/// of it is to be made). A missing file is an error here.
FileResult ReadWholeFile(const QString& path, qint64 largestFile, QByteArray& bytes);

/// Reads the bytes of an existing regular file of at most `largestFile` bytes
/// from offset `from` to its end. `message` turns the reason of a failure into
/// the user's message.
FileResult ReadFilePart(const QString& path, qint64 from, qint64 largestFile, QByteArray& bytes,
                        const std::function<QString(const QString& reason)>& message);

/// Whether the safe replacement may write through a symbolic link.
enum class LinkPolicy {
    /// The link's target is replaced, as the program's own data files are.
    Follow,
    /// A link, or anything else but a regular file, at the path is refused and
    /// left alone: for copies the program makes by itself.
    Refuse,
};

/// Replaces a file with `content` safely: written to a temporary file in the
/// same folder, flushed to disk, then renamed over the old one. On failure the
/// old file stays as it was.
FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content,
                                   LinkPolicy links = LinkPolicy::Follow);

/// The same safe replacement for a file that `write` produces on the device it
/// is given: the old file is replaced only when `write` returned true and the
/// whole file reached the disk. `message` turns the reason of a failure into
/// the user's message.
FileResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                               const std::function<QString(const QString& reason)>& message,
                               LinkPolicy links = LinkPolicy::Follow);

/// Removes the regular files `names` (plain names) of `folder`, working on
/// the folder as opened where the system allows it (POSIX): a link in the
/// folder's place, or one swapped in meanwhile, is not followed, and links
/// or other things under those names are left alone. Lines "file: reason"
/// for the files that could not be removed.
QStringList RemoveRegularFilesIn(const QString& folder, const QStringList& names);

/// The reason of a file fault in Arabic (no permission, disk full, not found,
/// read-only, a folder in the way, not a regular file) and its cause, found
/// from the device's error and the system's words, else from the state of
/// `path`; the system's own words follow in brackets. Words that match no
/// common fault are kept as they are, as OtherIo.
FaultReason FileFaultReason(const QString& path, const QString& systemWords,
                            QFileDevice::FileError error = QFileDevice::UnspecifiedError);

/// The cause the system names: a device's error where it is telling, else the
/// system's words (of errno); OtherIo when neither names a common fault.
FileFault FaultOfSystem(QFileDevice::FileError error, const QString& systemWords);

/// The writing step of the safe replacement: `write` fills `device`, then
/// `flush` pushes it to the disk. On a failure the cause and reason come from
/// the device's error (a file's error code, else its words), else from errno.
/// The atomic writers go through it; tests hand it a device that fails.
FaultReason WriteAndFlush(QIODevice& device, const QString& path,
                          const std::function<bool(QIODevice&)>& write, const std::function<bool()>& flush);

/// The user's message for a file that could not be read or written.
QString ReadErrorMessage(const QString& path, const QString& reason);
QString WriteErrorMessage(const QString& path, const QString& reason);
