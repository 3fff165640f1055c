#pragma once

#include "store/expirepage.h"

// A full book: every row of every page named, priced and dated.
inline void FillFullBook(ExpirePages& book) {
    for (int n = 1; n <= ExpirePages::PageCount; ++n) {
        ExpirePage& page = book[n];
        for (std::size_t r = 1; r <= ExpirePage::RowCount; ++r) {
            page.Names[r].assign(QStringLiteral("دواء %1 صفحة %2").arg(r).arg(n));
            page.Companies[r].assign(QStringLiteral("Company %1").arg(r));
            page.Expires[r].assign(u"06-2015");
            page.Prices[r] = static_cast<float>(r) * 1.25f;
            page.Quantities[r] = static_cast<float>(n % 9 + 1);
        }
        page.PharmacyName.assign(u"صيدلية النور");
        page.PageDate = 42432.5 + n;
    }
}
