#include "printing/qpaintercanvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Texts kept before the whole store is forgotten: the numbers, dates and
// captions of a few sheets, without holding every name of a long run.
constexpr qsizetype MaxKnownTexts = 4096;

} // namespace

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
    if (knownInFont_ != nullptr && font_ == appliedFont_)
        return;
    painter_.setFont(font_);
    appliedFont_ = font_;
    knownInFont_ = &knownByFont_[font_.key()];
}

QPainterCanvas::ShapedText& QPainterCanvas::known(const QString& text) {
    if (knownCount_ >= MaxKnownTexts && !knownInFont_->contains(text)) {
        knownByFont_.clear();
        knownCount_ = 0;
        knownInFont_ = &knownByFont_[font_.key()];
    }
    const auto found = knownInFont_->find(text);
    if (found != knownInFont_->end())
        return *found;
    ++knownCount_;
    return *knownInFont_->insert(text, {});
}

// Laid out as the painter lays out a text it draws at a point: in its font
// on its device, left to right as a whole, on one line that keeps its
// trailing blanks. Nothing when the text would not stay on one line.
std::shared_ptr<const QTextLayout> QPainterCanvas::layOut(const QString& text, const QFont& font,
                                                          const QPaintDevice* device) {
    auto layout = std::make_shared<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    const bool oneLine = line.isValid() && !layout->createLine().isValid();
    layout->endLayout();
    if (!oneLine)
        return nullptr;
    return layout;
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
    ShapedText& shape = known(text);
    if (!shape.advance)
        shape.advance = QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text);
    return *shape.advance / (dotsPerMm_ * placement_.scale);
}

void QPainterCanvas::drawText(double x, double y, const QString& text) {
    // Qt places the baseline at the point; the sheet gives the top of the line.
    // The line is that of the face the sheet was laid out for, whose ascent is
    // DesignAscent em: the installed Arabic substitutes reserve far more room
    // above the letters for stacked marks (1.37 em), which would push every
    // text about 2 mm down onto the rule below it.
    const double em = points_ / 72 * 25.4;
    const QPointF baseline(dotsX(x), dotsY(y + DesignAscent * em));
    ShapedText& shape = known(text);
    // Most texts are drawn once (a drug's name): the painter shapes those as
    // it draws them. A text met again (a price, a date, a caption) is laid
    // out once and drawn from its layout from then on.
    if (shape.drawn && !shape.laidOut) {
        shape.layout = layOut(text, painter_.font(), painter_.device());
        shape.laidOut = true;
    }
    shape.drawn = true;
    if (!shape.layout) {
        painter_.drawText(baseline, text);
        return;
    }
    // The layout's line starts at its top; the baseline lies its ascent below.
    const QTextLine line = shape.layout->lineAt(0);
    shape.layout->draw(&painter_, baseline - QPointF(0, line.ascent()));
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
