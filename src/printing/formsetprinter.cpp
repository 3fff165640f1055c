#include "printing/formsetprinter.h"

#include "printing/printerservice.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScreen>

namespace {

const QColor WindowBlue(0x1F, 0x6A, 0xE7);
const QColor ListYellow(0xFF, 0xFF, 0xC0);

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

Formsetprinter::Formsetprinter(PrinterService& printers, ShowMessageFn showMessage, QWidget* parent)
    : QDialog(parent), printers_(printers), showMessage_(std::move(showMessage)),
      list_(new PrinterListBox(this)) {
    if (!showMessage_)
        showMessage_ = PlainMessageBox(this);
    setWindowTitle(QStringLiteral("اختر الطابعة التي ستستخدمها"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, WindowBlue);
    setPalette(windowPalette);

    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(pixels(105), pixels(120), pixels(8175), pixels(3360));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSize(12);
    listFont.setBold(true);
    list_->setFont(listFont);
    QPalette listPalette = list_->palette();
    listPalette.setColor(QPalette::Base, ListYellow);
    listPalette.setColor(QPalette::Text, WindowBlue);
    list_->setPalette(listPalette);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    QStringList names;
    FillPrinterList(names, printers_); // a failed fill just lists what it gathered
    list_->addItems(names);

    // A change of the selection is the choice; a change of the current entry
    // alone (focus, scrolling) is not.
    connect(list_, &QListWidget::itemSelectionChanged, this, &Formsetprinter::chooseSelected);
    applyOuterSize();
}

int Formsetprinter::pixels(int twips) const {
    return qRound(twips * logicalDpiX() / 1440.0);
}

void Formsetprinter::applyOuterSize() {
    // The layout sizes are those of the whole window, frame and title included.
    const QSize outer(pixels(OuterWidthTwips), pixels(OuterHeightTwips));
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(outer - frame);
}

void Formsetprinter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    applyOuterSize();
    if (const QScreen* screen = this->screen()) {
        QRect outer = frameGeometry();
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());
    }
}

void Formsetprinter::chooseSelected() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || choosing_)
        return;
    choosing_ = true;
    if (!SelectPrinter(selected.first()->text(), printers_))
        showMessage_(QString::fromUtf16(PrinterUnusableMessage));
    accept();
}
