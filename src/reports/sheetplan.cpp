#include "reports/sheetplan.h"

#include <algorithm>

std::vector<SheetRows> PlanSheets(int rowCount, int fullRows, int lastRows) {
    std::vector<SheetRows> sheets;
    int first = 0;
    int left = std::max(rowCount, 0);
    while (left > lastRows) {
        // Keep at least one row for the last sheet, beside the closing.
        const int take = std::min(fullRows, left - 1);
        sheets.push_back({first, take});
        first += take;
        left -= take;
    }
    sheets.push_back({first, left});
    return sheets;
}
