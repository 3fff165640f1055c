#include "resultgrid.h"

#include "drugs/drugsearch.h"
#include "grid/sortgrid.h"
#include "grid/textgrid.h"

void ShowSearchResults(TextGrid& grid, const DrugTable& table, const std::vector<int>& records,
                       int sortColumn) {
    grid.setVisible(false);
    // All rows at once: inserting them one by one at the top would make the
    // view reset once a row, which is slow at 12000 results.
    grid.setDataRows(DrugResultRows(table, records));
    grid.setVisible(true);
    SortGrid(grid, sortColumn, SortOrder::TextAscending);
}
