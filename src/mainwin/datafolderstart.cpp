#include "datafolderstart.h"

#include "common/texts.h"
#include "ui/prompter.h"

#include <QDir>

namespace {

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
    const QString folder = QDir::cleanPath(QDir(DataFolderOfPick(picked)).absolutePath());
    if (folder == QDir::cleanPath(QDir(current).absolutePath()))
        return {};
    if (!OfferSampleLayout(folder, sampleFolder, prompter))
        return {};
    if (!RememberDataFolder(settingsFile, folder))
        prompter.message(Texts::cannotRememberDataFolder(QDir::toNativeSeparators(folder)));
    return folder;
}
