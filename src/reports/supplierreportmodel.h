#pragma once

#include "reports/supplierreport.h"

#include <QAbstractTableModel>

/// The companies of a supplier report as a table: company, number of drugs,
/// quantity, value. The display texts are the report's texts; RawValueRole
/// holds what a sort compares (the number itself, not its text, so that 10
/// comes after 9).
class SupplierReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { CompanyCol, DrugCountCol, QuantityCol, ValueCol, ColumnCount };
    static constexpr int RawValueRole = Qt::UserRole + 1;

    explicit SupplierReportModel(SupplierReport report, QObject* parent = nullptr);

    const SupplierReport& report() const { return report_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SupplierReport report_;
};
