#pragma once

#include <vector>

/// The rows of a table that one sheet shows: from `first` (0-based), `count` of them.
struct SheetRows {
    int first = 0;
    int count = 0;

    bool operator==(const SheetRows&) const = default;
};

/// The sheets of a table of `rowCount` rows whose last sheet also holds what
/// closes it (totals, signatures): every sheet but the last holds up to
/// `fullRows` rows, the last up to `lastRows` (no more than `fullRows`) and
/// always at least one row when there is any, so that the closing never
/// stands on a sheet of its own. Never empty: a table without rows has one sheet.
std::vector<SheetRows> PlanSheets(int rowCount, int fullRows, int lastRows);
