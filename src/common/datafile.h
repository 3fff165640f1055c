#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

/// The outcome of reading or writing a data file. `error` is a message for the
/// user, in Arabic, naming the file; empty when all went well.
struct FileResult {
    bool ok = true;
    QString error;
    /// A message for the user when the work itself was done but something
    /// beside it was not (the day's backup copy before a save).
    QString warning = {};

    static FileResult success() { return {}; }
    static FileResult failure(QString message) { return {false, std::move(message)}; }
};

/// True when the file can be opened for reading; it is closed again at once.
bool FileExists(const QString& path);

/// Reads at most `maxBytes` from the start of a data file. A missing file is
/// created empty (when its folder allows) and reads as no bytes, as does one
/// that cannot be created; a file that exists but cannot be opened or read,
/// or a folder in its place, is an error.
FileResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

/// Replaces a file with `content` safely: written to a temporary file in the
/// same folder, flushed to disk, then renamed over the old one. On failure the
/// old file stays as it was.
FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content);

/// The same safe replacement for a file that `write` produces on the device it
/// is given: the old file is replaced only when `write` returned true and the
/// whole file reached the disk. `message` turns the reason of a failure into
/// the user's message.
FileResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                               const std::function<QString(const QString& reason)>& message);

/// The user's message for a file that could not be read or written.
QString ReadErrorMessage(const QString& path, const QString& reason);
QString WriteErrorMessage(const QString& path, const QString& reason);
