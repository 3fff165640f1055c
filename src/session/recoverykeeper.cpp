#include "session/recoverykeeper.h"

#include "common/texts.h"
#include "store/pagegrid.h"
#include "store/recoveryfile.h"
#include "store/savedpages.h"
#include "ui/prompter.h"

#include <QDir>

RecoveryKeeper::RecoveryKeeper(QString path, Prompter& prompter)
    : path_(std::move(path)), prompter_(prompter) {}

void RecoveryKeeper::keepAside(const QString& why) {
    const QString kept = KeepRecoveryFileAside(path_, QDateTime::currentDateTime());
    QString told = why;
    if (!kept.isEmpty())
        told += (told.isEmpty() ? QString() : QStringLiteral("\n")) +
                Texts::recoveryFileKeptAside(QDir::toNativeSeparators(kept));
    if (!told.isEmpty())
        prompter_.message(told);
}

int RecoveryKeeper::offer(SavedPages& savedPages, const ExpirePages& book) {
    const RecoveredWork work = ReadRecoveryFile(path_);
    switch (work.state) {
    case RecoveredWork::State::None:
        return 0;
    case RecoveredWork::State::Damaged:
        // Never deleted: a newer version of the program may have written it.
        keepAside(work.error);
        return 0;
    case RecoveredWork::State::Found:
        break;
    }
    // Work that reached the book after all (a save just before the end) is no news.
    if (SamePageRecord(work.record, book[work.page])) {
        if (!RemoveRecoveryFile(path_))
            prompter_.message(Texts::recoveryNotRemoved(QDir::toNativeSeparators(path_)));
        return 0;
    }
    if (work.savedPageChangedSince(book[work.page])) {
        // Restored over the page, the work would undo what was saved since;
        // kept, the work would be gone. Into a page of its own, both stay.
        const int freePage = FindFirstUnusedPage(book);
        if (freePage < 1) {
            keepAside(Texts::changedPageNoFreePage(work.page));
            return 0;
        }
        if (prompter_.askYesNo(Texts::restoreChangedPageIntoNewPage(work.page, freePage))) {
            savedPages.change(freePage) = work.record;
            return freePage;
        }
        keepAside(QString());
        return 0;
    }
    if (prompter_.askYesNo(Texts::restoreUnsavedWork(work.page))) {
        savedPages.change(work.page) = work.record;
        return work.page;
    }
    if (!RemoveRecoveryFile(path_))
        prompter_.message(Texts::recoveryNotRemoved(QDir::toNativeSeparators(path_)));
    return 0;
}

void RecoveryKeeper::keepPage(int page, const ExpirePage& shown, const ExpirePage& saved, bool differs) {
    if (!active_)
        return;
    if (!differs) {
        if (!RemoveRecoveryFile(path_) && !warned_) {
            warned_ = true;
            prompter_.message(Texts::recoveryNotRemoved(QDir::toNativeSeparators(path_)));
        }
        return;
    }
    const FileResult written = WriteRecoveryFile(path_, page, shown, saved);
    if (!written.ok() && !warned_) {
        warned_ = true;
        prompter_.message(Texts::recoveryNotWritten(written.error));
    }
}
