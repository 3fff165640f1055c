#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class PrinterService;
class Prompter;
class QLabel;
class QSpinBox;
class QTableWidget;
class ReturnsLedger;
struct ExpirePages;
struct SupplierStatement;

/// The returns window's page of each supplier's account: what waits, what
/// the supplier owes for returns handed over and not credited, its credits
/// and their shortfall, and the returns past the age limit, with the
/// pharmacy's totals; the age limit (kept in the user's settings); and the
/// statement of account of the selected supplier, saved as PDF or printed.
/// It also shows each return's age in the window's list of returns and
/// marks the returns past the limit there.
class SupplierAccountPage : public QWidget {
    Q_OBJECT
public:
    /// `returnsList` is the window's list of returns (a return's number in
    /// Qt::UserRole of its cells); `status` the window's status line.
    SupplierAccountPage(const ExpirePages& savedBook, ReturnsLedger& ledger, Prompter& prompter,
                        QTableWidget* returnsList, QLabel* status, const QDate& today, QWidget* parent);
    ~SupplierAccountPage() override;

    QTableWidget* table() const { return table_; }
    QSpinBox* ageLimitBox() const { return ageLimitBox_; }
    /// The column of the ages in the list of returns.
    int ageColumn() const { return ageColumn_; }

    /// Where the age limit is kept (the user's settings file unless a test
    /// says otherwise); reads the limit kept there.
    void setSettingsFile(const QString& file);
    void setPrinting(PrinterService& printers);
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }

    /// Shows the account and the ages again, after the ledger changed.
    void refresh();
    /// Saves the selected supplier's statement as a PDF file (asks where).
    void saveStatement();
    /// Prints the selected supplier's statement (asks for the printer first).
    void printStatement();

private:
    void setAgeLimit(int days);
    void markAges();
    /// The statement of the selected supplier, or false (the user was told why).
    bool selectedStatement(SupplierStatement& statement);

    const ExpirePages& book_;
    ReturnsLedger& ledger_;
    Prompter& prompter_;
    QTableWidget* returnsList_;
    QLabel* status_;
    QDate today_;
    QString settingsFile_;
    int ageLimit_;
    int ageColumn_;
    PrinterService* printers_;
    QString exportFolder_;
    QTableWidget* table_ = nullptr;
    QSpinBox* ageLimitBox_ = nullptr;
};
