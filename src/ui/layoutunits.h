#pragma once

#include <QRect>

class QWidget;

/// Window layouts are given in layout units of 1/1440 inch; they are shown at
/// a logical DPI. The one conversion every window and grid uses.
int LayoutUnitsToPixels(int units, int logicalDpi);
/// The same at the primary screen's logical DPI (96 without a screen).
int LayoutUnitsToPixels(int units);
QRect LayoutRect(int left, int top, int width, int height);
/// The same for a widget's window, at the window's layout scale (windowfit.h).
int LayoutUnitsToPixels(const QWidget* widget, int units);
QRect LayoutRect(const QWidget* widget, int left, int top, int width, int height);

/// Moves a window to the middle of the screen's available area, frame and
/// title bar included (estimated before it shows); one larger than the area
/// starts at its top-left corner.
void CentreOnScreen(QWidget* window);

/// Places a child widget at a rectangle given in layout units, at its
/// window's layout scale.
void PlaceWidget(QWidget* widget, int left, int top, int width, int height);
