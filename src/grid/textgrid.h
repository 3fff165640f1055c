#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

/// A grid of text cells with fixed header cells, the way the program's two
/// grids (the report grid and the search results) behave: row 0 and column 0
/// are fixed, every cell holds a text (a new cell holds the empty text), and
/// there is one current cell. Widths are in layout units of 1/1440 inch.
/// Reads outside the grid give the empty text (or the default) and writes
/// there are ignored, so no index can crash it.
///
/// It is a plain data object; TextGridModel shows it in a view and follows its
/// changes through the signals below.
/// How rows are ordered by their key texts: as texts (UTF-16 code units, case
/// told apart) or as numbers (NumberValue), ascending or descending.
enum class SortOrder { TextAscending, TextDescending, NumberAscending, NumberDescending };

/// A mark on a whole data row: a kind that the view shows as the row's
/// colour (0: none) and a note it shows as the row's tooltip.
struct RowMark {
    int kind = 0;
    QString note;

    bool operator==(const RowMark&) const = default;
};

/// The kinds of marks the report grid gives its rows.
namespace RowMarks {
/// A row handed over to the supplier's representative, waiting for credit.
constexpr int HandedOver = 1;
/// A row whose return was credited.
constexpr int Credited = 2;
} // namespace RowMarks

class TextGrid : public QObject {
    Q_OBJECT
public:
    enum Alignment { AlignDefault = -1, AlignCenterCenter = 4 };

    explicit TextGrid(int rows = 2, int cols = 2, QObject* parent = nullptr);

    int rowCount() const { return rowCount_; }
    /// A smaller count drops rows at the end with their texts; a larger one
    /// appends empty rows. The fixed row always stays (a count below 1 gives 1).
    /// Every accessor below ignores writes outside the grid and reads the empty text there.
    void setRowCount(int rows);

    int columnCount() const { return colCount_; }
    /// One more adds an empty column at the right end; fewer removes columns with their texts.
    void setColumnCount(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    /// -1 (the default) leaves the width to the view; 0 hides the column.
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    /// 0..8: left, centre or right (in steps of 3), each top, centre or bottom;
    /// 4 centres both ways. Any other value is the default: left, vertically centred.
    int columnAlignment(int col) const;
    void setColumnAlignment(int col, int alignment);

    /// The current cell.
    int currentRow() const { return row_; }
    void setCurrentRow(int row);
    int currentColumn() const { return col_; }
    void setCurrentColumn(int col);
    /// Sets row and column at once (a click on a cell); a cell outside the grid is ignored.
    void setCurrentCell(int row, int col);

    /// Inserts a row at `position` (1 to rowCount(); the program uses 1: directly
    /// under the header). `text` holds the cells from column 0, separated by
    /// tabs; the empty text gives an empty row. Other positions are ignored.
    void insertRow(const QString& text, int position);
    /// Removes a data row; the rows below move up and the count drops by one.
    /// Row 0 and rows outside the grid are ignored.
    void removeRow(int row);

    /// Reorders rows first..last (inclusive, clamped to the data rows) as whole
    /// rows by the texts of `col` in `order`. Equal keys keep their order.
    void sortRows(int first, int last, int col, SortOrder order);

    /// A data row's mark. Marks move with their rows (a sort, an insert or a
    /// removal above them); a new row, and every row that setDataRows fills,
    /// has none.
    RowMark rowMark(int row) const;
    void setRowMark(int row, const RowMark& mark);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    /// Replaces every data row at once (one reset for the view), keeping row 0.
    /// The way to fill thousands of rows: each insertRow resets a shown view.
    /// Each row is filled up or cut to columnCount() cells.
    void setDataRows(QList<QStringList> rows);

Q_SIGNALS:
    /// Any change of rows, columns or many cells at once: views reset.
    void layoutReset();
    void cellChanged(int row, int col);
    void rowMarkChanged(int row);
    void columnFormatChanged(int col);
    void visibilityChanged(bool visible);
    void currentCellChanged(int row, int col);

private:
    void resizeStorage();
    void clampCurrentCell();
    bool isCell(int row, int col) const;

    int rowCount_;
    int colCount_;
    QList<QStringList> cells_; // cells_[row][col]
    QList<RowMark> marks_;     // marks_[row], beside cells_
    QList<int> widths_;
    QList<int> alignments_;
    int row_ = 1;
    int col_ = 1;
    bool visible_ = true;
};
