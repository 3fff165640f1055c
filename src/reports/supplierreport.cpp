#include "reports/supplierreport.h"

#include "common/cleantext.h"
#include "common/csvtext.h"
#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "store/expirepage.h"

#include <QHash>

#include <algorithm>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x00A0);
}

QStringList csvLine(const QString& caption, const PageTotals& totals) {
    return {caption, QString::number(totals.drugCount), TotalText(totals.quantity), TotalText(totals.value)};
}

} // namespace

QString CompanyKey(QStringView company) {
    const QString clean = CleanText(company);
    QString key;
    key.reserve(clean.size());
    bool pendingBlank = false;
    for (const QChar c : clean) {
        if (isBlank(c)) {
            pendingBlank = !key.isEmpty();
            continue;
        }
        if (pendingBlank)
            key.append(u' ');
        pendingBlank = false;
        key.append(c.script() == QChar::Script_Latin ? c.toCaseFolded() : c);
    }
    return key;
}

SupplierReport BuildSupplierReport(const ExpirePages& book) {
    SupplierReport report;
    QHash<QString, std::size_t> indexOfKey;
    for (int page = 1; page <= ExpirePages::PageCount; ++page) {
        const ExpirePage& p = book[page];
        for (std::size_t r = 1; r <= static_cast<std::size_t>(ExpirePage::RowCount); ++r) {
            if (p.Names[r].isEmpty())
                continue;
            const QString company = p.Companies[r].text();
            const QString key = CompanyKey(company);
            auto found = indexOfKey.constFind(key);
            if (found == indexOfKey.constEnd()) {
                found = indexOfKey.insert(key, report.suppliers.size());
                report.suppliers.push_back({company, {}});
            }
            const PageTotals row = StoredRowTotals(p.Quantities[r], p.Prices[r]);
            report.suppliers[*found].totals += row;
            report.overall += row;
        }
    }
    std::stable_sort(
        report.suppliers.begin(), report.suppliers.end(),
        [](const SupplierTotals& a, const SupplierTotals& b) { return a.totals.value > b.totals.value; });
    return report;
}

QString SupplierDisplayName(const SupplierTotals& supplier) {
    return supplier.company.isEmpty() ? Texts::noCompany() : supplier.company;
}

QStringList SupplierReportHeader() {
    return Texts::supplierColumns();
}

QString SupplierOverallCaption() {
    return Texts::supplierOverallCaption();
}

QByteArray SupplierReportCsv(const SupplierReport& report) {
    QList<QStringList> rows;
    for (const SupplierTotals& supplier : report.suppliers)
        rows.append(csvLine(SupplierDisplayName(supplier), supplier.totals));
    rows.append(csvLine(SupplierOverallCaption(), report.overall));
    // Every column but the company's holds a number.
    return CsvDocument(SupplierReportHeader(), rows, {1, 2, 3});
}

FileResult SaveSupplierReportCsv(const SupplierReport& report, const QString& path) {
    return WriteDataFileAtomically(path, SupplierReportCsv(report), WriteRole::Export);
}
