#include "ui/layoutunits.h"

#include "ui/layoutscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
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
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    // Before a window shows, its frame and title bar are not known: room is
    // kept for them, or the window manager puts them round a client area that
    // was centred alone, and the window's foot ends below the screen.
    if (frame.size() == window->size())
        frame.setSize(window->size() + EstimatedFrame());
    frame.moveCenter(room.center());
    // A window too large to centre starts at the room's top-left corner.
    frame.moveTop(std::max(frame.top(), room.top()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    window->move(frame.topLeft());
}

void PlaceWidget(QWidget* widget, int left, int top, int width, int height) {
    if (LayoutScale(widget) < 1.0)
        widget->setGeometry(LayoutRect(widget, left, top, width, height));
    else
        widget->setGeometry(LayoutRect(left, top, width, height));
}
