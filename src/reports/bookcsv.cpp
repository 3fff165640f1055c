#include "reports/bookcsv.h"

#include "common/csvtext.h"
#include "common/texts.h"
#include "store/expirepage.h"
#include "store/pagetotals.h"

namespace {

void appendPageRows(const ExpirePages& book, int page, QList<QStringList>& rows) {
    const ExpirePage& p = book[page];
    const QString pharmacy = p.PharmacyName.text();
    for (std::size_t r = 1; r <= static_cast<std::size_t>(ExpirePage::RowCount); ++r) {
        if (p.Names[r].isEmpty())
            continue;
        const double quantity = StoredNumber(p.Quantities[r]);
        const double price = StoredNumber(p.Prices[r]);
        rows.append({QString::number(page), QString::number(r), p.Names[r].text(), p.Expires[r].text(),
                     CsvNumberText(quantity), CsvNumberText(price),
                     TotalText(RowTotals(quantity, price).totalValue), p.Companies[r].text(), pharmacy});
    }
}

// Page, row, quantity, price and value.
QList<int> numberColumns() {
    return {0, 1, 4, 5, 6};
}

} // namespace

QStringList BookCsvHeader() {
    return Texts::bookCsvColumns();
}

QByteArray PageCsv(const ExpirePages& book, int page) {
    QList<QStringList> rows;
    if (page >= 1 && page <= ExpirePages::PageCount)
        appendPageRows(book, page, rows);
    return CsvDocument(BookCsvHeader(), rows, numberColumns());
}

QByteArray BookCsv(const ExpirePages& book) {
    QList<QStringList> rows;
    for (int page = 1; page <= ExpirePages::PageCount; ++page)
        appendPageRows(book, page, rows);
    return CsvDocument(BookCsvHeader(), rows, numberColumns());
}

FileResult SavePageCsv(const ExpirePages& book, int page, const QString& path) {
    return WriteDataFileAtomically(path, PageCsv(book, page));
}

FileResult SaveBookCsv(const ExpirePages& book, const QString& path) {
    return WriteDataFileAtomically(path, BookCsv(book));
}
