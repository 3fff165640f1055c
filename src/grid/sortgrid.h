#pragma once

#include "grid/textgrid.h"

#include <QStringView>
#include <QtGlobal>

#include <functional>

/// Sorts the data rows of a grid by one key column in `order`. Only rows 1 to the last row whose key
/// cell is not the empty text take part (a cell holding a blank counts as
/// keyed); the rows below stay where they are with their texts. Whole rows
/// move, equal keys keep their order, the row count stays, and the key column
/// becomes the current column. A grid of fewer than 3 rows, a key column
/// outside the grid or a key column without any keyed data
/// row leave the grid unchanged.
void SortGrid(TextGrid& grid, int keyColumn, SortOrder order);

/// Sorts by a key derived from a column: adds a column at the right end,
/// writes key(cell text of `sourceColumn`) into it for every data row as a
/// decimal text (0 leaves the cell empty, so such rows count as unkeyed),
/// runs SortGrid on it with `order` and removes the column again. When it
/// sorted, `sourceColumn` is the current column afterwards. A source column
/// outside the grid, or no row with a key, leaves the grid unchanged. The
/// report sorts by expiry month this way, with ExpireSortKey as the key.
void SortByKeyColumn(TextGrid& grid, int sourceColumn, const std::function<qint64(QStringView)>& key,
                     SortOrder order);
