#pragma once

#include "barcode/packcode.h"
#include "common/addtarget.h"
#include "drugs/classification.h"
#include "drugs/drugchoice.h"
#include "drugs/druglist.h"
#include "drugs/drugtable.h"
#include "grid/textgrid.h"
#include "reports/suppliersheetsets.h"
#include "session/recoverykeeper.h"
#include "store/expirepage.h"
#include "store/reportrow.h"
#include "store/savedpages.h"
#include "ui/prompter.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DataFolderLock;
class PackMarkShelf;
class PackShelf;
class ReturnsLedger;

/// The main window's commands over the report book, without widgets: the book
/// in memory, the report grid that shows one page of it, the page number on
/// show and the pharmacy-name text. The window forwards its clicks here and
/// follows the signals; tests drive it with scripted boxes.
class ReportSession : public QObject {
    Q_OBJECT
public:
    ReportSession(QString appFolder, Prompter& prompter, QObject* parent = nullptr);
    ~ReportSession() override;

    /// Paths of the data files below the program's folder.
    QString appFolder() const { return appFolder_; }
    QString reportFilePath() const;

    /// The book and the drug table are empty (no pages, no entries) until startUp has loaded them.
    ExpirePages& book() { return book_; }
    const ExpirePages& book() const { return book_; }
    /// A page, or the whole book, as last read from or written to the report
    /// file. The whole book is a copy, made for an export.
    const ExpirePage& savedPage(int page) const;
    ExpirePages savedBook() const;
    const DrugTable& drugs() const { return *drugs_; }
    DrugTable& drugs() { return *drugs_; }
    QString drugFilePath() const;
    TextGrid& grid() { return grid_; }
    const TextGrid& grid() const { return grid_; }

    /// Where the drug being added goes: set when an add begins.
    const AddTargetRecord& addTarget() const { return addTarget_; }

    /// The page on show, as the page number button shows it.
    // NOLINTNEXTLINE(readability-identifier-naming): the name the book gives the page on show
    int CurrentPage() const { return currentPage_; }

    /// The pharmacy name box: set by the window as the user types, replaced by ShowPage.
    QString pharmacyText() const { return pharmacyText_; }
    void setPharmacyText(const QString& text);
    /// The page date label.
    QString pageDateText() const { return pageDateText_; }

    /// The start-up, in order: the data-version marker, the lock against a second
    /// copy on the same data, the grid header, the data loads, the start page and
    /// the column widths. False when the program must end; the user was told why.
    bool startUp();

    /// The main window's caption: "Kestor Ex-Report  1    IV =  100".
    static QString windowCaption();

    /// Sets up the grid's header row and shape (51 rows, 6 columns, widths and alignments).
    void setUpGrid();
    /// Opens on the page in front of the first empty page (page 500 when all are in use).
    void showStartPage();

    /// Fills the grid, the pharmacy text and the date from the stored page.
    void showPage(int page);

    /// True when saving now would write something else for the page on show
    /// than the file holds: the grid and the pharmacy box as a save would
    /// store them, and the page's date stamp.
    bool pageHasUnsavedChanges() const;
    /// Asked before the page on show is left (another page, a new page, an
    /// add, closing): with unsaved changes, Save, Don't save or Cancel. True
    /// when the action may go on: nothing changed, the save succeeded, or the
    /// changes were dropped and the page shows the file's page again.
    bool confirmLeavePage();
    /// Asked before the page is printed or exported, which use the page as
    /// saved: with unsaved changes, Save or Cancel. True when the saved page is
    /// what the window shows.
    bool confirmSavedForOutput();

    // Commands of the main window.
    void previousPage();
    /// Up to the last page in use; a page opened as a new page counts as in
    /// use from the start, rows or not.
    void nextPage();
    /// Shows the first page without a drug. Unless it is dated already (opened
    /// as a new page before), it takes today's date and the pharmacy name of
    /// the page before it, and is saved at once.
    void newPage();
    void addByHand();
    /// Sets the add target to the first free row of the page on show; false
    /// when the page is full, after the user was told.
    bool reserveRowForAdd();
    /// After a drug was added from the open search dialog: shows the page with
    /// it and reserves the next free row; false when the page is full (the
    /// user was told).
    bool reserveNextRow();
    /// Runs `openSearch` (the search dialog) after reserving the row; then shows the page again.
    /// The dialog hands its choice to addChosenDrug, which stores and saves it.
    void addFromDatabase(const std::function<void()>& openSearch);
    /// Stores a drug chosen in the search dialog into the reserved row (the add target):
    /// its name, price and company exactly as the search grid shows them, with the
    /// typed quantity and expiry, and writes the book. False when nothing was
    /// added (a record without a trade name); the user was told why. A failed
    /// save keeps the row on the page as unsaved work.
    /// A choice made for a scanned pack (`choice.gtin` set) is remembered for
    /// that GTIN after the row was stored, so the next scan of it needs no search.
    bool addChosenDrug(const DrugChoice& choice);

    /// Opens the search dialog for a scanned pack whose drug the program does
    /// not know: its GTIN, to hand back with the choice, and its expiry month
    /// to fill in (empty when the code holds none).
    using SearchForPackFn = std::function<void(const QString& gtin, const QString& expire)>;
    /// A scan at the counter (what the scanner typed, without its Enter): a
    /// refused code is told with what to check. Otherwise a row of the page on
    /// show is reserved, as for any add; the drug remembered for the pack's
    /// GTIN gets its expiry from the code (asked when the code holds none) and
    /// its price from the drug database, and the quantity is asked with 1
    /// offered, so that Enter takes it. A pack not known yet goes to `search`.
    void addScannedPack(const QString& scanned, const SearchForPackFn& search,
                        const QDate& today = QDate::currentDate());
    /// Reads what the scanner typed; a refused code is told, with what to
    /// check, and gives nothing.
    /// The scan read last is the one whose batch and serial a row added for
    /// its GTIN keeps (Files/packmarks.db).
    std::optional<PackCode> readScan(const QString& scanned, const QDate& today = QDate::currentDate());
    /// Before a scanned pack is added: when its serial is kept for a row of
    /// the book as saved, asks whether to add the same pack again (No by
    /// default), naming the page and row. True when it may be added.
    bool confirmSerialNotKept(const PackCode& pack);
    /// The batch of each row of the book as saved that a scanned pack added
    /// (by RowSpot); a file of marks that cannot be read gives none.
    RowBatches savedBookBatches();
    /// The record of the drug remembered for a GTIN (14 digits); 0 when none
    /// is, or the drug database no longer holds it.
    int knownPackRecord(const QString& gtin);
    /// The GTINs remembered for the drug of `record`, as FindPackDrug finds
    /// their drug in the drug database now; none when the catalogue cannot
    /// be read (told when a scan looks a pack up, not here).
    QStringList knownPacksOf(int record);
    /// Forgets what was remembered for a GTIN, after asking (No by default).
    /// False when the user said No or it could not be forgotten (told).
    bool forgetPack(const QString& gtin, const QDate& today = QDate::currentDate());
    /// The character the scanner sends instead of the group separator (none:
    /// it sends the separator itself); scans are read with it.
    QChar separatorSubstitute() const { return scanOptions_.separatorSubstitute; }
    void useSeparatorSubstitute(QChar substitute) { scanOptions_.separatorSubstitute = substitute; }
    /// Asks for the separator's substitute, the one in use offered: a single
    /// character that IsUsableSeparatorSubstitute takes (another is refused
    /// with a message and asked again), or nothing for none. It is used at
    /// once and kept in `settingsFile` for the next start. False when the user
    /// cancelled or it could not be kept (told; it is used all the same).
    bool chooseSeparatorSubstitute(const QString& settingsFile);
    void editCurrentCell();
    void deleteCurrentRow();
    /// Stores the pharmacy name and the grid into the page and writes the book. False on failure,
    /// after the user was told; the grid and the pages in memory keep the user's work.
    bool savePage();
    void sortByTradeName();
    void sortByCompany();
    void sortByPrice();
    void sortByQuantity();
    void sortByExpire();
    void showCommunity();

    /// Writes the saved current page, or the whole saved book, as CSV; the page is asked to be saved first.
    /// False on failure, after the user was told.
    bool exportPageCsv(const QString& path);
    bool exportBookCsv(const QString& path);
    /// Writes the saved current page to a file with `write` (the sheet as a
    /// PDF, say), the page asked to be saved first. False on failure, after
    /// the user was told.
    using PageFileWriter = std::function<FileResult(const ExpirePage& page, const QString& path)>;
    bool exportPageFile(const QString& path, const PageFileWriter& write);
    /// Replaces the drug database with a checked CSV list and loads it, after
    /// the user agreed to the drug counts; the user is told how it went.
    /// Nothing changes unless the whole list is good. `progress` follows the
    /// reading of the list.
    bool updateDrugDatabase(const QString& csvPath, const DrugListProgress& progress = {});

    /// Writes the whole book; on failure tells the user and returns false.
    /// With a record of returns, the recorded rows whose rows of the book were
    /// edited or deleted are let go in it first (ReturnsLedger::releaseRowsNotIn):
    /// when that cannot be written the book is not saved either, and when the
    /// book cannot be written they stand again.
    bool saveBook();

    /// Marks the grid's rows that a return holds (handed over or credited,
    /// with the return's number and date as the row's note) after reading
    /// the record again; without a record, or with one that cannot be read,
    /// no row is marked. Runs whenever a page is shown or saved, and after
    /// the returns window changed the record.
    void refreshRowMarks();

    /// Checks that the lock against a second copy still holds (its file may
    /// have been removed or replaced while the program runs) and takes it
    /// again where it can. When another copy may hold it now, the user is told
    /// (once, until it is held again; a refused save always tells) and saves
    /// are refused. Runs before every save and every few seconds while the
    /// program is idle; true while held.
    bool confirmLock();

    /// The file that keeps the unsaved work of the page on show (Files/Expire.Rcv).
    QString recoveryFilePath() const;
    /// Writes the page on show to the recovery file while it has unsaved
    /// changes, and removes the file when it has none. Runs after every change.
    void keepRecoveryCurrent();
    /// The page on show as a save would store it now: the grid and the pharmacy box.
    ExpirePage pageAsShown() const;
    /// Whether `shown` (the page on show) would be stored otherwise than the file holds it.
    bool differsFromFile(const ExpirePage& shown) const;
    /// Before the program is ended from outside (a signal, the end of the
    /// session): the unsaved work is in the recovery file and the lock is let go.
    void prepareForEnd();

Q_SIGNALS:
    /// The page number, the pharmacy text or the date label changed.
    void pageShown();
    /// The book was written: the page on show may now agree with the file.
    void bookSaved();

private:
    /// At start: tells of a drug database or book that ends in a record cut short.
    void warnOfCutFiles();
    /// The last page that the next-page command reaches.
    int lastReachablePage() const;
    /// Writes a new row into the reserved row and saves the book; on a failed
    /// save the row stays on the page as unsaved work. False when nothing was added.
    bool storeNewRow(const ReportRow& row);
    /// The page on show goes back to what the file holds.
    void discardPageChanges();
    /// Before grid row `row` is edited or deleted: when a return holds it,
    /// asks whether to go on (No by default). True when it may change.
    bool confirmChangeOfHeldRow(int row, bool deleting);
    bool checkStorable(const QString& text);
    /// Writes the whole book and tells how it went; `afterFailure` follows the
    /// reason of a failed save.
    bool writeBook(const QString& afterFailure);
    /// The one place that tells the user how a save of the book and its daily
    /// backup went; true when the book was written.
    bool reportSave(const FileResult& result, const QString& afterFailure);
    /// Keeps the batch and serial of the last scan of `gtin` beside row `row`
    /// of page `page` as it is stored; a scan without them keeps nothing.
    void keepPackMarks(const QString& gtin, int page, int row);

    std::unique_ptr<DataFolderLock> lock_;
    QString appFolder_;
    Prompter& prompter_;
    // The tables hold no entries until startUp loads them straight into place:
    // a filled default table beside the loaded one would only cost start-up time.
    ExpirePages book_{.pages = {}};
    // Every change to a page in memory goes through it, so that the file's
    // version of the page stays at hand until the next save.
    SavedPages savedPages_{book_};
    AddTargetRecord addTarget_;
    std::unique_ptr<DrugTable> drugs_ = std::make_unique<DrugTable>(DrugTable{.entries = {}});
    std::unique_ptr<ClassificationTable> classifications_ =
        std::make_unique<ClassificationTable>(ClassificationTable{.entries = {}});
    TextGrid grid_;
    int currentPage_ = 1;
    QString pharmacyText_;
    QString pageDateText_;
    bool backupWarned_ = false;
    // The user has been told that the lock went to another copy.
    bool lockLossTold_ = false;
    // The recovery file follows the page from the end of the start-up on.
    RecoveryKeeper recovery_;
    // The packs scanned before and the drug chosen for each.
    std::unique_ptr<PackShelf> packs_;
    // The batch and serial of each scanned row, kept beside the book.
    std::unique_ptr<PackMarkShelf> marks_;
    // The scan read last, whose batch and serial its row keeps.
    std::optional<PackCode> lastScan_;
    // Once a scan carried a group separator, codes without one are read as they stand.
    PackCodeOptions scanOptions_;
    // The record of returns of the data folder, opened when its file is there.
    std::unique_ptr<ReturnsLedger> returns_;
};
