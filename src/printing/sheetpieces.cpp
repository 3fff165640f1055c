#include "printing/sheetpieces.h"

#include "common/programface.h"

namespace {

constexpr double MmPerPoint = 25.4 / 72;
// The ascent of the sheet's face in em.
constexpr double FaceAscent = 0.905;

bool blankBefore(const QStringList& pieces, int i) {
    return i > 0 && pieces.at(i) != QStringLiteral(":");
}

} // namespace

void SetSheetFont(SheetCanvas& canvas, double points, bool bold) {
    canvas.setFontFace(QString::fromUtf16(ProgramFace));
    canvas.setFontItalic(false);
    canvas.setFontBold(bold);
    canvas.setFontSize(points);
}

double KeptBaselineTop(double top, double points, const FittedText& fitted) {
    return top + (points - fitted.points) * MmPerPoint * FaceAscent;
}

void DrawCentred(SheetCanvas& canvas, double left, double width, double y, const QString& text) {
    canvas.drawText(left + (width - canvas.textWidth(text)) / 2, y, text);
}

QStringList WithColon(const QString& caption, const QString& value) {
    QStringList pieces{caption, QStringLiteral(":")};
    if (!value.isEmpty())
        pieces.append(value);
    return pieces;
}

double PiecesWidth(SheetCanvas& canvas, const QStringList& pieces) {
    double width = 0;
    for (int i = 0; i < pieces.size(); ++i)
        width += canvas.textWidth(pieces.at(i)) +
                 (blankBefore(pieces, i) ? canvas.textWidth(QStringLiteral(" ")) : 0);
    return width;
}

double DrawPieces(SheetCanvas& canvas, double right, double y, const QStringList& pieces) {
    for (int i = 0; i < pieces.size(); ++i) {
        if (blankBefore(pieces, i))
            right -= canvas.textWidth(QStringLiteral(" "));
        right -= canvas.textWidth(pieces.at(i));
        canvas.drawText(right, y, pieces.at(i));
    }
    return right;
}
