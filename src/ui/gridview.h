#pragma once

#include <QAbstractItemView>

class TextGrid;
class TextGridModel;
class QColor;
class QFont;
class QModelIndex;
class QTableView;

/// How a window shows one of its grids: the cells' font and colours, what a
/// click selects, and the row height.
struct GridViewStyle {
    const QFont& font;
    const QColor& text;
    const QColor& background;
    QAbstractItemView::SelectionBehavior selects;
};

/// The set-up the program's grid views share: `model` shown in `view` with
/// the style's font and colours, each cell in its text's direction, read-only, single selection, no row
/// headers, rows as high as the font needs, and the columns following the
/// grid's widths and visibility from now on (FollowGridLayout).
void SetUpGridView(QTableView* view, TextGridModel* model, const GridViewStyle& style);

/// The height of a row of a table in `font`: enough for Latin and Arabic
/// letters, without the tall line spacing of the Arabic face.
int GridRowHeight(const QFont& font);

/// Gives the view's columns the grid's widths at the view's logical DPI:
/// width 0 hides a column, -1 leaves the view's default width.
void ApplyColumnWidths(QTableView* view, const TextGrid& grid);

/// Makes the grid cell of a view index the grid's current cell (what a click
/// does). Returns false for an invalid index.
bool SetCurrentCellFromIndex(TextGrid& grid, const QModelIndex& index);

/// Keeps a view in step with its grid from now on: column widths after every
/// layout or column format change, and the view hidden while the grid is not
/// Visible(). The connections end with the view.
void FollowGridLayout(QTableView* view, TextGrid& grid);
