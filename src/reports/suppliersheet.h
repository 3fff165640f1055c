#pragma once

#include "printing/sheetcanvas.h"
#include "reports/sheetplan.h"
#include "reports/suppliersheetsets.h"

#include <QSizeF>

#include <vector>

/// The rows of a set that one sheet shows: from `first` (0-based in the set), `count` of them.
using SupplierSheetRows = SheetRows;

/// How many rows a sheet holds: a full one, and the last one, which also
/// holds the totals and the signature lines.
inline constexpr int SupplierSheetFullRows = 46;
inline constexpr int SupplierSheetLastRows = 39;

/// The sheets of a set of `rowCount` rows: every sheet but the last holds up
/// to SupplierSheetFullRows rows, the last up to SupplierSheetLastRows and
/// always at least one row (when there is any), so that the signatures never
/// stand on a sheet of their own. Never empty: a set without rows has one sheet.
std::vector<SupplierSheetRows> PlanSupplierSheets(int rowCount);

/// The room a sheet takes from its origin, in millimetres.
QSizeF SupplierSheetExtent();

/// Draws sheet `sheet` (0-based) of a company's set, laid out right to left:
/// the heading "تقرير ادوية مرتجعة" with the company's name large, the
/// pharmacy and the date; the ruled table of the sheet's rows (serial
/// number, trade name, batch (empty where unknown), expiry, quantity, price, value, page, row); on the
/// last sheet the item count, total quantity and total value, then signature
/// lines for the pharmacist and the supplier's representative; and
/// "صفحة x من y" at the foot. Stored texts read in their own direction;
/// numbers are written as the grid shows them. A heading with a return's
/// number shows it between the pharmacy and the date; a set whose rows name
/// their branches gets a branch column after the name. Draws on the canvas only.
void DrawSupplierSheet(SheetCanvas& canvas, const SupplierSheetSet& set, const SupplierSheetHeading& heading,
                       int sheet);
