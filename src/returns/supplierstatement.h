#pragma once

#include "common/money.h"
#include "printing/sheetcanvas.h"
#include "reports/sheetplan.h"
#include "reports/suppliersheetsets.h"
#include "returns/branchreturnscsv.h"
#include "returns/returnsrecord.h"

#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

/// One return on a supplier's statement.
struct StatementLine {
    QString branch; ///< the branch that handed it over, on a statement of several branches
    qint64 id = 0;
    QDate handedOver;
    Money sheetValue;
    bool credited = false;
    QString creditNumber;
    QDate creditDate;
    Money credit;     ///< 0 while not credited
    Money difference; ///< the credit less the sheet's value (credited returns only)
};

/// A supplier's statement of account: its returns, oldest first, and their
/// sums, each the sum of the amounts shown in its column.
struct SupplierStatement {
    QString key;     ///< CompanyKey of the supplier
    QString company; ///< the name its first return was handed over under
    std::vector<StatementLine> lines;
    Money sheets;     ///< every sheet's value
    Money credited;   ///< every credit
    Money difference; ///< the differences of the credited returns
    Money shortfall;  ///< of those, what fell short (credits below their sheet)
    Money balance;    ///< the sheets not credited yet: what the supplier still owes
};

/// One statement per supplier of the record (CompanyKey), in the order of
/// each supplier's first return.
std::vector<SupplierStatement> BuildStatements(const std::vector<RecordedReturn>& returns);

/// The statements of several branches added up per supplier (CompanyKey):
/// each line names its branch, the lines of every branch oldest first (the
/// branches in their order on one day), the suppliers in the order of their
/// first return, branch by branch. One branch gives BuildStatements of its
/// returns, without branch names.
std::vector<SupplierStatement> BuildBranchStatements(const std::vector<BranchReturns>& branches);

/// The statement of one supplier (CompanyKey); one without lines when the
/// record has no return of it, named `company`.
SupplierStatement StatementOf(const std::vector<RecordedReturn>& returns, const QString& companyKey,
                              const QString& company);

/// The lines of a statement that one sheet shows.
using StatementSheetRows = SheetRows;

/// How many returns a sheet lists: a full one, and the last one, which also
/// holds the totals and the balance.
inline constexpr int StatementFullRows = 38;
inline constexpr int StatementLastRows = 30;

/// The sheets of a statement of `lineCount` returns; never empty.
std::vector<StatementSheetRows> PlanStatementSheets(int lineCount);

/// The room a statement's sheet takes from its origin, in millimetres.
QSizeF StatementExtent();

/// Draws sheet `sheet` (0-based) of a statement, right to left: the heading
/// "كشف حساب المرتجعات" with the supplier's name large, the pharmacy and the
/// date; the ruled table of its returns (number, the branch when a line names
/// one, hand-over date, state, sheet value, credit note number, date and
/// amount, difference); on the last
/// sheet a totals row and the totals of the sheets, the credits, the
/// shortfall and the balance; and "صفحة x من y" at the foot. Draws on the
/// canvas only.
void DrawStatementSheet(SheetCanvas& canvas, const SupplierStatement& statement,
                        const SupplierSheetHeading& heading, int sheet);
