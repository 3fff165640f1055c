#include "appicon.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The box, in the main window's blue, with a light lid.
    p.setPen(QPen(Theme::DialogBlue, 3));
    p.setBrush(Theme::WindowBlue);
    p.drawRoundedRect(QRectF(6, 14, 52, 44), 6, 6);
    p.setBrush(Theme::CellYellow);
    p.drawRoundedRect(QRectF(4, 6, 56, 12), 4, 4);

    // The cross of a pharmacy.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 64));
    p.drawRect(QRectF(27, 24, 10, 28));
    p.drawRect(QRectF(18, 33, 28, 10));

    // A return arrow on the lid.
    QPainterPath arrow;
    arrow.moveTo(44, 12);
    arrow.lineTo(20, 12);
    p.setPen(QPen(Theme::DialogBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    p.drawLine(QPointF(20, 12), QPointF(24, 9));
    p.drawLine(QPointF(20, 12), QPointF(24, 15));
    p.end();
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}
