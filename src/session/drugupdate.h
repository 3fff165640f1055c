#pragma once

#include "drugs/druglistreading.h"

#include <QString>

class Prompter;
struct DrugTable;

/// Replaces the drug database `drugFilePath` with the checked CSV list
/// `csvPath` and loads it into `drugs`, after the user agreed to the drug
/// counts; the user is told how it went. Nothing changes unless the whole list
/// is good. `progress` follows the reading of the list.
bool RunDrugUpdate(Prompter& prompter, const QString& csvPath, const QString& drugFilePath, DrugTable& drugs,
                   const DrugListProgress& progress);
