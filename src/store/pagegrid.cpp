#include "pagegrid.h"

#include "common/cleantext.h"
#include "common/dateserial.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "grid/textgrid.h"

namespace {

// Widths of the report grid's columns in layout units (1/1440 inch).
constexpr int kColumnWidths[ColCompany + 1] = {0, 4600, 1300, 1000, 1000, 4300};

} // namespace

void SetUpReportGrid(TextGrid& grid) {
    grid.setRowCount(ExpirePage::RowCount + 1);
    grid.setColumnCount(ColCompany + 1);
    grid.setText(0, ColName, Texts::gridNameColumn());
    grid.setText(0, ColExpire, Texts::gridExpireColumn());
    grid.setText(0, ColQuantity, Texts::gridQuantityColumn());
    grid.setText(0, ColPrice, Texts::gridPriceColumn());
    grid.setText(0, ColCompany, Texts::gridCompanyColumn());
    for (int c = 0; c <= ColCompany; ++c)
        grid.setColumnWidth(c, kColumnWidths[c]);
    for (int c : {ColExpire, ColQuantity, ColPrice})
        grid.setColumnAlignment(c, TextGrid::AlignCenterCenter);
}

PageHeaderTexts ShowPage(TextGrid& grid, const ExpirePages& book, int page) {
    return ShowPageRecord(grid, book[page]);
}

PageHeaderTexts ShowPageRecord(TextGrid& grid, const ExpirePage& p) {
    QList<QStringList> rows;
    rows.reserve(ExpirePage::RowCount);
    for (int r = 1; r <= ExpirePage::RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        QStringList row(ColCompany + 1); // fitted to the grid's columns by setDataRows
        // The hidden column remembers the page row, which moves with the row
        // when it is sorted or a row above it is deleted.
        row[ColSourceRow] = QString::number(r);
        row[ColName] = p.Names[i].text();
        row[ColExpire] = p.Expires[i].text();
        row[ColQuantity] = GridNumberText(p.Quantities[i]);
        row[ColPrice] = GridNumberText(p.Prices[i]);
        row[ColCompany] = p.Companies[i].text();
        // A zero expiry, quantity or price shows as an empty cell.
        for (int c : {ColExpire, ColQuantity, ColPrice})
            if (CleanText(row[c]) == u"0")
                row[c].clear();
        rows.append(std::move(row));
    }
    // The whole page at once: one reset for the view and one for whatever
    // follows the grid (the totals line), not one signal per cell. The current
    // cell goes to the header row, as emptying the grid first would put it.
    grid.setCurrentRow(0);
    grid.setDataRows(std::move(rows));
    // A page never opened as a new page has no date: its label stays empty
    // rather than showing the serial's zero day.
    return {p.PharmacyName.text(), p.PageDate == 0 ? QString() : PageDateText(p.PageDate)};
}

namespace {

// The page row a grid row was shown from, 0 for a row that came from nowhere
// (the empty row added at the bottom by a deletion).
int SourceRow(const TextGrid& grid, int row) {
    bool ok = false;
    const int source = grid.text(row, ColSourceRow).toInt(&ok);
    return ok && source >= 1 && source <= ExpirePage::RowCount ? source : 0;
}

// The text ShowPage gives a number: an empty cell for 0.
QString ShownNumber(float value) {
    const QString text = GridNumberText(value);
    return text == u"0" ? QString() : text;
}

QString ShownExpire(const FixedText<7>& expire) {
    const QString text = expire.text();
    return text == u"0" ? QString() : text;
}

} // namespace

void CopyGridIntoPage(const TextGrid& grid, ExpirePage& p) {
    // A cell the user did not change keeps the stored bits of the row it was
    // shown from: the grid shows a number rounded, and a text cleaned.
    const ExpirePage shown = p;
    // A page has 50 rows; any further grid rows have nowhere to go.
    const int last = std::min(grid.rowCount() - 1, ExpirePage::RowCount);
    for (int r = 1; r <= last; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int source = SourceRow(grid, r);
        const auto s = static_cast<std::size_t>(source);
        const auto kept = [&](int col, const QString& shownText) {
            return source != 0 && grid.text(r, col) == shownText;
        };
        if (kept(ColName, shown.Names[s].text()))
            p.Names[i] = shown.Names[s];
        else
            p.Names[i].assign(CleanText(grid.text(r, ColName)));
        if (kept(ColCompany, shown.Companies[s].text()))
            p.Companies[i] = shown.Companies[s];
        else
            p.Companies[i].assign(CleanText(grid.text(r, ColCompany)));
        if (kept(ColPrice, ShownNumber(shown.Prices[s])))
            p.Prices[i] = shown.Prices[s];
        else
            p.Prices[i] = SingleFromNumber(NumberValue(grid.text(r, ColPrice)));
        if (kept(ColQuantity, ShownNumber(shown.Quantities[s])))
            p.Quantities[i] = shown.Quantities[s];
        else
            p.Quantities[i] = SingleFromNumber(NumberValue(grid.text(r, ColQuantity)));
        if (kept(ColExpire, ShownExpire(shown.Expires[s])))
            p.Expires[i] = shown.Expires[s];
        else
            p.Expires[i].assign(CleanText(grid.text(r, ColExpire)));
    }
}

bool SamePageRecord(const ExpirePage& a, const ExpirePage& b) {
    // Compared as written: the field widths, the code page and the numbers'
    // bits decide, as they do for the file.
    QByteArray left(ExpirePages::RecordSize, Qt::Uninitialized);
    QByteArray right(ExpirePages::RecordSize, Qt::Uninitialized);
    EncodeExpirePage(a, left.data());
    EncodeExpirePage(b, right.data());
    return left == right;
}

ExpirePage PageAsShownAndStored(const ExpirePage& page) {
    TextGrid grid(ExpirePage::RowCount + 1, ColCompany + 1);
    const PageHeaderTexts shown = ShowPageRecord(grid, page);
    ExpirePage stored = page;
    CopyGridIntoPage(grid, stored);
    if (stored.PharmacyName.text() != CleanText(shown.pharmacyName))
        stored.PharmacyName.assign(CleanText(shown.pharmacyName));
    return stored;
}

void MarkGridRowsAsStored(TextGrid& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setText(r, ColSourceRow, r <= ExpirePage::RowCount ? QString::number(r) : QString());
}
