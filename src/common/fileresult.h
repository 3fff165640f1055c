#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>

class QIODevice;

/// Why reading or writing a file (or taking the user's list) failed, beside
/// the user's message, so that callers and tests need not read the words.
enum class FileFault {
    None,           ///< all went well
    NotFound,       ///< the file, or a folder on its way, is missing
    FolderInTheWay, ///< a folder stands where the file should be
    NotRegularFile, ///< a device, a pipe or another thing that is no regular file
    TooLarge,       ///< longer than the program takes
    NoPermission,   ///< the system refuses the access
    ReadOnlyDisk,   ///< the disk takes no writes
    DiskFull,       ///< no room left (or the user's quota is spent)
    BadInput,       ///< what the user handed in cannot be used (a list with faulty lines, a command line)
    Declined,       ///< the user said No; nothing changed and there is nothing more to tell
    Damaged,        ///< the file is not what it should be (a foreign or broken database)
    NewerFormat,    ///< written by a newer version of the program
    OtherIo,        ///< any other fault the system reported
    LinkInTheWay,   ///< a symbolic link (or another name-surrogate link) stands at the name or the folder
    HardLinked,     ///< the file has other names (hard links): writing it would change them too
    ProgramFile,    ///< an export aimed at one of the program's own files or into its Files/ folder
    InUse,          ///< held by another copy of the program or another program: try again later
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

/// The reason of a file fault in Arabic (no permission, disk full, not found,
/// read-only, a folder in the way, not a regular file) and its cause, found
/// from the device's error and the system's words, else from the state of
/// `path`; the system's own words follow in brackets. Words that match no
/// common fault are kept as they are, as OtherIo.
FaultReason FileFaultReason(const QString& path, const QString& systemWords,
                            QFileDevice::FileError error = QFileDevice::UnspecifiedError);

/// The same for an error number of the C library (errno).
FaultReason SystemFaultReason(const QString& path, int systemError);

/// The cause the system names: a device's error where it is telling, else the
/// system's words (of errno); OtherIo when neither names a common fault.
FileFault FaultOfSystem(QFileDevice::FileError error, const QString& systemWords);

/// The writing step of the safe replacement: `write` fills `device`, then
/// `flush` pushes it to the disk. On a failure the cause and reason come from
/// the device's error (a file's error code, else its words), else from errno.
/// The writer goes through it; tests hand it a device that fails.
FaultReason WriteAndFlush(QIODevice& device, const QString& path,
                          const std::function<bool(QIODevice&)>& write, const std::function<bool()>& flush);

/// The user's message for a file that could not be read or written.
QString ReadErrorMessage(const QString& path, const QString& reason);
QString WriteErrorMessage(const QString& path, const QString& reason);
