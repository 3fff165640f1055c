#include "session/rowquestions.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "store/rowinput.h"
#include "ui/prompter.h"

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
                                   [&price](const QString& answer) {
                                       price = AmountFromInput(answer);
                                       return price ? QString() : Texts::badPrice();
                                   }))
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
                                   [&quantity](const QString& answer) {
                                       quantity = AmountFromInput(answer);
                                       return quantity ? QString() : Texts::badQuantity();
                                   }))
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

std::optional<QString> AskCellText(Prompter& prompter, int column, const QString& current) {
    const std::optional<QString> answer = prompter.input(QString(), current, CellInputFormat(column));
    if (!answer)
        return std::nullopt;
    switch (column) {
    case ColExpire: {
        const std::optional<QString> expire = ExpireFromInput(*answer);
        if (!expire)
            prompter.message(Texts::badExpire());
        return expire;
    }
    case ColQuantity:
    case ColPrice: {
        const std::optional<double> value = AmountFromInput(*answer);
        if (!value) {
            prompter.message(column == ColQuantity ? Texts::badQuantity() : Texts::badPrice());
            return std::nullopt;
        }
        // The cell shows the number as the page will store it, as a single.
        return PlainNumberText(ClampToSingleRange(*value));
    }
    default: { // name or company
        const QString text = CleanText(*answer);
        if (text.size() < 3) {
            prompter.message(Texts::cellTextTooShort());
            return std::nullopt;
        }
        if (!IsCp1256Text(text)) {
            prompter.message(Texts::unstorableText(text));
            return std::nullopt;
        }
        return text;
    }
    }
}
