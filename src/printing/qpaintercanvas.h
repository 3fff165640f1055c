#pragma once

#include "printing/sheetcanvas.h"
#include "printing/sheetplacement.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QTextLayout;

class QPainter;

/// Draws the sheet with a QPainter on a printer or PDF device. Millimetres are
/// turned into device units here rather than by scaling the painter, so fonts
/// keep their point sizes and line widths stay in device dots. A placement
/// moves the sheet's origin on the device and shrinks the whole drawing,
/// texts, their measured widths and lines alike.
///
/// A sheet measures most texts before it draws them (to centre, align or fit
/// them) and draws the same numbers, dates and captions on row after row: a
/// text's width is measured once per font, and a text drawn a second time is
/// kept laid out, so that it is not shaped again.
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

    // What is known of a text in the painter's font on its device: its
    // advance in device units once measured, whether it was drawn, and its
    // layout once it is drawn again.
    struct ShapedText {
        std::optional<double> advance;
        bool drawn = false;
        bool laidOut = false; // a layout was tried (a text that breaks its line has none)
        std::shared_ptr<const QTextLayout> layout;
    };
    ShapedText& known(const QString& text);
    static std::shared_ptr<const QTextLayout> layOut(const QString& text, const QFont& font,
                                                     const QPaintDevice* device);

    QPainter& painter_;
    double dotsPerMm_;
    SheetPlacement placement_;
    QFont font_;
    QFont appliedFont_; // the font last given to the painter
    // The texts met so far, by the key of the font they were met in; the set
    // of the current font. Forgotten as a whole when it grows large.
    QHash<QString, QHash<QString, ShapedText>> knownByFont_;
    QHash<QString, ShapedText>* knownInFont_ = nullptr;
    qsizetype knownCount_ = 0;
    double points_ = 12; // the size the sheet asks for, before the placement's scale
    int lineWidth_ = 1;
};
