#include "resultgrid.h"

#include "drugs/drugsearch.h"
#include "grid/flexgrid.h"
#include "grid/sortgrid.h"

void ShowSearchResults(FlexGrid& grid, const DrugTable& table, const std::vector<int>& records,
                       int sortColumn) {
    grid.setVisible(false);
    // All rows at once: inserting them one by one at the top would make the
    // view reset once a row, which is slow at 12000 results.
    grid.setDataRows(DrugResultRows(table, records));
    grid.setVisible(true);
    SortGrid(grid, sortColumn, u"AZ");
}
