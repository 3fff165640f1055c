#pragma once

#include "printing/sheetcanvas.h"

#include <QFont>

class QPainter;

/// Draws the sheet with a QPainter on a printer or PDF device. Millimetres are
/// turned into device units here rather than by scaling the painter, so fonts
/// keep their point sizes and line widths stay in device dots.
class QPainterCanvas : public SheetCanvas {
public:
    /// The ascent of the sheet's face in em: a text's baseline lies this far
    /// below the top of its line, whichever installed font draws it.
    static constexpr double DesignAscent = 0.905;

    /// `dotsPerInch` is the device's resolution (QPrinter::resolution()).
    QPainterCanvas(QPainter& painter, int dotsPerInch);

    void setFontFace(const QString& face) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    void setFontItalic(bool italic) override;
    double textWidth(const QString& text) override;
    void drawText(double x, double y, const QString& text) override;
    void setLineWidth(int dots) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRectangle(double x, double y, double width, double height) override;
    void fillRectangle(double x, double y, double width, double height, quint32 rgb) override;

private:
    double dots(double mm) const { return mm * dotsPerMm_; }
    void applyFont();

    QPainter& painter_;
    double dotsPerMm_;
    QFont font_;
    int lineWidth_ = 1;
};
