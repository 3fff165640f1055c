#pragma once

#include "common/fileresult.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

/// What a file about to be written is to the program: it decides what may
/// stand at its name.
enum class WriteRole {
    /// One of the program's own files (the book, the drug database, the
    /// recovery file, the copies in Files/Backup and Files/DBI).
    OwnFile,
    /// A dated copy of one of the program's own files in Files/Backup: as
    /// OwnFile, and the folder is never reached through a link at its own
    /// name, so that a link swapped in for the folder cannot lead the copies
    /// elsewhere.
    OwnCopy,
    /// A file the user named (an export): never one of the program's own files
    /// (OwnFiles::ofThisRun()) and never in Files/ or a folder inside it,
    /// whatever name leads there.
    Export,
};

/// The one way the program writes a file. The folder is opened (following a
/// link at its own name, except for OwnCopy), and all the rest works relative to the
/// folder as opened: the name is opened without following a link and judged on
/// what was opened (a regular file with no other name; for an export, none of
/// the program's own files and no folder of Files/), the new content goes to a
/// new temporary file in that folder, is flushed to the disk and renamed over
/// the name, and the folder is flushed. A link, a dangling link, a folder, a
/// device, a pipe or a hard-linked file at the name is refused with its cause
/// and nothing is written through it; on any failure the old file stays as it
/// was and no temporary file is left. `message` words a failure's reason.
FileResult WriteFileAtomically(const QString& path, WriteRole role,
                               const std::function<bool(QIODevice&)>& write,
                               const std::function<QString(const QString& reason)>& message);

/// The same for `content`, with the usual message naming `path`.
FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content, WriteRole role);

/// Removes the regular files `names` (plain names) of `folder`, working on
/// the folder as opened where the system allows it (POSIX): a link in the
/// folder's place, or one swapped in meanwhile, is not followed, and links
/// or other things under those names are left alone. Lines "file: reason"
/// for the files that could not be removed.
QStringList RemoveRegularFilesIn(const QString& folder, const QStringList& names);
