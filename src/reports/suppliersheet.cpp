#include "reports/suppliersheet.h"

#include "common/dateserial.h"
#include "common/numbertext.h"
#include "common/texts.h"
#include "printing/fittedtext.h"
#include "printing/reportsheet.h"
#include "printing/sheetpieces.h"
#include "ui/textdirection.h"

#include <algorithm>
#include <array>

namespace {

// The table runs from Left to Right; everything is laid out from the right.
constexpr double Left = 6;
constexpr double Right = 196;
constexpr double Width = Right - Left;

constexpr double TitleTop = 4;
constexpr double CompanyTop = 11;
constexpr double PharmacyTop = 21;
constexpr double TableTop = 28;
constexpr double HeaderHeight = 6;
constexpr double RowPitch = 5;
constexpr double FirstRowTop = TableTop + HeaderHeight;
constexpr double TextDrop = 0.8; // a 9 pt line sits this far under its rule
constexpr double FooterTop = 274;

constexpr double TitlePoints = 14;
constexpr double CompanyPoints = 20;
constexpr double HeadPoints = 10;
constexpr double TablePoints = 9;
// A company or name too wide for its place is printed smaller, down to these
// sizes, before it is cut with "…".
constexpr double SmallestCompanyPoints = 12;
constexpr double SmallestTablePoints = 6;

// The closing block under the last row of the last sheet.
constexpr double TotalsGap = 3;
constexpr double TotalsHeight = 7;
constexpr double SignatureGap = 3;
constexpr double SignatureTitleHeight = 6;
constexpr double SignatureLinePitch = 8;
constexpr double SignatureBlockWidth = 90;

constexpr double MmPerPoint = 25.4 / 72;
constexpr double TextLineEm = 0.905 + 0.5; // as the page sheet: ascent and Arabic descenders
constexpr double LineRoom = 1;

constexpr int RuleDots = 6;
constexpr int FrameDots = 8;
constexpr quint32 HeaderGrey = 0xD8D8D8;

// Column widths from the right: serial, name, batch, expiry, quantity, price,
// value, page, row. The batch takes its room from the name: a batch of up to
// 10 characters fits at 9 pt, one of 20 at 6 pt is cut.
constexpr std::array<double, 9> ColumnWidths = {9, 62, 20, 18, 16, 18, 22, 13, 12};
// The same with the branch after the name, for the rows of several branches;
// the name gives up the room.
constexpr std::array<double, 10> BranchColumnWidths = {9, 44, 18, 20, 18, 16, 18, 22, 13, 12};
enum Column { Serial, Name, Batch, Expiry, Quantity, Price, Value, Page, Row, Branch };

// Where each column stands on a sheet: with or without the branch column.
class Columns {
public:
    explicit Columns(bool withBranch) : withBranch_(withBranch) {}

    bool withBranch() const { return withBranch_; }
    double width(Column column) const { return widthAt(place(column)); }
    double right(Column column) const {
        double right = Right;
        for (int c = 0; c < place(column); ++c)
            right -= widthAt(c);
        return right;
    }
    double left(Column column) const { return right(column) - width(column); }
    int count() const { return withBranch_ ? 10 : 9; }
    double widthAt(int place) const {
        const auto i = static_cast<std::size_t>(place);
        return withBranch_ ? BranchColumnWidths[i] : ColumnWidths[i];
    }
    QStringList titles() const {
        QStringList titles = Texts::supplierSheetColumns();
        if (withBranch_)
            titles.insert(2, Texts::supplierSheetBranchColumn());
        return titles;
    }

private:
    int place(Column column) const {
        if (!withBranch_)
            return column;
        return column == Branch ? 2 : column > Name ? column + 1 : column;
    }

    bool withBranch_;
};

bool hasBranches(const SupplierSheetSet& set) {
    return std::any_of(set.rows.cbegin(), set.rows.cend(),
                       [](const SupplierSheetRow& row) { return !row.branch.isEmpty(); });
}

void drawRightAligned(SheetCanvas& canvas, double right, double y, const QString& text) {
    canvas.drawText(right - canvas.textWidth(text), y, text);
}

// A stored text in its own direction: an Arabic one from the right of its
// band, a Latin one from the left, as each reads; smaller or cut when it is
// too wide for the band.
void drawStored(SheetCanvas& canvas, double left, double width, double y, const QString& stored) {
    const double padding = 1;
    const double room = width - 2 * padding;
    // Most texts fit as they are: measured once, as they are drawn.
    FittedText fitted{stored, TablePoints};
    QString shown = TextDirection::StoredForDisplay(stored, Qt::LeftToRight);
    if (canvas.textWidth(shown) > room) {
        fitted = FitText(canvas, stored, room, TablePoints, SmallestTablePoints);
        shown = TextDirection::StoredForDisplay(fitted.text, Qt::LeftToRight);
    }
    if (fitted.shrunk(TablePoints))
        canvas.setFontSize(fitted.points);
    const double top = KeptBaselineTop(y, TablePoints, fitted);
    if (TextDirection::OfStoredText(stored) == Qt::RightToLeft)
        drawRightAligned(canvas, left + width - padding, top, shown);
    else
        canvas.drawText(left + padding, top, shown);
    if (fitted.shrunk(TablePoints))
        canvas.setFontSize(TablePoints);
}

void drawHeading(SheetCanvas& canvas, const SupplierSheetSet& set, const SupplierSheetHeading& heading) {
    SetSheetFont(canvas, TitlePoints, true);
    DrawCentred(canvas, Left, Width, TitleTop, Texts::sheetHeading());
    SetSheetFont(canvas, CompanyPoints, true);
    const FittedText company = FitText(canvas, set.company, Width, CompanyPoints, SmallestCompanyPoints);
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
    if (heading.returnNumber > 0) {
        const QStringList number =
            WithColon(Texts::supplierSheetReturnNumberLabel(), QString::number(heading.returnNumber));
        DrawPieces(canvas, Left + (Width + PiecesWidth(canvas, number)) / 2, PharmacyTop, number);
    }
}

void drawTable(SheetCanvas& canvas, const Columns& columns, int rows) {
    const double bottom = FirstRowTop + RowPitch * rows;
    DrawBox(canvas, Left, TableTop, Width, HeaderHeight, HeaderGrey);
    canvas.setLineWidth(FrameDots);
    DrawBox(canvas, Left, TableTop, Width, bottom - TableTop, 0);
    canvas.setLineWidth(RuleDots);
    for (int k = 0; k < rows; ++k) {
        const double y = FirstRowTop + RowPitch * k;
        DrawLine(canvas, Left, y, Right, y);
    }
    double right = Right;
    for (int c = 1; c < columns.count(); ++c) {
        right -= columns.widthAt(c - 1);
        DrawLine(canvas, right, TableTop, right, bottom);
    }
    SetSheetFont(canvas, TablePoints, true);
    const QStringList titles = columns.titles();
    right = Right;
    for (int c = 0; c < titles.size(); ++c) {
        right -= columns.widthAt(c);
        DrawCentred(canvas, right, columns.widthAt(c), TableTop + 1.3, titles.at(c));
    }
}

void drawNumber(SheetCanvas& canvas, const Columns& columns, Column column, double y, const QString& text) {
    DrawCentred(canvas, columns.left(column), columns.width(column), y, text);
}

void drawRows(SheetCanvas& canvas, const Columns& columns, const SupplierSheetSet& set,
              const SupplierSheetRows& rows) {
    SetSheetFont(canvas, TablePoints, false);
    for (int i = 0; i < rows.count; ++i) {
        const int index = rows.first + i;
        const SupplierSheetRow& row = set.rows[static_cast<std::size_t>(index)];
        const double y = FirstRowTop + RowPitch * i + TextDrop;
        drawNumber(canvas, columns, Serial, y, QString::number(index + 1));
        drawStored(canvas, columns.left(Name), columns.width(Name), y, row.name);
        if (columns.withBranch())
            drawStored(canvas, columns.left(Branch), columns.width(Branch), y, row.branch);
        if (!row.batch.isEmpty())
            drawStored(canvas, columns.left(Batch), columns.width(Batch), y, row.batch);
        drawNumber(canvas, columns, Expiry, y, row.expire);
        drawNumber(canvas, columns, Quantity, y, GridNumberText(row.quantity));
        drawNumber(canvas, columns, Price, y, GridNumberText(row.price));
        drawNumber(canvas, columns, Value, y, TotalText(row.value));
        drawNumber(canvas, columns, Page, y, QString::number(row.page));
        // A recorded return kept the page of each row, not its place on the page.
        if (row.row > 0)
            drawNumber(canvas, columns, Row, y, QString::number(row.row));
    }
}

// A caption and its number, read from the right: two texts, so that no
// printing path can reorder the mixed line.
void drawLabelled(SheetCanvas& canvas, double right, double y, const QString& label, const QString& value) {
    const double labelLeft = right - canvas.textWidth(label);
    canvas.drawText(labelLeft, y, label);
    drawRightAligned(canvas, labelLeft - 2, y, value);
}

void drawSignatureBlock(SheetCanvas& canvas, double right, double top, const QString& signer) {
    SetSheetFont(canvas, HeadPoints, true);
    drawRightAligned(canvas, right, top, signer);
    SetSheetFont(canvas, HeadPoints, false);
    canvas.setLineWidth(RuleDots);
    const QStringList lines = Texts::supplierSheetSignatureLines();
    for (int i = 0; i < lines.size(); ++i) {
        const double y = top + SignatureTitleHeight + SignatureLinePitch * i;
        const double labelLeft = DrawPieces(canvas, right, y, WithColon(lines.at(i)));
        const double lineY = y + HeadPoints * MmPerPoint * 1.2;
        DrawLine(canvas, right - SignatureBlockWidth, lineY, labelLeft - 2, lineY);
    }
}

void drawClosing(SheetCanvas& canvas, const SupplierSheetSet& set, double top) {
    SetSheetFont(canvas, HeadPoints, true);
    const double y = top + TotalsGap;
    drawLabelled(canvas, Right, y, Texts::supplierSheetItemCount(), QString::number(set.totals.drugCount));
    drawLabelled(canvas, Right - Width / 3, y, Texts::supplierSheetTotalQuantity(),
                 TotalText(set.totals.quantity));
    drawLabelled(canvas, Right - 2 * Width / 3, y, Texts::supplierSheetTotalValue(),
                 TotalText(set.totals.value));
    const double signatures = y + TotalsHeight + SignatureGap;
    drawSignatureBlock(canvas, Right, signatures, Texts::supplierSheetPharmacist());
    drawSignatureBlock(canvas, Right - Width / 2 - 5, signatures, Texts::supplierSheetRepresentative());
}

} // namespace

std::vector<SupplierSheetRows> PlanSupplierSheets(int rowCount) {
    return PlanSheets(rowCount, SupplierSheetFullRows, SupplierSheetLastRows);
}

QSizeF SupplierSheetExtent() {
    return {Right + LineRoom, FooterTop + TablePoints * MmPerPoint * TextLineEm};
}

void DrawSupplierSheet(SheetCanvas& canvas, const SupplierSheetSet& set, const SupplierSheetHeading& heading,
                       int sheet) {
    const std::vector<SupplierSheetRows> plan = PlanSupplierSheets(static_cast<int>(set.rows.size()));
    const int sheets = static_cast<int>(plan.size());
    if (sheet < 0 || sheet >= sheets)
        return;
    const SupplierSheetRows& rows = plan[static_cast<std::size_t>(sheet)];
    const Columns columns(hasBranches(set));
    drawHeading(canvas, set, heading);
    drawTable(canvas, columns, rows.count);
    drawRows(canvas, columns, set, rows);
    if (sheet + 1 == sheets)
        drawClosing(canvas, set, FirstRowTop + RowPitch * rows.count);
    SetSheetFont(canvas, TablePoints, false);
    const QStringList pageOf = Texts::supplierSheetPageOf(sheet + 1, sheets);
    DrawPieces(canvas, Left + (Width + PiecesWidth(canvas, pageOf)) / 2, FooterTop, pageOf);
}
