#include "sortgrid.h"

#include "flexgrid.h"

#include <QString>

namespace {

// The grid's sort code of a mode text, or 0 for a text outside the vocabulary.
int GridSortMode(QStringView mode) {
    if (mode == u"AZ")
        return FlexGrid::SortGenericAscending;
    if (mode == u"ZA")
        return FlexGrid::SortGenericDescending;
    if (mode == u"123")
        return FlexGrid::SortNumericAscending;
    if (mode == u"321")
        return FlexGrid::SortNumericDescending;
    return 0;
}

} // namespace

void SortGrid(FlexGrid& grid, int keyColumn, QStringView mode) {
    const int rows = grid.Rows();
    const int sortMode = GridSortMode(mode);
    if (rows < 3 || sortMode == 0 || keyColumn < 0 || keyColumn >= grid.Cols())
        return;

    // The last keyed row; the empty rows under it (a page's unused rows) must
    // stay at the bottom instead of sorting to the top as empty texts would.
    int last = rows - 1;
    while (last >= 1 && grid.TextMatrix(last, keyColumn).isEmpty())
        --last;
    if (last < 1)
        return;

    grid.setCol(keyColumn);
    grid.sortRows(1, last, keyColumn, sortMode);
}

void SortByKeyColumn(FlexGrid& grid, int sourceColumn, const std::function<qint64(QStringView)>& key,
                     QStringView mode) {
    const int cols = grid.Cols();
    if (sourceColumn < 0 || sourceColumn >= cols)
        return;

    grid.setCols(cols + 1);
    for (int row = 1; row < grid.Rows(); ++row) {
        const qint64 value = key(grid.TextMatrix(row, sourceColumn));
        grid.setTextMatrix(row, cols, value == 0 ? QString() : QString::number(value));
    }
    SortGrid(grid, cols, mode);
    // SortGrid made the key column current only if it sorted; the source
    // column takes its place, since the key column goes away.
    const bool sorted = grid.Col() == cols;
    grid.setCols(cols);
    if (sorted)
        grid.setCol(sourceColumn);
}
