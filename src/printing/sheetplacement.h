#pragma once

#include <QRectF>

/// Where the sheet lies on the paper: its origin, the top-left corner of the
/// printable area, in millimetres from the paper's top-left corner, and the
/// factor by which the whole drawing is shrunk to fit that area (1 when it
/// fits as laid out).
struct SheetPlacement {
    double left = 0;
    double top = 0;
    double scale = 1;

    bool operator==(const SheetPlacement&) const = default;
};

/// Places the sheet at the top-left corner of a printable area (millimetres
/// from the paper's corner). Where the area holds the sheet (SheetExtent), every position
/// stays as laid out; where it does not, the drawing is shrunk uniformly until
/// it fits, and it is never enlarged.
SheetPlacement PlaceSheet(const QRectF& printableMm);

/// The same for a drawing that takes `extentMm` from its origin.
SheetPlacement PlaceSheet(const QRectF& printableMm, const QSizeF& extentMm);
