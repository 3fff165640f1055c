#pragma once

#include "common/datafile.h"

#include <QIODevice>
#include <QString>

#include <functional>

/// Replaces the file at `path` with what `write` writes, never through a link:
/// a link, a folder or anything but a regular file at the name is refused, the
/// temporary file is made beside it and renamed over it. On POSIX systems the
/// folder is opened once without following a link and everything works
/// relative to it, so a link swapped in meanwhile leads nowhere. `message`
/// words a failure's reason for the user. (RemoveRegularFilesIn, declared in
/// datafile.h, lives beside it.)
FileResult WriteWithoutLinks(const QString& path, const std::function<bool(QIODevice&)>& write,
                             const std::function<QString(const QString& reason)>& message);
