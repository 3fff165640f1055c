#include "reports/supplierreportmodel.h"

SupplierReportModel::SupplierReportModel(SupplierReport report, QObject* parent)
    : QAbstractTableModel(parent), report_(std::move(report)) {}

int SupplierReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(report_.suppliers.size());
}

int SupplierReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SupplierReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const SupplierTotals& supplier = report_.suppliers[static_cast<std::size_t>(index.row())];
    const PageTotals& t = supplier.totals;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case CompanyCol:
            return SupplierDisplayName(supplier);
        case DrugCountCol:
            return QString::number(t.drugCount);
        case QuantityCol:
            return TotalText(t.quantity);
        case ValueCol:
            return TotalText(t.value);
        default:
            return {};
        }
    }
    if (role == RawValueRole) {
        switch (index.column()) {
        case CompanyCol:
            return CompanyKey(supplier.company);
        case DrugCountCol:
            return t.drugCount;
        case QuantityCol:
            return t.quantity.toDouble();
        case ValueCol:
            return t.value.toDouble();
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(index.column() == CompanyCol ? Qt::AlignLeading | Qt::AlignVCenter
                                                             : Qt::AlignCenter);
    return {};
}

QVariant SupplierReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return SupplierReportHeader().at(section);
}
