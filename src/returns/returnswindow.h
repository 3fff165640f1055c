#pragma once

#include "ui/prompter.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>

class Money;
class PrinterService;
class QLabel;
class QTabWidget;
class QTableWidget;
class ReturnsLedger;
class SupplierAccountPage;
struct ExpirePages;
struct RecordedReturn;

/// Returns and credits: for each company what waits to be handed over, what
/// was handed over and waits for credit, and what was credited (count and
/// value); the list of returns with their state; and the commands that mark
/// a company's sheet handed over, mark a return credited (or correct it),
/// take back a hand-over made by mistake and save the returns as CSV. The ledger writes; this window asks and
/// shows.
class ReturnsWindow : public QDialog {
    Q_OBJECT
public:
    /// `savedBook` is the book as saved; the ledger must be open.
    ReturnsWindow(const ExpirePages& savedBook, ReturnsLedger& ledger, Prompter& prompter,
                  QWidget* parent = nullptr, const QDate& today = QDate::currentDate());
    ~ReturnsWindow() override;

    QTableWidget* companies() const { return companies_; }
    QTableWidget* returnsTable() const { return returns_; }
    /// The pages of the two tables: the companies first, then the returns.
    QTabWidget* pages() const { return pages_; }
    QLabel* statusLine() const { return status_; }
    /// The page of each supplier's account and statement.
    SupplierAccountPage* account() const { return account_; }
    /// Where the save dialogs open, the account page's included.
    void setExportFolder(const QString& folder);

    /// Marks the selected company's waiting rows handed over (asks for the date).
    void handOverSelected();
    /// Marks the selected return credited (asks for number, date and amount),
    /// or corrects its credit after asking.
    void creditSelected();
    /// Takes back the selected hand-over after asking; a credited one is refused.
    void cancelSelected();
    void exportCsv();
    /// Saves every recorded row, with its batch, as CSV (ReturnRowsCsv).
    void exportRowsCsv();
    /// Saves the sheets of the selected company's rows that wait to be handed
    /// over (what "سلمت للمندوب" would record) as a PDF file.
    void saveWaitingSheet();
    /// Prints again the sheet of the selected return as it was signed (after
    /// the printer choice), or saves it as a PDF file; see RecordedSheetSet.
    void printSelectedSheet();
    void saveSelectedSheet();
    /// The printers the sheets go to; the system's unless set.
    void setPrinting(PrinterService& printers) { printers_ = &printers; }

private:
    /// A file name from a save dialog, or "" when the user cancelled or chose
    /// one of the program's own files (after telling why).
    QString askExportPath(const char* dialogName, const QString& title, const QString& fileName,
                          const QString& filter);

    void refresh();
    /// Asks with `prompt`, offering `offered`, until `refusal` takes the
    /// answer; an answer it refuses is asked again as typed, with the reason
    /// above the question (Prompter::askUntilAccepted). False on Cancel or an
    /// empty answer.
    bool askUntilRead(const QString& prompt, const QString& offered, InputFormat format,
                      const Prompter::AnswerRefusal& refusal);
    /// Asks for a date (DayFromInput), offering `suggested`, the same way;
    /// `check` may refuse a date that was read.
    bool askDate(const QString& prompt, const QDate& suggested, QDate& date,
                 const std::function<QString(const QDate&)>& check = {});
    /// Asks for a credit's amount (ReadCreditAmount against `sheetValue`) the
    /// same way; 0 and a very large amount are taken after a Yes.
    bool askCreditAmount(const QString& prompt, const QString& suggested, const Money& sheetValue,
                         double& amount);
    /// The return selected in the list, or null (the user is told to choose).
    const RecordedReturn* selectedReturn();

    const ExpirePages& book_;
    ReturnsLedger& ledger_;
    Prompter& prompter_;
    QDate today_;
    QTableWidget* companies_ = nullptr;
    QTableWidget* returns_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLabel* status_ = nullptr;
    SupplierAccountPage* account_ = nullptr;
    QString exportFolder_;
    PrinterService* printers_ = nullptr;
};
