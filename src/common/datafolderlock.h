#pragma once

#include <QString>

/// Who wrote a lock file, as the file says.
struct LockHolder {
    qint64 pid = 0;
    QString app;  ///< the program's file name, without its folder
    QString host; ///< the computer's name
};

/// The lock that keeps a second copy of the program off the same data folder:
/// a small file created only when none is there, holding the process id, the
/// program's name, the computer's name and, where known, the machine's and the
/// boot's ids, one a line. The file is removed when the lock is released (also
/// by the destructor). A lock whose process is gone is taken over.
class DataFolderLock {
public:
    enum class Status {
        Locked,         ///< this copy holds the lock
        NoLockPossible, ///< no lock file can be made (a read-only folder); `reason()` says why
        HeldHere,       ///< a copy that is still running on this computer holds it
        HeldElsewhere,  ///< written on another computer (`holder().host`), whose copy cannot be checked from
                        ///< here
        StaleStuck,     ///< left by a copy that is gone, but cannot be removed; `reason()` says why
        Unreadable,     ///< the lock file cannot be read; `reason()` says why
        NotAFile,       ///< a folder, a link or another thing that is no regular file has the lock's name
    };

    explicit DataFolderLock(QString path);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the lock when it is free or left by a copy that is gone.
    Status tryLock();
    /// Removes a lock file that another computer wrote, once the user has said
    /// that the copy there is closed, and takes the lock.
    Status takeOver();
    /// Removes the lock file, when this copy holds it.
    void unlock();

    bool isLocked() const { return locked_; }
    QString path() const { return path_; }
    /// The writer of the lock file found, after HeldHere or HeldElsewhere.
    const LockHolder& holder() const { return holder_; }
    /// The system's reason after NoLockPossible, StaleStuck or Unreadable.
    QString reason() const { return reason_; }

private:
    enum class Create { Done, Exists, Failed };
    Create create();
    Status createOrExamine(bool mayReplace);
    Status examine(bool mayReplace);
    Status replace();

    QString path_;
    LockHolder holder_;
    QString reason_;
    bool locked_ = false;
};
