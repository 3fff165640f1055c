#include "common/programface.h"
#include "grid/textgrid.h"
#include "grid/textgridmodel.h"
#include "ui/gridview.h"
#include "ui/layoutunits.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPalette>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

class TestFlexGridModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every grid operation, watched by Qt's model checker, which fails the
    // test on any inconsistency between the model's signals and its answers.
    void followsEveryGridOperation() {
        TextGrid grid(51, 6);
        TextGridModel model(grid);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 50);
        QCOMPARE(model.columnCount(), 6);

        grid.setText(0, 1, u"Name"_qs);
        grid.setText(2, 1, u"b"_qs);
        grid.setText(1, 1, u"a"_qs);
        grid.setRowCount(1);
        QCOMPARE(model.rowCount(), 0);
        grid.setRowCount(51);
        grid.setColumnCount(7);
        QCOMPARE(model.columnCount(), 7);
        grid.setColumnCount(6);
        grid.insertRow(QString(), 1);
        grid.removeRow(3);
        grid.sortRows(1, grid.rowCount() - 1, 1, SortOrder::TextDescending);
        grid.setDataRows({{u"1"_qs, u"x"_qs}, {u"2"_qs, u"y"_qs}});
        QCOMPARE(model.rowCount(), 2);
        grid.setColumnAlignment(2, 4);
        grid.setVisible(false);
        grid.setDataRows({});
        QCOMPARE(model.rowCount(), 0);
    }

    void showsTextsHeaderAndAlignment() {
        TextGrid grid(3, 4);
        grid.setText(0, 2, u"Expire"_qs);
        grid.setText(1, 0, u"17"_qs);
        grid.setText(2, 3, u"\u0628\u0627\u064a\u0631"_qs);
        grid.setColumnAlignment(2, TextGrid::AlignCenterCenter);
        TextGridModel model(grid);

        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Expire"_qs);
        QCOMPARE(model.index(0, 0).data().toString(), u"17"_qs);
        QCOMPARE(model.index(1, 3).data().toString(), u"\u0628\u0627\u064a\u0631"_qs);
        QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
    }

    void cellChangesReachTheView() {
        TextGrid grid(51, 6);
        TextGridModel model(grid);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        grid.setText(50, 5, u"co"_qs);
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toModelIndex(), model.index(49, 5));
        grid.setText(0, 3, u"Quanity"_qs);
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.at(0).at(1).toInt(), 3);
        QCOMPARE(reset.count(), 0);
        grid.removeRow(1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.index(48, 5).data().toString(), u"co"_qs);
    }

    void coloursAndFontForDataCells() {
        TextGrid grid(3, 3);
        TextGridModel model(grid);
        QVERIFY(!model.index(0, 1).data(Qt::ForegroundRole).isValid());
        const QColor text(0, 64, 0);
        const QColor back(255, 255, 192);
        QFont font(QString::fromUtf16(ProgramFace), 12);
        font.setBold(true);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        model.setCellForeground(text);
        model.setCellBackground(back);
        model.setCellFont(font);
        QCOMPARE(data.count(), 3);
        QCOMPARE(model.index(1, 2).data(Qt::ForegroundRole).value<QColor>(), text);
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), back);
        QCOMPARE(model.index(1, 2).data(Qt::FontRole).value<QFont>(), font);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>(), font);
        // The fixed column keeps its own look.
        QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                 QGuiApplication::palette().color(QPalette::Button));
        QVERIFY(!model.index(0, 0).data(Qt::ForegroundRole).isValid());
    }

    void indexesMapToGridCells() {
        TextGrid grid(4, 3);
        TextGridModel model(grid);
        QVERIFY(SetCurrentCellFromIndex(grid, model.index(2, 2)));
        QCOMPARE(grid.currentRow(), 3);
        QCOMPARE(grid.currentColumn(), 2);
        QVERIFY(!SetCurrentCellFromIndex(grid, QModelIndex()));
        QCOMPARE(grid.currentRow(), 3);
    }

    void clickInTheViewSetsTheCurrentCell() {
        TextGrid grid(6, 4);
        TextGridModel model(grid);
        QTableView view;
        view.setModel(&model);
        QObject::connect(&view, &QTableView::clicked, &grid,
                         [&grid](const QModelIndex& index) { SetCurrentCellFromIndex(grid, index); });
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex target = model.index(3, 2);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(target).center());
        QCOMPARE(grid.currentRow(), 4);
        QCOMPARE(grid.currentColumn(), 2);
    }

    void widthsInLayoutUnits() {
        QCOMPARE(LayoutUnitsToPixels(1440, 96), 96);
        QCOMPARE(LayoutUnitsToPixels(4000, 96), 267);
        QCOMPARE(LayoutUnitsToPixels(0, 96), 0);
        QCOMPARE(LayoutUnitsToPixels(1440, 120), 120);

        TextGrid grid(3, 4);
        TextGridModel model(grid);
        QTableView view;
        view.setModel(&model);
        grid.setColumnWidth(0, 0);
        grid.setColumnWidth(1, 4000);
        grid.setColumnWidth(2, 1440);
        FollowGridLayout(&view, grid);
        const int dpi = view.logicalDpiX();
        QVERIFY(view.isColumnHidden(0));
        QCOMPARE(view.columnWidth(1), LayoutUnitsToPixels(4000, dpi));
        QCOMPARE(view.columnWidth(2), LayoutUnitsToPixels(1440, dpi));
        QVERIFY(!view.isColumnHidden(3));

        // A reset of the model keeps the widths, and later changes follow.
        grid.setRowCount(1);
        grid.setRowCount(51);
        QVERIFY(view.isColumnHidden(0));
        QCOMPARE(view.columnWidth(1), LayoutUnitsToPixels(4000, dpi));
        grid.setColumnWidth(0, 720);
        QVERIFY(!view.isColumnHidden(0));
        QCOMPARE(view.columnWidth(0), LayoutUnitsToPixels(720, dpi));
    }

    void viewHiddenWhileGridInvisible() {
        TextGrid grid(3, 3);
        TextGridModel model(grid);
        QTableView view;
        view.setModel(&model);
        view.show();
        FollowGridLayout(&view, grid);
        grid.setVisible(false);
        QVERIFY(view.isHidden());
        grid.setText(1, 1, u"kept"_qs);
        grid.setVisible(true);
        QVERIFY(!view.isHidden());
        QCOMPARE(model.index(0, 1).data().toString(), u"kept"_qs);
    }

    // A marked row shows its kind's background and its note as the tooltip.
    void markedRowsShowTheirColourAndNote() {
        TextGrid grid(3, 3);
        TextGridModel model(grid);
        const QColor back(255, 255, 192);
        const QColor held(255, 220, 168);
        model.setCellBackground(back);
        model.setRowMarkBackground(RowMarks::HandedOver, held);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        grid.setRowMark(2, {RowMarks::HandedOver, u"held by 3"_qs});
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), held);
        QCOMPARE(model.index(1, 1).data(Qt::ToolTipRole).toString(), u"held by 3"_qs);
        QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), back);
        QVERIFY(!model.index(0, 2).data(Qt::ToolTipRole).isValid());
        // A kind without a colour keeps the cells' background.
        grid.setRowMark(1, {RowMarks::Credited, u"credited"_qs});
        QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), back);
    }
};

QTEST_MAIN(TestFlexGridModel)
#include "tst_textgridmodel.moc"
