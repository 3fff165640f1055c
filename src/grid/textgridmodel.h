#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>

#include <optional>

class TextGrid;

/// Shows a TextGrid in a QTableView. Grid row 0 (the fixed header row) is the
/// view's horizontal header; grid rows 1.. are the model rows 0..; every grid
/// column is a model column, so grid column c is model column c. Column 0 is
/// drawn in the fixed style (a view hides it by giving it width 0).
///
/// The model follows the grid through its signals: a layout change resets
/// the model, a cell change updates that cell or header section.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextGridModel(TextGrid& grid, QObject* parent = nullptr);

    TextGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Font and colours of all cells; the colours apply to the data cells,
    /// the fixed column keeps the fixed style.
    void setCellFont(const QFont& font);
    const std::optional<QFont>& cellFont() const { return font_; }
    void setCellForeground(const QColor& color);
    void setCellBackground(const QColor& color);
    /// The background of data rows marked with a kind (TextGrid::rowMark); a
    /// kind without one keeps the cells' background. The mark's note is the
    /// tooltip of the row's cells.
    void setRowMarkBackground(int kind, const QColor& color);

private:
    void resetFromGrid();
    void onCellChanged(int row, int col);
    void onColumnFormatChanged(int col);
    void onRowMarkChanged(int row);
    void styleChanged();

    TextGrid& grid_;
    // The shape the view was last told about: the grid has already changed
    // when it signals, and the model must answer with the old shape until the
    // reset begins.
    int rows_ = 0;
    int cols_ = 0;
    std::optional<QFont> font_;
    QColor foreground_;
    QColor background_;
    QList<QColor> markBackgrounds_; // by kind
};
