#include "textgridmodel.h"

#include "textgrid.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The grid's alignment codes: 0..8 are left/centre/right, each top/centre/
// bottom; anything else is the default, left and vertically centred. Qt
// mirrors left and right itself in a right-to-left view.
Qt::Alignment CellAlignment(int code) {
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

} // namespace

TextGridModel::TextGridModel(TextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.rowCount() - 1), cols_(grid.columnCount()) {
    connect(&grid_, &TextGrid::layoutReset, this, &TextGridModel::resetFromGrid);
    connect(&grid_, &TextGrid::cellChanged, this, &TextGridModel::onCellChanged);
    connect(&grid_, &TextGrid::columnFormatChanged, this, &TextGridModel::onColumnFormatChanged);
    connect(&grid_, &TextGrid::rowMarkChanged, this, &TextGridModel::onRowMarkChanged);
    // A grid that goes away takes its model's content with it.
    connect(&grid_, &QObject::destroyed, this, [this] {
        beginResetModel();
        rows_ = 0;
        cols_ = 0;
        endResetModel();
    });
}

int TextGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row() + 1;
    const int col = index.column();
    const bool fixed = col == 0;
    switch (role) {
    case Qt::DisplayRole:
        return grid_.text(row, col);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(CellAlignment(grid_.columnAlignment(col)));
    case Qt::FontRole:
        return font_ ? QVariant(*font_) : QVariant();
    case Qt::ForegroundRole:
        return !fixed && foreground_.isValid() ? QVariant(foreground_) : QVariant();
    case Qt::BackgroundRole: {
        if (fixed)
            return QGuiApplication::palette().color(QPalette::Button);
        const int kind = grid_.rowMark(row).kind;
        if (kind > 0 && kind < markBackgrounds_.size() && markBackgrounds_.at(kind).isValid())
            return markBackgrounds_.at(kind);
        return background_.isValid() ? QVariant(background_) : QVariant();
    }
    case Qt::ToolTipRole: {
        const QString note = grid_.rowMark(row).note;
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    default:
        return {};
    }
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= cols_)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return grid_.text(0, section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::FontRole:
        return font_ ? QVariant(*font_) : QVariant();
    default:
        return {};
    }
}

// Cells are changed through the program's own prompts, never edited in place.
Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TextGridModel::setCellFont(const QFont& font) {
    font_ = font;
    styleChanged();
    if (cols_ > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void TextGridModel::setCellForeground(const QColor& color) {
    foreground_ = color;
    styleChanged();
}

void TextGridModel::setCellBackground(const QColor& color) {
    background_ = color;
    styleChanged();
}

void TextGridModel::setRowMarkBackground(int kind, const QColor& color) {
    if (kind < 1)
        return;
    if (markBackgrounds_.size() <= kind)
        markBackgrounds_.resize(kind + 1);
    markBackgrounds_[kind] = color;
    styleChanged();
}

void TextGridModel::onRowMarkChanged(int row) {
    if (row >= 1 && row <= rows_ && cols_ > 0)
        Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, cols_ - 1),
                           {Qt::BackgroundRole, Qt::ToolTipRole});
}

void TextGridModel::styleChanged() {
    if (rows_ > 0 && cols_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1),
                           {Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole});
}

void TextGridModel::resetFromGrid() {
    beginResetModel();
    rows_ = grid_.rowCount() - 1;
    cols_ = grid_.columnCount();
    endResetModel();
}

void TextGridModel::onCellChanged(int row, int col) {
    if (col < 0 || col >= cols_)
        return;
    if (row == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    else if (row <= rows_)
        Q_EMIT dataChanged(index(row - 1, col), index(row - 1, col), {Qt::DisplayRole});
}

void TextGridModel::onColumnFormatChanged(int col) {
    if (col < 0 || col >= cols_ || rows_ == 0)
        return;
    Q_EMIT dataChanged(index(0, col), index(rows_ - 1, col), {Qt::TextAlignmentRole});
}
