#pragma once

#include <QMainWindow>

#include <functional>

class FlexGridModel;
class PrinterService;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportSession;

/// The main window: the page on show in the report grid, the page buttons,
/// the add, delete, save and print commands and the sort menu. Every command
/// runs in the ReportSession; the window only forwards clicks and shows what
/// the session holds.
class FormReport : public QMainWindow {
    Q_OBJECT
public:
    /// `prompter` shows the boxes of the commands that the window runs itself
    /// (printing); `printers` is the printing service (the system's by default).
    FormReport(ReportSession& session, Prompter& prompter, const QString& caption,
               PrinterService* printers = nullptr, QWidget* parent = nullptr);

    QTableView* gridView() const { return xxx_; }

    /// Runs before adding from the database: opens the search dialog. Set by
    /// the program once the dialog exists; without it the command only reserves the row.
    void setSearchDialogOpener(std::function<void(QWidget*)> opener) { openSearch_ = std::move(opener); }
    /// The print command: the expiry check of the grid, the printer choice, the stored page on paper.
    void printPage();

private:
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width,
                           int height);
    void buildMenu();
    void refreshPage();
    void syncCurrentCell(const QModelIndex& index);

    ReportSession& session_;
    FlexGridModel* model_ = nullptr;
    QTableView* xxx_ = nullptr;
    QPushButton* lll_ = nullptr;
    QLabel* lllDate_ = nullptr;
    QLineEdit* textPharmacy_ = nullptr;
    std::function<void(QWidget*)> openSearch_;
    Prompter& prompter_;
    PrinterService& printers_;
};
