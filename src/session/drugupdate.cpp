#include "session/drugupdate.h"

#include "common/texts.h"
#include "drugs/drugdatabaseupdate.h"
#include "packs/packshelf.h"
#include "ui/prompter.h"

namespace {

// Remembers the list's pack codes for their drugs, as the search grid shows
// them; the lines that tell how it went follow the update's message.
QStringList keepPackCodes(const DrugUpdateOutcome& outcome, const DrugTable& drugs, PackShelf& packs) {
    QStringList told;
    if (!outcome.packCodes.empty() && PackShelf::remembersPacks()) {
        const std::vector<KnownPack> known = KnownPacksOfList(drugs, outcome.packCodes);
        const FileResult kept = packs.rememberAll(known);
        if (kept.ok()) {
            told.append(Texts::packCodesKept(static_cast<qint64>(known.size())));
            if (!kept.warning.isEmpty())
                told.append(kept.warning);
        } else {
            told.append(Texts::packCodesNotKept(kept.error));
        }
    }
    if (const QString skipped = SkippedPackCodesText(outcome.skippedCodes, outcome.skippedCodeCount);
        !skipped.isEmpty())
        told.append(skipped);
    return told;
}

} // namespace

bool RunDrugUpdate(Prompter& prompter, const QString& csvPath, const QString& drugFilePath, DrugTable& drugs,
                   PackShelf& packs, const DrugListProgress& progress) {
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
    if (!outcome.result.ok()) {
        prompter.message(outcome.result.error);
        return false;
    }
    QStringList message{DrugUpdateDoneMessage(outcome.drugCount)};
    message.append(keepPackCodes(outcome, drugs, packs));
    prompter.message(message.join(u"\n\n"));
    return true;
}
