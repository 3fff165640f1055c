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

Money RowValue(float quantity, float price) {
    return Money::ofProduct(quantity, price);
}

PageTotals StoredRowTotals(float quantity, float price) {
    PageTotals row;
    row.drugCount = 1;
    row.quantity = Money::ofStored(quantity);
    row.value = RowValue(quantity, price);
    row.totalQuantity = row.quantity.toDouble();
    row.totalValue = row.value.toDouble();
    return row;
}

PageTotals RowTotals(double quantity, double price) {
    // A StoredNumber goes back to its single exactly.
    return StoredRowTotals(static_cast<float>(quantity), static_cast<float>(price));
}

PageTotals& PageTotals::operator+=(const PageTotals& other) {
    drugCount += other.drugCount;
    quantity += other.quantity;
    value += other.value;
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
        totals += StoredRowTotals(SingleFromNumber(NumberValue(grid.text(r, ColQuantity))),
                                  SingleFromNumber(NumberValue(grid.text(r, ColPrice))));
    }
    return totals;
}

PageTotals StoredPageTotals(const ExpirePage& page) {
    PageTotals totals;
    for (std::size_t r = 1; r <= static_cast<std::size_t>(ExpirePage::RowCount); ++r) {
        if (page.Names[r].isEmpty())
            continue;
        totals += StoredRowTotals(page.Quantities[r], page.Prices[r]);
    }
    return totals;
}

QString TotalText(const Money& value) {
    return value.text();
}

QString TotalText(double value) {
    return GridNumberText(value);
}

QString PageTotalsText(const PageTotals& totals) {
    return Texts::pageTotalsLine(totals.drugCount, TotalText(totals.quantity), TotalText(totals.value));
}
