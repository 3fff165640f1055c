#include "reports/bookcsv.h"

#include "common/csvtext.h"
#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "store/expirepage.h"
#include "store/pagetotals.h"

namespace {

void appendPageRows(const ExpirePage& p, int page, QList<QStringList>& rows) {
    const QString pharmacy = p.PharmacyName.text();
    for (std::size_t r = 1; r <= static_cast<std::size_t>(ExpirePage::RowCount); ++r) {
        if (p.Names[r].isEmpty())
            continue;
        const double quantity = StoredNumber(p.Quantities[r]);
        const double price = StoredNumber(p.Prices[r]);
        rows.append({QString::number(page), QString::number(r), p.Names[r].text(), p.Expires[r].text(),
                     CsvNumberText(quantity), CsvNumberText(price),
                     TotalText(RowValue(p.Quantities[r], p.Prices[r])), p.Companies[r].text(), pharmacy});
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

QByteArray PageCsv(const ExpirePage& page, int number) {
    QList<QStringList> rows;
    appendPageRows(page, number, rows);
    return CsvDocument(BookCsvHeader(), rows, numberColumns());
}

QByteArray PageCsv(const ExpirePages& book, int page) {
    if (page < 1 || page > ExpirePages::PageCount)
        return CsvDocument(BookCsvHeader(), {}, numberColumns());
    return PageCsv(book[page], page);
}

QByteArray BookCsv(const ExpirePages& book) {
    QList<QStringList> rows;
    for (int page = 1; page <= ExpirePages::PageCount; ++page)
        appendPageRows(book[page], page, rows);
    return CsvDocument(BookCsvHeader(), rows, numberColumns());
}

FileResult SavePageCsv(const ExpirePage& page, int number, const QString& path) {
    return WriteDataFileAtomically(path, PageCsv(page, number), WriteRole::Export);
}

FileResult SaveBookCsv(const ExpirePages& book, const QString& path) {
    return WriteDataFileAtomically(path, BookCsv(book), WriteRole::Export);
}
