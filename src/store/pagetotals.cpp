#include "store/pagetotals.h"

#include "common/cleantext.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "grid/textgrid.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

PageTotals RowTotals(double quantity, double price) {
    PageTotals row;
    row.drugCount = 1;
    const double value = quantity * price;
    if (std::isfinite(quantity))
        row.totalQuantity = quantity;
    if (std::isfinite(value))
        row.totalValue = value;
    return row;
}

PageTotals& PageTotals::operator+=(const PageTotals& other) {
    drugCount += other.drugCount;
    totalQuantity += other.totalQuantity;
    totalValue += other.totalValue;
    return *this;
}

double StoredNumber(float value) {
    if (!std::isfinite(value))
        return 0;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double decimal = 0;
    std::from_chars(buf, written.ptr, decimal);
    return decimal;
}

PageTotals GridPageTotals(const TextGrid& grid) {
    PageTotals totals;
    const int last = std::min(grid.rowCount() - 1, 50);
    for (int r = 1; r <= last; ++r) {
        if (CleanText(grid.text(r, ColName)).isEmpty())
            continue;
        totals += RowTotals(NumberValue(grid.text(r, ColQuantity)), NumberValue(grid.text(r, ColPrice)));
    }
    return totals;
}

PageTotals StoredPageTotals(const ExpirePage& page) {
    PageTotals totals;
    for (std::size_t r = 1; r <= static_cast<std::size_t>(ExpirePage::RowCount); ++r) {
        if (page.Names[r].isEmpty())
            continue;
        totals += RowTotals(StoredNumber(page.Quantities[r]), StoredNumber(page.Prices[r]));
    }
    return totals;
}

QString TotalText(double value) {
    // Two decimals hold true up to here; beyond, a double's sixteenth digit
    // and on are noise, and the cents of such a sum are meaningless.
    constexpr double ExactCentsBelow = 1e13;
    if (std::abs(value) < ExactCentsBelow)
        return GridNumberText(value);
    return PlainNumberText(value);
}

QString PageTotalsText(const PageTotals& totals) {
    return Texts::pageTotalsLine(totals.drugCount, TotalText(totals.totalQuantity),
                                 TotalText(totals.totalValue));
}
