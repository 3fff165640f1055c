#pragma once

#include <QString>

#include <functional>

/// What the search dialog hands back when the user presses OK: the chosen
/// drug by its record number, and the quantity and expiry month typed for it,
/// both already checked.
struct DrugChoice {
    int record = -1;     ///< 1..DrugTable::EntryCount
    double quantity = 0; ///< never 0
    QString expire;      ///< a valid expiry month as NormalizedExpire writes it
    /// The GTIN (14 digits) of the scanned pack the drug was chosen for, to be
    /// remembered for it; empty when no pack was scanned.
    QString gtin = {};
};

/// Takes a choice from the search dialog and stores it. False when nothing
/// was stored (the user was told why); the dialog then stays open.
using StoreDrugChoiceFn = std::function<bool(const DrugChoice&)>;
