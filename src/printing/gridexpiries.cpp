#include "printing/gridexpiries.h"

#include "common/cleantext.h"
#include "grid/flexgrid.h"
#include "store/expiretext.h"

#include <algorithm>

bool GridExpiriesPrintable(const FlexGrid& grid) {
    constexpr int ExpiryColumn = 2;
    const int lastRow = std::min(50, grid.Rows() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        const QString text = grid.TextMatrix(row, ExpiryColumn);
        if (!CleanText(text).isEmpty() && !IsValidExpire(text))
            return false;
    }
    return true;
}
