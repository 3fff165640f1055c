#pragma once

#include "common/datafile.h"

#include "reports/supplierreport.h"
#include "reports/suppliersheetsets.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class SupplierReportModel;
class SupplierSheetsPanel;
struct ExpirePages;

/// The supplier report window: every company of the book with its number of
/// drugs, quantity and value in a table sorted by a click on a column title
/// (highest value first at the start), the overall line under it, and buttons
/// that save what is shown as CSV or PDF, in the order shown.
class SupplierReportWindow : public QDialog {
    Q_OBJECT
public:
    /// Builds the report from the stored pages of `book` as they are now.
    /// `date` is the date the PDF is headed with; the sheets show the rows'
    /// `batches`.
    explicit SupplierReportWindow(const ExpirePages& book, QWidget* parent = nullptr,
                                  const QDate& date = QDate::currentDate(), const RowBatches& batches = {});

    /// The folder the file dialogs open in (the home folder unless set).
    void setExportFolder(const QString& folder);
    /// The data folder whose own files no export may write over.
    void setDataFolder(const QString& folder);

    /// The report as built, highest value first.
    const SupplierReport& report() const;
    /// The report with its companies in the order the table shows them.
    SupplierReport shownReport() const;

    QTableView* table() const { return table_; }
    /// The returned-drugs sheets of the companies selected in the table.
    SupplierSheetsPanel* sheetsPanel() const { return sheets_; }
    /// CompanyKey of each company selected in the table, in the order shown;
    /// every company when none is selected.
    QStringList chosenCompanyKeys() const;

    /// Ask for a file name (a non-native file dialog), then save. A failure is
    /// shown in a message box; a success in the status line under the table.
    void exportCsv();
    void exportPdf();

    /// The line under the table after a save (empty before).
    QString statusText() const;

private:
    /// The refusal of an export to one of the program's own files, if it is one.
    QString askForFile(const QString& caption, const QString& suggestedName, const QString& filter);
    void showSaveResult(const FileResult& result, const QString& path);

    SupplierReportModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    SupplierSheetsPanel* sheets_ = nullptr;
    QDate date_;
    QString exportFolder_;
    QString dataFolder_;
};
