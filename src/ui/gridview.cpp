#include "ui/gridview.h"

#include "grid/textgrid.h"
#include "grid/textgridmodel.h"
#include "ui/layoutscale.h"
#include "ui/layoutunits.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <vector>

int GridRowHeight(const QFont& font) {
    return qRound(QFontInfo(font).pixelSize() * 1.5) + 2;
}

void SetUpGridView(QTableView* view, TextGridModel* model, const GridViewStyle& style) {
    model->setCellFont(style.font);
    model->setCellForeground(style.text);
    model->setCellBackground(style.background);
    model->setRowMarkBackground(RowMarks::HandedOver, Theme::HandedOverRow);
    model->setRowMarkBackground(RowMarks::Credited, Theme::CreditedRow);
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
    // Columns take the widths worked out below (designed widths, widened for
    // their titles), not a minimum of the header's style.
    view->horizontalHeader()->setMinimumSectionSize(1);
    FollowGridLayout(view, model->grid());
}

void ApplyColumnWidths(QTableView* view, const TextGrid& grid) {
    if (!view)
        return;
    const int dpi = view->logicalDpiX();
    const double scale = LayoutScale(view);
    QHeaderView* header = view->horizontalHeader();
    const int count = std::min(grid.columnCount(), header->count());
    // The designed widths, each column widened where its title needs more
    // (a title in the program's faces may be wider than in the faces the
    // widths were made for); the room a widened column takes comes from the
    // columns that have more than their titles need, so the grid keeps its
    // designed width and no title is cut.
    std::vector<int> designed(static_cast<std::size_t>(std::max(count, 0)), -1);
    std::vector<int> needed(designed.size(), 0);
    const QVariant titleFont =
        view->model() ? view->model()->headerData(0, Qt::Horizontal, Qt::FontRole) : QVariant();
    const QFontMetrics metrics(titleFont.isValid() ? titleFont.value<QFont>() : header->font());
    const int padding = metrics.averageCharWidth() * 2;
    int extra = 0;
    for (int col = 0; col < count; ++col) {
        const auto i = static_cast<std::size_t>(col);
        const int width = grid.columnWidth(col);
        view->setColumnHidden(col, width == 0);
        if (width <= 0)
            continue;
        designed[i] = qRound(LayoutUnitsToPixels(width, dpi) * scale);
        needed[i] = metrics.horizontalAdvance(grid.text(0, col)) + padding;
        extra += std::max(0, needed[i] - designed[i]);
    }
    int slack = 0;
    for (std::size_t i = 0; i < designed.size(); ++i)
        slack += std::max(0, designed[i] - needed[i]);
    for (int col = 0; col < count; ++col) {
        const auto i = static_cast<std::size_t>(col);
        if (grid.columnWidth(col) < 0) {
            view->setColumnWidth(col, header->defaultSectionSize());
            continue;
        }
        if (designed[i] < 0)
            continue;
        int width = std::max(designed[i], needed[i]);
        if (slack > 0 && designed[i] > needed[i])
            width -= qRound(double(std::min(extra, slack)) * (designed[i] - needed[i]) / slack);
        view->setColumnWidth(col, width);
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
