/*
 * Keeps the GTIN-to-drug catalogue in an SQLite table. open checks the file through OpenSqliteFile
 * against this file's schema and messages, and the object then owns the connection until it is
 * destroyed. Reads (find, all) turn a statement fault into readFailure. Writes (remember,
 * rememberAll, forget) first make the daily backup, then change the table, and turn any backup
 * fault into a warning on an otherwise successful result. Write faults are described from the
 * connection's extended error code, so that code must be read before any other statement runs.
 */
#include "packs/packcatalogue.h"

#include "common/texts.h"
#include "returns/recordfault.h"
#include "returns/sqlitefile.h"
#include "returns/sqlitestatement.h"
#include "store/dailybackup.h"

#include <QDir>

#include <sqlite3.h>

namespace {

// gtin is the primary key, so at most one row exists per GTIN and INSERT OR REPLACE replaces it.
// The remembered column holds the ISO date of the write, and user_version matches FormatVersion.
constexpr const char* Schema = R"(
CREATE TABLE packs(
  gtin TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  company TEXT NOT NULL,
  record INTEGER NOT NULL,
  remembered TEXT NOT NULL);
PRAGMA user_version = 1;
)";

// The reason of a fault SQLite reported, as the state of the file and its disk tells it.
FaultReason catalogueFaultReason(const QString& path, int resultCode) {
    return FileFaultReason(path, QString::fromUtf8(sqlite3_errstr(resultCode)));
}

// The change itself succeeded, so the result is success whatever the backup did. A failed backup's
// error becomes the warning, and a successful backup passes its own warning on.
FileResult doneAfter(const FileResult& backup) {
    FileResult done = FileResult::success();
    done.warning = backup.ok() ? backup.warning : backup.error;
    return done;
}

} // namespace

// The kind is built once, on the first call, and is shared by every later open.
std::unique_ptr<PackCatalogue> PackCatalogue::open(const QString& path, FileResult& result) {
    // A catalogue made before its id was set is known by its table.
    static const SqliteFileKind kind{.applicationId = ApplicationId,
                                     .formatVersion = FormatVersion,
                                     .schema = Schema,
                                     .tables = {QStringLiteral("packs")},
                                     .cannotOpen = Texts::packCatalogueCannotOpen,
                                     .damaged = Texts::packCatalogueDamaged,
                                     .foreign = Texts::packCatalogueDamaged,
                                     .newer = Texts::packCatalogueNewer,
                                     .inUse = Texts::packCatalogueInUse,
                                     .reason = catalogueFaultReason};
    // When the file is refused, opened.db is null and result already holds the reason. The
    // constructor is private, so open is the only way to get an object, and the object takes over
    // the connection.
    const OpenedSqliteFile opened = OpenSqliteFile(path, kind, result);
    if (!opened.db)
        return nullptr;
    return std::unique_ptr<PackCatalogue>(new PackCatalogue(path, opened.db));
}

// Copying is deleted, so each connection is closed exactly once.
PackCatalogue::~PackCatalogue() {
    sqlite3_close(db_);
}

// The error text is dropped; failure() reads the fault from the connection's error code instead.
bool PackCatalogue::execute(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

FileResult PackCatalogue::failure() const {
    const FaultReason reason = RecordFaultReason(path_, sqlite3_extended_errcode(db_));
    return FileResult::failure(reason.cause,
                               Texts::packCatalogueWriteFailed(QDir::toNativeSeparators(path_), reason.text));
}

FileResult PackCatalogue::readFailure() const {
    const FaultReason reason = RecordFaultReason(path_, sqlite3_extended_errcode(db_));
    return FileResult::failure(reason.cause,
                               Texts::packCatalogueReadFailed(QDir::toNativeSeparators(path_), reason.text));
}

// The pack is reset first, so a missing GTIN or a read fault never leaves an old value behind.
// Because gtin is the primary key, at most one row can match.
FileResult PackCatalogue::find(const QString& gtin, std::optional<KnownPack>& pack) const {
    pack.reset();
    SqlStatement query(db_, "SELECT name, company, record FROM packs WHERE gtin = ?");
    query.bind(1, gtin);
    // query.ok() is checked after stepping, so a fault in the step is reported even when no row
    // came back.
    if (query.next())
        pack = KnownPack{.gtin = gtin,
                         .name = query.text(0),
                         .company = query.text(1),
                         .record = static_cast<int>(query.integer(2))};
    if (!query.ok())
        return readFailure();
    return FileResult::success();
}

// On a read fault, packs may still hold the rows read before the fault.
FileResult PackCatalogue::all(std::vector<KnownPack>& packs) const {
    packs.clear();
    SqlStatement query(db_, "SELECT gtin, name, company, record FROM packs ORDER BY gtin");
    while (query.next())
        packs.push_back(KnownPack{.gtin = query.text(0),
                                  .name = query.text(1),
                                  .company = query.text(2),
                                  .record = static_cast<int>(query.integer(3))});
    if (!query.ok())
        return readFailure();
    return FileResult::success();
}

FileResult PackCatalogue::remember(const KnownPack& pack, const QDate& today) {
    // The backup runs first, and its outcome never stops the write.
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    // One statement outside a transaction is a transaction of its own.
    SqlStatement insert(db_, "INSERT OR REPLACE INTO packs(gtin, name, company, record, remembered) "
                             "VALUES(?, ?, ?, ?, ?)");
    insert.bind(1, pack.gtin);
    insert.bind(2, pack.name);
    insert.bind(3, pack.company);
    insert.bind(4, qint64(pack.record));
    insert.bind(5, today.toString(Qt::ISODate));
    if (!insert.run())
        return failure();
    return doneAfter(backup);
}

FileResult PackCatalogue::rememberAll(const std::vector<KnownPack>& packs, const QDate& today) {
    // An empty list returns success without a backup or a transaction.
    if (packs.empty())
        return FileResult::success();
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    // BEGIN IMMEDIATE takes the write lock at the start, so a busy database fails here before any
    // row is written.
    if (!execute("BEGIN IMMEDIATE"))
        return failure();
    bool ok = true;
    {
        // The inner block ends the statement before COMMIT or ROLLBACK runs.
        SqlStatement insert(db_, "INSERT OR REPLACE INTO packs(gtin, name, company, record, remembered) "
                                 "VALUES(?, ?, ?, ?, ?)");
        const QString day = today.toString(Qt::ISODate);
        for (const KnownPack& pack : packs) {
            if (!ok)
                break;
            insert.bind(1, pack.gtin);
            insert.bind(2, pack.name);
            insert.bind(3, pack.company);
            insert.bind(4, qint64(pack.record));
            insert.bind(5, day);
            // The statement is reset after each row so it can be bound again for the next pack.
            // The first failure ends the loop.
            ok = insert.run() && insert.reset();
        }
    }
    if (!ok || !execute("COMMIT")) {
        // The fault is read before ROLLBACK, so the message describes the failing step and not the
        // rollback.
        FileResult failed = failure();
        execute("ROLLBACK");
        return failed;
    }
    return doneAfter(backup);
}

// Deleting a GTIN that is not in the table affects no rows and still returns success.
FileResult PackCatalogue::forget(const QString& gtin, const QDate& today) {
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    SqlStatement remove(db_, "DELETE FROM packs WHERE gtin = ?");
    remove.bind(1, gtin);
    if (!remove.run())
        return failure();
    return doneAfter(backup);
}
