#pragma once

#include "common/datafile.h"
#include "store/pagetotals.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

struct sqlite3;

/// A row of the book as it stood when its sheet was handed over.
struct RecordedRow {
    int page = 0;
    QString name;   ///< after CleanText
    QString expire; ///< after CleanText
    float quantity = 0;
    float price = 0;
    QString company; ///< after CleanText, as the row held it
    /// The day the row stopped standing for a row of the book (the book's row
    /// was edited or deleted after the hand-over); invalid while it stands for
    /// one. A released row stays on its return's sheet as it was signed, but
    /// holds no row of the book and counts in no state's totals.
    QDate released{};
    /// The batch of the scanned pack that added the row, as the sheet showed
    /// it; empty where unknown (and in records older than format 3).
    QString batch{};

    bool isReleased() const { return released.isValid(); }
    bool operator==(const RecordedRow&) const = default;
};

/// One recorded row: its return and its place among the return's rows (1..).
struct RecordedRowRef {
    qint64 returnId = 0;
    int position = 0;

    bool operator==(const RecordedRowRef&) const = default;
};

/// One company's sheet handed to the supplier's representative, and its
/// credit once the supplier settled it.
struct RecordedReturn {
    qint64 id = 0;
    QString company; ///< as the sheet named it
    QDate handedOver;
    std::vector<RecordedRow> rows;
    bool credited = false;
    QString creditNumber;
    QDate creditDate;
    double creditAmount = 0;

    /// The sheet's count, quantity and value, summed as the page totals are.
    PageTotals totals() const;
    /// What the rows were worth on the sheet.
    double sheetValue() const { return totals().totalValue; }
    /// The credit less the sheet's value: below 0 when the supplier credited less.
    double creditDifference() const { return creditAmount - sheetValue(); }
};

/// The record of returns and credits in its SQLite database
/// (Files/returns.db). Every change is one transaction, so a crash at any
/// moment leaves the record as it was before the change or after it.
class ReturnsRecord {
public:
    /// The format this program writes (the database's user_version). A
    /// record of format 1 (without the rows' released marks) or 2 (without
    /// their batches) is brought up to it when opened, in one transaction,
    /// after the day's copy of it was made.
    static constexpr int FormatVersion = 3;
    /// SQLite's application_id of a record of this program ("ExRt"): set
    /// when the record is made. A record made before it was set is known by
    /// its tables and gets it when first opened.
    static constexpr int ApplicationId = 0x45785274;

    /// `result` says why not, with the cause: Damaged (not a database of
    /// this program, with objects in it that are not the record's, or
    /// damaged pages), NewerFormat, InUse (another program holds it busy:
    /// try again; nothing is wrong with it), or the cause of the file's or
    /// folder's fault. A day's copy that could not be made before an
    /// upgrade is its warning.
    static std::unique_ptr<ReturnsRecord> open(const QString& path, FileResult& result,
                                               const QDate& today = QDate::currentDate());
    /// Opens an existing record only to read it, for a command that leaves
    /// the data folder as it is: nothing is made, upgraded or stamped. A
    /// record of an earlier format reads as one without released marks (format
    /// 1) or batches (formats 1 and 2). Refused as
    /// open() refuses; a missing file is NotFound.
    static std::unique_ptr<ReturnsRecord> openToRead(const QString& path, FileResult& result);
    /// Reads every return of the record at `path` as load() does, without
    /// writing anything: no file is made (a missing record has no returns), a
    /// record of the first format is read without its upgrade and nothing is
    /// stamped or copied. Refused as open() refuses.
    [[nodiscard]] static FileResult read(const QString& path, std::vector<RecordedReturn>& returns);
    ~ReturnsRecord();
    ReturnsRecord(const ReturnsRecord&) = delete;
    ReturnsRecord& operator=(const ReturnsRecord&) = delete;

    QString path() const { return path_; }

    /// Every return, oldest first, with its rows in their order.
    [[nodiscard]] FileResult load(std::vector<RecordedReturn>& returns) const;
    /// Records a sheet handed over; `id` gets its number. The day's copy of
    /// the record goes to the backups first (see BackUpReportOncePerDay).
    [[nodiscard]] FileResult addHandOver(const QString& company, const QDate& day,
                                         const std::vector<RecordedRow>& rows, qint64& id,
                                         const QDate& today = QDate::currentDate());
    /// Takes back a hand-over recorded by mistake: the return and its rows
    /// go, so its rows wait again. A credited return is refused.
    [[nodiscard]] FileResult removeReturn(qint64 id, const QDate& today = QDate::currentDate());
    /// Marks a return credited with the credit note's number, date and
    /// amount; on a credited return, corrects them.
    [[nodiscard]] FileResult setCredited(qint64 id, const QString& number, const QDate& date, double amount,
                                         const QDate& today = QDate::currentDate());

    /// Marks recorded rows released on `day` (they no longer stand for rows of
    /// the book), or, with an invalid `day`, standing again (a save of the book
    /// that failed after its rows were released). All or none.
    [[nodiscard]] FileResult setReleased(const std::vector<RecordedRowRef>& rows, const QDate& day,
                                         const QDate& today = QDate::currentDate());

private:
    ReturnsRecord(QString path, sqlite3* db) : path_(std::move(path)), db_(db) {}
    /// Why the last change failed, told as a change not saved.
    FileResult failure() const;
    /// Why reading failed, told as a record that could not be read, not as a change.
    FileResult readFailure() const;
    bool execute(const char* sql) const;
    /// Ends the open transaction: commits it when `ok`, else (or when the
    /// commit fails) rolls it back and says why.
    FileResult commit(bool ok, const FileResult& backup) const;

    QString path_;
    sqlite3* db_;
    int format_ = FormatVersion; ///< the format read (an earlier one only when opened to read)
};
