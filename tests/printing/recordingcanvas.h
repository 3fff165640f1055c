#pragma once

#include "printing/sheetcanvas.h"

#include <QList>

#include <QString>
#include <algorithm>

/// The font a canvas holds at one moment.
struct CanvasFont {
    QString face;
    double size = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const CanvasFont&) const = default;
};

/// One call made on a RecordingCanvas. Geometry is in millimetres: a line
/// runs from (x, y) to (x2, y2); a rectangle has its corner at (x, y) and its
/// size in (width, height).
struct CanvasCall {
    enum Kind { FontFace, FontSize, FontBold, FontItalic, TextWidth, Text, LineWidth, Line, Rectangle, Fill };

    Kind kind = Text;
    QString text;     ///< the drawn or measured text, or the face set
    double value = 0; ///< the size set, or the bold/italic flag as 0/1
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0;
    double height = 0;
    quint32 rgb = 0;   ///< the fill colour
    int lineWidth = 0; ///< the width set, or the width a line was drawn in
    CanvasFont font;   ///< the font a text was measured or drawn in
};

/// A canvas that draws nothing and keeps a list of every call, for checking
/// what a drawing routine did and in which order. Text widths come from a
/// simple model: every character is `mmPerCharAndPoint` times the font size
/// wide, so tests can work positions out by hand.
class RecordingCanvas : public SheetCanvas {
public:
    explicit RecordingCanvas(double mmPerCharAndPoint = 0.2) : mmPerCharAndPoint_(mmPerCharAndPoint) {}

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

    /// The width the model gives a text in a font of `points`.
    double modelWidth(const QString& text, double points) const {
        // Direction marks take no room, as in a real font.
        const auto shown = std::count_if(text.cbegin(), text.cend(),
                                         [](QChar c) { return c.category() != QChar::Other_Format; });
        return mmPerCharAndPoint_ * points * static_cast<double>(shown);
    }

    const QList<CanvasCall>& calls() const { return calls_; }
    /// Only the calls of one kind, in order.
    QList<CanvasCall> callsOf(CanvasCall::Kind kind) const;

private:
    double mmPerCharAndPoint_;
    CanvasFont font_;
    int lineWidth_ = 1;
    QList<CanvasCall> calls_;
};
