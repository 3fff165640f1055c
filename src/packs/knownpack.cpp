/*
 * Links a remembered pack to a record of the drug table by comparing trade name and company as
 * DrugResultOf gives them. It also builds packs from the barcode codes of a drug list.
 * FindPackDrug trusts the remembered record number only while that record still shows the same
 * drug.
 */
#include "packs/knownpack.h"

#include "drugs/drugdatabaseupdate.h"
#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"

int FindPackDrug(const DrugTable& drugs, const KnownPack& pack) {
    const auto same = [&](int record) {
        const DrugResult drug = DrugResultOf(drugs, record);
        return drug.tradeName == pack.name && drug.company == pack.company;
    };
    // The remembered record is range-checked before it is read. For example, if record 12 now
    // holds another drug and the same drug sits at 40, the scan below returns 40.
    if (pack.record >= 1 && pack.record <= DrugTable::EntryCount && same(pack.record))
        return pack.record;
    // Records without a trade name are skipped. The lowest matching record wins, and 0 means no
    // match.
    for (int record = 1; record <= DrugTable::EntryCount; ++record)
        if (HasTradeName(drugs[record]) && same(record))
            return record;
    return 0;
}

// Gives one pack per code, in the order of the codes, with duplicates kept.
std::vector<KnownPack> KnownPacksOfList(const DrugTable& drugs, const std::vector<ListedPackCode>& codes) {
    std::vector<KnownPack> packs;
    packs.reserve(codes.size());
    for (const ListedPackCode& code : codes) {
        const DrugResult drug = DrugResultOf(drugs, code.record);
        packs.push_back(
            {.gtin = code.gtin, .name = drug.tradeName, .company = drug.company, .record = code.record});
    }
    return packs;
}
