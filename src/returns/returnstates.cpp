/*
 * Works out the state of each named row of the book from the recorded returns. It also lists the
 * recorded rows the book no longer holds, builds one company's sheet of waiting rows, sums each
 * company's waiting, handed-over and credited totals, and writes returns and their rows as CSV.
 * Matching goes through heldByPage, which groups every unreleased recorded row by page in return
 * order, and matchPage, which gives each named book row the first unused recorded row identical to
 * it. MatchBookToReturns feeds both WaitingSheetSet and SummarizeReturns. A book row that nothing
 * matches keeps BookRowState's default state and no return.
 */
#include "returns/returnstates.h"

#include "common/cleantext.h"
#include "common/csvtext.h"
#include "common/numbertext.h"
#include "common/texts.h"
#include "reports/supplierreport.h"
#include "store/expirepage.h"

#include <QHash>

#include <algorithm>
#include <bit>

namespace {

// Identical as stored: texts after CleanText, numbers bit for bit.
bool sameRow(const RecordedRow& a, const RecordedRow& b) {
    // The released mark and batch are not compared, because RecordedRowOf builds the book's side
    // without them. Floats are compared by their bits, so 0 and -0 differ while identical bits
    // always match.
    return a.page == b.page && a.name == b.name && a.expire == b.expire && a.company == b.company &&
           std::bit_cast<quint32>(a.quantity) == std::bit_cast<quint32>(b.quantity) &&
           std::bit_cast<quint32>(a.price) == std::bit_cast<quint32>(b.price);
}

QString isoDate(const QDate& date) {
    // An invalid date gives an empty cell, as for a return not yet credited or a row not released.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

ReturnState StateOf(const RecordedReturn& recorded) {
    // This never gives Waiting: a recorded return is at least handed over, and Waiting belongs to
    // book rows with no return.
    return recorded.credited ? ReturnState::Credited : ReturnState::HandedOver;
}

QString ReturnStateText(ReturnState state) {
    switch (state) {
    case ReturnState::Waiting:
        return Texts::returnWaiting();
    case ReturnState::HandedOver:
        return Texts::returnHandedOver();
    case ReturnState::Credited:
        return Texts::returnCredited();
    }
    // Reached only for a value outside the enum.
    return {};
}

RecordedRow RecordedRowOf(const ExpirePage& p, int page, int row) {
    const auto r = static_cast<std::size_t>(row);
    // Built only to compare with recorded rows, so released stays invalid and batch stays empty.
    return {
        page,   p.Names[r].text(), p.Expires[r].text(), p.Quantities[r], p.Prices[r], p.Companies[r].text(),
        QDate()};
}

RecordedRow RecordedRowOf(const ExpirePages& book, int page, int row) {
    return RecordedRowOf(book[page], page, row);
}

namespace {

// The recorded rows of one page that hold rows of the book, oldest return first.
struct Held {
    // Points into the vector given to heldByPage, which must stay unchanged while these are in
    // use.
    const RecordedRow* row;
    const RecordedReturn* owner;
    // Counts from 1, the same position the record stores.
    int position;
    // Set once a book row has taken this recorded row, so each recorded row holds at most one book
    // row.
    bool used = false;
};
using HeldRows = std::vector<Held>;

QHash<int, HeldRows> heldByPage(const std::vector<RecordedReturn>& returns) {
    QHash<int, HeldRows> held;
    // Returns are walked in the order given, so on each page the rows of earlier returns are tried
    // first.
    for (const RecordedReturn& recorded : returns)
        for (std::size_t i = 0; i < recorded.rows.size(); ++i)
            if (!recorded.rows[i].isReleased())
                held[recorded.rows[i].page].push_back(
                    {&recorded.rows[i], &recorded, static_cast<int>(i) + 1});
    return held;
}

// Matches the named rows of one page, marking the recorded rows it uses.
void matchPage(const ExpirePage& page, int pageNo, HeldRows* held, std::vector<BookRowState>& states) {
    // Rows are numbered from 1. A row without a name is skipped and gets no state at all.
    for (int r = 1; r <= ExpirePage::RowCount; ++r) {
        if (page.Names[static_cast<std::size_t>(r)].isEmpty())
            continue;
        BookRowState state;
        state.page = pageNo;
        state.row = r;
        // A page with no held rows passes null, so every named row on it keeps the default state.
        if (held) {
            const RecordedRow row = RecordedRowOf(page, pageNo, r);
            // Example: rows 4 and 7 are identical and one recorded row matches them. Row 4 takes
            // it, while row 7 finds it used and keeps the default state.
            for (Held& candidate : *held) {
                if (candidate.used || !sameRow(*candidate.row, row))
                    continue;
                candidate.used = true;
                state.state = StateOf(*candidate.owner);
                state.returnId = candidate.owner->id;
                state.position = candidate.position;
                state.handedOver = candidate.owner->handedOver;
                break;
            }
        }
        states.push_back(state);
    }
}

} // namespace

std::vector<BookRowState> MatchBookToReturns(const ExpirePages& book,
                                             const std::vector<RecordedReturn>& returns) {
    // This gives one state per named row, with pages in order from 1 to PageCount and rows in
    // order within each page.
    QHash<int, HeldRows> held = heldByPage(returns);
    std::vector<BookRowState> states;
    for (int page = 1; page <= ExpirePages::PageCount; ++page) {
        const auto onPage = held.find(page);
        matchPage(book[page], page, onPage == held.end() ? nullptr : &*onPage, states);
    }
    return states;
}

std::vector<BookRowState> MatchPageToReturns(const ExpirePage& page, int pageNo,
                                             const std::vector<RecordedReturn>& returns) {
    QHash<int, HeldRows> held = heldByPage(returns);
    const auto onPage = held.find(pageNo);
    std::vector<BookRowState> states;
    matchPage(page, pageNo, onPage == held.end() ? nullptr : &*onPage, states);
    return states;
}

std::vector<RecordedRowRef> RecordedRowsNotInBook(const ExpirePages& book,
                                                  const std::vector<RecordedReturn>& returns) {
    QHash<int, HeldRows> held = heldByPage(returns);
    std::vector<BookRowState> states;
    std::vector<RecordedRowRef> loose;
    // Uses the same matching, page by page. A held row left unused no longer matches any row of
    // the book.
    for (auto it = held.begin(); it != held.end(); ++it) {
        const int page = it.key();
        // A held row on a page outside 1..PageCount is never matched, so it is listed as loose.
        if (page >= 1 && page <= ExpirePages::PageCount)
            matchPage(book[page], page, &*it, states);
        for (const Held& h : *it)
            if (!h.used)
                loose.push_back({h.owner->id, h.position});
    }
    // QHash yields pages in no set order, so the list is sorted by return and then by position.
    std::sort(loose.begin(), loose.end(), [](const RecordedRowRef& a, const RecordedRowRef& b) {
        return a.returnId != b.returnId ? a.returnId < b.returnId : a.position < b.position;
    });
    return loose;
}

SupplierSheetSet WaitingSheetSet(const ExpirePages& book, const std::vector<RecordedReturn>& returns,
                                 const QString& companyKey, const RowBatches& batches) {
    // The book's sets with every row not waiting taken out, totals made again.
    QHash<quint32, bool> waiting;
    for (const BookRowState& state : MatchBookToReturns(book, returns))
        if (state.state == ReturnState::Waiting)
            waiting.insert(quint32(state.page) << 8 | quint32(state.row), true);
    for (SupplierSheetSet& set : BuildSupplierSheetSets(book, batches)) {
        if (set.key != companyKey)
            continue;
        // Only rows still waiting stay, and the totals are summed again from them alone.
        std::erase_if(set.rows, [&waiting](const SupplierSheetRow& row) {
            return !waiting.contains(quint32(row.page) << 8 | quint32(row.row));
        });
        set.totals = {};
        for (const SupplierSheetRow& row : set.rows)
            set.totals += RowTotals(StoredNumber(row.quantity), StoredNumber(row.price));
        return set;
    }
    // A company with no set gets an empty one, labelled with its key, or with the no-company text
    // when the key is empty.
    return {companyKey, companyKey.isEmpty() ? Texts::supplierSheetNoCompany() : companyKey, {}, {}};
}

std::vector<CompanyReturns> SummarizeReturns(const ExpirePages& book,
                                             const std::vector<RecordedReturn>& returns) {
    std::vector<CompanyReturns> summary;
    QHash<QString, std::size_t> indexOfKey;
    // Entries keep the order in which each company first appears, labelled with the cleaned text
    // of that first appearance.
    const auto entry = [&](const QString& company) -> CompanyReturns& {
        const QString key = CompanyKey(company);
        auto found = indexOfKey.constFind(key);
        if (found == indexOfKey.constEnd()) {
            found = indexOfKey.insert(key, summary.size());
            summary.push_back(
                {key, key.isEmpty() ? Texts::supplierSheetNoCompany() : CleanText(company), {}, {}, {}});
        }
        return summary[*found];
    };
    // A held row is identical to its recorded row, so its company is the one
    // its return was handed over to.
    for (const BookRowState& state : MatchBookToReturns(book, returns)) {
        // The book row is read again for its numbers and company, because a state holds only its
        // place.
        const RecordedRow row = RecordedRowOf(book, state.page, state.row);
        CompanyReturns& company = entry(row.company);
        const PageTotals totals = RowTotals(StoredNumber(row.quantity), StoredNumber(row.price));
        switch (state.state) {
        case ReturnState::Waiting:
            company.waiting += totals;
            break;
        case ReturnState::HandedOver:
            company.handedOver += totals;
            break;
        case ReturnState::Credited:
            company.credited += totals;
            break;
        }
    }
    // A company whose returns match no row of the book still gets an entry, with empty totals when
    // nothing else added to it.
    for (const RecordedReturn& recorded : returns)
        entry(recorded.company);
    return summary;
}

QByteArray ReturnsCsv(const std::vector<RecordedReturn>& returns) {
    return CsvDocument(Texts::returnsCsvColumns(), ReturnsCsvLines(returns), ReturnsCsvNumberColumns());
}

QList<int> ReturnsCsvNumberColumns() {
    // Number, count, quantity, value, amount and difference are numbers; the
    // credit note's number is a text the user typed.
    return {0, 3, 4, 5, 9, 10};
}

QList<QStringList> ReturnsCsvLines(const std::vector<RecordedReturn>& returns) {
    QList<QStringList> lines;
    // Columns: number, company, hand-over day, count, quantity, value, state, credit number,
    // credit date, amount and difference. The credit cells stay empty until the return is
    // credited.
    for (const RecordedReturn& recorded : returns) {
        const PageTotals totals = recorded.totals();
        lines.append({QString::number(recorded.id), recorded.company, isoDate(recorded.handedOver),
                      QString::number(totals.drugCount), TotalText(totals.totalQuantity),
                      TotalText(totals.totalValue), ReturnStateText(StateOf(recorded)),
                      recorded.credited ? recorded.creditNumber : QString(), isoDate(recorded.creditDate),
                      recorded.credited ? TotalText(recorded.creditAmount) : QString(),
                      recorded.credited ? TotalText(recorded.creditDifference()) : QString()});
    }
    return lines;
}

QByteArray ReturnRowsCsv(const std::vector<RecordedReturn>& returns) {
    return CsvDocument(Texts::returnRowsCsvColumns(), ReturnRowsCsvLines(returns),
                       ReturnRowsCsvNumberColumns());
}

QList<int> ReturnRowsCsvNumberColumns() {
    // Number, page, quantity, price and value.
    return {0, 3, 7, 8, 9};
}

QList<QStringList> ReturnRowsCsvLines(const std::vector<RecordedReturn>& returns) {
    QList<QStringList> lines;
    // One line per recorded row, released rows included, and each value is computed the way the
    // page totals compute a row's value.
    for (const RecordedReturn& recorded : returns)
        for (const RecordedRow& row : recorded.rows)
            lines.append({QString::number(recorded.id), recorded.company, isoDate(recorded.handedOver),
                          QString::number(row.page), row.name, row.batch, row.expire,
                          GridNumberText(row.quantity), GridNumberText(row.price),
                          TotalText(RowTotals(StoredNumber(row.quantity), StoredNumber(row.price)).value),
                          row.company, isoDate(row.released), RecordedRowStateText(recorded, row),
                          recorded.credited ? recorded.creditNumber : QString(),
                          recorded.credited ? isoDate(recorded.creditDate) : QString()});
    return lines;
}

QString RecordedRowStateText(const RecordedReturn& recorded, const RecordedRow& row) {
    // A released row reads as released whatever state its return is in.
    return row.isReleased() ? Texts::returnRowReleased() : ReturnStateText(StateOf(recorded));
}
