#include "drugsearch.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "likepattern.h"

#include <cstdint>
#include <cstring>

namespace {

template <std::size_t Width> bool fits(const LikePattern& pattern, const FixedText<Width>& field) {
    return pattern.matches(field.bytes.data(), Width);
}

// CleanText on the stored bytes, decoding only what is left. Most fields hold
// no NUL and end in a long run of fill spaces, skipped eight at a time.
template <std::size_t Width> QString shown(const FixedText<Width>& field) {
    const char* bytes = field.bytes.data();
    if (std::memchr(bytes, '\0', Width) != nullptr) {
        char kept[Width];
        std::size_t size = 0;
        for (char b : field.bytes)
            if (b != '\0')
                kept[size++] = b;
        return CleanText(DecodeCp1256(kept, static_cast<qsizetype>(size)));
    }
    constexpr std::uint64_t Spaces = 0x2020202020202020u;
    std::size_t end = Width;
    for (std::uint64_t word; end >= 8; end -= 8) {
        std::memcpy(&word, bytes + end - 8, 8);
        if (word != Spaces)
            break;
    }
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    std::size_t begin = 0;
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    return DecodeCp1256(bytes + begin, static_cast<qsizetype>(end - begin));
}

} // namespace

int TextSearchSortColumn(TextSearchField field) {
    return field == TextSearchField::Company ? 3 : 1;
}

std::vector<int> SearchDrugsByText(const DrugTable& table, TextSearchField field, QStringView text) {
    std::vector<int> found;
    if (text.size() < MinimumSearchTextLength)
        return found;
    const LikePattern pattern(QString(u'*' + text.toString() + u'*'));
    for (int n = DrugTable::EntryCount; n >= 1; --n) {
        const DrugRecord& drug = table[n];
        if (!HasTradeName(drug))
            continue;
        bool match = false;
        switch (field) {
        case TextSearchField::TradeName:
            match = fits(pattern, drug.TradeName);
            break;
        case TextSearchField::ScientificName:
            match = fits(pattern, drug.ScientificName);
            break;
        case TextSearchField::Company:
            match = fits(pattern, drug.Company) || fits(pattern, drug.SecondCompany);
            break;
        }
        if (match)
            found.push_back(n);
    }
    return found;
}

std::optional<PriceRange> ParsePriceRange(QStringView text) {
    if (!text.contains(u'-') || text.endsWith(u'-'))
        return std::nullopt;
    QString spaced = text.toString();
    spaced.replace(u'-', QString(23, u' '));
    PriceRange range;
    range.lower = SingleFromNumber(NumberValue(QStringView(spaced).left(5)));
    range.upper = SingleFromNumber(NumberValue(QStringView(spaced).right(5)));
    return range;
}

std::vector<int> SearchDrugsByPrice(const DrugTable& table, const PriceRange& range) {
    std::vector<int> found;
    for (int n = DrugTable::EntryCount; n >= 1; --n) {
        const float price = table[n].Price;
        if (price >= range.lower && price <= range.upper && HasTradeName(table[n]))
            found.push_back(n);
    }
    return found;
}

DrugResult DrugResultOf(const DrugTable& table, int record) {
    const DrugRecord& drug = table[record];
    const QString priceText = SearchPriceText(drug.Price);
    return {.record = record,
            .tradeName = shown(drug.TradeName),
            .priceText = priceText,
            .price = NumberValue(priceText),
            .company = shown(drug.Company)};
}

QList<QStringList> DrugResultRows(const DrugTable& table, const std::vector<int>& records) {
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(records.size()));
    for (int n : records) {
        const DrugResult drug = DrugResultOf(table, n);
        rows.append(QStringList{QString::number(n), drug.tradeName, drug.priceText, drug.company});
    }
    return rows;
}
