#include "returns/returnsledger.h"

#include "common/texts.h"
#include "common/typednumber.h"
#include "returns/returninput.h"
#include "returns/returnstates.h"
#include "store/expirepage.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

ReturnsLedger::ReturnsLedger(const QString& dataFolder)
    : path_(QDir(dataFolder).filePath(QStringLiteral("Files/returns.db"))) {}

ReturnsLedger::~ReturnsLedger() = default;

QString ReturnsLedger::dataFolder() const {
    // The record lives in <data folder>/Files/returns.db.
    return QFileInfo(QFileInfo(path_).absolutePath()).absolutePath();
}

FileResult ReturnsLedger::open() {
    if (!record_) {
        FileResult opened = FileResult::success();
        record_ = ReturnsRecord::open(path_, opened);
        if (!record_)
            return opened;
    }
    return reload();
}

FileResult ReturnsLedger::reload() {
    std::vector<RecordedReturn> returns;
    FileResult loaded = record_->load(returns);
    if (loaded.ok())
        returns_ = std::move(returns);
    return loaded;
}

const RecordedReturn* ReturnsLedger::find(qint64 id) const {
    for (const RecordedReturn& r : returns_)
        if (r.id == id)
            return &r;
    return nullptr;
}

FileResult ReturnsLedger::handOver(const ExpirePages& savedBook, const QString& companyKey, const QDate& day,
                                   qint64& id, const QDate& today) {
    if (const QString refusal = HandOverDateRefusal(day, today); !day.isValid() || !refusal.isEmpty())
        return FileResult::failure(FileFault::BadInput,
                                   refusal.isEmpty() ? Texts::returnBadDate(QString()) : refusal);
    if (FileResult opened = open(); !opened.ok())
        return opened;
    const SupplierSheetSet waiting = WaitingSheetSet(savedBook, returns_, companyKey, batches_);
    if (waiting.rows.empty())
        return FileResult::failure(FileFault::BadInput, Texts::returnsNothingWaiting(waiting.company));
    std::vector<RecordedRow> rows;
    for (const SupplierSheetRow& row : waiting.rows) {
        rows.push_back(RecordedRowOf(savedBook, row.page, row.row));
        rows.back().batch = row.batch;
    }
    return AfterRecordChange(record_->addHandOver(waiting.company, day, rows, id),
                             [this] { return reload(); });
}

FileResult ReturnsLedger::credit(qint64 id, const QString& number, const QDate& date, double amount,
                                 const QDate& today) {
    return change(id, [&] {
        // The window asks until a credit makes sense; whatever calls here
        // still cannot record one that does not.
        const RecordedReturn* recorded = find(id);
        const bool amountMakesSense =
            std::isfinite(amount) && amount >= 0 && amount <= LargestTypedNumber(NumberKind::Credit);
        const bool dateMakesSense =
            date.isValid() && CreditDateRefusal(date, recorded->handedOver, today).isEmpty();
        if (!amountMakesSense || !dateMakesSense)
            return FileResult::failure(FileFault::BadInput, Texts::returnsRecordBadCredit(id));
        return record_->setCredited(id, number, date, amount);
    });
}

FileResult ReturnsLedger::cancelHandOver(qint64 id) {
    return change(id, [&] { return record_->removeReturn(id); });
}

FileResult ReturnsLedger::change(qint64 id, const std::function<FileResult()>& write) {
    if (FileResult opened = open(); !opened.ok())
        return opened;
    if (!find(id))
        return FileResult::failure(FileFault::BadInput, Texts::returnsRecordUnknownReturn(id));
    return AfterRecordChange(write(), [this] { return reload(); });
}

bool ReturnsLedger::recordExists() const {
    return QFileInfo::exists(path_);
}

FileResult ReturnsLedger::releaseRowsNotIn(const ExpirePages& book, const QDate& day,
                                           std::vector<RecordedRowRef>& released) {
    released.clear();
    if (!record_ && !recordExists())
        return FileResult::success();
    if (FileResult opened = open(); !opened.ok())
        return opened;
    std::vector<RecordedRowRef> loose = RecordedRowsNotInBook(book, returns_);
    if (loose.empty())
        return FileResult::success();
    FileResult done = record_->setReleased(loose, day);
    if (!done.ok())
        return done;
    released = std::move(loose);
    return AfterRecordChange(std::move(done), [this] { return reload(); });
}

FileResult ReturnsLedger::standAgain(const std::vector<RecordedRowRef>& rows) {
    if (rows.empty())
        return FileResult::success();
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return AfterRecordChange(record_->setReleased(rows, QDate()), [this] { return reload(); });
}

FileResult AfterRecordChange(FileResult written, const std::function<FileResult()>& reread) {
    if (!written.ok())
        return written;
    if (const FileResult read = reread(); !read.ok()) {
        const QString warning = Texts::returnsChangeSavedNotReread(read.error);
        written.warning = written.warning.isEmpty() ? warning : written.warning + u'\n' + warning;
    }
    return written;
}
