#pragma once

#include "common/datafile.h"
#include "reports/suppliersheetsets.h"
#include "returns/returnsrecord.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct ExpirePages;

/// The record of returns of one data folder (Files/returns.db), opened when
/// first needed: a record that cannot be used is refused with its message
/// and the book goes on as it is. Hand-overs are taken from the book as saved.
class ReturnsLedger {
public:
    explicit ReturnsLedger(const QString& dataFolder);
    ~ReturnsLedger();

    QString recordPath() const { return path_; }
    /// The data folder whose Files/ holds the record.
    QString dataFolder() const;

    /// Opens the record when it is not open yet and reads its returns.
    [[nodiscard]] FileResult open();
    bool isOpen() const { return record_ != nullptr; }
    /// The returns as last read, oldest first.
    const std::vector<RecordedReturn>& returns() const { return returns_; }

    /// The batches of the saved book's rows (from the packs scanned into it),
    /// which the waiting sheets show and a hand-over records.
    void setBatches(RowBatches batches) { batches_ = std::move(batches); }
    const RowBatches& batches() const { return batches_; }

    /// Records every row of the company (CompanyKey) that waits to be handed
    /// over, as it stands in `savedBook`, as one return handed over on `day`,
    /// each with its batch. Fails, recording nothing, when no row waits.
    [[nodiscard]] FileResult handOver(const ExpirePages& savedBook, const QString& companyKey,
                                      const QDate& day, qint64& id,
                                      const QDate& today = QDate::currentDate());
    /// Marks a return credited, or corrects the credit of a credited one.
    /// Refused (BadInput, nothing written) unless the amount is at least 0
    /// (0: the supplier gave nothing) and at most the largest typed credit,
    /// and the date lies from the hand-over's day to `today`.
    [[nodiscard]] FileResult credit(qint64 id, const QString& number, const QDate& date, double amount,
                                    const QDate& today = QDate::currentDate());
    /// Takes back a hand-over recorded by mistake; its rows wait again. A
    /// credited return is refused.
    [[nodiscard]] FileResult cancelHandOver(qint64 id);

    /// Whether the record's file is there: without it nothing was handed over.
    bool recordExists() const;
    /// Before the book is saved as `book`: the recorded rows whose rows of the
    /// book were edited or deleted (RecordedRowsNotInBook) are marked released
    /// on `day`, in one change, and listed in `released`. Without a record
    /// nothing is opened or made and nothing is released.
    [[nodiscard]] FileResult releaseRowsNotIn(const ExpirePages& book, const QDate& day,
                                              std::vector<RecordedRowRef>& released);
    /// The save those rows were released for failed: they stand again.
    [[nodiscard]] FileResult standAgain(const std::vector<RecordedRowRef>& rows);

    /// The return with this number, or null.
    const RecordedReturn* find(qint64 id) const;

private:
    FileResult reload();
    /// Opens the record, checks that return `id` is there, runs `write` and
    /// reads the returns again.
    FileResult change(qint64 id, const std::function<FileResult()>& write);

    QString path_;
    std::unique_ptr<ReturnsRecord> record_;
    std::vector<RecordedReturn> returns_;
    RowBatches batches_;
};

/// The outcome of a change written to the record (`written`) and the record
/// read again after it (`reread`, run only when the change was written). A
/// change the record took stands even when the reading fails: it is told as
/// done, with a warning that says so and why the lists were not renewed, so
/// that no one makes it a second time.
FileResult AfterRecordChange(FileResult written, const std::function<FileResult()>& reread);
