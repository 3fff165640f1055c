#include "returns/recordedsheet.h"

#include "common/texts.h"
#include "reports/supplierreport.h"

SupplierSheetSet RecordedSheetSet(const RecordedReturn& recorded) {
    SupplierSheetSet set;
    set.key = CompanyKey(recorded.company);
    set.company = set.key.isEmpty() ? Texts::supplierSheetNoCompany() : recorded.company;
    for (const RecordedRow& row : recorded.rows) {
        const PageTotals totals = RowTotals(StoredNumber(row.quantity), StoredNumber(row.price));
        set.rows.push_back(
            {row.page, 0, row.name, row.expire, row.quantity, row.price, totals.value, row.batch});
        set.totals += totals;
    }
    return set;
}

SupplierSheetHeading RecordedSheetHeading(const RecordedReturn& recorded, const QString& pharmacy) {
    return {pharmacy, recorded.handedOver, recorded.id};
}
