/*
 * Keeps the returns record in an SQLite database: it opens the record (making, stamping and
 * upgrading it, or only reading it), reads every return with its rows, and writes hand-overs,
 * cancellations, credits and released marks. Each write first takes the day's copy through
 * BackUpReportOncePerDay. Every write except setCredited's single UPDATE runs inside BEGIN
 * IMMEDIATE and ends through commit(), so a step that fails rolls the whole change back. A copy
 * that could not be made does not stop the change: doneAfter turns it into the warning of the
 * success. Failures name the record's path and the reason taken from SQLite's extended error code.
 */
#include "returns/returnsrecord.h"

#include "common/texts.h"
#include "returns/recordfault.h"
#include "returns/sqlitefile.h"
#include "returns/sqlitestatement.h"
#include "store/dailybackup.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Made in one go for a new file, which is then already at format 3 and needs no upgrade. A row is
// keyed by its return and its position within it. Released stays NULL while the row stands for a
// row of the book, and batch is '' where it is unknown.
constexpr const char* Schema = R"(
CREATE TABLE returns(
  id INTEGER PRIMARY KEY,
  company TEXT NOT NULL,
  handed_over TEXT NOT NULL,
  credit_number TEXT,
  credit_date TEXT,
  credit_amount REAL);
CREATE TABLE return_rows(
  return_id INTEGER NOT NULL REFERENCES returns(id),
  position INTEGER NOT NULL,
  page INTEGER NOT NULL,
  name TEXT NOT NULL,
  expire TEXT NOT NULL,
  quantity REAL NOT NULL,
  price REAL NOT NULL,
  company TEXT NOT NULL,
  released TEXT,
  batch TEXT NOT NULL DEFAULT '',
  PRIMARY KEY(return_id, position));
PRAGMA user_version = 3;
)";

// Format 1 to 3: the rows' released marks (none released) and their batches (none known).
constexpr const char* UpgradeFrom1 = R"(
ALTER TABLE return_rows ADD COLUMN released TEXT;
ALTER TABLE return_rows ADD COLUMN batch TEXT NOT NULL DEFAULT '';
PRAGMA user_version = 3;
)";

// Format 2 to 3: the rows' batches (none known).
constexpr const char* UpgradeFrom2 = R"(
ALTER TABLE return_rows ADD COLUMN batch TEXT NOT NULL DEFAULT '';
PRAGMA user_version = 3;
)";

// Another connection holds the file: busy beyond the timeout, or locked.
bool heldByAnother(sqlite3* db) {
    // This holds only right after the call that failed, before any other call on `db` replaces the
    // code.
    const int code = sqlite3_errcode(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Dates are stored as ISO text, and load() parses them back with the same format.
QString isoDate(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// A change that went through; a day's copy that could not be made is told
// beside it, as it does not undo the change.
FileResult doneAfter(const FileResult& backup) {
    // A backup's warning rides on the success. A failed backup's error is lowered to a warning, so
    // the caller still sees the change as done.
    FileResult done = FileResult::success();
    done.warning = backup.ok() ? backup.warning : backup.error;
    return done;
}

} // namespace

// Released rows count too, because the sheet stays as it was signed.
PageTotals RecordedReturn::totals() const {
    PageTotals totals;
    for (const RecordedRow& row : rows)
        totals += RowTotals(StoredNumber(row.quantity), StoredNumber(row.price));
    return totals;
}

namespace {

// Built once on first use and shared by open() and openToRead(), so both check the same id,
// format, schema, tables and messages.
const SqliteFileKind& recordKind() {
    static const SqliteFileKind kind{.applicationId = ReturnsRecord::ApplicationId,
                                     .formatVersion = ReturnsRecord::FormatVersion,
                                     .schema = Schema,
                                     .tables = {QStringLiteral("returns"), QStringLiteral("return_rows")},
                                     .cannotOpen = Texts::returnsRecordCannotOpen,
                                     .damaged = Texts::returnsRecordDamaged,
                                     .foreign = Texts::returnsRecordForeign,
                                     .newer = Texts::returnsRecordNewer,
                                     .inUse = Texts::returnsRecordInUse,
                                     .reason = RecordFaultReason};
    return kind;
}

} // namespace

std::unique_ptr<ReturnsRecord> ReturnsRecord::open(const QString& path, FileResult& result,
                                                   const QDate& today) {
    // When no database comes back, OpenSqliteFile has already put the fault in `result`.
    const OpenedSqliteFile opened = OpenSqliteFile(path, recordKind(), result);
    if (!opened.db)
        return nullptr;
    std::unique_ptr<ReturnsRecord> record(new ReturnsRecord(path, opened.db));
    // A record of an old format is kept as the day's copy before it changes.
    const bool old = opened.version < FormatVersion;
    // The copy is taken before any stamp or upgrade writes to the file, so it holds the record as
    // the older format left it.
    const FileResult backup = old ? BackUpReportOncePerDay(path, today) : FileResult::success();
    if (opened.applicationId == 0) {
        // A record made before the id was set. Stamped when the folder can be
        // written; one that cannot is still read.
        const QByteArray stamp = "PRAGMA application_id = " + QByteArray::number(ApplicationId);
        // A failed stamp is rolled back and ignored: the record still opens, unstamped.
        if (!record->execute("BEGIN IMMEDIATE") || !record->execute(stamp.constData()) ||
            !record->execute("COMMIT"))
            record->execute("ROLLBACK");
    }
    if (old) {
        // Version 1 takes UpgradeFrom1 and any other older version takes UpgradeFrom2. Both end at
        // user_version 3 in the same transaction, so the record is either wholly upgraded or left
        // as it was.
        if (!record->execute("BEGIN IMMEDIATE") ||
            !record->execute(opened.version == 1 ? UpgradeFrom1 : UpgradeFrom2) ||
            !record->execute("COMMIT")) {
            // The reason alone: the message of a change not saved would say
            // more than what happened (the record was being opened).
            const FaultReason failed = RecordFaultReason(path, sqlite3_extended_errcode(opened.db));
            const bool busy = heldByAnother(opened.db);
            record->execute("ROLLBACK");
            const QString shown = QDir::toNativeSeparators(path);
            // A busy or locked file is told as InUse, something to try again, rather than as a
            // fault of the record.
            result =
                busy ? FileResult::failure(FileFault::InUse, Texts::returnsRecordInUse(shown))
                     : FileResult::failure(failed.cause, Texts::returnsRecordCannotOpen(shown, failed.text));
            return nullptr;
        }
        // Only an upgrade puts the copy's warning into `result`; for an up-to-date record,
        // `result` stays as OpenSqliteFile set it.
        result = doneAfter(backup);
    }
    return record;
}

std::unique_ptr<ReturnsRecord> ReturnsRecord::openToRead(const QString& path, FileResult& result) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    // A record not made yet (no file, or an empty database) is not made here.
    if (!info.exists() && !info.isSymLink()) {
        result = FileResult::failure(FileFault::NotFound,
                                     Texts::returnsRecordCannotOpen(shown, FileFaultReason(path, {}).text));
        return nullptr;
    }
    // Unlike open(), this stamps nothing, upgrades nothing and takes no copy.
    const OpenedSqliteFile opened = OpenSqliteFile(path, recordKind(), result, true);
    if (!opened.db) {
        // No database but no fault either: this is told as NotFound, which read() takes as a
        // record made and left empty.
        if (result.ok())
            result = FileResult::failure(FileFault::NotFound,
                                         Texts::returnsRecordCannotOpen(shown, Texts::recordFault()));
        return nullptr;
    }
    std::unique_ptr<ReturnsRecord> record(new ReturnsRecord(path, opened.db));
    // load() uses the version read to choose its columns. open() leaves format_ at FormatVersion
    // because it upgrades.
    record->format_ = opened.version;
    return record;
}

ReturnsRecord::~ReturnsRecord() {
    // The record owns the connection, and since it cannot be copied the connection is closed only
    // once.
    sqlite3_close(db_);
}

bool ReturnsRecord::execute(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

FileResult ReturnsRecord::commit(bool ok, const FileResult& backup) const {
    // When a step has already failed, COMMIT is skipped; a COMMIT that fails also ends in
    // ROLLBACK.
    if (!ok || !execute("COMMIT")) {
        // The reason is taken before ROLLBACK, whose own call would replace the error code.
        FileResult failed = failure();
        execute("ROLLBACK");
        return failed;
    }
    return doneAfter(backup);
}

FileResult ReturnsRecord::failure() const {
    const FaultReason reason = RecordFaultReason(path_, sqlite3_extended_errcode(db_));
    return FileResult::failure(reason.cause,
                               Texts::returnsRecordWriteFailed(QDir::toNativeSeparators(path_), reason.text));
}

FileResult ReturnsRecord::readFailure() const {
    const FaultReason reason = RecordFaultReason(path_, sqlite3_extended_errcode(db_));
    return FileResult::failure(reason.cause,
                               Texts::returnsRecordReadFailed(QDir::toNativeSeparators(path_), reason.text));
}

FileResult ReturnsRecord::load(std::vector<RecordedReturn>& returns) const {
    returns.clear();
    // Returns are read in id order, and the rows' query below uses the same order, so the two
    // lists can be walked together.
    SqlStatement heads(db_, "SELECT id, company, handed_over, credit_number, credit_date, credit_amount "
                            "FROM returns ORDER BY id");
    while (heads.next()) {
        RecordedReturn r;
        r.id = heads.integer(0);
        r.company = heads.text(1);
        r.handedOver = QDate::fromString(heads.text(2), Qt::ISODate);
        // A return counts as credited exactly when it has a credit number. Its date and amount are
        // read only then; otherwise they keep an invalid date and 0.
        r.credited = !heads.isNull(3);
        if (r.credited) {
            r.creditNumber = heads.text(3);
            r.creditDate = QDate::fromString(heads.text(4), Qt::ISODate);
            r.creditAmount = heads.real(5);
        }
        returns.push_back(std::move(r));
    }
    // A read that fails partway leaves `returns` half filled, and the caller gets the read
    // failure.
    if (!heads.ok())
        return readFailure();
    // A record of an earlier format, read without bringing it up to date,
    // lacks the columns added since: its rows are not released and have no batch.
    const QByteArray query = QByteArray("SELECT return_id, page, name, expire, quantity, price, company, ") +
                             (format_ >= 2 ? "released, " : "NULL, ") + (format_ >= 3 ? "batch" : "''") +
                             " FROM return_rows ORDER BY return_id, position";
    SqlStatement rows(db_, query.constData());
    std::size_t at = 0;
    // `at` only moves forward. Example: returns 2 and 5, with rows of returns 2, 2, 3 and 5. Both
    // rows of 2 join index 0, the row of 3 moves `at` to return 5 and is skipped, and the row of 5
    // joins return 5.
    while (rows.next()) {
        const qint64 id = rows.integer(0);
        while (at < returns.size() && returns[at].id < id)
            ++at;
        if (at == returns.size() || returns[at].id != id)
            continue; // a row without its return cannot come from this program's writes
        // A row's place among its return's rows is its position: they are
        // written 1.. and only ever removed with their return.
        returns[at].rows.push_back(
            {static_cast<int>(rows.integer(1)), rows.text(2), rows.text(3), static_cast<float>(rows.real(4)),
             static_cast<float>(rows.real(5)), rows.text(6),
             rows.isNull(7) ? QDate() : QDate::fromString(rows.text(7), Qt::ISODate), rows.text(8)});
    }
    if (!rows.ok())
        return readFailure();
    return FileResult::success();
}

FileResult ReturnsRecord::addHandOver(const QString& company, const QDate& day,
                                      const std::vector<RecordedRow>& rows, qint64& id, const QDate& today) {
    // The copy is taken before the transaction starts, so it holds the record without this
    // hand-over.
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    // BEGIN IMMEDIATE takes the write lock up front, so a file held by another connection fails
    // here before anything is inserted.
    if (!execute("BEGIN IMMEDIATE"))
        return failure();
    SqlStatement head(db_, "INSERT INTO returns(company, handed_over) VALUES(?, ?)");
    head.bind(1, company);
    head.bind(2, isoDate(day));
    bool ok = head.run();
    // The new return's id, read from the connection right after the insert, becomes every row's
    // return_id.
    id = sqlite3_last_insert_rowid(db_);
    qint64 position = 0;
    // Positions run 1, 2, 3 in the order of `rows`. The first insert that fails stops the loop,
    // and commit() then rolls back the return along with any rows already inserted.
    for (const RecordedRow& row : rows) {
        if (!ok)
            break;
        SqlStatement insert(
            db_, "INSERT INTO return_rows(return_id, position, page, name, expire, quantity, price, "
                 "company, batch) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, id);
        insert.bind(2, ++position);
        insert.bind(3, qint64(row.page));
        insert.bind(4, row.name);
        insert.bind(5, row.expire);
        insert.bind(6, double(row.quantity));
        insert.bind(7, double(row.price));
        insert.bind(8, row.company);
        insert.bind(9, row.batch);
        ok = insert.run();
    }
    return commit(ok, backup);
}

FileResult ReturnsRecord::removeReturn(qint64 id, const QDate& today) {
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    if (!execute("BEGIN IMMEDIATE"))
        return failure();
    // The check runs inside the write transaction, so no other connection can credit the return
    // between the check and the deletes.
    FileResult refused = FileResult::success();
    {
        SqlStatement state(db_, "SELECT credit_number IS NOT NULL FROM returns WHERE id = ?");
        state.bind(1, id);
        // No row back means either the id is unknown (BadInput) or the query itself failed, which
        // is told as a change not saved.
        if (!state.next())
            refused = state.ok()
                          ? FileResult::failure(FileFault::BadInput, Texts::returnsRecordUnknownReturn(id))
                          : failure();
        else if (state.integer(0) != 0)
            refused = FileResult::failure(FileFault::BadInput, Texts::returnCannotCancelCredited(id));
    }
    if (!refused.ok()) {
        execute("ROLLBACK");
        return refused;
    }
    // The rows go before their return, so no row is left referring to a return that is gone. The
    // && skips the second delete when the first one fails.
    SqlStatement rows(db_, "DELETE FROM return_rows WHERE return_id = ?");
    rows.bind(1, id);
    SqlStatement head(db_, "DELETE FROM returns WHERE id = ?");
    head.bind(1, id);
    return commit(rows.run() && head.run(), backup);
}

FileResult ReturnsRecord::setCredited(qint64 id, const QString& number, const QDate& date, double amount,
                                      const QDate& today) {
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    // A single UPDATE is atomic on its own, so no transaction is opened. The same statement sets a
    // first credit and corrects an existing one.
    SqlStatement update(
        db_, "UPDATE returns SET credit_number = ?, credit_date = ?, credit_amount = ? WHERE id = ?");
    update.bind(1, number);
    update.bind(2, isoDate(date));
    update.bind(3, amount);
    update.bind(4, id);
    if (!update.run())
        return failure();
    // No changed row means no return has this id. The copy has already been taken, but nothing was
    // written.
    if (sqlite3_changes(db_) != 1)
        return FileResult::failure(FileFault::BadInput, Texts::returnsRecordUnknownReturn(id));
    return doneAfter(backup);
}

FileResult ReturnsRecord::setReleased(const std::vector<RecordedRowRef>& rows, const QDate& day,
                                      const QDate& today) {
    // An empty list writes nothing and takes no copy.
    if (rows.empty())
        return FileResult::success();
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    if (!execute("BEGIN IMMEDIATE"))
        return failure();
    bool ok = true;
    for (const RecordedRowRef& row : rows) {
        SqlStatement update(db_, "UPDATE return_rows SET released = ? WHERE return_id = ? AND position = ?");
        // An invalid day stores NULL, so the row stands again.
        if (day.isValid())
            update.bind(1, isoDate(day));
        else
            update.bindNull(1);
        update.bind(2, row.returnId);
        update.bind(3, qint64(row.position));
        ok = update.run();
        if (!ok)
            break;
        // Each reference must match exactly one row. The first one that matches none rolls back
        // the rows already marked, so the list is applied all or none.
        if (sqlite3_changes(db_) != 1) {
            execute("ROLLBACK");
            return FileResult::failure(FileFault::BadInput, Texts::returnsRecordUnknownReturn(row.returnId));
        }
    }
    return commit(ok, backup);
}

// Unlike open(), a file that is not there is no fault: no return was ever recorded.
FileResult ReturnsRecord::read(const QString& path, std::vector<RecordedReturn>& returns) {
    returns.clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileResult::success(); // nothing was ever handed over
    FileResult result = FileResult::success();
    const std::unique_ptr<ReturnsRecord> record = openToRead(path, result);
    if (!record) {
        // The file is there: NotFound is a record made and left empty.
        return result.cause == FileFault::NotFound ? FileResult::success() : result;
    }
    // load() works from format_ as it was read, so an old record gives rows without released marks
    // or batches.
    return record->load(returns);
}
