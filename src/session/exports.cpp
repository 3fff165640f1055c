#include "session/exports.h"

#include "common/exporttarget.h"
#include "ui/prompter.h"

bool RunExport(Prompter& prompter, const QString& dataFolder, const QString& path,
               const std::function<FileResult()>& write, const std::function<bool()>& ready) {
    const FileResult target = CheckExportTarget(dataFolder, path);
    if (!target.ok()) {
        prompter.message(target.error);
        return false;
    }
    if (ready && !ready())
        return false;
    const FileResult result = write();
    if (!result.ok())
        prompter.message(result.error);
    return result.ok();
}
