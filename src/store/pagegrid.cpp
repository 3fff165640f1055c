#include "pagegrid.h"

#include "common/cleantext.h"
#include "common/dateserial.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "grid/flexgrid.h"

PageHeaderTexts ShowPage(FlexGrid& grid, const ExpirePages& book, int page) {
    const ExpirePage& p = book[page];
    grid.setRows(1);
    grid.setRows(ExpirePage::RowCount + 1);
    for (int r = 1; r <= ExpirePage::RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        grid.setTextMatrix(r, ColName, p.Names[i].text());
        grid.setTextMatrix(r, ColExpire, p.Expires[i].text());
        grid.setTextMatrix(r, ColQuantity, GridNumberText(p.Quantities[i]));
        grid.setTextMatrix(r, ColPrice, GridNumberText(p.Prices[i]));
        grid.setTextMatrix(r, ColCompany, p.Companies[i].text());
        // A zero expiry, quantity or price shows as an empty cell.
        for (int c : {ColExpire, ColQuantity, ColPrice})
            if (CleanText(grid.TextMatrix(r, c)) == u"0")
                grid.setTextMatrix(r, c, QString());
    }
    return {p.PharmacyName.text(), PageDateText(p.PageDate)};
}

FileResult StoreGridInPage(const FlexGrid& grid, ExpirePages& book, int page, const QString& reportFile) {
    ExpirePage& p = book[page];
    // A page has 50 rows; any further grid rows have nowhere to go.
    const int last = std::min(grid.Rows() - 1, ExpirePage::RowCount);
    for (int r = 1; r <= last; ++r) {
        const auto i = static_cast<std::size_t>(r);
        p.Names[i].assign(CleanText(grid.TextMatrix(r, ColName)));
        p.Companies[i].assign(CleanText(grid.TextMatrix(r, ColCompany)));
        p.Prices[i] = SingleFromNumber(NumberValue(grid.TextMatrix(r, ColPrice)));
        p.Quantities[i] = SingleFromNumber(NumberValue(grid.TextMatrix(r, ColQuantity)));
        p.Expires[i].assign(CleanText(grid.TextMatrix(r, ColExpire)));
    }
    return SaveExpirePages(reportFile, book);
}
