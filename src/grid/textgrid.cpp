#include "textgrid.h"

#include "common/numbervalue.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Default widths and alignments: -1 means "the view's default".
constexpr int kDefaultWidth = -1;

QStringList EmptyRow(int cols) {
    QStringList row;
    row.resize(cols);
    return row;
}

// The numeric key of a cell: NumberValue, so an empty or non-numeric text
// ranks as 0 (the same value the page would store for it). NaN cannot come
// out of NumberValue today, but would break the strict weak order the sort
// needs, so it is folded to 0 as well.
double NumericKey(const QString& text) {
    const double v = NumberValue(text);
    return std::isnan(v) ? 0.0 : v;
}

} // namespace

TextGrid::TextGrid(int rows, int cols, QObject* parent)
    : QObject(parent), rowCount_(std::max(rows, 1)), colCount_(std::max(cols, 1)) {
    resizeStorage();
    row_ = rowCount_ > 1 ? 1 : 0;
    col_ = colCount_ > 1 ? 1 : 0;
}

void TextGrid::resizeStorage() {
    const auto rows = static_cast<qsizetype>(rowCount_);
    const auto cols = static_cast<qsizetype>(colCount_);
    if (cells_.size() > rows)
        cells_.resize(rows);
    for (QStringList& row : cells_)
        if (row.size() != cols)
            row.resize(cols);
    cells_.reserve(rows);
    while (cells_.size() < rows)
        cells_.append(EmptyRow(colCount_));
    marks_.resize(rows);
    widths_.resize(cols, kDefaultWidth);
    alignments_.resize(cols, AlignDefault);
}

void TextGrid::clampCurrentCell() {
    const int row = std::clamp(row_, 0, rowCount_ - 1);
    const int col = std::clamp(col_, 0, colCount_ - 1);
    if (row != row_ || col != col_) {
        row_ = row;
        col_ = col;
        Q_EMIT currentCellChanged(row_, col_);
    }
}

// The fixed row and column always exist, so the counts never go below 1.
void TextGrid::setRowCount(int rows) {
    rows = std::max(rows, 1);
    if (rows == rowCount_)
        return;
    rowCount_ = rows;
    resizeStorage();
    Q_EMIT layoutReset();
    clampCurrentCell();
}

void TextGrid::setColumnCount(int cols) {
    cols = std::max(cols, 1);
    if (cols == colCount_)
        return;
    colCount_ = cols;
    resizeStorage();
    Q_EMIT layoutReset();
    clampCurrentCell();
}

bool TextGrid::isCell(int row, int col) const {
    return row >= 0 && row < rowCount_ && col >= 0 && col < colCount_;
}

QString TextGrid::text(int row, int col) const {
    if (!isCell(row, col))
        return {};
    return cells_.at(row).at(col);
}

void TextGrid::setText(int row, int col, const QString& text) {
    if (!isCell(row, col))
        return;
    QString& cell = cells_[row][col];
    if (cell == text)
        return;
    cell = text;
    Q_EMIT cellChanged(row, col);
}

int TextGrid::columnWidth(int col) const {
    if (col < 0 || col >= colCount_)
        return kDefaultWidth;
    return widths_.at(col);
}

void TextGrid::setColumnWidth(int col, int width) {
    if (col < 0 || col >= colCount_ || widths_.at(col) == width)
        return;
    widths_[col] = std::max(width, kDefaultWidth);
    Q_EMIT columnFormatChanged(col);
}

int TextGrid::columnAlignment(int col) const {
    if (col < 0 || col >= colCount_)
        return AlignDefault;
    return alignments_.at(col);
}

void TextGrid::setColumnAlignment(int col, int alignment) {
    if (col < 0 || col >= colCount_ || alignments_.at(col) == alignment)
        return;
    alignments_[col] = alignment;
    Q_EMIT columnFormatChanged(col);
}

void TextGrid::setCurrentRow(int row) {
    if (row < 0 || row >= rowCount_ || row == row_)
        return;
    row_ = row;
    Q_EMIT currentCellChanged(row_, col_);
}

void TextGrid::setCurrentColumn(int col) {
    if (col < 0 || col >= colCount_ || col == col_)
        return;
    col_ = col;
    Q_EMIT currentCellChanged(row_, col_);
}

void TextGrid::setCurrentCell(int row, int col) {
    if (!isCell(row, col) || (row == row_ && col == col_))
        return;
    row_ = row;
    col_ = col;
    Q_EMIT currentCellChanged(row_, col_);
}

// The text fills the new row's cells from column 0, one tab-separated part a
// cell; the empty text gives an empty row. A position past the last row is
// refused rather than guessed at.
void TextGrid::insertRow(const QString& text, int position) {
    if (position < 1 || position > rowCount_)
        return;
    QStringList row = EmptyRow(colCount_);
    if (!text.isEmpty()) {
        const QStringList parts = text.split(u'\t');
        for (qsizetype c = 0; c < parts.size() && c < row.size(); ++c)
            row[c] = parts.at(c);
    }
    cells_.insert(position, std::move(row));
    marks_.insert(position, RowMark{});
    ++rowCount_;
    Q_EMIT layoutReset();
}

// The fixed row cannot be removed.
void TextGrid::removeRow(int row) {
    if (row < 1 || row >= rowCount_)
        return;
    cells_.removeAt(row);
    marks_.removeAt(row);
    --rowCount_;
    Q_EMIT layoutReset();
    clampCurrentCell();
}

// Text modes compare UTF-16 code units (QString's operator<): upper and lower
// case are told apart, no locale is involved, and the order is the same on
// every machine. Numeric modes compare NumberValue of the text, computed once
// per row; empty and non-numeric texts rank as 0. The sort is stable in both
// directions, so rows with equal keys keep their order.
void TextGrid::sortRows(int first, int last, int col, SortOrder mode) {
    first = std::max(first, 1);
    last = std::min(last, rowCount_ - 1);
    if (col < 0 || col >= colCount_ || last - first < 1)
        return;

    const auto count = static_cast<std::size_t>(last - first) + 1;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), first);

    if (mode == SortOrder::NumberAscending || mode == SortOrder::NumberDescending) {
        std::vector<double> keys(count);
        for (std::size_t i = 0; i < count; ++i)
            keys[i] = NumericKey(cells_.at(first + static_cast<int>(i)).at(col));
        const auto key = [&](int row) {
            return keys[static_cast<std::size_t>(row - first)];
        };
        if (mode == SortOrder::NumberAscending)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        else
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(b) < key(a); });
    } else {
        const auto key = [&](int row) -> const QString& {
            return cells_.at(row).at(col);
        };
        if (mode == SortOrder::TextAscending)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        else
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(b) < key(a); });
    }

    QList<QStringList> sorted;
    QList<RowMark> sortedMarks;
    sorted.reserve(static_cast<qsizetype>(count));
    sortedMarks.reserve(static_cast<qsizetype>(count));
    for (int row : order) {
        sorted.append(std::move(cells_[row]));
        sortedMarks.append(std::move(marks_[row]));
    }
    for (std::size_t i = 0; i < count; ++i) {
        cells_[first + static_cast<int>(i)] = std::move(sorted[static_cast<qsizetype>(i)]);
        marks_[first + static_cast<int>(i)] = std::move(sortedMarks[static_cast<qsizetype>(i)]);
    }
    Q_EMIT layoutReset();
}

RowMark TextGrid::rowMark(int row) const {
    if (row < 1 || row >= rowCount_)
        return {};
    return marks_.at(row);
}

void TextGrid::setRowMark(int row, const RowMark& mark) {
    if (row < 1 || row >= rowCount_ || marks_.at(row) == mark)
        return;
    marks_[row] = mark;
    Q_EMIT rowMarkChanged(row);
}

void TextGrid::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    Q_EMIT visibilityChanged(visible_);
}

// Rows with fewer cells than the grid has columns are filled with empty texts,
// longer ones are cut, so the grid stays rectangular.
void TextGrid::setDataRows(QList<QStringList> rows) {
    QStringList header = std::move(cells_[0]);
    cells_ = std::move(rows);
    cells_.prepend(std::move(header));
    rowCount_ = static_cast<int>(cells_.size());
    marks_.clear();
    resizeStorage();
    Q_EMIT layoutReset();
    clampCurrentCell();
}
