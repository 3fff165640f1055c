#pragma once

#include "store/pagetotals.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct ExpirePages;

/// One row of the book on a supplier's returned-drugs sheet, and where it comes from.
struct SupplierSheetRow {
    int page = 0; ///< 1..500
    int row = 0;  ///< 1..50; 0 where it is not known (a recorded return's row): the sheet leaves it out
    QString name; ///< after CleanText
    QString expire;
    float quantity = 0;
    float price = 0;
    Money value;        ///< RowValue: what the sheet shows and the totals add up
    QString batch = {}; ///< of the scanned pack that added the row; empty where unknown
    /// The branch the row comes from, on sheets that add up several branches'
    /// books; the sheet then has a branch column. Empty for one book.
    QString branch = {};
};

/// A row of the book by its page and row, as a key.
inline quint32 RowSpot(int page, int row) {
    return quint32(page) << 8 | quint32(row);
}
/// The batches of the book's rows that have one, by RowSpot.
using RowBatches = QHash<quint32, QString>;

/// Every named row of one company, from every page of the book.
struct SupplierSheetSet {
    QString key;     ///< CompanyKey of the company
    QString company; ///< as the sheet shows it: the first spelling met, or "بدون شركة"
    std::vector<SupplierSheetRow> rows; ///< earliest expiry first; see BuildSupplierSheetSets
    PageTotals totals;
};

/// What the heading of every sheet names besides the company.
struct SupplierSheetHeading {
    QString pharmacy;
    QDate date;
    /// The number of the recorded return a sheet is printed again for; 0 on
    /// the sheets of the book.
    qint64 returnNumber = 0;
};

/// The book's rows grouped by company (CompanyKey; rows without a company form
/// their own group), in the supplier report's order: highest total value
/// first, equal values in the order met. Within a set the rows go by expiry
/// month (ExpireSortKey), earliest first; rows whose expiry is not a valid
/// month come last; rows of the same month keep the book's order (page, row).
/// Each row takes its batch from `batches`.
std::vector<SupplierSheetSet> BuildSupplierSheetSets(const ExpirePages& book, const RowBatches& batches = {});

/// The pharmacy the sheets are made for: the name on the last page that has one.
QString BookPharmacyName(const ExpirePages& book);

/// The sets of the companies named (compared by CompanyKey; "بدون شركة" names
/// the group without a company), in the order of `sets`, each once. Names
/// that match no set go to `unknown`; no names at all select every set.
std::vector<SupplierSheetSet> SelectSupplierSheetSets(const std::vector<SupplierSheetSet>& sets,
                                                      const QStringList& names, QStringList& unknown);
