#pragma once

#include <QStringView>
#include <QtGlobal>

#include <functional>

class FlexGrid;

/// Sorts the data rows of a grid by one key column. `mode` is "AZ" or "ZA"
/// (texts ascending or descending, case told apart) or "123" or "321"
/// (numbers ascending or descending). Only rows 1 to the last row whose key
/// cell is not the empty text take part (a cell holding a blank counts as
/// keyed); the rows below stay where they are with their texts. Whole rows
/// move, equal keys keep their order, the row count stays, and the key column
/// becomes the current column. A grid of fewer than 3 rows, a key column
/// outside the grid, an unknown mode or a key column without any keyed data
/// row leave the grid unchanged.
void SortGrid(FlexGrid& grid, int keyColumn, QStringView mode);

/// Sorts by a key derived from a column: adds a column at the right end,
/// writes key(cell text of `sourceColumn`) into it for every data row as a
/// decimal text (0 leaves the cell empty, so such rows count as unkeyed),
/// runs SortGrid on it with `mode` and removes the column again. When it
/// sorted, `sourceColumn` is the current column afterwards. A source column
/// outside the grid, or no row with a key, leaves the grid unchanged. The
/// report sorts by expiry month this way, with ExpireSortKey as the key.
void SortByKeyColumn(FlexGrid& grid, int sourceColumn, const std::function<qint64(QStringView)>& key,
                     QStringView mode);
