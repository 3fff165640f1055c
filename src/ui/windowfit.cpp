#include "ui/windowfit.h"

#include "grid/textgridmodel.h"
#include "ui/gridview.h"
#include "ui/layoutscale.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace {

QFont Scaled(QFont font, double scale) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    return font;
}

} // namespace

double ScaleToFit(const QSize& outer, const QScreen* screen) {
    if (!screen || outer.isEmpty())
        return 1.0;
    const QSize room = screen->availableGeometry().size();
    const double scale = std::min(static_cast<double>(room.width()) / outer.width(),
                                  static_cast<double>(room.height()) / outer.height());
    return std::min(1.0, scale);
}

void ScaleFontsToLayout(QWidget* window) {
    const double scale = LayoutScale(window);
    if (scale >= 1.0)
        return;
    // Children with a font of their own keep its face at the smaller size;
    // the others take the window's.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    QList<QWidget*> ownFont;
    for (QWidget* child : children)
        if (child->testAttribute(Qt::WA_SetFont))
            ownFont.append(child);
    QList<QFont> fonts;
    for (QWidget* child : ownFont)
        fonts.append(child->font());
    window->setFont(Scaled(window->font(), scale));
    for (qsizetype i = 0; i < ownFont.size(); ++i)
        ownFont[i]->setFont(Scaled(fonts[i], scale));
    // Grid rows are as high as their font needs; the grids' own cell and
    // header font, which their model hands the view, shrinks with the rest.
    for (QTableView* view : window->findChildren<QTableView*>()) {
        if (auto* model = qobject_cast<TextGridModel*>(view->model()); model && model->cellFont()) {
            model->setCellFont(Scaled(*model->cellFont(), scale));
            // The titles are narrower now: the columns' widths are worked out again.
            ApplyColumnWidths(view, model->grid());
        }
        QHeaderView* rows = view->verticalHeader();
        rows->setDefaultSectionSize(std::max(1, qRound(rows->defaultSectionSize() * scale)));
    }
}

void FitPreviewToScreen(QWidget* preview) {
    QSize size(900, 1000);
    const QScreen* screen = preview->screen();
    if (!screen) {
        preview->resize(size);
        return;
    }
    // The frame is not known before the window shows.
    const QRect free = screen->availableGeometry();
    const QSize frame(16, 48);
    size = size.boundedTo(free.size() - frame);
    preview->resize(size);
    preview->move(free.left() + (free.width() - size.width() - frame.width()) / 2, free.top());
}

void FitDialogToScreen(QWidget* dialog) {
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double scale = ScaleToFit(dialog->minimumSizeHint() + EstimatedFrame(), screen);
    if (scale < 1.0) {
        SetLayoutScale(dialog, scale);
        ScaleFontsToLayout(dialog);
    }
    dialog->resize(dialog->size().boundedTo(screen->availableGeometry().size() - EstimatedFrame()));
}

bool RowFitsScreen(const QWidget* window, const QList<QWidget*>& widgets) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    // A dialog's frame and margins, a tab page's and the layout's spacing.
    int width = EstimatedFrame().width() + 4 * window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    for (const QWidget* widget : widgets)
        width +=
            widget->sizeHint().width() + window->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    return width <= screen->availableGeometry().width();
}

void KeepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    if (frame.topLeft() != window->frameGeometry().topLeft())
        window->move(frame.topLeft());
}
