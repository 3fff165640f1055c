#include "printing/fittedtext.h"

#include <algorithm>
#include <cmath>

namespace {

bool fits(SheetCanvas& canvas, const QString& text, double width) {
    return canvas.textWidth(text) <= width;
}

// The text cut at its end until it fits with the mark; never inside a
// surrogate pair, and without blanks before the mark.
QString cutToFit(SheetCanvas& canvas, const QString& text, double width) {
    const QString mark = QStringLiteral("…");
    QString cut = text;
    while (!cut.isEmpty() && !fits(canvas, cut + mark, width)) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + mark;
}

} // namespace

FittedText FitText(SheetCanvas& canvas, const QString& text, double width, double points,
                   double smallestPoints) {
    canvas.setFontSize(points);
    const double normalWidth = canvas.textWidth(text);
    if (normalWidth <= width)
        return {text, points};
    // A text's width grows with its size: start near the size that should
    // fit and step down from there, as hinting may round a glyph up.
    const double estimate = std::floor(points * width / normalWidth / FitStepPoints) * FitStepPoints;
    const double firstTried = std::max(smallestPoints, points - FitStepPoints);
    FittedText fitted{text, std::clamp(estimate, smallestPoints, firstTried)};
    while (true) {
        canvas.setFontSize(fitted.points);
        if (fits(canvas, text, width))
            break;
        if (fitted.points <= smallestPoints) {
            fitted.text = cutToFit(canvas, text, width);
            break;
        }
        fitted.points = std::max(smallestPoints, fitted.points - FitStepPoints);
    }
    canvas.setFontSize(points);
    return fitted;
}
