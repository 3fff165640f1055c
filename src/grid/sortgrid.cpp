#include "sortgrid.h"

#include "textgrid.h"

#include <QString>

void SortGrid(TextGrid& grid, int keyColumn, SortOrder order) {
    const int rows = grid.rowCount();
    if (rows < 3 || keyColumn < 0 || keyColumn >= grid.columnCount())
        return;

    // The last keyed row; the empty rows under it (a page's unused rows) must
    // stay at the bottom instead of sorting to the top as empty texts would.
    int last = rows - 1;
    while (last >= 1 && grid.text(last, keyColumn).isEmpty())
        --last;
    if (last < 1)
        return;

    grid.setCurrentColumn(keyColumn);
    grid.sortRows(1, last, keyColumn, order);
}

void SortByKeyColumn(TextGrid& grid, int sourceColumn, const std::function<qint64(QStringView)>& key,
                     SortOrder order) {
    const int cols = grid.columnCount();
    if (sourceColumn < 0 || sourceColumn >= cols)
        return;

    grid.setColumnCount(cols + 1);
    for (int row = 1; row < grid.rowCount(); ++row) {
        const qint64 value = key(grid.text(row, sourceColumn));
        grid.setText(row, cols, value == 0 ? QString() : QString::number(value));
    }
    SortGrid(grid, cols, order);
    // SortGrid made the key column current only if it sorted; the source
    // column takes its place, since the key column goes away.
    const bool sorted = grid.currentColumn() == cols;
    grid.setColumnCount(cols);
    if (sorted)
        grid.setCurrentColumn(sourceColumn);
}
