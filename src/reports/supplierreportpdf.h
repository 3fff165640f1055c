#pragma once

#include "common/datafile.h"

#include <QDate>
#include <QString>

struct SupplierReport;

/// Writes the supplier report as an A4 PDF file: the title "تقرير الموردين"
/// and the date, then a table right to left (company, number of drugs,
/// quantity, value) in the report's order with the overall line at its end,
/// continued on further sheets under a repeated header when long; each sheet
/// numbered. The file is replaced only when the whole document was written.
FileResult SaveSupplierReportPdf(const SupplierReport& report, const QString& path,
                                 const QDate& date = QDate::currentDate());
