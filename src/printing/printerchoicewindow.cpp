#include "printing/printerchoicewindow.h"

#include "common/texts.h"
#include "printing/printerservice.h"
#include "ui/layoutunits.h"
#include "ui/prompter.h"
#include "ui/theme.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScreen>

namespace {

// Qt makes the first entry current when the list gets the focus with nothing
// selected. That is no choice, and it would make the first arrow key skip the
// first printer; with no current entry the first key press selects entry 0.
class PrinterListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (selectionModel()->selectedIndexes().isEmpty())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};

} // namespace

PrinterChoiceWindow::PrinterChoiceWindow(PrinterService& printers, Prompter& prompter, QWidget* parent)
    : QDialog(parent), printers_(printers), prompter_(prompter), list_(new PrinterListBox(this)) {
    setWindowTitle(Texts::choosePrinterTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Theme::ListBlue);
    setPalette(windowPalette);

    list_->setObjectName(QStringLiteral("printerList"));
    const int dpi = logicalDpiX();
    list_->setGeometry(LayoutUnitsToPixels(105, dpi), LayoutUnitsToPixels(120, dpi),
                       LayoutUnitsToPixels(8175, dpi), LayoutUnitsToPixels(3360, dpi));
    list_->setFont(Theme::MsSansSerif(12, true));
    QPalette listPalette = list_->palette();
    listPalette.setColor(QPalette::Base, Theme::CellYellow);
    listPalette.setColor(QPalette::Text, Theme::ListBlue);
    list_->setPalette(listPalette);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    QStringList names;
    FillPrinterList(names, printers_); // a failed fill just lists what it gathered
    list_->addItems(names);

    // A change of the selection is the choice; a change of the current entry
    // alone (focus, scrolling) is not.
    connect(list_, &QListWidget::itemSelectionChanged, this, &PrinterChoiceWindow::chooseSelected);
    applyOuterSize();
}

void PrinterChoiceWindow::applyOuterSize() {
    // The layout sizes are those of the whole window, frame and title included.
    const QSize outer(LayoutUnitsToPixels(OuterWidthTwips, logicalDpiX()),
                      LayoutUnitsToPixels(OuterHeightTwips, logicalDpiX()));
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(outer - frame);
}

void PrinterChoiceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    applyOuterSize();
    if (const QScreen* screen = this->screen()) {
        QRect outer = frameGeometry();
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());
    }
}

void PrinterChoiceWindow::chooseSelected() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || choosing_)
        return;
    choosing_ = true;
    if (!SelectPrinter(selected.first()->text(), printers_))
        prompter_.message(Texts::printerUnusable());
    accept();
}
