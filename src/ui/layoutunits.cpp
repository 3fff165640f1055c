#include "ui/layoutunits.h"

#include "ui/windowfit.h"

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

int LayoutUnitsToPixels(const QWidget* widget, int units) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    return static_cast<int>(std::lround(static_cast<double>(units) * dpi * LayoutScale(widget) / 1440.0));
}

QRect LayoutRect(const QWidget* widget, int left, int top, int width, int height) {
    // Both corners are scaled, so neighbours that touch at design size still touch.
    const int x = LayoutUnitsToPixels(widget, left);
    const int y = LayoutUnitsToPixels(widget, top);
    return QRect(x, y, LayoutUnitsToPixels(widget, left + width) - x,
                 LayoutUnitsToPixels(widget, top + height) - y);
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void PlaceWidget(QWidget* widget, int left, int top, int width, int height) {
    if (LayoutScale(widget) < 1.0)
        widget->setGeometry(LayoutRect(widget, left, top, width, height));
    else
        widget->setGeometry(LayoutRect(left, top, width, height));
}
