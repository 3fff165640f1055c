#pragma once

#include "drugs/druglistreading.h"

#include <QString>

class PackShelf;
class Prompter;
struct DrugTable;

/// Replaces the drug database `drugFilePath` with the checked CSV list
/// `csvPath` and loads it into `drugs`, after the user agreed to the drug
/// counts; the user is told how it went. Nothing changes unless the whole list
/// is good. `progress` follows the reading of the list. The pack codes of
/// the list's barcode column, after a good update, are remembered in `packs`
/// for their drugs in one go; when that fails the update stands and the
/// message says the codes were not kept. Codes left out are named in it.
bool RunDrugUpdate(Prompter& prompter, const QString& csvPath, const QString& drugFilePath, DrugTable& drugs,
                   PackShelf& packs, const DrugListProgress& progress);
