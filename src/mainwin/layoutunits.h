#pragma once

#include <QRect>

class QFont;
class QWidget;

/// Window layouts are given in layout units of 1/1440 inch; they are shown at
/// the screen's logical DPI.
int LayoutUnitsToPixels(int units);
QRect LayoutRect(int left, int top, int width, int height);

/// Moves a window to the middle of the screen's available area.
void CentreOnScreen(QWidget* window);

/// Places a child widget at a rectangle given in layout units.
void PlaceWidget(QWidget* widget, int left, int top, int width, int height);

/// The row height of a grid whose cells use `font`: enough for Latin and
/// Arabic letters, without the tall line spacing of the Arabic face.
int GridRowHeight(const QFont& font);
