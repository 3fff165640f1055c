#pragma once

#include "common/fileresult.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

/// What a data file may carry behind its fixed records (the report file keeps
/// such bytes as it finds them); a longer file is refused before it is read.
inline constexpr qint64 MaxBytesBehindRecords = 64 * 1024 * 1024;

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
