#include "ui/gridview.h"

#include "grid/textgrid.h"
#include "grid/textgridmodel.h"
#include "ui/layoutunits.h"
#include "ui/textwidgets.h"
#include "ui/windowfit.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QTableView>

namespace {

// Enough for Latin and Arabic letters, without the tall line spacing of the Arabic face.
int GridRowHeight(const QFont& font) {
    return qRound(QFontInfo(font).pixelSize() * 1.5) + 2;
}

} // namespace

void SetUpGridView(QTableView* view, TextGridModel* model, const GridViewStyle& style) {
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

void ApplyColumnWidths(QTableView* view, const TextGrid& grid) {
    if (!view)
        return;
    const int dpi = view->logicalDpiX();
    const double scale = LayoutScale(view);
    QHeaderView* header = view->horizontalHeader();
    for (int col = 0; col < grid.columnCount() && col < header->count(); ++col) {
        const int width = grid.columnWidth(col);
        view->setColumnHidden(col, width == 0);
        if (width > 0)
            view->setColumnWidth(col, qRound(LayoutUnitsToPixels(width, dpi) * scale));
        else if (width < 0)
            view->setColumnWidth(col, header->defaultSectionSize());
    }
}

bool SetCurrentCellFromIndex(TextGrid& grid, const QModelIndex& index) {
    if (!index.isValid())
        return false;
    grid.setCurrentCell(index.row() + 1, index.column());
    return true;
}

void FollowGridLayout(QTableView* view, TextGrid& grid) {
    if (!view)
        return;
    const auto apply = [view, &grid] {
        ApplyColumnWidths(view, grid);
    };
    QObject::connect(&grid, &TextGrid::layoutReset, view, apply);
    QObject::connect(&grid, &TextGrid::columnFormatChanged, view, apply);
    QObject::connect(&grid, &TextGrid::visibilityChanged, view, &QWidget::setVisible);
    apply();
    if (!grid.isVisible())
        view->setVisible(false);
}
