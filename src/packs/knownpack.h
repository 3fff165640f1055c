#pragma once

#include <QString>

#include <vector>

struct DrugTable;
struct ListedPackCode;

/// A pack the program knows: the drug its GTIN stands for, as the search grid
/// showed it when the pack was first chosen (trade name and company after
/// CleanText) and the record number it had then.
struct KnownPack {
    QString gtin; ///< 14 digits (Gtin14)
    QString name;
    QString company;
    int record = 0;

    bool operator==(const KnownPack&) const = default;
};

/// The record of the drug table that `pack` stands for: its remembered record
/// while that still holds the same trade name and company, else the first
/// record that does (the drug list was updated since); 0 when none does.
int FindPackDrug(const DrugTable& drugs, const KnownPack& pack);

/// The packs of a drug list's barcode column, each with its drug as the
/// search grid shows it in `drugs` (the table built from that list).
std::vector<KnownPack> KnownPacksOfList(const DrugTable& drugs, const std::vector<ListedPackCode>& codes);
