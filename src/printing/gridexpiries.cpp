#include "printing/gridexpiries.h"

#include "common/cleantext.h"
#include "grid/textgrid.h"
#include "store/expiretext.h"

#include <algorithm>

bool GridExpiriesPrintable(const TextGrid& grid) {
    constexpr int expiryColumn = 2;
    const int lastRow = std::min(50, grid.rowCount() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        const QString text = grid.text(row, expiryColumn);
        if (!CleanText(text).isEmpty() && !IsValidExpire(text))
            return false;
    }
    return true;
}
