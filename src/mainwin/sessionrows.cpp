// The session's commands on rows of the page on show: adding a drug by hand or
// from the database, editing a cell, deleting a row.
#include "mainwin/reportsession.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/digits.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "drugs/drugsearch.h"
#include "store/expirepage.h"
#include "store/expiretext.h"
#include "store/pagegrid.h"
#include "store/rowinput.h"
#include "ui/prompter.h"
#include "ui/textdirection.h"

namespace {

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

} // namespace

bool ReportSession::reserveRowForAdd() {
    addTarget_.PageNo = static_cast<std::int16_t>(currentPage_);
    addTarget_.RowNo = static_cast<std::int16_t>(FindFirstEmptyRow(book_, addTarget_.PageNo));
    if (addTarget_.RowNo == -1) {
        prompter_.message(Texts::pageFull());
        return false;
    }
    return true;
}

std::optional<QString> ReportSession::askUntilAccepted(const QString& question, InputFormat format,
                                                       const AnswerRefusal& refusal) {
    QString prompt = question;
    QString typed;
    for (;;) {
        std::optional<QString> answer = prompter_.input(prompt, typed, format);
        if (!answer)
            return std::nullopt;
        const QString why = refusal(*answer);
        if (why.isEmpty())
            return answer;
        // The same question again, with what was typed and why it was refused.
        typed = *answer;
        prompt = Texts::answerRefused(why, question);
    }
}

QString ReportSession::storableRefusal(const QString& text) {
    return IsCp1256Text(text) ? QString() : Texts::unstorableAnswer();
}

void ReportSession::addByHand() {
    if (!confirmLeavePage() || !reserveRowForAdd())
        return;

    // Every refused answer is asked again with its text in the box; only
    // Cancel ends the add, and then nothing is stored.
    const std::optional<QString> name =
        askUntilAccepted(Texts::promptName(), {NameLength, false}, [](const QString& answer) {
            return answer.size() < 4 ? Texts::nameTooShort() : storableRefusal(CleanText(answer));
        });
    if (!name)
        return;
    std::optional<double> price;
    if (!askUntilAccepted(Texts::promptPrice(), {0, true}, [&price](const QString& answer) {
            price = AmountFromInput(answer);
            return price ? QString() : Texts::badPrice();
        }))
        return;
    std::optional<QString> expire;
    if (!askUntilAccepted(Texts::promptExpire(), {ExpireLength, true}, [&expire](const QString& answer) {
            expire = ExpireFromInput(answer);
            return expire ? QString() : Texts::badExpire();
        }))
        return;
    std::optional<double> quantity;
    if (!askUntilAccepted(Texts::promptQuantity(), {0, true}, [&quantity](const QString& answer) {
            quantity = AmountFromInput(answer);
            return quantity ? QString() : Texts::badQuantity();
        }))
        return;
    const std::optional<QString> company =
        askUntilAccepted(Texts::promptCompany(), {CompanyLength, false},
                         [](const QString& answer) { return storableRefusal(CleanText(answer)); });
    if (!company)
        return;

    if (storeNewRow({CleanText(*name), CleanText(*company), SingleFromNumber(*price),
                     SingleFromNumber(*quantity), *expire}))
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

    const std::optional<QString> answer =
        prompter_.input(QString(), grid_.text(row, col), CellInputFormat(col));
    if (!answer)
        return;
    // A refused answer is told and the cell keeps its text.
    QString newText;
    switch (col) {
    case ColExpire: {
        const std::optional<QString> expire = ExpireFromInput(*answer);
        if (!expire) {
            prompter_.message(Texts::badExpire());
            return;
        }
        newText = *expire;
        break;
    }
    case ColQuantity:
    case ColPrice: {
        const std::optional<double> value = AmountFromInput(*answer);
        if (!value) {
            prompter_.message(col == ColQuantity ? Texts::badQuantity() : Texts::badPrice());
            return;
        }
        // The cell shows the number as the page will store it, as a single.
        newText = PlainNumberText(ClampToSingleRange(*value));
        break;
    }
    default: // name or company
        newText = CleanText(*answer);
        if (newText.size() < 3) {
            prompter_.message(Texts::cellTextTooShort());
            return;
        }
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
    // The page now holds the grid's rows in the grid's order.
    const bool following = recoveryActive_;
    recoveryActive_ = false;
    MarkGridRowsAsStored(grid_);
    recoveryActive_ = following;
    const bool saved = saveBook();
    // Saved: the recovery file goes. An add shows its page again, which does the same.
    keepRecoveryCurrent();
    return saved;
}
