#pragma once

class TextGrid;

/// True when every expiry cell (column 2) of rows 1..50 of the report grid is
/// empty after CleanText or a valid expiry month as it stands. Rows the grid
/// does not have count as empty.
bool GridExpiriesPrintable(const TextGrid& grid);
