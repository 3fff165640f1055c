#include "reportsession.h"

#include "common/addtarget.h"
#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/datafolderlock.h"
#include "common/dateserial.h"
#include "common/digits.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "drugs/drugdatabaseupdate.h"
#include "drugs/drugsearch.h"
#include "grid/sortgrid.h"
#include "reports/bookcsv.h"
#include "store/expirepage.h"
#include "store/expiretext.h"
#include "store/pagegrid.h"
#include "ui/prompter.h"

#include <QDir>

namespace {

// Widths of the report grid's columns in layout units (1/1440 inch).
constexpr int kColumnWidths[6] = {0, 4600, 1300, 1000, 1000, 4300};

// An input box takes no more than the page's field keeps.
template <typename Fields> constexpr int FieldLength() {
    return int(Fields::value_type::width);
}
constexpr int NameLength = FieldLength<decltype(ExpirePage::Names)>();
constexpr int ExpireLength = FieldLength<decltype(ExpirePage::Expires)>();
constexpr int CompanyLength = FieldLength<decltype(ExpirePage::Companies)>();

InputFormat CellInputFormat(int col) {
    switch (col) {
    case ColName:
        return {NameLength, false};
    case ColCompany:
        return {CompanyLength, false};
    case ColExpire:
        return {ExpireLength, true};
    default:
        return {0, true};
    }
}

QString lockFile(const DataFolderLock& lock) {
    return QDir::toNativeSeparators(lock.path());
}

// The computer named in a lock written elsewhere.
QString computer(const DataFolderLock& lock) {
    const QString host = lock.holder().host;
    return host.isEmpty() ? Texts::otherComputer() : Texts::namedComputer().arg(host);
}

// Takes the lock against a second copy, asking or telling the user where it
// cannot be taken. False when the program must end.
bool claimDataFolder(DataFolderLock& lock, Prompter& prompter) {
    DataFolderLock::Status status = lock.tryLock();
    if (status == DataFolderLock::Status::HeldElsewhere) {
        // Yes, the safe answer, is the default: the copy there may still be open.
        if (prompter.askYesNo(Texts::lockedByOtherComputer().arg(computer(lock), lockFile(lock))))
            return false;
        status = lock.takeOver();
    }
    switch (status) {
    case DataFolderLock::Status::Locked:
        return true;
    case DataFolderLock::Status::NoLockPossible:
        // A folder where no lock can be made (read-only) still lets the user
        // look and print; a save there fails with its own message.
        return true;
    case DataFolderLock::Status::HeldHere:
        prompter.message(Texts::alreadyRunning());
        return false;
    case DataFolderLock::Status::HeldElsewhere:
        prompter.message(Texts::lockedByOtherComputerStill().arg(computer(lock), lockFile(lock)));
        return false;
    case DataFolderLock::Status::StaleStuck:
        prompter.message(Texts::staleLockStuck().arg(lockFile(lock), lock.reason()));
        return false;
    case DataFolderLock::Status::Unreadable:
        prompter.message(Texts::unreadableLock().arg(lockFile(lock), lock.reason()));
        return false;
    case DataFolderLock::Status::NotAFile:
        prompter.message(Texts::lockNotAFile().arg(lockFile(lock)));
        return false;
    }
    return false;
}

} // namespace

ReportSession::ReportSession(QString appFolder, Prompter& prompter, QObject* parent)
    : QObject(parent), appFolder_(std::move(appFolder)), prompter_(prompter), grid_(51, 6) {}

ReportSession::~ReportSession() = default;

QString ReportSession::windowCaption() {
    // The version is the number with which the marker file's name begins.
    const QString marker = QStringLiteral("1.ver");
    return Texts::mainWindowCaption().arg(PlainNumberText(NumberValue(marker)), QString::number(100));
}

bool ReportSession::startUp() {
    const QDir files(QDir(appFolder_).filePath(QStringLiteral("Files")));
    if (!FileExists(files.filePath(QStringLiteral("1.ver")))) {
        prompter_.message(Texts::incompatibleData());
        return false;
    }

    // One copy of the program per data folder: two copies would overwrite each
    // other's saves.
    lock_ = std::make_unique<DataFolderLock>(files.filePath(QStringLiteral("ex-report.lock")));
    if (!claimDataFolder(*lock_, prompter_))
        return false;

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
    savedPages_.clear();
    showStartPage();
    return true;
}

QString ReportSession::drugFilePath() const {
    return QDir(appFolder_).filePath(QStringLiteral("Files/DBI/DEB.Dll"));
}

QString ReportSession::reportFilePath() const {
    return QDir(appFolder_).filePath(QStringLiteral("Files/Expire.Rpt"));
}

void ReportSession::setUpGrid() {
    grid_.setRowCount(51);
    grid_.setColumnCount(6);
    grid_.setText(0, ColName, QStringLiteral("Name"));
    grid_.setText(0, ColExpire, QStringLiteral("Expire"));
    grid_.setText(0, ColQuantity, QStringLiteral("Quanity"));
    grid_.setText(0, ColPrice, QStringLiteral("Price"));
    grid_.setText(0, ColCompany, QStringLiteral("Company"));
    for (int c = 0; c < 6; ++c)
        grid_.setColumnWidth(c, kColumnWidths[c]);
    for (int c : {ColExpire, ColQuantity, ColPrice})
        grid_.setColumnAlignment(c, TextGrid::AlignCenterCenter);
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
    currentPage_ = page;
    const PageHeaderTexts texts = ShowPage(grid_, book_, page);
    pharmacyText_ = texts.pharmacyName;
    pageDateText_ = texts.dateText;
    Q_EMIT pageShown();
}

bool ReportSession::saveBook() {
    return writeBook(QString());
}

bool ReportSession::writeBook(const QString& afterFailure) {
    const FileResult result = SaveExpirePages(reportFilePath(), book_);
    if (result.ok())
        savedPages_.clear();
    return reportSave(result, afterFailure);
}

ExpirePage& ReportSession::changePage(int page) {
    savedPages_.try_emplace(page, book_[page]);
    return book_[page];
}

const ExpirePage& ReportSession::savedPage(int page) const {
    const auto kept = savedPages_.find(page);
    return kept != savedPages_.end() ? kept->second : book_[page];
}

ExpirePages ReportSession::savedBook() const {
    ExpirePages saved = book_;
    for (const auto& [page, kept] : savedPages_)
        saved[page] = kept;
    return saved;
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

bool ReportSession::pageHasUnsavedChanges() const {
    ExpirePage shown = book_[currentPage_];
    CopyGridIntoPage(grid_, shown);
    shown.PharmacyName.assign(CleanText(pharmacyText_));
    return !SamePageRecord(shown, PageAsShownAndStored(savedPage(currentPage_)));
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
    book_[currentPage_] = savedPage(currentPage_);
    savedPages_.erase(currentPage_);
    showPage(currentPage_);
}

void ReportSession::previousPage() {
    if (currentPage_ <= 1 || !confirmLeavePage())
        return;
    showPage(currentPage_ - 1);
}

void ReportSession::nextPage() {
    if (currentPage_ >= FindFirstEmptyPage(book_) - 1 || !confirmLeavePage())
        return;
    // A save there may have emptied the page on show, which moves the end.
    if (currentPage_ >= FindFirstEmptyPage(book_) - 1)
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
    ExpirePage& page = changePage(p);
    if (p > 1)
        page.PharmacyName = book_[p - 1].PharmacyName;
    page.PageDate = CurrentDateSerial();
    showPage(p);
}

bool ReportSession::reserveRowForAdd() {
    AddTarget.PageNo = static_cast<std::int16_t>(currentPage_);
    if (AddTarget.PageNo == -1) {
        prompter_.message(Texts::bookFull());
        return false;
    }
    AddTarget.RowNo = static_cast<std::int16_t>(FindFirstEmptyRow(book_, AddTarget.PageNo));
    if (AddTarget.RowNo == -1) {
        prompter_.message(Texts::pageFull());
        return false;
    }
    return true;
}

void ReportSession::addByHand() {
    if (!confirmLeavePage() || !reserveRowForAdd())
        return;

    const QString name = prompter_.input(Texts::promptName(), QString(), {NameLength, false});
    if (name.size() < 4) {
        prompter_.message(Texts::nameTooShort());
        return;
    }
    // Numbers may be typed with Arabic-Indic digits; they are read and stored as ASCII.
    const double price =
        NumberValue(ToAsciiDigits(prompter_.input(Texts::promptPrice(), QString(), {0, true})));
    // A number too small for a single would be stored as 0: refused like 0.
    if (SingleFromNumber(price) == 0) {
        prompter_.message(Texts::badPrice());
        return;
    }
    const QString expire =
        ToAsciiDigits(prompter_.input(Texts::promptExpire(), QString(), {ExpireLength, true}));
    if (!IsValidExpire(expire)) {
        prompter_.message(Texts::badExpire());
        return;
    }
    const double quantity =
        NumberValue(ToAsciiDigits(prompter_.input(Texts::promptQuantity(), QString(), {0, true})));
    if (SingleFromNumber(quantity) == 0) {
        prompter_.message(Texts::badQuantity());
        return;
    }
    const QString company =
        CleanText(prompter_.input(Texts::promptCompany(), QString(), {CompanyLength, false}));
    const QString cleanName = CleanText(name);
    if (!checkStorable(cleanName) || !checkStorable(company))
        return;

    if (storeNewRow({cleanName, company, SingleFromNumber(price), SingleFromNumber(quantity),
                     NormalizedExpire(expire)}))
        showPage(AddTarget.PageNo);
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
    // Record number, trade name, price text, company: the row the search grid showed.
    const QStringList shown = DrugResultRows(*drugs_, {choice.record}).constFirst();
    // A row without a name counts as free: it would drop out of the totals
    // and be written over by the next add.
    if (CleanText(shown[1]).isEmpty()) {
        prompter_.message(Texts::drugWithoutName());
        return false;
    }
    return storeNewRow({shown[1], shown[3], SingleFromNumber(NumberValue(shown[2])),
                        SingleFromNumber(choice.quantity), choice.expire});
}

bool ReportSession::storeNewRow(const NewRow& row) {
    const int pageNo = AddTarget.PageNo;
    const int r = AddTarget.RowNo;
    if (pageNo < 1 || pageNo > ExpirePages::PageCount || r < 1 || r > ExpirePage::RowCount)
        return false;
    ExpirePage& page = changePage(pageNo);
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

    QString answer = prompter_.input(QString(), grid_.text(row, col), CellInputFormat(col));
    if (col == ColExpire || col == ColQuantity || col == ColPrice)
        answer = ToAsciiDigits(answer);
    QString newText;
    switch (col) {
    case ColExpire:
        if (!IsValidExpire(answer))
            return;
        newText = NormalizedExpire(answer);
        break;
    case ColQuantity:
    case ColPrice: {
        // The cell shows the number as the page will store it, as a single.
        const double value = ClampToSingleRange(NumberValue(answer));
        if (SingleFromNumber(value) == 0)
            return;
        newText = PlainNumberText(value);
        break;
    }
    default: // name or company
        newText = CleanText(answer);
        if (newText.size() < 3)
            return;
        if (!checkStorable(newText))
            return;
        break;
    }
    grid_.setText(row, col, newText);
    savePage();
}

void ReportSession::deleteCurrentRow() {
    const int row = grid_.currentRow();
    if (row < 1 || row >= grid_.rowCount())
        return;
    const QString name = grid_.text(row, ColName);
    if (CleanText(name).isEmpty())
        return;
    if (!prompter_.askYesNo(Texts::deleteQuestion(name)))
        return;
    grid_.removeRow(row);
    grid_.setRowCount(51);
}

bool ReportSession::savePage() {
    const QString pharmacy = CleanText(pharmacyText_);
    if (!checkStorable(pharmacy))
        return false;
    ExpirePage& page = changePage(currentPage_);
    page.PharmacyName.assign(pharmacy);
    CopyGridIntoPage(grid_, page);
    return saveBook();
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

bool ReportSession::exportPageCsv(const QString& path) {
    const int number = currentPage_;
    return exportPageFile(path, [number](const ExpirePage& page, const QString& file) {
        return SavePageCsv(page, number, file);
    });
}

bool ReportSession::exportBookCsv(const QString& path) {
    return reportExport(SaveBookCsv(savedBook(), path));
}

bool ReportSession::exportPageFile(const QString& path, const PageFileWriter& write) {
    if (!confirmSavedForOutput())
        return false;
    return reportExport(write(savedPage(currentPage_), path));
}

bool ReportSession::reportExport(const FileResult& result) {
    if (!result.ok())
        prompter_.message(result.error);
    return result.ok();
}

bool ReportSession::updateDrugDatabase(const QString& csvPath, const DrugListProgress& progress) {
    DrugUpdateOptions options;
    options.progress = progress;
    options.confirm = [this](const DrugUpdateCounts& counts) {
        const QString current =
            counts.currentExists ? Texts::currentDrugs().arg(counts.currentDrugs) : Texts::noCurrentDrugs();
        return prompter_.askYesNo(
            Texts::drugUpdateQuestion().arg(QString::number(counts.listDrugs), current));
    };
    const DrugUpdateOutcome outcome = UpdateDrugDatabase(csvPath, drugFilePath(), *drugs_, options);
    if (outcome.result.cause == FileFault::Declined)
        return false;
    prompter_.message(outcome.result.ok() ? DrugUpdateDoneMessage(outcome.drugCount) : outcome.result.error);
    return outcome.result.ok();
}
