#pragma once

#include <vector>

class FlexGrid;
struct DrugTable;

/// Puts the drugs found by a search into the search dialog's result grid: one
/// row per record number under the header row, in the order given, then sorted
/// ("AZ") on `sortColumn`. The grid is hidden while its rows are replaced.
void ShowSearchResults(FlexGrid& grid, const DrugTable& table, const std::vector<int>& records,
                       int sortColumn);
