#pragma once

#include "common/datafolder.h"

#include <QString>

#include <memory>

class DataFolderLock;
class Prompter;

/// Opens the data folder for this run: the data-version marker must be there,
/// and the folder's lock against a second copy is taken, asking or telling the
/// user where it cannot be. The lock, held for the program's life, or null
/// when the program must end; the user was told why.
std::unique_ptr<DataFolderLock> ClaimDataFolder(const QString& appFolder, Prompter& prompter);

/// Chooses the data folder at start (see ChooseDataFolder) and gets it ready:
/// tells the user of a remembered folder that is gone, lays out the sample in
/// the user's own folder on the first start, and offers it for a folder given
/// on the command line that holds no book. Empty when the program must end;
/// the user was told why.
QString PrepareDataFolder(const DataFolderPlaces& places, const QString& sampleFolder, Prompter& prompter);

/// For a folder that holds no book, offers to lay out the sample there and
/// does so when the user agrees. True when the folder holds a book afterwards.
bool OfferSampleLayout(const QString& folder, const QString& sampleFolder, Prompter& prompter);

/// The menu command that opens another data folder, without its dialogs:
/// `picked` is the folder the user chose. Offers the sample for a folder
/// without a book and remembers the folder for the next start. Empty when
/// nothing changes (the folder in use, a refused or failed layout); the user
/// was told of a failure.
QString SwitchToDataFolder(const QString& picked, const QString& current, const QString& sampleFolder,
                           const QString& settingsFile, Prompter& prompter);
