#include "printing/qpaintercanvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

QPainterCanvas::QPainterCanvas(QPainter& painter, int dotsPerInch, const SheetPlacement& placement)
    : painter_(painter), dotsPerMm_(dotsPerInch / 25.4), placement_(placement) {
    // Texts read left to right as a whole, as a printer writes them: a
    // number's sign stays in front of it and the order of mixed runs is fixed.
    painter_.setLayoutDirection(Qt::LeftToRight);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush);
    setLineWidth(lineWidth_);
    applyFont();
}

void QPainterCanvas::applyFont() {
    font_.setPointSizeF(points_ * placement_.scale);
    painter_.setFont(font_);
}

void QPainterCanvas::setFontFace(const QString& face) {
    font_.setFamily(face);
    applyFont();
}

void QPainterCanvas::setFontSize(double points) {
    points_ = points;
    applyFont();
}

void QPainterCanvas::setFontBold(bool bold) {
    font_.setBold(bold);
    applyFont();
}

void QPainterCanvas::setFontItalic(bool italic) {
    font_.setItalic(italic);
    applyFont();
}

double QPainterCanvas::textWidth(const QString& text) {
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text) /
           (dotsPerMm_ * placement_.scale);
}

void QPainterCanvas::drawText(double x, double y, const QString& text) {
    // Qt places the baseline at the point; the sheet gives the top of the line.
    // The line is that of the face the sheet was laid out for, whose ascent is
    // DesignAscent em: the installed Arabic substitutes reserve far more room
    // above the letters for stacked marks (1.37 em), which would push every
    // text about 2 mm down onto the rule below it.
    const double em = points_ / 72 * 25.4;
    painter_.drawText(QPointF(dotsX(x), dotsY(y + DesignAscent * em)), text);
}

void QPainterCanvas::setLineWidth(int dots) {
    lineWidth_ = dots;
    // Round ends and corners, as the printer's own pens draw them.
    painter_.setPen(QPen(Qt::black, dots * placement_.scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void QPainterCanvas::drawLine(double x1, double y1, double x2, double y2) {
    painter_.drawLine(QPointF(dotsX(x1), dotsY(y1)), QPointF(dotsX(x2), dotsY(y2)));
}

void QPainterCanvas::drawRectangle(double x, double y, double width, double height) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(dotsX(x), dotsY(y), dots(width), dots(height)));
}

void QPainterCanvas::fillRectangle(double x, double y, double width, double height, quint32 rgb) {
    painter_.fillRect(QRectF(dotsX(x), dotsY(y), dots(width), dots(height)), QColor(QRgb(rgb)));
}
