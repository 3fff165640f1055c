#include "returns/supplierstatement.h"

#include "common/cleantext.h"
#include "common/dateserial.h"
#include "common/texts.h"
#include "printing/fittedtext.h"
#include "printing/reportsheet.h"
#include "printing/sheetpieces.h"
#include "reports/supplierreport.h"
#include "returns/supplieraccount.h"
#include "store/pagetotals.h"
#include "ui/textdirection.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

StatementLine lineOf(const RecordedReturn& recorded) {
    StatementLine line;
    line.id = recorded.id;
    line.handedOver = recorded.handedOver;
    line.sheetValue = recorded.totals().value;
    line.credited = recorded.credited;
    if (recorded.credited) {
        line.creditNumber = recorded.creditNumber;
        line.creditDate = recorded.creditDate;
        line.credit = CreditOf(recorded);
        line.difference = line.credit - line.sheetValue;
    }
    return line;
}

void add(SupplierStatement& statement, const RecordedReturn& recorded) {
    const StatementLine line = lineOf(recorded);
    statement.sheets += line.sheetValue;
    if (line.credited) {
        statement.credited += line.credit;
        statement.difference += line.difference;
        statement.shortfall += ShortfallOf(recorded);
    } else {
        statement.balance += line.sheetValue;
    }
    statement.lines.push_back(line);
}

QString companyShown(const QString& key, const QString& company) {
    return key.isEmpty() ? Texts::supplierSheetNoCompany() : CleanText(company);
}

} // namespace

std::vector<SupplierStatement> BuildStatements(const std::vector<RecordedReturn>& returns) {
    std::vector<SupplierStatement> statements;
    QHash<QString, std::size_t> indexOfKey;
    for (const RecordedReturn& recorded : returns) {
        const QString key = CompanyKey(recorded.company);
        auto found = indexOfKey.constFind(key);
        if (found == indexOfKey.constEnd()) {
            found = indexOfKey.insert(key, statements.size());
            SupplierStatement statement;
            statement.key = key;
            statement.company = companyShown(key, recorded.company);
            statements.push_back(statement);
        }
        add(statements[*found], recorded);
    }
    return statements;
}

std::vector<SupplierStatement> BuildBranchStatements(const std::vector<BranchReturns>& branches) {
    if (branches.size() == 1)
        return BuildStatements(branches.front().returns);
    std::vector<SupplierStatement> statements;
    QHash<QString, std::size_t> indexOfKey;
    for (const BranchReturns& branch : branches) {
        for (SupplierStatement& one : BuildStatements(branch.returns)) {
            for (StatementLine& line : one.lines)
                line.branch = branch.branch;
            auto found = indexOfKey.constFind(one.key);
            if (found == indexOfKey.constEnd()) {
                indexOfKey.insert(one.key, statements.size());
                statements.push_back(std::move(one));
                continue;
            }
            SupplierStatement& all = statements[*found];
            all.lines.insert(all.lines.end(), one.lines.begin(), one.lines.end());
            all.sheets += one.sheets;
            all.credited += one.credited;
            all.difference += one.difference;
            all.shortfall += one.shortfall;
            all.balance += one.balance;
        }
    }
    for (SupplierStatement& statement : statements)
        std::stable_sort(
            statement.lines.begin(), statement.lines.end(),
            [](const StatementLine& a, const StatementLine& b) { return a.handedOver < b.handedOver; });
    return statements;
}

SupplierStatement StatementOf(const std::vector<RecordedReturn>& returns, const QString& companyKey,
                              const QString& company) {
    for (const SupplierStatement& statement : BuildStatements(returns))
        if (statement.key == companyKey)
            return statement;
    SupplierStatement none;
    none.key = companyKey;
    none.company = companyShown(companyKey, company);
    return none;
}

namespace {

// The table runs from Left to Right; everything is laid out from the right.
constexpr double Left = 6;
constexpr double Right = 196;
constexpr double Width = Right - Left;

constexpr double TitleTop = 4;
constexpr double CompanyTop = 11;
constexpr double PharmacyTop = 21;
constexpr double TableTop = 28;
constexpr double HeaderHeight = 7;
constexpr double RowPitch = 6;
constexpr double FirstRowTop = TableTop + HeaderHeight;
constexpr double TextDrop = 1.2;
constexpr double FooterTop = 274;

constexpr double TitlePoints = 14;
constexpr double CompanyPoints = 20;
constexpr double HeadPoints = 10;
constexpr double TablePoints = 9;
constexpr double SmallestCompanyPoints = 12;
constexpr double SmallestTablePoints = 6;

constexpr double ClosingGap = 5;
constexpr double ClosingPitch = 7;

constexpr double MmPerPoint = 25.4 / 72;
constexpr double TextLineEm = 0.905 + 0.5;
constexpr double LineRoom = 1;

constexpr int RuleDots = 6;
constexpr int FrameDots = 8;
constexpr quint32 HeaderGrey = 0xD8D8D8;
constexpr quint32 TotalGrey = 0xEDEDED;

// Column widths from the right: number, hand-over, state, sheet value,
// credit note, credit date, credit amount, difference; on a statement of
// several branches the branch stands after the number and the others give
// up the room.
constexpr std::array<double, 8> ColumnWidths = {16, 24, 24, 24, 30, 24, 24, 24};
constexpr std::array<double, 9> BranchColumnWidths = {14, 22, 22, 20, 22, 26, 20, 22, 22};
enum Column { Number, HandedOver, State, SheetValue, CreditNumber, CreditDate, Credit, Difference, Branch };

// Where each column stands: with or without the branch column.
class Columns {
public:
    explicit Columns(bool withBranch) : withBranch_(withBranch) {}

    bool withBranch() const { return withBranch_; }
    int count() const { return withBranch_ ? 9 : 8; }
    double width(Column column) const { return widthAt(place(column)); }
    double right(Column column) const { return rightAt(place(column)); }
    double left(Column column) const { return right(column) - width(column); }
    double rightAt(int place) const {
        double right = Right;
        for (int c = 0; c < place; ++c)
            right -= widthAt(c);
        return right;
    }
    double widthAt(int place) const {
        const auto i = static_cast<std::size_t>(place);
        return withBranch_ ? BranchColumnWidths[i] : ColumnWidths[i];
    }
    // The place of a column, counted from the right.
    int place(Column column) const {
        if (!withBranch_)
            return column;
        return column == Branch ? 1 : column > Number ? column + 1 : column;
    }
    QStringList titles() const {
        QStringList titles = Texts::statementColumns();
        if (withBranch_)
            titles.insert(1, Texts::supplierSheetBranchColumn());
        return titles;
    }

private:
    bool withBranch_;
};

Columns columnsOf(const SupplierStatement& statement) {
    return Columns(std::any_of(statement.lines.cbegin(), statement.lines.cend(),
                               [](const StatementLine& line) { return !line.branch.isEmpty(); }));
}

// A text in the middle of its column, smaller or cut when it is too wide. A
// stored text (a credit note's number) reads in its own direction; a number
// or a date is drawn as it is, so that a minus stays in front.
void drawCellAt(SheetCanvas& canvas, double left, double width, double y, const QString& text, double points,
                bool stored = false) {
    const double padding = 1;
    const FittedText fitted = FitText(canvas, text, width - 2 * padding, points, SmallestTablePoints);
    if (fitted.shrunk(points))
        canvas.setFontSize(fitted.points);
    DrawCentred(canvas, left, width, KeptBaselineTop(y, points, fitted),
                stored ? TextDirection::StoredForDisplay(fitted.text, Qt::LeftToRight)
                       : TextDirection::IsolatedNumber(fitted.text));
    if (fitted.shrunk(points))
        canvas.setFontSize(points);
}

void drawCell(SheetCanvas& canvas, const Columns& columns, Column column, double y, const QString& text,
              double points, bool stored = false) {
    drawCellAt(canvas, columns.left(column), columns.width(column), y, text, points, stored);
}

QString dateText(const QDate& date) {
    return date.isValid() ? SheetDateText(date) : QString();
}

void drawHeading(SheetCanvas& canvas, const SupplierStatement& statement,
                 const SupplierSheetHeading& heading) {
    SetSheetFont(canvas, TitlePoints, true);
    DrawCentred(canvas, Left, Width, TitleTop, Texts::statementHeading());
    SetSheetFont(canvas, CompanyPoints, true);
    const FittedText company =
        FitText(canvas, statement.company, Width, CompanyPoints, SmallestCompanyPoints);
    if (company.shrunk(CompanyPoints))
        canvas.setFontSize(company.points);
    DrawCentred(canvas, Left, Width, KeptBaselineTop(CompanyTop, CompanyPoints, company),
                TextDirection::StoredForDisplay(company.text));
    SetSheetFont(canvas, HeadPoints, false);
    DrawPieces(
        canvas, Right, PharmacyTop,
        WithColon(Texts::supplierSheetPharmacyLabel(), TextDirection::StoredForDisplay(heading.pharmacy)));
    const QStringList date = WithColon(Texts::supplierSheetDateLabel(), SheetDateText(heading.date));
    DrawPieces(canvas, Left + PiecesWidth(canvas, date), PharmacyTop, date);
}

// The ruled table of `rows` lines, and a shaded totals line under them when `totals`.
void drawTable(SheetCanvas& canvas, const Columns& columns, int rows, bool totals) {
    const int lines = rows + (totals ? 1 : 0);
    const double bottom = FirstRowTop + RowPitch * lines;
    DrawBox(canvas, Left, TableTop, Width, HeaderHeight, HeaderGrey);
    if (totals)
        DrawBox(canvas, Left, FirstRowTop + RowPitch * rows, Width, RowPitch, TotalGrey);
    canvas.setLineWidth(FrameDots);
    DrawBox(canvas, Left, TableTop, Width, bottom - TableTop, 0);
    canvas.setLineWidth(RuleDots);
    for (int k = 0; k < lines; ++k) {
        const double y = FirstRowTop + RowPitch * k;
        DrawLine(canvas, Left, y, Right, y);
    }
    for (int c = 1; c < columns.count(); ++c) {
        // The totals line's caption spans the columns before the sheet value.
        const bool spanned = totals && c < columns.place(SheetValue);
        DrawLine(canvas, columns.rightAt(c), TableTop, columns.rightAt(c),
                 spanned ? FirstRowTop + RowPitch * rows : bottom);
    }
    SetSheetFont(canvas, TablePoints, true);
    const QStringList titles = columns.titles();
    for (int c = 0; c < titles.size() && c < columns.count(); ++c)
        drawCellAt(canvas, columns.rightAt(c) - columns.widthAt(c), columns.widthAt(c), TableTop + 1.5,
                   titles.at(c), TablePoints);
}

void drawLines(SheetCanvas& canvas, const Columns& columns, const SupplierStatement& statement,
               const StatementSheetRows& rows) {
    SetSheetFont(canvas, TablePoints, false);
    for (int i = 0; i < rows.count; ++i) {
        const StatementLine& line =
            statement.lines[static_cast<std::size_t>(rows.first) + static_cast<std::size_t>(i)];
        const double y = FirstRowTop + RowPitch * i + TextDrop;
        drawCell(canvas, columns, Number, y, QString::number(line.id), TablePoints);
        if (columns.withBranch())
            drawCell(canvas, columns, Branch, y, line.branch, TablePoints, true);
        drawCell(canvas, columns, HandedOver, y, dateText(line.handedOver), TablePoints);
        drawCell(canvas, columns, State, y,
                 line.credited ? Texts::returnCredited() : Texts::returnHandedOver(), TablePoints);
        drawCell(canvas, columns, SheetValue, y, TotalText(line.sheetValue), TablePoints);
        if (!line.credited)
            continue;
        drawCell(canvas, columns, CreditNumber, y, line.creditNumber, TablePoints, true);
        drawCell(canvas, columns, CreditDate, y, dateText(line.creditDate), TablePoints);
        drawCell(canvas, columns, Credit, y, TotalText(line.credit), TablePoints);
        drawCell(canvas, columns, Difference, y, TotalText(line.difference), TablePoints);
    }
}

void drawTotalsLine(SheetCanvas& canvas, const Columns& columns, const SupplierStatement& statement,
                    int rows) {
    SetSheetFont(canvas, TablePoints, true);
    const double y = FirstRowTop + RowPitch * rows + TextDrop;
    const double captionLeft = columns.right(SheetValue);
    DrawCentred(canvas, captionLeft, Right - captionLeft, y, Texts::statementTotalsCaption());
    drawCell(canvas, columns, SheetValue, y, TotalText(statement.sheets), TablePoints);
    drawCell(canvas, columns, Credit, y, TotalText(statement.credited), TablePoints);
    drawCell(canvas, columns, Difference, y, TotalText(statement.difference), TablePoints);
}

void drawClosing(SheetCanvas& canvas, const SupplierStatement& statement, double top) {
    const std::array<std::pair<QString, Money>, 4> amounts = {{
        {Texts::statementSheetsTotal(), statement.sheets},
        {Texts::statementCreditsTotal(), statement.credited},
        {Texts::statementShortfallTotal(), statement.shortfall},
        {Texts::statementBalance(), statement.balance},
    }};
    double y = top + ClosingGap;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // The balance, what the supplier still owes, stands out.
        SetSheetFont(canvas, HeadPoints, i + 1 == amounts.size());
        DrawPieces(canvas, Right, y, WithColon(amounts[i].first, TotalText(amounts[i].second)));
        y += ClosingPitch;
    }
}

} // namespace

std::vector<StatementSheetRows> PlanStatementSheets(int lineCount) {
    return PlanSheets(lineCount, StatementFullRows, StatementLastRows);
}

QSizeF StatementExtent() {
    return {Right + LineRoom, FooterTop + TablePoints * MmPerPoint * TextLineEm};
}

void DrawStatementSheet(SheetCanvas& canvas, const SupplierStatement& statement,
                        const SupplierSheetHeading& heading, int sheet) {
    const std::vector<StatementSheetRows> plan =
        PlanStatementSheets(static_cast<int>(statement.lines.size()));
    const int sheets = static_cast<int>(plan.size());
    if (sheet < 0 || sheet >= sheets)
        return;
    const StatementSheetRows& rows = plan[static_cast<std::size_t>(sheet)];
    const bool last = sheet + 1 == sheets;
    const Columns columns = columnsOf(statement);
    drawHeading(canvas, statement, heading);
    drawTable(canvas, columns, rows.count, last);
    drawLines(canvas, columns, statement, rows);
    if (last) {
        drawTotalsLine(canvas, columns, statement, rows.count);
        drawClosing(canvas, statement, FirstRowTop + RowPitch * (rows.count + 1));
    }
    SetSheetFont(canvas, TablePoints, false);
    const QStringList pageOf = Texts::supplierSheetPageOf(sheet + 1, sheets);
    DrawPieces(canvas, Left + (Width + PiecesWidth(canvas, pageOf)) / 2, FooterTop, pageOf);
}
