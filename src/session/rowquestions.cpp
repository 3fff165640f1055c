#include "session/rowquestions.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "common/typednumber.h"
#include "store/expirepage.h"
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

// Why a text cannot go into the report file, or "".
QString StorableRefusal(const QString& text) {
    return IsCp1256Text(text) ? QString() : Texts::unstorableAnswer();
}

// Reads an answer as a typed number of `kind` into `value`; the refusal is the
// reader's message: what is wrong, and an example.
Prompter::AnswerRefusal TypedNumberAnswer(NumberKind kind, std::optional<double>& value) {
    return [kind, &value](const QString& answer) {
        const TypedNumber typed = ReadTypedNumber(answer, kind);
        value = typed.ok() ? std::optional<double>(typed.value) : std::nullopt;
        return typed.error;
    };
}

// The cell-edit box's question: which cell of which drug, and what it takes.
QString CellQuestion(int column, const QString& drugName) {
    const QString drug = TextDirection::StoredForDisplay(CleanText(drugName), Qt::RightToLeft);
    switch (column) {
    case ColName:
        return Texts::editNameQuestion(drug);
    case ColExpire:
        return Texts::editExpireQuestion(drug);
    case ColQuantity:
        return Texts::editQuantityQuestion(drug);
    case ColPrice:
        return Texts::editPriceQuestion(drug);
    default:
        return Texts::editCompanyQuestion(drug);
    }
}

} // namespace

std::optional<ReportRow> AskRowByHand(Prompter& prompter) {
    const std::optional<QString> name = prompter.askUntilAccepted(
        Texts::promptName(), QString(), {NameLength, false}, [](const QString& answer) {
            return answer.size() < 4 ? Texts::nameTooShort() : StorableRefusal(CleanText(answer));
        });
    if (!name)
        return std::nullopt;
    std::optional<double> price;
    if (!prompter.askUntilAccepted(Texts::promptPrice(), QString(), {0, true},
                                   TypedNumberAnswer(NumberKind::Price, price)))
        return std::nullopt;
    std::optional<QString> expire;
    if (!prompter.askUntilAccepted(Texts::promptExpire(), QString(), {ExpireLength, true},
                                   [&expire](const QString& answer) {
                                       expire = ExpireFromInput(answer);
                                       return expire ? QString() : Texts::badExpire();
                                   }))
        return std::nullopt;
    std::optional<double> quantity;
    if (!prompter.askUntilAccepted(Texts::promptQuantity(), QString(), {0, true},
                                   TypedNumberAnswer(NumberKind::Quantity, quantity)))
        return std::nullopt;
    const std::optional<QString> company =
        prompter.askUntilAccepted(Texts::promptCompany(), QString(), {CompanyLength, false},
                                  [](const QString& answer) { return StorableRefusal(CleanText(answer)); });
    if (!company)
        return std::nullopt;
    return ReportRow{.name = CleanText(*name),
                     .expire = *expire,
                     .quantity = SingleFromNumber(*quantity),
                     .price = SingleFromNumber(*price),
                     .company = CleanText(*company)};
}

std::optional<CellEdit> AskCellEdit(Prompter& prompter, int column, const QString& drugName,
                                    const QString& current) {
    CellEdit edit;
    Prompter::AnswerRefusal refusal;
    switch (column) {
    case ColExpire:
        refusal = [&edit](const QString& answer) {
            const std::optional<QString> expire = ExpireFromInput(answer);
            edit.text = expire.value_or(QString());
            return expire ? QString() : Texts::badExpire();
        };
        break;
    case ColQuantity:
        refusal = TypedNumberAnswer(NumberKind::Quantity, edit.number);
        break;
    case ColPrice:
        refusal = TypedNumberAnswer(NumberKind::Price, edit.number);
        break;
    default: // name or company
        refusal = [&edit](const QString& answer) {
            edit.text = CleanText(answer);
            return edit.text.size() < 3 ? Texts::cellTextTooShort() : StorableRefusal(edit.text);
        };
        break;
    }
    if (!prompter.askUntilAccepted(CellQuestion(column, drugName), current, CellInputFormat(column), refusal))
        return std::nullopt;
    return edit;
}
