#pragma once

#include "store/expirepage.h"

class TextGrid;

/// What the main window shows beside the grid for a page.
struct PageHeaderTexts {
    QString pharmacyName; ///< CleanText of PharmacyName, for the pharmacy name box
    QString dateText;     ///< "YYYY-MM-DD   hh:mm:ss" of PageDate, for the page date label; empty when 0
};

/// The report grid's column numbers. The hidden column holds the number of
/// the page row each grid row was shown from.
enum ReportColumn {
    ColSourceRow = 0,
    ColName = 1,
    ColExpire = 2,
    ColQuantity = 3,
    ColPrice = 4,
    ColCompany = 5
};

/// Gives the report grid its shape: 51 rows, 6 columns (column 0 hidden), the
/// English column titles, the widths and the centred number columns.
void SetUpReportGrid(TextGrid& grid);

/// Fills the report grid (rows 1..50) from a page; returns the texts for the
/// pharmacy-name box and the date label. Widths, alignments and the header are
/// left as they are.
PageHeaderTexts ShowPage(TextGrid& grid, const ExpirePages& book, int page);
PageHeaderTexts ShowPageRecord(TextGrid& grid, const ExpirePage& page);

/// Copies grid rows 1..Rows-1 into the page, as a save stores them. The page
/// must be the one the grid was shown from: a cell that still shows what
/// ShowPage put there keeps the stored bits of its row (also after a sort or
/// a deletion moved the row); a changed cell is stored from its text (texts
/// cleaned and cut, numbers by NumberValue in single precision). PharmacyName
/// and PageDate are not touched.
void CopyGridIntoPage(const TextGrid& grid, ExpirePage& page);

/// After CopyGridIntoPage: grid row r is now row r of the page.
void MarkGridRowsAsStored(TextGrid& grid);

/// True when the two pages would be written as the same bytes.
bool SamePageRecord(const ExpirePage& a, const ExpirePage& b);

/// The page as a save would store it right after ShowPage showed it, with the
/// pharmacy name from the box: texts cleaned and padded, numbers as the grid
/// shows them. Comparing two pages in this form tells a change made in the
/// window from a mere difference of how the file wrote the same page.
ExpirePage PageAsShownAndStored(const ExpirePage& page);
