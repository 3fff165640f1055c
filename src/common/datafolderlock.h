#pragma once

#include <QString>

/// Who wrote a lock file, as the file says.
struct LockHolder {
    qint64 pid = 0;
    QString app;  ///< the program's file name, without its folder
    QString host; ///< the computer's name
};

/// The lock that keeps a second copy of the program off the same data folder.
/// The operating system holds it: an advisory lock on the open lock file (an
/// open-file-description lock on Linux, flock elsewhere on POSIX, a share mode
/// and a byte-range lock on Windows), which the system lets go when the process
/// ends, however it ends. Whether a copy lives is the system's answer alone;
/// the text in the file (process, program, computer and machine ids) only
/// names the holder in the messages and tells a lock of another computer on a
/// network share from one of this computer. The file is removed on release.
class DataFolderLock {
public:
    enum class Status {
        Locked,         ///< this copy holds the lock
        NoLockPossible, ///< no lock file can be made (a read-only folder); `reason()` says why
        HeldHere,       ///< a running copy of this computer holds it
        HeldElsewhere,  ///< free, but its text names another computer (`holder().host`), whose copy
                        ///< may still be open on a share that does not pass locks on: ask, then takeOver()
        InUseElsewhere, ///< a running copy holds it, and the text names another computer
        StaleStuck,     ///< left by a copy that is gone, but cannot be removed; `reason()` says why
        Unreadable,     ///< the lock file cannot be read; `reason()` says why
        NotAFile,       ///< a folder, a link, a file with other names (a hard link) or another thing
                        ///< that is no regular file of its own has the lock's name; it is left untouched
    };

    /// Whether the lock still keeps other copies out (see confirm()).
    enum class Check {
        Held,    ///< the lock's name leads to the file this copy holds
        Retaken, ///< it led elsewhere or nowhere (the file was removed or replaced); the lock was taken again
        Lost,    ///< it led elsewhere and another copy may hold the lock now: this copy must not save
        NoLock,  ///< this copy never took the lock (none could be made), so there is nothing to check
    };

    explicit DataFolderLock(QString path);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the lock when no running copy holds it and its text names no other computer.
    Status tryLock();
    /// After HeldElsewhere, once the user has said that the copy there is
    /// closed: takes the lock and writes this copy's text into it.
    Status takeOver();
    /// Lets the lock go and removes its file, when this copy holds it.
    void unlock();
    /// Checks that the lock's name still leads to the file this copy holds (a
    /// removed or replaced lock file keeps nobody out) and takes the lock again
    /// when it does not and can be; called before every save and every few
    /// seconds. After Lost, later calls try again.
    Check confirm();

    bool isLocked() const { return locked_; }
    QString path() const { return path_; }
    /// The writer of the lock file found, after HeldHere, HeldElsewhere or InUseElsewhere.
    const LockHolder& holder() const { return holder_; }
    /// The system's reason after NoLockPossible, StaleStuck or Unreadable.
    QString reason() const { return reason_; }

private:
    Status acquire(bool acceptOtherComputer);
    void release(bool removeFile);
    void writeOwnText();
    bool nameLeadsToHeldFile() const;

    QString path_;
    LockHolder holder_;
    QString reason_;
    bool locked_ = false;
    /// This copy took the lock once and keeps it until unlock().
    bool wanted_ = false;
    /// The open, system-locked lock file (a file descriptor or a HANDLE), -1 when none.
    qintptr handle_ = -1;
};
