#include "printing/sheetplacement.h"

#include "printing/reportsheet.h"

#include <algorithm>

SheetPlacement PlaceSheet(const QRectF& printableMm) {
    return PlaceSheet(printableMm, SheetExtent());
}

SheetPlacement PlaceSheet(const QRectF& printableMm, const QSizeF& extent) {
    SheetPlacement placement{printableMm.left(), printableMm.top(), 1};
    if (printableMm.width() <= 0 || printableMm.height() <= 0)
        return placement;
    placement.scale =
        std::min({1.0, printableMm.width() / extent.width(), printableMm.height() / extent.height()});
    return placement;
}
