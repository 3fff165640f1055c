#include "datafolder.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "common/usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The sample's files are the marker, the drug database and the classification
// list, far below this; a longer one is no sample of ours.
constexpr qint64 LargestSampleFile = 256 * 1024 * 1024;

const QString& markerPath() {
    static const QString path = QStringLiteral("Files/1.ver");
    return path;
}

// The files a new data folder gets from the sample; the marker last.
const QStringList& sampleFiles() {
    static const QStringList files = {QStringLiteral("Files/DBI/DEB.Dll"),
                                      QStringLiteral("Files/DBI/OrbLists.5F100"), markerPath()};
    return files;
}

QString absolute(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString badDataOption() {
    return Texts::dataOptionWithoutFolder();
}

const QString& rememberedKey() {
    static const QString key = QStringLiteral("dataFolder");
    return key;
}

} // namespace

bool HasDataMarker(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(markerPath())).isFile();
}

DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places) {
    DataFolderChoice choice;
    const QString option = QStringLiteral("--data");
    for (qsizetype i = 0; i < places.arguments.size(); ++i) {
        const QString& arg = places.arguments.at(i);
        QString value;
        if (arg == option) {
            if (i + 1 >= places.arguments.size() || places.arguments.at(i + 1).isEmpty()) {
                choice.result = FileResult::failure(FileFault::BadInput, badDataOption());
                return choice;
            }
            value = places.arguments.at(i + 1);
        } else if (arg.startsWith(option + QLatin1Char('='))) {
            value = arg.mid(option.size() + 1);
            if (value.isEmpty()) {
                choice.result = FileResult::failure(FileFault::BadInput, badDataOption());
                return choice;
            }
        } else {
            continue;
        }
        choice.folder = absolute(DataFolderOfPick(value));
        choice.source = DataFolderSource::CommandLine;
        return choice;
    }

    if (HasDataMarker(places.programFolder)) {
        choice.folder = absolute(places.programFolder);
        choice.source = DataFolderSource::BesideProgram;
        return choice;
    }
    if (!places.remembered.isEmpty()) {
        if (HasDataMarker(places.remembered)) {
            choice.folder = absolute(places.remembered);
            choice.source = DataFolderSource::Remembered;
            return choice;
        }
        choice.unavailableRemembered = QDir::toNativeSeparators(places.remembered);
    }
    if (places.userData.isEmpty()) {
        choice.result = FileResult::failure(FileFault::NotFound, Texts::noUserDataFolder());
        return choice;
    }
    choice.folder = absolute(places.userData);
    choice.source = DataFolderSource::UserData;
    return choice;
}

QString DataFolderOfPick(const QString& picked) {
    const QDir dir(picked);
    if (dir.dirName().compare(QStringLiteral("Files"), Qt::CaseInsensitive) == 0 &&
        QFileInfo(dir.filePath(QStringLiteral("1.ver"))).isFile() && !HasDataMarker(picked))
        return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("..")));
    return picked;
}

QString FindSampleData(const QString& programFolder) {
    const QDir dir(programFolder);
    // The Windows installer puts it beside the program; the Debian package
    // under share/ beside bin/. A portable copy (and the build tree) lends
    // the drug files of its own Files/, never its report.
    const QStringList candidates = {dir.filePath(QStringLiteral("sample")),
                                    dir.filePath(QStringLiteral("../share/ex-report/sample")), dir.path()};
    for (const QString& candidate : candidates)
        if (HasDataMarker(candidate))
            return absolute(candidate);
    return {};
}

FileResult LayOutSampleData(const QString& sampleFolder, const QString& folder) {
    const QDir from(sampleFolder);
    const QDir to(folder);
    for (const QString& name : sampleFiles()) {
        const QString target = to.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return FileResult::failure(FileFault::NotFound,
                                       WriteErrorMessage(target, Texts::folderNotMade()));
        // Read whole and written as every file is: never through a link at the name.
        QByteArray bytes;
        if (FileResult read = ReadWholeFile(from.filePath(name), LargestSampleFile, bytes); !read.ok())
            return read;
        if (FileResult written = WriteDataFileAtomically(target, bytes, WriteRole::OwnFile); !written.ok())
            return written;
    }
    return FileResult::success();
}

QString RememberedDataFolder(const QString& settingsFile) {
    return ReadUserSetting(settingsFile, rememberedKey());
}

FileResult RememberDataFolder(const QString& settingsFile, const QString& folder) {
    return WriteUserSetting(settingsFile, rememberedKey(), absolute(folder));
}

QString UserSettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("ex-report.ini"));
}

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

DataFolderPlaces DataFolderPlacesOfThisRun() {
    DataFolderPlaces places;
    places.arguments = QCoreApplication::arguments().mid(1);
    places.programFolder = QCoreApplication::applicationDirPath();
    places.remembered = RememberedDataFolder(UserSettingsFile());
    places.userData = UserDataFolder();
    return places;
}
