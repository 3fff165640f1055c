#pragma once

#include "common/datafile.h"

#include <QString>
#include <QStringList>

/// The data folder is the folder that holds `Files/` (the marker `Files/1.ver`,
/// the report file, the drug database). The program may sit where the user
/// cannot write, so the folder is chosen at start, in this order:
///  1. the folder given with `--data DIR` (or `--data=DIR`);
///  2. `Files/` beside the program when it holds the marker (the portable
///     folder, a copy on a USB stick, a folder laid out as always);
///  3. the folder the user chose last time with the menu command;
///  4. the user's own data folder, where the first start lays out the sample.

/// What the choice is made from; tests give their own folders.
struct DataFolderPlaces {
    QStringList arguments; ///< the command line after the program's name
    QString programFolder; ///< the folder of the executable
    QString remembered;    ///< the folder chosen last time; empty when none
    QString userData;      ///< the user's own data folder
};

enum class DataFolderSource { CommandLine, BesideProgram, Remembered, UserData };

struct DataFolderChoice {
    QString folder; ///< the folder that holds (or is to hold) `Files/`; empty when `result` failed
    DataFolderSource source = DataFolderSource::UserData;
    /// The remembered folder when it is gone or holds no book now (a share
    /// that is offline): the user must hear of it, never find an empty book.
    QString unavailableRemembered;
    /// A command line the program cannot follow (BadInput), or no user data
    /// folder to fall back on (NotFound), with the message for the user.
    FileResult result;
};

DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places);

/// The places of this run: its command line, its folder, the settings and the
/// standard folders of this user.
DataFolderPlaces DataFolderPlacesOfThisRun();

/// True when `folder` holds the data-version marker `Files/1.ver`.
bool HasDataMarker(const QString& folder);

/// The data folder meant by a folder the user picked: picking the `Files`
/// folder itself (it holds `1.ver`) means the folder above it.
QString DataFolderOfPick(const QString& picked);

/// The installed copy of the sample data (a folder holding `Files/`) that
/// ships with the program at `programFolder`, else the program's own folder
/// when `Files/` beside it holds a book; empty when there is none.
QString FindSampleData(const QString& programFolder);

/// Copies what is missing of the sample's marker, drug database and
/// classification list into `folder`. Never overwrites a file and never
/// writes a report file. The marker comes last, so a layout that failed half
/// way is not taken for a book and is done again next time.
FileResult LayOutSampleData(const QString& sampleFolder, const QString& folder);

/// The folder remembered in the settings file; empty when none.
QString RememberedDataFolder(const QString& settingsFile);
/// Remembers `folder` for the next start (WriteUserSetting); the failure
/// says why it could not be written.
FileResult RememberDataFolder(const QString& settingsFile, const QString& folder);

/// Where this user's settings and data live: the standard places of a
/// program named "ex-report" (`~/.config/ex-report`, `~/.local/share/ex-report`;
/// `%LOCALAPPDATA%\ex-report` on Windows).
QString UserSettingsFile();
QString UserDataFolder();
