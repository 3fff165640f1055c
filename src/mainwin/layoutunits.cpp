#include "layoutunits.h"

#include "grid/flexgridmodel.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int LayoutUnitsToPixels(int units) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return GridUnitsToPixels(units, screen ? qRound(screen->logicalDotsPerInchX()) : 96);
}

QRect LayoutRect(int left, int top, int width, int height) {
    return QRect(LayoutUnitsToPixels(left), LayoutUnitsToPixels(top), LayoutUnitsToPixels(width),
                 LayoutUnitsToPixels(height));
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void PlaceWidget(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(LayoutRect(left, top, width, height));
}

int GridRowHeight(const QFont& font) {
    return qRound(QFontInfo(font).pixelSize() * 1.5) + 2;
}
