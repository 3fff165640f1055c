#pragma once

#include "common/fileresult.h"

#include <QString>
#include <QStringList>

struct sqlite3;

/// One kind of the program's SQLite files (the record of returns, the pack
/// catalogue): what makes a file of it, what it may hold, and the messages
/// that tell why a file was not opened.
struct SqliteFileKind {
    /// SQLite's application_id of a file of this kind, set when it is made.
    int applicationId = 0;
    /// The format this program writes (user_version); a newer one is refused.
    int formatVersion = 0;
    /// Makes the tables of a new file and sets its user_version.
    const char* schema = nullptr;
    /// The tables of a file of this kind. Besides them and their own indexes
    /// (SQLite's "sqlite_autoindex_<table>_N") nothing may be in it: a
    /// trigger, a view or another table makes the file foreign.
    QStringList tables;
    /// Every file of this kind was made with its id: one without it is
    /// foreign. Otherwise a file made before the id was set is known by its
    /// tables.
    bool madeWithId = false;
    /// The messages, each given the file's name as it is shown.
    QString (*cannotOpen)(const QString& path, const QString& reason) = nullptr;
    QString (*damaged)(const QString& path) = nullptr;
    QString (*foreign)(const QString& path) = nullptr;
    QString (*newer)(const QString& path) = nullptr;
    QString (*inUse)(const QString& path) = nullptr;
    /// The reason, in Arabic, of a fault SQLite reported with this code.
    FaultReason (*reason)(const QString& path, int resultCode) = nullptr;
};

/// A file opened by OpenSqliteFile.
struct OpenedSqliteFile {
    sqlite3* db = nullptr; ///< the caller's to close; none when refused
    int version = 0;       ///< its user_version (the kind's format when it was just made)
    int applicationId = 0; ///< its application id as found (0: made before the id was set)
};

/// Opens (or makes, when nothing is at `path`) a file of `kind`, with the
/// steps every SQLite file of the program takes: a symbolic link at the name
/// is refused whatever it leads to, and so is a folder or anything else that
/// is not a file; a busy file is waited for up to 5 seconds; every commit
/// reaches the disk before SQLite returns. Refused, with `result` saying why
/// and the file left as it was: a database of another program (another
/// application id, or no id and objects that are not the kind's), one with
/// objects beside the kind's tables, a newer format, damaged pages, and a
/// file another program holds busy (InUse: nothing is wrong with it).
/// An empty database is made a file of the kind in one transaction.
/// Opened `readOnly`, nothing is made or written, and an empty database
/// gives no file with `result` ok.
OpenedSqliteFile OpenSqliteFile(const QString& path, const SqliteFileKind& kind, FileResult& result,
                                bool readOnly = false);
