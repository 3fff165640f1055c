#pragma once

#include "store/expirepage.h"

#include <QString>

class Prompter;
class SavedPages;

/// Keeps the unsaved work of the page on show in the recovery file
/// (Files/Expire.Rcv) and offers it back at the next start. The file follows
/// the page only while the keeper is active: not during the start-up, nor
/// while a page is being filled in, when the grid and the name disagree.
class RecoveryKeeper {
public:
    RecoveryKeeper(QString path, Prompter& prompter);

    QString recoveryFile() const { return path_; }

    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }

    /// Stops the following for the life of one scope and then goes back to what it was.
    class Pause {
    public:
        explicit Pause(RecoveryKeeper& keeper) : keeper_(keeper), was_(keeper.active_) {
            keeper.active_ = false;
        }
        ~Pause() { keeper_.active_ = was_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        Pause(Pause&&) = delete;
        Pause& operator=(Pause&&) = delete;

    private:
        RecoveryKeeper& keeper_;
        bool was_;
    };

    /// At start: offers the unsaved work the file holds; taken work is put into
    /// the book through `savedPages`. When the saved page changed after the
    /// work began, the work is offered into the first page not in use instead,
    /// so that neither is lost. The page to show first, or 0 for the usual
    /// start page.
    int offer(SavedPages& savedPages, const ExpirePages& book);

    /// While active: writes `shown` (page `page` as a save would store it) to
    /// the file, with the page as the report file holds it (`saved`), when
    /// `shown` differs from it, and removes the file when it does not. Each
    /// kind of failure is told once a run.
    void keepPage(int page, const ExpirePage& shown, const ExpirePage& saved, bool differs);

private:
    /// Keeps the file in the Backup folder instead of deleting it, and says
    /// where, after `why` (which may be empty).
    void keepAside(const QString& why);

    QString path_;
    Prompter& prompter_;
    bool active_ = false;
    bool warned_ = false;
};
