#include "printing/printerchoicewindow.h"

#include "common/texts.h"
#include "printing/printerservice.h"
#include "ui/layoutunits.h"
#include "ui/prompter.h"
#include "ui/theme.h"

#include <QListWidget>
#include <QScreen>

PrinterChoiceWindow::PrinterChoiceWindow(PrinterService& printers, Prompter& prompter, QWidget* parent)
    : QDialog(parent), printers_(printers), prompter_(prompter), list_(new QListWidget(this)) {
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
    list_->setFont(Theme::ProgramFont(12, true));
    QPalette listPalette = list_->palette();
    listPalette.setColor(QPalette::Base, Theme::CellYellow);
    listPalette.setColor(QPalette::Text, Theme::ListBlue);
    list_->setPalette(listPalette);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    QStringList names;
    FillPrinterList(names, printers_); // a failed fill just lists what it gathered
    list_->addItems(names);

    highlightCurrentPrinter();
    // Moving the highlight chooses nothing, so that the keyboard reaches every
    // printer: a click (as ever), a double-click or Enter does.
    connect(list_, &QListWidget::itemClicked, this, &PrinterChoiceWindow::choose);
    connect(list_, &QListWidget::itemActivated, this, &PrinterChoiceWindow::choose);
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

void PrinterChoiceWindow::highlightCurrentPrinter() {
    // The list keeps the service's order; only the highlight marks the current
    // printer. Without one the first entry is highlighted, so that the first
    // arrow key moves from where the eye is.
    const std::optional<QString> current = printers_.currentPrinterName();
    int highlighted = 0;
    for (int row = 0; current && row < list_->count(); ++row) {
        if (list_->item(row)->text() == *current) {
            highlighted = row;
            break;
        }
    }
    if (list_->count() > 0)
        list_->setCurrentRow(highlighted);
}

void PrinterChoiceWindow::choose(QListWidgetItem* item) {
    if (!item || choosing_)
        return;
    choosing_ = true;
    if (SelectPrinter(item->text(), printers_)) {
        accept();
        return;
    }
    // A printer that cannot be used prints nothing, not on another printer either.
    prompter_.message(Texts::printerUnusable());
    reject();
}
