#include "datafolderstart.h"

#include "common/datafile.h"
#include "common/datafolderlock.h"
#include "common/texts.h"
#include "ui/prompter.h"

#include <QDir>

namespace {

QString lockFile(const DataFolderLock& lock) {
    return QDir::toNativeSeparators(lock.path());
}

// The computer named in a lock written elsewhere.
QString computer(const DataFolderLock& lock) {
    const QString host = lock.holder().host;
    return host.isEmpty() ? Texts::otherComputer() : Texts::namedComputer(host);
}

// Takes the lock against a second copy, asking or telling the user where it
// cannot be taken. False when the program must end.
bool takeLock(DataFolderLock& lock, Prompter& prompter) {
    DataFolderLock::Status status = lock.tryLock();
    if (status == DataFolderLock::Status::HeldElsewhere) {
        // Yes, the safe answer, is the default: the copy there may still be open.
        if (prompter.askYesNo(Texts::lockedByOtherComputer(computer(lock), lockFile(lock))))
            return false;
        status = lock.takeOver();
    }
    switch (status) {
    case DataFolderLock::Status::Locked:
    // A folder where no lock can be made (read-only) still lets the user
    // look and print; a save there fails with its own message.
    case DataFolderLock::Status::NoLockPossible:
        return true;
    case DataFolderLock::Status::HeldHere:
        prompter.message(Texts::alreadyRunning());
        return false;
    case DataFolderLock::Status::HeldElsewhere:
    case DataFolderLock::Status::InUseElsewhere:
        prompter.message(Texts::lockedByOtherComputerStill(computer(lock), lockFile(lock)));
        return false;
    case DataFolderLock::Status::StaleStuck:
        prompter.message(Texts::staleLockStuck(lockFile(lock), lock.reason()));
        return false;
    case DataFolderLock::Status::Unreadable:
        prompter.message(Texts::unreadableLock(lockFile(lock), lock.reason()));
        return false;
    case DataFolderLock::Status::NotAFile:
        prompter.message(Texts::lockNotAFile(lockFile(lock)));
        return false;
    }
    return false;
}

bool layOut(const QString& folder, const QString& sampleFolder, Prompter& prompter) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (sampleFolder.isEmpty()) {
        prompter.message(Texts::noSampleData(shown));
        return false;
    }
    const FileResult result = LayOutSampleData(sampleFolder, folder);
    if (!result.ok()) {
        prompter.message(result.error);
        return false;
    }
    return true;
}

} // namespace

bool OfferSampleLayout(const QString& folder, const QString& sampleFolder, Prompter& prompter) {
    if (HasDataMarker(folder))
        return true;
    if (!prompter.askYesNo(Texts::offerSampleLayout(QDir::toNativeSeparators(folder))))
        return false;
    return layOut(folder, sampleFolder, prompter);
}

QString PrepareDataFolder(const DataFolderPlaces& places, const QString& sampleFolder, Prompter& prompter) {
    const DataFolderChoice choice = ChooseDataFolder(places);
    if (!choice.result.ok()) {
        prompter.message(choice.result.error);
        return {};
    }
    if (!choice.unavailableRemembered.isEmpty() &&
        !prompter.askYesNo(Texts::rememberedFolderUnavailable(choice.unavailableRemembered,
                                                              QDir::toNativeSeparators(choice.folder))))
        return {};

    switch (choice.source) {
    case DataFolderSource::UserData:
        // The first start of this user: the sample, without asking.
        if (!HasDataMarker(choice.folder) && !layOut(choice.folder, sampleFolder, prompter))
            return {};
        break;
    case DataFolderSource::CommandLine:
        if (!OfferSampleLayout(choice.folder, sampleFolder, prompter))
            return {};
        break;
    case DataFolderSource::BesideProgram:
    case DataFolderSource::Remembered:
        break;
    }
    return choice.folder;
}

QString SwitchToDataFolder(const QString& picked, const QString& current, const QString& sampleFolder,
                           const QString& settingsFile, Prompter& prompter) {
    QString folder = QDir::cleanPath(QDir(DataFolderOfPick(picked)).absolutePath());
    if (folder == QDir::cleanPath(QDir(current).absolutePath()))
        return {};
    if (!OfferSampleLayout(folder, sampleFolder, prompter))
        return {};
    if (const FileResult remembered = RememberDataFolder(settingsFile, folder); !remembered.ok())
        prompter.message(Texts::cannotRememberDataFolder(QDir::toNativeSeparators(folder)) + u'\n' +
                         remembered.error);
    return folder;
}

std::unique_ptr<DataFolderLock> ClaimDataFolder(const QString& appFolder, Prompter& prompter) {
    const QDir files(QDir(appFolder).filePath(QStringLiteral("Files")));
    if (!FileExists(files.filePath(QStringLiteral("1.ver")))) {
        prompter.message(Texts::incompatibleData());
        return nullptr;
    }
    // One copy of the program per data folder: two copies would overwrite each
    // other's saves.
    auto lock = std::make_unique<DataFolderLock>(files.filePath(QStringLiteral("ex-report.lock")));
    if (!takeLock(*lock, prompter))
        return nullptr;
    return lock;
}
