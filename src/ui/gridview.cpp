#include "ui/gridview.h"

#include "grid/flexgrid.h"
#include "grid/flexgridmodel.h"
#include "ui/layoutunits.h"
#include "ui/textwidgets.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QTableView>

namespace {

// Enough for Latin and Arabic letters, without the tall line spacing of the Arabic face.
int GridRowHeight(const QFont& font) {
    return qRound(QFontInfo(font).pixelSize() * 1.5) + 2;
}

} // namespace

void SetUpGridView(QTableView* view, FlexGridModel* model, const GridViewStyle& style) {
    model->setCellFont(style.font);
    model->setCellForeground(style.text);
    model->setCellBackground(style.background);
    view->setModel(model);
    view->setItemDelegate(new StoredTextDelegate(view));
    view->setFont(style.font);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(style.selects);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setVisible(false);
    // Rows as high as the cell font needs, not as the header's style would make them.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(GridRowHeight(view->font()));
    view->horizontalHeader()->setHighlightSections(false);
    FollowGridLayout(view, model->grid());
}

void ApplyColumnWidths(QTableView* view, const FlexGrid& grid) {
    if (!view)
        return;
    const int dpi = view->logicalDpiX();
    QHeaderView* header = view->horizontalHeader();
    for (int col = 0; col < grid.Cols() && col < header->count(); ++col) {
        const int width = grid.ColWidth(col);
        view->setColumnHidden(col, width == 0);
        if (width > 0)
            view->setColumnWidth(col, LayoutUnitsToPixels(width, dpi));
        else if (width < 0)
            view->setColumnWidth(col, header->defaultSectionSize());
    }
}

bool SetCurrentCellFromIndex(FlexGrid& grid, const QModelIndex& index) {
    if (!index.isValid())
        return false;
    grid.setCurrentCell(index.row() + 1, index.column());
    return true;
}

void FollowGridLayout(QTableView* view, FlexGrid& grid) {
    if (!view)
        return;
    const auto apply = [view, &grid] {
        ApplyColumnWidths(view, grid);
    };
    QObject::connect(&grid, &FlexGrid::layoutReset, view, apply);
    QObject::connect(&grid, &FlexGrid::columnFormatChanged, view, apply);
    QObject::connect(&grid, &FlexGrid::visibilityChanged, view, &QWidget::setVisible);
    apply();
    if (!grid.Visible())
        view->setVisible(false);
}
