#pragma once

#include "common/fileidentity.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

/// The program's own files, known by what they are rather than by their names:
/// the book, the marker, the lock, the recovery file, the drug database files,
/// the record of returns with its journals, everything under Files/DBI and
/// Files/Backup, and Files/ itself with every folder inside it. A file is told
/// by its identity (device and inode; volume serial and file index on
/// Windows), so no other spelling, link, hard link or bind mount of one of them
/// passes for another file. Exports ask here before they write.
class OwnFiles {
public:
    /// The files of this run: the data folder in use is added at start.
    static OwnFiles& ofThisRun();

    /// Adds the data folder `dataFolder` (the folder that holds Files/): Files/,
    /// the folders inside it and every file in them are the program's own. They
    /// are looked at again at every question, since each save makes a new file.
    void addDataFolder(const QString& dataFolder);
    /// A file of the program's own as it was written at `path`. It stays
    /// known while `path` still names it: once the file is replaced or
    /// removed, the system may give its identity to any other file.
    void remember(const FileIdentity& file, const QString& path);
    /// Forgets every data folder and file (a data folder given up, a test).
    void clear();

    /// Whether `file` is one of the program's own files (or folders).
    bool isOwnFile(const FileIdentity& file) const;
    /// Whether one of `folders` (a folder and those above it) is Files/ or a
    /// folder inside it, where the program keeps its own order.
    bool isProgramFolder(const QList<FileIdentity>& folders) const;

private:
    struct Known {
        QList<FileIdentity> folders;
        QList<FileIdentity> files;
    };
    Known look() const;

    mutable QMutex mutex_;
    QStringList dataFolders_;
    struct Remembered {
        FileIdentity identity;
        QString path;
    };
    mutable QList<Remembered> remembered_;
};

/// Whether `path` names one of the program's own files in the data folder
/// `dataFolder` or lies inside its Files/ folder, whatever name leads there
/// (another spelling, `..`, a link, a hard link, a bind mount). An export never
/// writes there, whatever a file dialog allowed.
bool IsProgramOwnFile(const QString& dataFolder, const QString& path);

/// Whether `folder` is the data folder's Files/ or a folder inside it, where
/// the program keeps its own files in order itself: files written by name into
/// such a folder (the sheets of every company) go elsewhere.
bool IsInsideProgramFiles(const QString& dataFolder, const QString& folder);
