#pragma once

#include <QString>
#include <QtGlobal>

/// A surface the report sheet is drawn on, in millimetres from the top-left
/// corner of the printable area, x to the right and y downward. It keeps a
/// current font and a current line width, as a printer does; texts are drawn
/// black over a transparent background.
class SheetCanvas {
public:
    virtual ~SheetCanvas() = default;

    virtual void setFontFace(const QString& face) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;

    /// Width of `text` in the current font, in millimetres.
    virtual double textWidth(const QString& text) = 0;

    /// Draws `text` with the top-left corner of its line at (x, y).
    virtual void drawText(double x, double y, const QString& text) = 0;

    /// Width of the lines drawn after it, in printer dots.
    virtual void setLineWidth(int dots) = 0;

    /// A straight black line in the current line width.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;

    /// The black outline of a rectangle in the current line width.
    virtual void drawRectangle(double x, double y, double width, double height) = 0;

    /// A rectangle filled with a 24-bit RGB colour (0xRRGGBB), without outline.
    virtual void fillRectangle(double x, double y, double width, double height, quint32 rgb) = 0;
};
