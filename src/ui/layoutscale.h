#pragma once

#include <QSize>

class QWidget;

/// The scale of a window's layout: a window whose designed size does not fit
/// the screen shrinks its layout and fonts evenly (see windowfit.h). Every
/// child placed in layout units and every grid column follows it.

/// Sets the scale of `window`'s layout; call it before its children are placed.
void SetLayoutScale(QWidget* window, double scale);
/// The scale of the window that holds `widget`: 1 unless it was set.
double LayoutScale(const QWidget* widget);

/// The space a window system's frame and title bar take around a window
/// before the window is shown and its real frame is known.
QSize EstimatedFrame();
