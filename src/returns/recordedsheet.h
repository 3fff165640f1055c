#pragma once

#include "reports/suppliersheetsets.h"
#include "returns/returnsrecord.h"

/// The sheet of a recorded return as it was signed: every recorded row in
/// its order, released rows included, each with its page (its place on the
/// page was not recorded, so the row column stays empty), and the totals of
/// all of them, as RecordedReturn::totals() adds them up. The rows of the
/// book may have gone since; the sheet does not look at the book.
SupplierSheetSet RecordedSheetSet(const RecordedReturn& recorded);

/// The heading of that sheet: the pharmacy, the hand-over day as its date and
/// the return's number.
SupplierSheetHeading RecordedSheetHeading(const RecordedReturn& recorded, const QString& pharmacy);
