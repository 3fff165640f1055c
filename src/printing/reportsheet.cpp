#include "printing/reportsheet.h"

#include "common/cleantext.h"
#include "common/dateserial.h"
#include "common/numbertext.h"
#include "common/texts.h"
#include "printing/fittedtext.h"
#include "store/expirepage.h"
#include "store/pagetotals.h"
#include "ui/textdirection.h"

namespace {

// Everything but the trade names hangs off this origin; the table is W wide
// and its rows are 5 mm apart.
constexpr double X0 = 4;
constexpr double Y0 = 4;
constexpr double W = 190;
constexpr double RowPitch = 5;

constexpr double TableTop = Y0 + 19; // the first rule, top of the title band
constexpr double TableBottom = 278;  // bottom of the frame and of the verticals
constexpr double NameX = 10;         // trade names start here, whatever X0 is
constexpr int HorizontalRules = 51;

constexpr double TotalLineTop = TableBottom + 1;
constexpr double TotalPoints = 9;

// Room for a ruled line's own width beyond its middle (8 dots even at 150 dpi).
constexpr double LineRoom = 1;
// How far below the top of its line a text reaches, in em: the baseline lies
// 0.905 em down (the ascent of the face the sheet was laid out for), and
// Arabic letters such as ي and ج reach up to 0.46 em below it in the faces
// that draw them here.
constexpr double TextLineEm = 0.905 + 0.5;
constexpr double MmPerPoint = 25.4 / 72;

constexpr quint32 TitleBandGrey = 0xC0C0C0;

// A name or company too wide for its cell is printed smaller, down to this
// size, before it is cut; the cells stay where they are.
constexpr double CellPoints = 9;
constexpr double SmallestCellPoints = 6;
constexpr double HeadingPoints = 12;
constexpr double SmallestHeadingPoints = 8;
// Room kept between a text and the rule beside it.
constexpr double CellMargin = 1;

struct Band {
    double left;
    double width;
};

constexpr Band HeadingRight{X0 + 120, 70};
constexpr Band HeadingTitle{X0 + 60, 70};
constexpr Band ExpiryBand{X0 + 75, 20};
constexpr Band QuantityBand{X0 + 95, 20};
constexpr Band PriceBand{X0 + 115, 20};
constexpr Band CompanyBand{X0 + 135, 55};
constexpr double NameWidth = X0 + 75 - CellMargin - NameX;

double CentredLeft(SheetCanvas& canvas, const Band& band, const QString& measured) {
    return band.left + (band.width - canvas.textWidth(measured)) / 2;
}

void DrawCentred(SheetCanvas& canvas, const Band& band, double y, const QString& text) {
    canvas.drawText(CentredLeft(canvas, band, text), y, text);
}

double RowTop(int row) {
    return Y0 + 20 + RowPitch * row;
}

// A stored name as it stands, leading blanks included and the padding behind
// it dropped; a NUL has no glyph, so it is laid out like a space.
template <typename Field> QString StoredText(const Field& field) {
    QString text = field.raw();
    text.replace(QChar(u'\0'), QChar(u' '));
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// An expiry as stored, padding included: its seven characters are centred as one block.
template <typename Field> QString ExpiryText(const Field& field) {
    QString text = field.raw();
    text.replace(QChar(u'\0'), QChar(u' '));
    return text;
}

// A stored text fitted into a cell and drawn with the top of its line at
// `y` as if it were in the cell's normal size, so that a smaller text keeps
// the baseline of its row; centred in `band`, or from its left.
void DrawFitted(SheetCanvas& canvas, const Band& band, bool centred, double y, const QString& stored,
                double points, double smallestPoints) {
    const FittedText fitted = FitText(canvas, stored, band.width, points, smallestPoints);
    const QString shown = TextDirection::StoredForDisplay(fitted.text);
    if (fitted.shrunk(points))
        canvas.setFontSize(fitted.points);
    const double top = y + (points - fitted.points) * MmPerPoint * 0.905;
    if (centred)
        DrawCentred(canvas, band, top, shown);
    else
        canvas.drawText(band.left, top, shown);
    if (fitted.shrunk(points))
        canvas.setFontSize(points);
}

// Numbers go out the way a printer's text output writes them: a sign place
// in front (a space unless negative) and a space behind. Only the bare number
// is measured for centring, so the digits of a number that is not negative
// stand one space width right of the centre, and a negative one is centred.
void DrawNumberCell(SheetCanvas& canvas, const Band& band, double y, float value) {
    const QString bare = SheetNumberText(value);
    const QString printed = (value < 0 ? QString() : QStringLiteral(" ")) + bare + QStringLiteral(" ");
    canvas.drawText(CentredLeft(canvas, band, bare), y, printed);
}

void DrawHeading(SheetCanvas& canvas, const ExpirePage& page, const QDate& printDate) {
    canvas.setFontFace(QString::fromUtf16(ProgramFace));
    canvas.setFontBold(true);
    canvas.setFontItalic(false);
    canvas.setFontSize(HeadingPoints);
    DrawCentred(canvas, HeadingRight, Y0 + 2, Texts::sheetCustomer());
    DrawFitted(canvas, HeadingRight, true, Y0 + 8, page.PharmacyName.text(), HeadingPoints,
               SmallestHeadingPoints);
    DrawCentred(canvas, HeadingRight, Y0 + 14, SheetDateText(printDate));
    DrawCentred(canvas, HeadingTitle, Y0 + 7, Texts::sheetHeading());
    canvas.setFontSize(5);
    canvas.drawText(X0 + 5, Y0 + 4, SheetCreditLine());
}

void DrawRuling(SheetCanvas& canvas) {
    canvas.setFontSize(9);
    DrawBox(canvas, X0 + 2, TableTop, W, RowPitch, TitleBandGrey);
    canvas.setLineWidth(8);
    DrawBox(canvas, X0 + 2, Y0 + 2, W, TableBottom - (Y0 + 2), 0);
    canvas.setLineWidth(6);
    for (int k = 0; k < HorizontalRules; ++k) {
        const double y = TableTop + RowPitch * k;
        DrawLine(canvas, X0 + 2, y, X0 + 2 + W, y);
    }
    for (const double x : {X0 + 75, X0 + 95, X0 + 115, X0 + 135})
        DrawLine(canvas, x, TableTop, x, TableTop + 255);
}

void DrawColumnTitles(SheetCanvas& canvas) {
    canvas.setFontBold(false);
    canvas.setFontSize(CellPoints);
    canvas.setFontFace(QString::fromUtf16(ProgramFace));
    const double y = Y0 + 20;
    canvas.drawText(X0 + 35, y, Texts::sheetNameColumn());
    canvas.drawText(X0 + 80, y, Texts::sheetExpiryColumn());
    canvas.drawText(X0 + 103, y, Texts::sheetQuantityColumn());
    canvas.drawText(X0 + 122, y, Texts::sheetPriceColumn());
    canvas.drawText(X0 + 160, y, Texts::sheetCompanyColumn());
}

void DrawCells(SheetCanvas& canvas, const ExpirePage& page) {
    const auto named = [&page](int r) {
        return !page.Names[r].isEmpty();
    };
    constexpr Band NameCell{NameX, NameWidth};
    for (int r = 1; r <= ExpirePage::RowCount; ++r)
        if (named(r))
            DrawFitted(canvas, NameCell, false, RowTop(r), StoredText(page.Names[r]), CellPoints,
                       SmallestCellPoints);
    for (int r = 1; r <= ExpirePage::RowCount; ++r)
        if (named(r))
            DrawCentred(canvas, ExpiryBand, RowTop(r), ExpiryText(page.Expires[r]));
    for (int r = 1; r <= ExpirePage::RowCount; ++r)
        if (named(r))
            DrawNumberCell(canvas, QuantityBand, RowTop(r), page.Quantities[r]);
    for (int r = 1; r <= ExpirePage::RowCount; ++r)
        if (named(r))
            DrawNumberCell(canvas, PriceBand, RowTop(r), page.Prices[r]);
    constexpr Band CompanyCell{CompanyBand.left + CellMargin, CompanyBand.width - 2 * CellMargin};
    for (int r = 1; r <= ExpirePage::RowCount; ++r)
        if (!page.Companies[r].isEmpty())
            DrawFitted(canvas, CompanyCell, true, RowTop(r), page.Companies[r].text(), CellPoints,
                       SmallestCellPoints);
}

// The money value of the page on one line under the frame, read from the
// right: the label ends at the frame's right edge less 2 mm, the number stands
// left of it. Two texts, so that no printing path can reorder a mixed line.
void DrawTotalLine(SheetCanvas& canvas, const ExpirePage& page) {
    canvas.setFontFace(QString::fromUtf16(ProgramFace));
    canvas.setFontBold(true);
    canvas.setFontSize(TotalPoints);
    const QString label = SheetTotalLabel();
    const QString value = TotalText(StoredPageTotals(page).value);
    const double labelLeft = X0 + W - canvas.textWidth(label);
    canvas.drawText(labelLeft, TotalLineTop, label);
    canvas.drawText(labelLeft - 2 - canvas.textWidth(value), TotalLineTop, value);
}

} // namespace

QString SheetTotalLabel() {
    return Texts::sheetTotalCaption();
}

QString SheetCreditLine() {
    return Texts::sheetCredit(QString::fromUtf16(CreditTelephone));
}

QSizeF SheetExtent() {
    return {X0 + 2 + W + LineRoom, TotalLineTop + TotalPoints * MmPerPoint * TextLineEm};
}

void DrawLine(SheetCanvas& canvas, double x1, double y1, double x2, double y2) {
    canvas.drawLine(x1, y1, x2, y2);
}

void DrawBox(SheetCanvas& canvas, double x, double y, double width, double height, quint32 rgb) {
    if (rgb == 0)
        canvas.drawRectangle(x, y, width, height);
    else
        canvas.fillRectangle(x, y, width, height, rgb);
}

void DrawReportSheet(SheetCanvas& canvas, const ExpirePage& page, const QDate& printDate) {
    DrawHeading(canvas, page, printDate);
    DrawRuling(canvas);
    DrawColumnTitles(canvas);
    DrawCells(canvas, page);
    DrawTotalLine(canvas, page);
}
