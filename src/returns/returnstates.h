#pragma once

#include "reports/suppliersheetsets.h"
#include "returns/returnsrecord.h"
#include "store/pagetotals.h"

#include <QByteArray>

#include <vector>

struct ExpirePages;

enum class ReturnState { Waiting, HandedOver, Credited };

/// The state of a recorded return: handed over until it is credited.
ReturnState StateOf(const RecordedReturn& recorded);
/// "بانتظار التسليم", "سلمت للمندوب", "تمت التسوية".
QString ReturnStateText(ReturnState state);

/// A named row of the book and its state.
struct BookRowState {
    int page = 0;
    int row = 0;
    ReturnState state = ReturnState::Waiting;
    qint64 returnId = 0; ///< the return that holds it; 0 while waiting
};

/// A row of a stored page as a return records it.
RecordedRow RecordedRowOf(const ExpirePages& book, int page, int row);

/// The state of every named row of the book. A row is handed over (or
/// credited, with its return) while a recorded return holds an identical row
/// of the same page: the same name, expiry, quantity, price and company, the
/// numbers bit for bit. Where it stands on the page does not matter, so a
/// sorted page keeps its states; an edited row no longer matches and waits
/// again. Rows are matched as a multiset: two identical rows of a page need
/// two recorded rows, and each recorded row holds one row of the book (the
/// oldest return first, the book's rows in page order).
std::vector<BookRowState> MatchBookToReturns(const ExpirePages& book,
                                             const std::vector<RecordedReturn>& returns);

/// The rows of one company (CompanyKey) that wait to be handed over, as a
/// sheet set (earliest expiry first), to print and record at the hand-over.
SupplierSheetSet WaitingSheetSet(const ExpirePages& book, const std::vector<RecordedReturn>& returns,
                                 const QString& companyKey);

/// What one company stands at: rows of the book waiting to be handed over,
/// and the rows of its returns handed over and waiting for credit, and credited.
struct CompanyReturns {
    QString key;
    QString company;
    PageTotals waiting;
    PageTotals handedOver;
    PageTotals credited;
};

/// Every company of the book and of the record, in the order first met
/// (book first).
std::vector<CompanyReturns> SummarizeReturns(const ExpirePages& book,
                                             const std::vector<RecordedReturn>& returns);

/// The returns as CSV for spreadsheets (see CsvDocument): number, company,
/// hand-over date, item count, quantity, sheet value, state, credit note
/// number, credit date, credit amount and the difference from the sheet value.
QByteArray ReturnsCsv(const std::vector<RecordedReturn>& returns);
