#pragma once

#include "common/programface.h"
#include "printing/sheetcanvas.h"

#include <QDate>
#include <QSizeF>
#include <QString>

struct ExpirePage;

/// The telephone number that closes the credit line of the sheet heading.
inline constexpr char16_t CreditTelephone[] = u"555-0142";

/// The credit line: "Kestor Reports " and the telephone number.
QString SheetCreditLine();

/// A straight line from (x1, y1) to (x2, y2) in millimetres, current width.
void DrawLine(SheetCanvas& canvas, double x1, double y1, double x2, double y2);

/// The outline of the rectangle (x, y) to (x + width, y + height) when `rgb`
/// is 0, else the rectangle filled with that colour (0xRRGGBB).
void DrawBox(SheetCanvas& canvas, double x, double y, double width, double height, quint32 rgb);

/// The label of the line under the frame, which shows the money value of the
/// page (quantity x price summed over the named rows) to its left.
QString SheetTotalLabel();

/// The room the sheet takes from its origin, in millimetres: to the right
/// edge of the frame and its line, and down to the bottom of the total line
/// under the frame.
QSizeF SheetExtent();

/// Draws the returned-drugs report sheet of one stored page: the heading with
/// the pharmacy and `printDate`, the ruled table, the cells of rows 1..50 and
/// the page's total value under the frame, in that order. Draws on the canvas only; starting and ending the
/// document is the caller's.
void DrawReportSheet(SheetCanvas& canvas, const ExpirePage& page, const QDate& printDate);
