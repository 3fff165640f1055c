#include "reportsession.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/datafolderlock.h"
#include "common/dateserial.h"
#include "common/digits.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/ownfiles.h"
#include "common/texts.h"
#include "drugs/drugdatabaseupdate.h"
#include "drugs/drugsearch.h"
#include "grid/sortgrid.h"
#include "mainwin/datafolderstart.h"
#include "reports/bookcsv.h"
#include "store/expirepage.h"
#include "store/expiretext.h"
#include "store/pagegrid.h"
#include "store/recoveryfile.h"
#include "store/rowinput.h"
#include "ui/prompter.h"
#include "ui/textdirection.h"

#include <QDir>

ReportSession::ReportSession(QString appFolder, Prompter& prompter, QObject* parent)
    : QObject(parent), appFolder_(std::move(appFolder)), prompter_(prompter), grid_(51, 6) {
    // Every change to the grid (an edit, a deletion, a sort, a page shown) is
    // mirrored into the recovery file before the next key.
    connect(&grid_, &TextGrid::layoutReset, this, &ReportSession::keepRecoveryCurrent);
    connect(&grid_, &TextGrid::cellChanged, this, &ReportSession::keepRecoveryCurrent);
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
    savedPages_.saved();
    const int recoveredPage = offerRecoveredWork();
    recoveryActive_ = true;
    if (recoveredPage != 0)
        showPage(recoveredPage);
    else
        showStartPage();
    return true;
}

QString ReportSession::recoveryFilePath() const {
    return RecoveryFilePath(QDir(appFolder_).filePath(QStringLiteral("Files")));
}

int ReportSession::offerRecoveredWork() {
    const RecoveredWork work = ReadRecoveryFile(recoveryFilePath());
    switch (work.state) {
    case RecoveredWork::State::None:
        return 0;
    case RecoveredWork::State::Damaged:
        prompter_.message(work.error);
        RemoveRecoveryFile(recoveryFilePath());
        return 0;
    case RecoveredWork::State::Found:
        break;
    }
    // Work that reached the book after all (a save just before the end) is no news.
    if (!SamePageRecord(work.record, book_[work.page]) &&
        prompter_.askYesNo(Texts::restoreUnsavedWork(work.page))) {
        savedPages_.change(work.page) = work.record;
        return work.page;
    }
    if (!RemoveRecoveryFile(recoveryFilePath()))
        prompter_.message(Texts::recoveryNotRemoved(QDir::toNativeSeparators(recoveryFilePath())));
    return 0;
}

void ReportSession::setPharmacyText(const QString& text) {
    pharmacyText_ = text;
    keepRecoveryCurrent();
}

void ReportSession::keepRecoveryCurrent() {
    if (!recoveryActive_)
        return;
    const QString path = recoveryFilePath();
    const ExpirePage page = pageAsShown();
    if (!differsFromFile(page)) {
        if (!RemoveRecoveryFile(path) && !recoveryWarned_) {
            recoveryWarned_ = true;
            prompter_.message(Texts::recoveryNotRemoved(QDir::toNativeSeparators(path)));
        }
        return;
    }
    const FileResult written = WriteRecoveryFile(path, currentPage_, page);
    if (!written.ok() && !recoveryWarned_) {
        recoveryWarned_ = true;
        prompter_.message(Texts::recoveryNotWritten(written.error));
    }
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
    const bool following = recoveryActive_;
    recoveryActive_ = false;
    currentPage_ = page;
    const PageHeaderTexts texts = ShowPage(grid_, book_, page);
    pharmacyText_ = texts.pharmacyName;
    pageDateText_ = texts.dateText;
    recoveryActive_ = following;
    keepRecoveryCurrent();
    Q_EMIT pageShown();
}

bool ReportSession::saveBook() {
    return writeBook(QString());
}

bool ReportSession::writeBook(const QString& afterFailure) {
    const FileResult result = SaveExpirePages(reportFilePath(), book_);
    if (result.ok()) {
        savedPages_.saved();
        Q_EMIT bookSaved();
    }
    return reportSave(result, afterFailure);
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
    // The page in front of the first empty one; in a full book the last page.
    const int firstEmpty = FindFirstEmptyPage(book_);
    return firstEmpty == -1 ? ExpirePages::PageCount : firstEmpty - 1;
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
