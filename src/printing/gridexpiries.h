#pragma once

class FlexGrid;

/// The message shown when the report grid holds an expiry the sheet must not carry.
inline constexpr char16_t InvalidExpiriesMessage[] =
    u"يجب ان تكون كل تواريخ الصلاحية بالصياغة السيليمة مثل 03-2015";

/// True when every expiry cell (column 2) of rows 1..50 of the report grid is
/// empty after CleanText or a valid expiry month as it stands. Rows the grid
/// does not have count as empty.
bool GridExpiriesPrintable(const FlexGrid& grid);
