#pragma once

#include "printing/sheetcanvas.h"
#include "printing/sheetplacement.h"

#include <QFont>

class QPainter;

/// Draws the sheet with a QPainter on a printer or PDF device. Millimetres are
/// turned into device units here rather than by scaling the painter, so fonts
/// keep their point sizes and line widths stay in device dots. A placement
/// moves the sheet's origin on the device and shrinks the whole drawing,
/// texts, their measured widths and lines alike.
class QPainterCanvas : public SheetCanvas {
public:
    /// The ascent of the sheet's face in em: a text's baseline lies this far
    /// below the top of its line, whichever installed font draws it.
    static constexpr double DesignAscent = 0.905;

    /// `dotsPerInch` is the device's resolution (QPrinter::resolution()); the
    /// placement is measured from the painter's origin.
    QPainterCanvas(QPainter& painter, int dotsPerInch, const SheetPlacement& placement = {});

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
    // Device units of a length on the sheet, and of a position on the sheet.
    double dots(double mm) const { return mm * placement_.scale * dotsPerMm_; }
    double dotsX(double mm) const { return placement_.left * dotsPerMm_ + dots(mm); }
    double dotsY(double mm) const { return placement_.top * dotsPerMm_ + dots(mm); }
    void applyFont();

    QPainter& painter_;
    double dotsPerMm_;
    SheetPlacement placement_;
    QFont font_;
    double points_ = 12; // the size the sheet asks for, before the placement's scale
    int lineWidth_ = 1;
};
