#pragma once

#include "ui/layoutscale.h"

#include <QList>
#include <QSize>

class QScreen;
class QWidget;

/// A window whose designed size does not fit the screen shrinks its layout
/// and fonts evenly, so that nothing stands outside the screen and the
/// layout keeps its proportions. The scale belongs to the window: every
/// child placed in layout units (PlaceWidget, LayoutUnitsToPixels with a
/// widget) and every grid column follows it.

/// The scale (at most 1) at which a window of `outer` pixels, frame and title
/// included, fits the screen's available area.
double ScaleToFit(const QSize& outer, const QScreen* screen);

/// Shrinks the fonts of `window` and of its children by its layout scale,
/// the grids' row heights with them; call it once, when the window is built.
void ScaleFontsToLayout(QWidget* window);

/// Fits a dialog laid out by Qt's layouts to the screen before it is shown:
/// its size is kept inside the screen's free area (its tables and lists
/// scroll), and where even its smallest layout does not fit, its layout and
/// fonts shrink as a designed window's do.
void FitDialogToScreen(QWidget* dialog);

/// Whether `widgets` side by side, with the margins of a dialog around them,
/// fit the width of the screen `window` will show on: a row of buttons that
/// does not is laid out in two, so that a small screen keeps them all in
/// sight, and a larger one keeps the height for the lists.
bool RowFitsScreen(const QWidget* window, const QList<QWidget*>& widgets);

/// Gives a print preview its size before it is shown: a sheet's height
/// where the screen has room, else the screen's free area, frame and title
/// bar included, at the top of the screen and centred across it.
void FitPreviewToScreen(QWidget* preview);

/// Moves a shown window inside the available area of its screen, frame
/// included, where it stands partly outside.
void KeepOnScreen(QWidget* window);
