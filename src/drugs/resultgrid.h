#pragma once

#include <vector>

class TextGrid;
struct DrugTable;

/// Puts the drugs found by a search into the search dialog's result grid: one
/// row per record number under the header row, in the order given, then sorted
/// (texts ascending) on `sortColumn`. The grid is hidden while its rows are replaced.
void ShowSearchResults(TextGrid& grid, const DrugTable& table, const std::vector<int>& records,
                       int sortColumn);
