#pragma once

#include "reports/suppliersheetsets.h"
#include "returns/returnsrecord.h"
#include "store/pagetotals.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <vector>

struct ExpirePage;
struct ExpirePages;

enum class ReturnState { Waiting, HandedOver, Credited };

/// The state of a recorded return: handed over until it is credited.
ReturnState StateOf(const RecordedReturn& recorded);
/// "بانتظار التسليم", "سلمت للمندوب", "تمت التسوية".
QString ReturnStateText(ReturnState state);
/// The state of one recorded row: "لم يعد في الدفتر" when it is released,
/// else its return's (handed over or credited).
QString RecordedRowStateText(const RecordedReturn& recorded, const RecordedRow& row);

/// A named row of the book and its state.
struct BookRowState {
    int page = 0;
    int row = 0;
    ReturnState state = ReturnState::Waiting;
    qint64 returnId = 0; ///< the return that holds it; 0 while waiting
    int position = 0;    ///< the recorded row that holds it, among its return's (1..); 0 while waiting
    QDate handedOver;    ///< the return's hand-over day; invalid while waiting

    RecordedRowRef heldBy() const { return {returnId, position}; }
};

/// A row of a stored page as a return records it.
RecordedRow RecordedRowOf(const ExpirePages& book, int page, int row);
/// The same of a page on its own (`pageNo` its number in the book).
RecordedRow RecordedRowOf(const ExpirePage& page, int pageNo, int row);

/// The state of every named row of the book: one state each, from one rule.
/// A row is handed over (or credited, with its return) while a recorded row
/// that is not released holds it: an identical row of the same page, the same
/// name, expiry, quantity, price and company, the numbers bit for bit. Where
/// it stands on the page does not matter, so a sorted page keeps its states.
/// Rows are matched as a multiset: two identical rows of a page need two
/// recorded rows, and each recorded row holds at most one row of the book (the
/// oldest return first, the book's rows in page order). An edited or deleted
/// row lets its recorded row go (see RecordedRowsNotInBook), so an identical
/// row typed later waits.
std::vector<BookRowState> MatchBookToReturns(const ExpirePages& book,
                                             const std::vector<RecordedReturn>& returns);

/// The same rule for one page (page number `pageNo`, as it would be stored:
/// the page on show, say), in the page's row order.
std::vector<BookRowState> MatchPageToReturns(const ExpirePage& page, int pageNo,
                                             const std::vector<RecordedReturn>& returns);

/// The recorded rows that are not released and hold no row of `book`: their
/// rows were edited or deleted since the hand-over. Released before the book
/// is saved, they stay on their sheets as history and an identical row typed
/// later waits. Of identical rows, the newest return's go first.
std::vector<RecordedRowRef> RecordedRowsNotInBook(const ExpirePages& book,
                                                  const std::vector<RecordedReturn>& returns);

/// The rows of one company (CompanyKey) that wait to be handed over, as a
/// sheet set (earliest expiry first), to print and record at the hand-over.
/// Each row takes its batch from `batches`.
SupplierSheetSet WaitingSheetSet(const ExpirePages& book, const std::vector<RecordedReturn>& returns,
                                 const QString& companyKey, const RowBatches& batches = {});

/// What one company stands at: the rows of the book waiting to be handed
/// over, handed over and waiting for credit, and credited, each row in the
/// state MatchBookToReturns gives it (released recorded rows count nowhere),
/// so that the three add up to the company's rows of the book.
struct CompanyReturns {
    QString key;
    QString company;
    PageTotals waiting;
    PageTotals handedOver;
    PageTotals credited;
};

/// Every company of the book and of the record, in the order first met
/// (book first; a company of the record alone shows with nothing in it).
std::vector<CompanyReturns> SummarizeReturns(const ExpirePages& book,
                                             const std::vector<RecordedReturn>& returns);

/// The returns as CSV for spreadsheets (see CsvDocument): number, company,
/// hand-over date, item count, quantity, sheet value, state, credit note
/// number, credit date, credit amount and the difference from the sheet value.
QByteArray ReturnsCsv(const std::vector<RecordedReturn>& returns);

/// Every recorded row of the returns as CSV, return by return in the order of
/// its sheet: the return's number, company and hand-over date, the row's
/// page, name, batch (empty where unknown), expiry, quantity, price, value and
/// company, the day it was released (empty while it stands for its row), its
/// state (RecordedRowStateText) and its return's credit note number and date.
QByteArray ReturnRowsCsv(const std::vector<RecordedReturn>& returns);
/// The lines of ReturnsCsv and ReturnRowsCsv under their headers, and their
/// columns that hold numbers.
QList<QStringList> ReturnsCsvLines(const std::vector<RecordedReturn>& returns);
QList<int> ReturnsCsvNumberColumns();
QList<QStringList> ReturnRowsCsvLines(const std::vector<RecordedReturn>& returns);
QList<int> ReturnRowsCsvNumberColumns();
