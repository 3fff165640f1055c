#include "reports/suppliersheetsets.h"

#include "common/cleantext.h"
#include "common/texts.h"
#include "reports/supplierreport.h"
#include "store/expirepage.h"
#include "store/expiretext.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// Invalid months sort behind every real one instead of in front of them.
std::int32_t expiryOrder(const QString& expire) {
    const std::int32_t key = ExpireSortKey(expire);
    return key == 0 ? std::numeric_limits<std::int32_t>::max() : key;
}

} // namespace

std::vector<SupplierSheetSet> BuildSupplierSheetSets(const ExpirePages& book, const RowBatches& batches) {
    std::vector<SupplierSheetSet> sets;
    QHash<QString, std::size_t> indexOfKey;
    for (int page = 1; page <= ExpirePages::PageCount; ++page) {
        const ExpirePage& p = book[page];
        for (int r = 1; r <= ExpirePage::RowCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (p.Names[i].isEmpty())
                continue;
            const QString company = p.Companies[i].text();
            const QString key = CompanyKey(company);
            auto found = indexOfKey.constFind(key);
            if (found == indexOfKey.constEnd()) {
                found = indexOfKey.insert(key, sets.size());
                sets.push_back({key, key.isEmpty() ? Texts::supplierSheetNoCompany() : company, {}, {}});
            }
            const PageTotals totals = StoredRowTotals(p.Quantities[i], p.Prices[i]);
            SupplierSheetSet& set = sets[*found];
            set.rows.push_back({page, r, p.Names[i].text(), p.Expires[i].text(), p.Quantities[i], p.Prices[i],
                                totals.value, batches.value(RowSpot(page, r))});
            set.totals += totals;
        }
    }
    for (SupplierSheetSet& set : sets)
        std::stable_sort(set.rows.begin(), set.rows.end(),
                         [](const SupplierSheetRow& a, const SupplierSheetRow& b) {
                             return expiryOrder(a.expire) < expiryOrder(b.expire);
                         });
    std::stable_sort(sets.begin(), sets.end(), [](const SupplierSheetSet& a, const SupplierSheetSet& b) {
        return a.totals.value > b.totals.value;
    });
    return sets;
}

QString BookPharmacyName(const ExpirePages& book) {
    for (int page = ExpirePages::PageCount; page >= 1; --page)
        if (!book[page].PharmacyName.isEmpty())
            return book[page].PharmacyName.text();
    return {};
}

std::vector<SupplierSheetSet> SelectSupplierSheetSets(const std::vector<SupplierSheetSet>& sets,
                                                      const QStringList& names, QStringList& unknown) {
    unknown.clear();
    if (names.isEmpty())
        return sets;
    const QString noCompanyKey = CompanyKey(Texts::supplierSheetNoCompany());
    QStringList wanted;
    for (const QString& name : names) {
        if (CleanText(name).isEmpty()) {
            unknown.append(QStringLiteral("\"\""));
            continue;
        }
        QString key = CompanyKey(name);
        if (key == noCompanyKey || key == CompanyKey(Texts::noCompany()))
            key.clear();
        const bool known = std::any_of(sets.cbegin(), sets.cend(),
                                       [&key](const SupplierSheetSet& set) { return set.key == key; });
        if (known)
            wanted.append(key);
        else
            unknown.append(CleanText(name));
    }
    std::vector<SupplierSheetSet> chosen;
    for (const SupplierSheetSet& set : sets)
        if (wanted.contains(set.key))
            chosen.push_back(set);
    return chosen;
}
