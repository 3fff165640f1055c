#include "session/drugupdate.h"

#include "common/texts.h"
#include "drugs/drugdatabaseupdate.h"
#include "ui/prompter.h"

bool RunDrugUpdate(Prompter& prompter, const QString& csvPath, const QString& drugFilePath, DrugTable& drugs,
                   const DrugListProgress& progress) {
    DrugUpdateOptions options;
    options.progress = progress;
    options.confirm = [&prompter](const DrugUpdateCounts& counts) {
        const QString current =
            counts.currentExists ? Texts::currentDrugs(counts.currentDrugs) : Texts::noCurrentDrugs();
        return prompter.askYesNo(
            Texts::drugUpdateQuestion(counts.listDrugs, current, DrugListFormText(counts.listForm)));
    };
    const DrugUpdateOutcome outcome = UpdateDrugDatabase(csvPath, drugFilePath, drugs, options);
    if (outcome.result.cause == FileFault::Declined)
        return false;
    prompter.message(outcome.result.ok() ? DrugUpdateDoneMessage(outcome.drugCount) : outcome.result.error);
    return outcome.result.ok();
}
