#pragma once

#include <QString>

/// One row of a report page by its fields, as the session hands a new row
/// over: texts cleaned, numbers as the page stores them (singles). Only the
/// page <-> grid transfer turns rows into the grid's texts.
struct ReportRow {
    QString name;
    QString expire; ///< MM-YYYY
    float quantity = 0;
    float price = 0;
    QString company;
};
