#include "ui/layoutunits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

int LayoutUnitsToPixels(int units, int logicalDpi) {
    return static_cast<int>(std::lround(static_cast<double>(units) * logicalDpi / 1440.0));
}

int LayoutUnitsToPixels(int units) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return LayoutUnitsToPixels(units, screen ? qRound(screen->logicalDotsPerInchX()) : 96);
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
