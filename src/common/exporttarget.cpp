#include "common/exporttarget.h"

#include "common/ownfiles.h"
#include "common/texts.h"

#include <QDir>

FileResult CheckExportTarget(const QString& dataFolder, const QString& path) {
    if (dataFolder.isEmpty() || !IsProgramOwnFile(dataFolder, path))
        return FileResult::success();
    return FileResult::failure(FileFault::BadInput, Texts::exportToOwnFile(QDir::toNativeSeparators(path)));
}
