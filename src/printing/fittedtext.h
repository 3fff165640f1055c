#pragma once

#include "printing/sheetcanvas.h"

#include <QString>

/// A text as it goes into a cell of a printed sheet: whole, in a smaller
/// size when it is too wide, and cut with a visible "…" only when even the
/// smallest size is too wide.
struct FittedText {
    QString text;
    double points = 0;

    bool shrunk(double normalPoints) const { return points < normalPoints; }
};

/// How much smaller a too-wide text is tried each time, in points.
inline constexpr double FitStepPoints = 0.5;

/// Fits `text` into `width` millimetres: the largest size from `points` down
/// to `smallestPoints` in steps of FitStepPoints at which the whole text
/// fits; at `smallestPoints`, the text cut at its (logical) end, with "…"
/// after it, until it fits. Measures with the canvas's current face and
/// style, and leaves the canvas at `points`.
FittedText FitText(SheetCanvas& canvas, const QString& text, double width, double points,
                   double smallestPoints);
