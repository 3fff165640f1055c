/*
 * Stores pack marks in an SQLite table, one row per kept pack. Each row holds the page, the drug's
 * name, expiry, quantity, price and company, the pack's GTIN, batch and serial, the day it was
 * kept and, once released, the day of release. open can open the file read-only. load returns
 * every row in id order, keep adds a row dated today, and release dates a set of rows in one
 * transaction. Writes make the daily backup first and report a backup fault only as a warning;
 * write faults come from the connection's extended error code.
 */
#include "packs/packmarkfile.h"

#include "common/texts.h"
#include "returns/recordfault.h"
#include "returns/sqlitefile.h"
#include "returns/sqlitestatement.h"
#include "store/dailybackup.h"

#include <QDir>

#include <sqlite3.h>

namespace {

// SQLite assigns id on insert. A NULL in released means the pack has not been released.
constexpr const char* Schema = R"(
CREATE TABLE marks(
  id INTEGER PRIMARY KEY,
  page INTEGER NOT NULL,
  name TEXT NOT NULL,
  expire TEXT NOT NULL,
  quantity REAL NOT NULL,
  price REAL NOT NULL,
  company TEXT NOT NULL,
  gtin TEXT NOT NULL,
  batch TEXT NOT NULL,
  serial TEXT NOT NULL,
  kept TEXT NOT NULL,
  released TEXT);
PRAGMA user_version = 1;
)";

// The reason of a fault SQLite reported, as the state of the file and its disk tells it.
FaultReason marksFaultReason(const QString& path, int resultCode) {
    return FileFaultReason(path, QString::fromUtf8(sqlite3_errstr(resultCode)));
}

// Success whatever the backup did. A failed backup's error becomes the warning, and a successful
// backup's own warning is kept.
FileResult doneAfter(const FileResult& backup) {
    FileResult done = FileResult::success();
    done.warning = backup.ok() ? backup.warning : backup.error;
    return done;
}

// Text that is not an ISO date gives a null QDate rather than a failure.
QDate dateOf(const QString& iso) {
    return QDate::fromString(iso, Qt::ISODate);
}

} // namespace

std::unique_ptr<PackMarkFile> PackMarkFile::open(const QString& path, FileResult& result, bool readOnly) {
    static const SqliteFileKind kind{.applicationId = ApplicationId,
                                     .formatVersion = FormatVersion,
                                     .schema = Schema,
                                     .tables = {QStringLiteral("marks")},
                                     .madeWithId = true,
                                     .cannotOpen = Texts::packMarksCannotOpen,
                                     .damaged = Texts::packMarksDamaged,
                                     .foreign = Texts::packMarksDamaged,
                                     .newer = Texts::packMarksNewer,
                                     .inUse = Texts::packMarksInUse,
                                     .reason = marksFaultReason};
    // readOnly is passed on to OpenSqliteFile. When opened.db is null, result already says why.
    const OpenedSqliteFile opened = OpenSqliteFile(path, kind, result, readOnly);
    if (!opened.db)
        return nullptr;
    return std::unique_ptr<PackMarkFile>(new PackMarkFile(path, opened.db));
}

PackMarkFile::~PackMarkFile() {
    sqlite3_close(db_);
}

bool PackMarkFile::execute(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

FileResult PackMarkFile::failure() const {
    const FaultReason reason = RecordFaultReason(path_, sqlite3_extended_errcode(db_));
    return FileResult::failure(reason.cause,
                               Texts::packMarksWriteFailed(QDir::toNativeSeparators(path_), reason.text));
}

FileResult PackMarkFile::readFailure() const {
    const FaultReason reason = RecordFaultReason(path_, sqlite3_extended_errcode(db_));
    return FileResult::failure(reason.cause,
                               Texts::packMarksReadFailed(QDir::toNativeSeparators(path_), reason.text));
}

// Rows come back in id order, which is insertion order unless ids were given by hand. REAL values
// are narrowed to float, and a NULL released becomes a null QDate.
FileResult PackMarkFile::load(std::vector<PackMark>& marks) const {
    marks.clear();
    SqlStatement query(db_, "SELECT id, page, name, expire, quantity, price, company, gtin, batch, serial, "
                            "kept, released FROM marks ORDER BY id");
    while (query.next())
        marks.push_back({.id = query.integer(0),
                         .page = static_cast<int>(query.integer(1)),
                         .name = query.text(2),
                         .expire = query.text(3),
                         .quantity = static_cast<float>(query.real(4)),
                         .price = static_cast<float>(query.real(5)),
                         .company = query.text(6),
                         .gtin = query.text(7),
                         .batch = query.text(8),
                         .serial = query.text(9),
                         .kept = dateOf(query.text(10)),
                         .released = query.isNull(11) ? QDate() : dateOf(query.text(11))});
    // On a read fault, marks may hold the rows read before the fault.
    if (!query.ok())
        return readFailure();
    return FileResult::success();
}

// mark.id, mark.kept and mark.released are not written. SQLite assigns the id, kept is set to
// today and released stays NULL.
FileResult PackMarkFile::keep(const PackMark& mark, const QDate& today) {
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    // One statement outside a transaction is a transaction of its own.
    SqlStatement insert(db_, "INSERT INTO marks(page, name, expire, quantity, price, company, gtin, batch, "
                             "serial, kept) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, qint64(mark.page));
    insert.bind(2, mark.name);
    insert.bind(3, mark.expire);
    insert.bind(4, double(mark.quantity));
    insert.bind(5, double(mark.price));
    insert.bind(6, mark.company);
    insert.bind(7, mark.gtin);
    insert.bind(8, mark.batch);
    insert.bind(9, mark.serial);
    insert.bind(10, today.toString(Qt::ISODate));
    if (!insert.run())
        return failure();
    return doneAfter(backup);
}

// day is stored as the release date, while today only drives the backup, so a release can be dated
// another day than the one it is recorded on. An unknown id updates no row and is not a failure.
FileResult PackMarkFile::release(const std::vector<qint64>& ids, const QDate& day, const QDate& today) {
    // An empty id list returns success without a backup or a transaction.
    if (ids.empty())
        return FileResult::success();
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    if (!execute("BEGIN IMMEDIATE"))
        return failure();
    bool ok = true;
    for (const qint64 id : ids) {
        // The statement is prepared afresh for each id and ends with its iteration, so none is
        // left open at COMMIT.
        SqlStatement update(db_, "UPDATE marks SET released = ? WHERE id = ?");
        update.bind(1, day.toString(Qt::ISODate));
        update.bind(2, id);
        ok = update.run();
        if (!ok)
            break;
    }
    if (!ok || !execute("COMMIT")) {
        // The fault is read before ROLLBACK so it describes the failing update or commit.
        FileResult failed = failure();
        execute("ROLLBACK");
        return failed;
    }
    return doneAfter(backup);
}
