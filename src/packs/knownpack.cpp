#include "packs/knownpack.h"

#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"

int FindPackDrug(const DrugTable& drugs, const KnownPack& pack) {
    const auto same = [&](int record) {
        const DrugResult drug = DrugResultOf(drugs, record);
        return drug.tradeName == pack.name && drug.company == pack.company;
    };
    if (pack.record >= 1 && pack.record <= DrugTable::EntryCount && same(pack.record))
        return pack.record;
    for (int record = 1; record <= DrugTable::EntryCount; ++record)
        if (HasTradeName(drugs[record]) && same(record))
            return record;
    return 0;
}
