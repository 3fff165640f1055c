#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

/// What a file or folder is, whatever name leads to it: the device and inode
/// on POSIX systems, the volume serial number and file index on Windows. Two
/// names with the same identity (links, hard links, bind mounts, another
/// spelling of the same path) are the same file.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// The identity of what `path` names, a link followed to its end; none when
/// nothing is there (or it cannot be looked at).
std::optional<FileIdentity> IdentityOf(const QString& path);

/// The identity of the name `path` itself, a link not followed; none when
/// nothing is there.
std::optional<FileIdentity> IdentityOfName(const QString& path);

/// The identities of the folder `folder` (links followed) and of every folder
/// above it up to the root of its file system tree; empty when it cannot be
/// looked at.
QList<FileIdentity> FolderAndAncestors(const QString& folder);
