#include "session/reportsession.h"

#include "barcode/scannersettings.h"
#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/datafolderlock.h"
#include "common/dateserial.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/ownfiles.h"
#include "common/recordfile.h"
#include "common/texts.h"
#include "common/typednumber.h"
#include "drugs/drugsearch.h"
#include "grid/sortgrid.h"
#include "packs/packmarks.h"
#include "packs/packshelf.h"
#include "reports/bookcsv.h"
#include "session/datafolderstart.h"
#include "session/drugupdate.h"
#include "session/exports.h"
#include "session/rowquestions.h"
#include "store/expiretext.h"
#include "store/pagegrid.h"
#include "store/recoveryfile.h"
#include "store/rowinput.h"
#include "ui/textdirection.h"

#ifdef EXREPORT_RETURNS_RECORD
#include "returns/returnsledger.h"
#include "returns/returnstates.h"
#endif

#include <QDir>

namespace {

// The expiry box takes no more than the page's field keeps.
constexpr int ExpireFieldLength = int(decltype(ExpirePage::Expires)::value_type::width);

} // namespace

ReportSession::ReportSession(QString appFolder, Prompter& prompter, QObject* parent)
    : QObject(parent), appFolder_(std::move(appFolder)), prompter_(prompter), grid_(51, 6),
      recovery_(RecoveryFilePath(QDir(appFolder_).filePath(QStringLiteral("Files"))), prompter),
      packs_(std::make_unique<PackShelf>(appFolder_)), marks_(std::make_unique<PackMarkShelf>(appFolder_)) {
    // Every change to the grid (an edit, a deletion, a sort, a page shown) is
    // mirrored into the recovery file before the next key.
    connect(&grid_, &TextGrid::layoutReset, this, &ReportSession::keepRecoveryCurrent);
    connect(&grid_, &TextGrid::cellChanged, this, &ReportSession::keepRecoveryCurrent);
#ifdef EXREPORT_RETURNS_RECORD
    returns_ = std::make_unique<ReturnsLedger>(appFolder_);
#endif
}

ReportSession::~ReportSession() = default;

QString ReportSession::windowCaption() {
    // The version is the number with which the marker file's name begins.
    const QString marker = QStringLiteral("1.ver");
    return Texts::mainWindowCaption(PlainNumberText(NumberValue(marker)), QString::number(100));
}

bool ReportSession::startUp() {
    lock_ = ClaimDataFolder(appFolder_, prompter_);
    if (!lock_)
        return false;
    // From here on no export may write over a file of this data folder.
    OwnFiles::ofThisRun().clear();
    OwnFiles::ofThisRun().addDataFolder(appFolder_);
    const QDir files(QDir(appFolder_).filePath(QStringLiteral("Files")));

    setUpGrid();

    // The data loads in their order; a file that exists but cannot be read
    // stops the start-up before anything could be written over it.
    const FileResult drugs = LoadDrugTable(drugFilePath(), *drugs_);
    if (!drugs.ok()) {
        prompter_.message(drugs.error);
        return false;
    }
    const FileResult classes =
        LoadClassificationTable(files.filePath(QStringLiteral("DBI/OrbLists.5F100")), *classifications_);
    if (!classes.ok()) {
        prompter_.message(classes.error);
        return false;
    }
    const FileResult report = LoadExpirePages(reportFilePath(), book_);
    if (!report.ok()) {
        prompter_.message(report.error);
        return false;
    }
    warnOfCutFiles();
    savedPages_.saved();
    const int recoveredPage = recovery_.offer(savedPages_, book_);
    recovery_.setActive(true);
    if (recoveredPage != 0)
        showPage(recoveredPage);
    else
        showStartPage();
    return true;
}

void ReportSession::warnOfCutFiles() {
    // Read as the rules say (what is missing reads as zero bytes), but not
    // without a word: the user may want a backup before the next save.
    if (const qint64 size = SizeOfCutRecordFile(drugFilePath(), DrugTable::RecordSize, DrugTable::EntryCount))
        prompter_.message(Texts::drugDatabaseEndsInCutRecord(QDir::toNativeSeparators(drugFilePath()), size,
                                                             DrugTable::RecordSize));
    if (const qint64 size =
            SizeOfCutRecordFile(reportFilePath(), ExpirePages::RecordSize, ExpirePages::PageCount))
        prompter_.message(Texts::bookEndsInCutPage(QDir::toNativeSeparators(reportFilePath()), size,
                                                   ExpirePages::RecordSize));
}

QString ReportSession::recoveryFilePath() const {
    return recovery_.recoveryFile();
}

void ReportSession::setPharmacyText(const QString& text) {
    pharmacyText_ = text;
    keepRecoveryCurrent();
}

void ReportSession::keepRecoveryCurrent() {
    if (!recovery_.active())
        return;
    const ExpirePage page = pageAsShown();
    recovery_.keepPage(currentPage_, page, savedPage(currentPage_), differsFromFile(page));
}

void ReportSession::prepareForEnd() {
    keepRecoveryCurrent();
    if (lock_)
        lock_->unlock();
}

QString ReportSession::drugFilePath() const {
    return QDir(appFolder_).filePath(QStringLiteral("Files/DBI/DEB.Dll"));
}

QString ReportSession::reportFilePath() const {
    return QDir(appFolder_).filePath(QStringLiteral("Files/Expire.Rpt"));
}

void ReportSession::setUpGrid() {
    SetUpReportGrid(grid_);
}

void ReportSession::showStartPage() {
    int p = FindFirstEmptyPage(book_);
    // With every page in use there is no page in front of an empty one: open the last page.
    if (p == -1)
        p = ExpirePages::PageCount;
    else if (p > 1)
        p -= 1;
    showPage(p);
}

void ReportSession::showPage(int page) {
    {
        const RecoveryKeeper::Pause pause(recovery_);
        currentPage_ = page;
        const PageHeaderTexts texts = ShowPage(grid_, book_, page);
        pharmacyText_ = texts.pharmacyName;
        pageDateText_ = texts.dateText;
    }
    refreshRowMarks();
    keepRecoveryCurrent();
    Q_EMIT pageShown();
}

bool ReportSession::saveBook() {
    return writeBook(QString());
}

bool ReportSession::confirmLock() {
    if (!lock_ || lock_->confirm() != DataFolderLock::Check::Lost) {
        lockLossTold_ = false;
        return true;
    }
    if (!lockLossTold_)
        prompter_.message(Texts::lockLost(QDir::toNativeSeparators(lock_->path())));
    lockLossTold_ = true;
    return false;
}

bool ReportSession::writeBook(const QString& afterFailure) {
    // Another copy may work on the book now: writing would overwrite its
    // saves. A refused save is always told, whatever the idle check told before.
    lockLossTold_ = false;
    if (!confirmLock())
        return false;
#ifdef EXREPORT_RETURNS_RECORD
    // The record lets go of the rows edited or deleted before the book is
    // written without them, so that no recorded row holds a row typed later.
    // A record that cannot be opened leaves the book as it is.
    std::vector<RecordedRowRef> released;
    QString recordWarning; // the record took the release but could not be read after it
    if ((returns_->isOpen() || returns_->recordExists()) && returns_->open().ok()) {
        const FileResult let = returns_->releaseRowsNotIn(book_, QDate::currentDate(), released);
        if (!let.ok()) {
            if (!released.empty())
                (void)returns_->standAgain(released);
            return reportSave(let, Texts::bookNotSavedForRecord());
        }
        recordWarning = let.warning;
    }
#endif
    FileResult result = SaveExpirePages(reportFilePath(), book_);
    if (result.ok()) {
        savedPages_.saved();
        // The marks of rows edited or deleted let go of them. One that cannot
        // be written is tried again at the next save; until then it may stand
        // for an identical row typed later.
        if (const FileResult let = marks_->releaseMarksNotIn(book_, QDate::currentDate()); !let.ok())
            result.warning = let.error;
        else if (result.warning.isEmpty())
            result.warning = let.warning;
        Q_EMIT bookSaved();
    }
#ifdef EXREPORT_RETURNS_RECORD
    else if (!released.empty()) {
        if (const FileResult back = returns_->standAgain(released); !back.ok())
            result.error += QStringLiteral("\n") + Texts::releasedRowsNotRestored(back.error);
    }
#endif
    const bool saved = reportSave(result, afterFailure);
#ifdef EXREPORT_RETURNS_RECORD
    // Told every time, unlike a backup's warning: the record's lists are stale.
    if (saved && !recordWarning.isEmpty())
        prompter_.message(recordWarning);
#endif
    refreshRowMarks();
    return saved;
}

void ReportSession::refreshRowMarks() {
#ifdef EXREPORT_RETURNS_RECORD
    std::vector<BookRowState> states;
    if (returns_->isOpen() || returns_->recordExists()) {
        if (returns_->open().ok())
            states = MatchPageToReturns(pageAsShown(), currentPage_, returns_->returns());
    }
    std::vector<RowMark> marks(static_cast<std::size_t>(grid_.rowCount()));
    for (const BookRowState& state : states) {
        if (state.state == ReturnState::Waiting || state.row >= grid_.rowCount())
            continue;
        marks[static_cast<std::size_t>(state.row)] = {
            state.state == ReturnState::Credited ? RowMarks::Credited : RowMarks::HandedOver,
            Texts::heldRowNote(ReturnStateText(state.state), state.returnId,
                               state.handedOver.toString(Qt::ISODate))};
    }
    for (int r = 1; r < grid_.rowCount(); ++r)
        grid_.setRowMark(r, marks[static_cast<std::size_t>(r)]);
#endif
}

bool ReportSession::confirmChangeOfHeldRow(int row, bool deleting) {
#ifdef EXREPORT_RETURNS_RECORD
    if (!returns_->isOpen() && !returns_->recordExists())
        return true;
    if (!returns_->open().ok())
        return true; // a record that cannot be used leaves the book as it is
    for (const BookRowState& state : MatchPageToReturns(pageAsShown(), currentPage_, returns_->returns())) {
        if (state.row != row || state.state == ReturnState::Waiting)
            continue;
        const QString name =
            TextDirection::StoredForDisplay(CleanText(grid_.text(row, ColName)), Qt::RightToLeft);
        return prompter_.askYesNo(Texts::heldRowQuestion(deleting, ReturnStateText(state.state),
                                                         state.returnId,
                                                         state.handedOver.toString(Qt::ISODate), name),
                                  Prompter::DefaultAnswer::No);
    }
#else
    (void)row;
    (void)deleting;
#endif
    return true;
}

const ExpirePage& ReportSession::savedPage(int page) const {
    return savedPages_.page(page);
}

ExpirePages ReportSession::savedBook() const {
    return savedPages_.book();
}

bool ReportSession::reportSave(const FileResult& result, const QString& afterFailure) {
    if (!result.ok()) {
        prompter_.message(afterFailure.isEmpty() ? result.error
                                                 : result.error + QStringLiteral("\n\n") + afterFailure);
        return false;
    }
    // A backup that could not be made is told once a run, not at every save.
    if (!result.warning.isEmpty() && !backupWarned_) {
        backupWarned_ = true;
        prompter_.message(result.warning);
    }
    return true;
}

bool ReportSession::checkStorable(const QString& text) {
    if (IsCp1256Text(text))
        return true;
    prompter_.message(Texts::unstorableText(text));
    return false;
}

ExpirePage ReportSession::pageAsShown() const {
    ExpirePage shown = book_[currentPage_];
    CopyGridIntoPage(grid_, shown);
    // An unchanged name keeps its stored bytes (an old file's NUL padding).
    const QString pharmacy = CleanText(pharmacyText_);
    if (shown.PharmacyName.text() != pharmacy)
        shown.PharmacyName.assign(pharmacy);
    return shown;
}

bool ReportSession::differsFromFile(const ExpirePage& shown) const {
    return !SamePageRecord(shown, PageAsShownAndStored(savedPage(currentPage_)));
}

bool ReportSession::pageHasUnsavedChanges() const {
    return differsFromFile(pageAsShown());
}

bool ReportSession::confirmLeavePage() {
    if (!pageHasUnsavedChanges())
        return true;
    switch (prompter_.askSave(Texts::saveChangesQuestion(), true)) {
    case Prompter::SaveChoice::Save:
        return savePage();
    case Prompter::SaveChoice::Discard:
        discardPageChanges();
        return true;
    case Prompter::SaveChoice::Cancel:
        break;
    }
    return false;
}

bool ReportSession::confirmSavedForOutput() {
    if (!pageHasUnsavedChanges())
        return true;
    return prompter_.askSave(Texts::saveBeforeOutputQuestion(), false) == Prompter::SaveChoice::Save &&
           savePage();
}

void ReportSession::discardPageChanges() {
    // The book in memory takes the file's version of the page on show back,
    // so no later save writes what was dropped.
    savedPages_.revert(currentPage_);
    showPage(currentPage_);
}

void ReportSession::previousPage() {
    if (currentPage_ <= 1 || !confirmLeavePage())
        return;
    showPage(currentPage_ - 1);
}

int ReportSession::lastReachablePage() const {
    // The page in front of the first one not in use; in a full book the last
    // page. A page opened as a new page and not yet given a drug is in use.
    const int firstUnused = FindFirstUnusedPage(book_);
    return firstUnused == -1 ? ExpirePages::PageCount : firstUnused - 1;
}

void ReportSession::nextPage() {
    if (currentPage_ >= lastReachablePage() || !confirmLeavePage())
        return;
    // A save there may have emptied the page on show, which moves the end.
    if (currentPage_ >= lastReachablePage())
        return;
    showPage(currentPage_ + 1);
}

void ReportSession::newPage() {
    if (FindFirstEmptyPage(book_) == -1) {
        prompter_.message(Texts::bookFull());
        return;
    }
    if (!confirmLeavePage())
        return;
    const int p = FindFirstEmptyPage(book_);
    if (p == -1) {
        prompter_.message(Texts::bookFull());
        return;
    }
    // A page opened as a new page before and given no drug yet is shown as
    // it is, with the date and pharmacy name it was opened with.
    if (book_[p].PageDate != 0) {
        showPage(p);
        return;
    }
    ExpirePage& page = savedPages_.change(p);
    if (p > 1)
        page.PharmacyName = book_[p - 1].PharmacyName;
    page.PageDate = CurrentDateSerial();
    // The new page's date and pharmacy name are stored at once: a page nobody
    // has touched yet is no unsaved work, and no answer to a later question
    // can drop them. A failed save leaves them on show as unsaved work.
    writeBook(QString());
    showPage(p);
}

void ReportSession::sortByTradeName() {
    SortGrid(grid_, ColName, SortOrder::TextAscending);
}

void ReportSession::sortByCompany() {
    SortGrid(grid_, ColCompany, SortOrder::TextAscending);
}

void ReportSession::sortByPrice() {
    SortGrid(grid_, ColPrice, SortOrder::NumberDescending);
}

void ReportSession::sortByQuantity() {
    SortGrid(grid_, ColQuantity, SortOrder::NumberDescending);
}

void ReportSession::sortByExpire() {
    SortByKeyColumn(
        grid_, ColExpire, [](QStringView text) { return qint64(ExpireSortKey(text)); },
        SortOrder::NumberAscending);
}

void ReportSession::showCommunity() {
    prompter_.message(Texts::communityAddress());
}

bool ReportSession::reserveRowForAdd() {
    addTarget_.PageNo = static_cast<std::int16_t>(currentPage_);
    addTarget_.RowNo = static_cast<std::int16_t>(FindFirstEmptyRow(book_, addTarget_.PageNo));
    if (addTarget_.RowNo == -1) {
        prompter_.message(Texts::pageFull());
        return false;
    }
    return true;
}

void ReportSession::addByHand() {
    if (!confirmLeavePage() || !reserveRowForAdd())
        return;
    const std::optional<ReportRow> row = AskRowByHand(prompter_);
    if (row && storeNewRow(*row))
        showPage(addTarget_.PageNo);
}

bool ReportSession::reserveNextRow() {
    showPage(currentPage_);
    return reserveRowForAdd();
}

void ReportSession::addFromDatabase(const std::function<void()>& openSearch) {
    if (!confirmLeavePage() || !reserveRowForAdd())
        return;
    openSearch();
    showPage(currentPage_);
}

bool ReportSession::addChosenDrug(const DrugChoice& choice) {
    if (choice.record < 1 || choice.record > DrugTable::EntryCount)
        return false;
    // The drug as the search grid showed it.
    const DrugResult shown = DrugResultOf(*drugs_, choice.record);
    // A row without a name counts as free: it would drop out of the totals
    // and be written over by the next add.
    if (CleanText(shown.tradeName).isEmpty()) {
        prompter_.message(Texts::drugWithoutName());
        return false;
    }
    const bool stored = storeNewRow({.name = shown.tradeName,
                                     .expire = choice.expire,
                                     .quantity = SingleFromNumber(choice.quantity),
                                     .price = SingleFromNumber(shown.price),
                                     .company = shown.company});
    if (stored && !choice.gtin.isEmpty()) {
        keepPackMarks(choice.gtin, addTarget_.PageNo, addTarget_.RowNo);
        // The row is in; a pack that cannot be remembered is only scanned
        // through the search again next time.
        const FileResult remembered = packs_->remember({.gtin = choice.gtin,
                                                        .name = shown.tradeName,
                                                        .company = shown.company,
                                                        .record = choice.record});
        if (!remembered.ok())
            prompter_.message(remembered.error);
    }
    return stored;
}

int ReportSession::knownPackRecord(const QString& gtin) {
    std::optional<KnownPack> known;
    const FileResult found = packs_->find(gtin, known);
    if (!found.ok())
        prompter_.message(found.error);
    return known ? FindPackDrug(*drugs_, *known) : 0;
}

QStringList ReportSession::knownPacksOf(int record) {
    std::vector<KnownPack> known;
    if (!packs_->all(known).ok())
        return {}; // told when a scan looks the pack up

    QStringList gtins;
    for (const KnownPack& pack : known)
        if (record != 0 && FindPackDrug(*drugs_, pack) == record)
            gtins.append(pack.gtin);
    return gtins;
}

bool ReportSession::forgetPack(const QString& gtin, const QDate& today) {
    std::optional<KnownPack> known;
    if (const FileResult found = packs_->find(gtin, known); !found.ok()) {
        prompter_.message(found.error);
        return false;
    }
    if (!known)
        return false;
    const QString drug = TextDirection::StoredForDisplay(known->name, Qt::RightToLeft);
    if (!prompter_.askYesNo(Texts::forgetPackQuestion(gtin, drug), Prompter::DefaultAnswer::No))
        return false;
    const FileResult forgotten = packs_->forget(gtin, today);
    if (!forgotten.ok()) {
        prompter_.message(forgotten.error);
        return false;
    }
    if (!forgotten.warning.isEmpty())
        prompter_.message(forgotten.warning);
    return true;
}

bool ReportSession::chooseSeparatorSubstitute(const QString& settingsFile) {
    const QChar current = scanOptions_.separatorSubstitute;
    const std::optional<QString> answer = prompter_.askUntilAccepted(
        Texts::separatorSubstitutePrompt(), current.isNull() ? QString() : QString(current),
        InputFormat{.maxLength = 1}, [](const QString& typed) {
            const QString kept = typed.trimmed();
            if (kept.isEmpty() || (kept.size() == 1 && IsUsableSeparatorSubstitute(kept.front())))
                return QString();
            return Texts::separatorSubstituteRefused(kept);
        });
    if (!answer)
        return false;
    const QString kept = answer->trimmed();
    scanOptions_.separatorSubstitute = kept.isEmpty() ? QChar() : kept.front();
    if (const FileResult kept = RememberSeparatorSubstitute(settingsFile, scanOptions_.separatorSubstitute);
        !kept.ok()) {
        prompter_.message(Texts::separatorSubstituteNotKept(QDir::toNativeSeparators(settingsFile)) + u'\n' +
                          kept.error);
        return false;
    }
    return true;
}

std::optional<PackCode> ReportSession::readScan(const QString& scanned, const QDate& today) {
    PackCodeResult read = ReadPackCode(scanned, today, scanOptions_);
    if (!read.ok()) {
        prompter_.message(read.error);
        return std::nullopt;
    }
    if (read.hadSeparator)
        scanOptions_.separatorsKnownSent = true;
    lastScan_ = read.code;
    return std::move(read.code);
}

bool ReportSession::confirmSerialNotKept(const PackCode& pack) {
    if (pack.serial.isEmpty())
        return true;
    std::vector<PackMark> marks;
    if (const FileResult loaded = marks_->load(marks); !loaded.ok()) {
        prompter_.message(loaded.error);
        return true;
    }
    const std::optional<MarkedRow> kept = RowWithSerial(savedBook(), marks, pack.gtin, pack.serial);
    if (!kept)
        return true;
    const QString name = TextDirection::StoredForDisplay(kept->mark->name, Qt::RightToLeft);
    return prompter_.askYesNo(Texts::serialScannedAgainQuestion(kept->page, kept->row, name, pack.serial),
                              Prompter::DefaultAnswer::No);
}

RowBatches ReportSession::savedBookBatches() {
    std::vector<PackMark> marks;
    if (const FileResult loaded = marks_->load(marks); !loaded.ok()) {
        prompter_.message(loaded.error);
        return {};
    }
    return BatchesOfBook(savedBook(), marks);
}

void ReportSession::keepPackMarks(const QString& gtin, int page, int row) {
    if (!lastScan_ || lastScan_->gtin != gtin || (lastScan_->batch.isEmpty() && lastScan_->serial.isEmpty()))
        return;
    PackMark mark = PackMarkOf(book_, page, row);
    mark.gtin = gtin;
    mark.batch = lastScan_->batch;
    mark.serial = lastScan_->serial;
    // Kept once: a second choice for the same scan keeps nothing more.
    lastScan_.reset();
    // The row is in; marks that cannot be kept leave it without its batch.
    if (const FileResult kept = marks_->keep(mark); !kept.ok())
        prompter_.message(kept.error);
}

void ReportSession::addScannedPack(const QString& scanned, const SearchForPackFn& search,
                                   const QDate& today) {
    const std::optional<PackCode> pack = readScan(scanned, today);
    if (!pack || !confirmLeavePage() || !confirmSerialNotKept(*pack) || !reserveRowForAdd())
        return;
    const int record = knownPackRecord(pack->gtin);
    if (record == 0) {
        search(pack->gtin, pack->expire);
        showPage(currentPage_);
        return;
    }
    const DrugResult drug = DrugResultOf(*drugs_, record);
    // The drug's name reads in its own direction inside the Arabic question.
    const QString shownName = TextDirection::StoredForDisplay(drug.tradeName, Qt::RightToLeft);
    std::optional<QString> expire = pack->expire;
    if (expire->isEmpty()) {
        expire.reset();
        if (!prompter_.askUntilAccepted(Texts::scanExpirePrompt(shownName), QString(),
                                        {ExpireFieldLength, true}, [&expire](const QString& answer) {
                                            expire = ExpireFromInput(answer);
                                            return expire ? QString() : Texts::badExpire();
                                        }))
            return;
    }
    std::optional<double> quantity;
    if (!prompter_.askUntilAccepted(Texts::scanQuantityPrompt(shownName, *expire), QStringLiteral("1"),
                                    {0, true}, [&quantity](const QString& answer) {
                                        const TypedNumber typed =
                                            ReadTypedNumber(answer, NumberKind::Quantity);
                                        quantity =
                                            typed.ok() ? std::optional<double>(typed.value) : std::nullopt;
                                        return typed.error;
                                    }))
        return;
    if (storeNewRow({.name = drug.tradeName,
                     .expire = *expire,
                     .quantity = SingleFromNumber(*quantity),
                     .price = SingleFromNumber(drug.price),
                     .company = drug.company})) {
        keepPackMarks(pack->gtin, addTarget_.PageNo, addTarget_.RowNo);
        showPage(addTarget_.PageNo);
    }
}

bool ReportSession::storeNewRow(const ReportRow& row) {
    const int pageNo = addTarget_.PageNo;
    const int r = addTarget_.RowNo;
    if (pageNo < 1 || pageNo > ExpirePages::PageCount || r < 1 || r > ExpirePage::RowCount)
        return false;
    ExpirePage& page = savedPages_.change(pageNo);
    page.Names[r].assign(row.name);
    page.Companies[r].assign(row.company);
    page.Prices[r] = row.price;
    page.Quantities[r] = row.quantity;
    page.Expires[r].assign(row.expire);
    // A failed save leaves the row on the page as unsaved work: the page is
    // shown again with it, and the next save or the question on leaving keeps it.
    writeBook(Texts::addedNotSaved());
    return true;
}

void ReportSession::editCurrentCell() {
    const int row = grid_.currentRow();
    const int col = grid_.currentColumn();
    if (row < 1 || row >= grid_.rowCount() || col < ColName || col > ColCompany)
        return;
    if (CleanText(grid_.text(row, ColName)).isEmpty())
        return;
    if (!confirmChangeOfHeldRow(row, false))
        return;
    // A refused answer is asked again; Cancel leaves the cell as it was.
    const std::optional<CellEdit> edit =
        AskCellEdit(prompter_, col, grid_.text(row, ColName), grid_.text(row, col));
    if (!edit)
        return;
    // A number is shown as the page will store it, in single precision.
    grid_.setText(row, col, edit->number ? GridNumberText(SingleFromNumber(*edit->number)) : edit->text);
    savePage();
}

void ReportSession::deleteCurrentRow() {
    const int row = grid_.currentRow();
    if (row < 1 || row >= grid_.rowCount())
        return;
    const QString name = grid_.text(row, ColName);
    if (CleanText(name).isEmpty())
        return;
    if (!confirmChangeOfHeldRow(row, true))
        return;
    // The question names the row, and Enter keeps it.
    if (!prompter_.askYesNo(
            Texts::deleteQuestion(TextDirection::StoredForDisplay(CleanText(name), Qt::RightToLeft),
                                  CleanText(grid_.text(row, ColExpire)),
                                  CleanText(grid_.text(row, ColQuantity))),
            Prompter::DefaultAnswer::No))
        return;
    grid_.removeRow(row);
    grid_.setRowCount(51);
}

bool ReportSession::savePage() {
    const QString pharmacy = CleanText(pharmacyText_);
    if (!checkStorable(pharmacy))
        return false;
    ExpirePage& page = savedPages_.change(currentPage_);
    // An unchanged name keeps its stored bytes (an old file's NUL padding).
    if (page.PharmacyName.text() != pharmacy)
        page.PharmacyName.assign(pharmacy);
    CopyGridIntoPage(grid_, page);
    {
        // The page now holds the grid's rows in the grid's order.
        const RecoveryKeeper::Pause pause(recovery_);
        MarkGridRowsAsStored(grid_);
    }
    const bool saved = saveBook();
    // Saved: the recovery file goes. An add shows its page again, which does the same.
    keepRecoveryCurrent();
    return saved;
}

bool ReportSession::exportPageCsv(const QString& path) {
    const int number = currentPage_;
    return exportPageFile(path, [number](const ExpirePage& page, const QString& file) {
        return SavePageCsv(page, number, file);
    });
}

bool ReportSession::exportBookCsv(const QString& path) {
    return RunExport(prompter_, appFolder_, path, [this, &path] { return SaveBookCsv(savedBook(), path); });
}

bool ReportSession::exportPageFile(const QString& path, const PageFileWriter& write) {
    return RunExport(
        prompter_, appFolder_, path, [this, &path, &write] { return write(savedPage(currentPage_), path); },
        [this] { return confirmSavedForOutput(); });
}

bool ReportSession::updateDrugDatabase(const QString& csvPath, const DrugListProgress& progress) {
    return RunDrugUpdate(prompter_, csvPath, drugFilePath(), *drugs_, *packs_, progress);
}
