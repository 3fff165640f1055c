#pragma once

#include "common/datafile.h"
#include "store/pagetotals.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct ExpirePages;

/// The returned drugs of one company across the whole book.
struct SupplierTotals {
    QString company; ///< the first spelling met, after CleanText; empty for rows without a company
    PageTotals totals;
};

/// All named rows of all 500 pages, grouped by company.
struct SupplierReport {
    std::vector<SupplierTotals> suppliers; ///< highest total value first; equal values in the order met
    PageTotals overall;
};

/// The text two company spellings are compared by: CleanText, every run of
/// blanks (spaces, tabs, line breaks, no-break spaces) taken as one space and
/// none at the ends, Latin letters in lower case. Arabic letters stay as they are.
QString CompanyKey(QStringView company);

/// Groups every row with a name, of every page (not only the pages before the
/// first empty one), by CompanyKey.
SupplierReport BuildSupplierReport(const ExpirePages& book);

/// A company as the report shows it: "(بدون شركة)" for rows without one.
QString SupplierDisplayName(const SupplierTotals& supplier);

/// The column captions: "الشركة", "عدد الأصناف", "الكمية", "القيمة".
QStringList SupplierReportHeader();

/// The caption of the overall line: "المجموع".
QString SupplierOverallCaption();

/// The report as CSV (see CsvDocument): the header, one line per company in
/// the report's order, then the overall line.
QByteArray SupplierReportCsv(const SupplierReport& report);

/// Writes SupplierReportCsv to a file, safely (see WriteDataFileAtomically).
FileResult SaveSupplierReportCsv(const SupplierReport& report, const QString& path);
