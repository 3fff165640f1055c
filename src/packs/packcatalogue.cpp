#include "packs/packcatalogue.h"

#include "common/texts.h"
#include "returns/sqlitestatement.h"
#include "store/dailybackup.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

constexpr const char* Schema = R"(
CREATE TABLE packs(
  gtin TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  company TEXT NOT NULL,
  record INTEGER NOT NULL,
  remembered TEXT NOT NULL);
PRAGMA user_version = 1;
)";

int pragmaNumber(sqlite3* db, const char* pragma, bool& ok) {
    SqlStatement number(db, pragma);
    ok = number.next();
    return ok ? static_cast<int>(number.integer(0)) : 0;
}

bool hasPacksTable(sqlite3* db) {
    SqlStatement table(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'packs'");
    return table.next() && table.integer(0) == 1;
}

FileResult doneAfter(const FileResult& backup) {
    FileResult done = FileResult::success();
    done.warning = backup.ok() ? backup.warning : backup.error;
    return done;
}

} // namespace

std::unique_ptr<PackCatalogue> PackCatalogue::open(const QString& path, FileResult& result) {
    result = FileResult::success();
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Whatever it leads to, the catalogue is not read or written through a link.
        result = FileResult::failure(FileFault::LinkInTheWay,
                                     Texts::packCatalogueCannotOpen(shown, Texts::linkInTheWay()));
        return nullptr;
    }
    if (info.exists() && !info.isFile()) {
        const FaultReason reason = FileFaultReason(path, {});
        result = FileResult::failure(reason.cause, Texts::packCatalogueCannotOpen(shown, reason.text));
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        const FaultReason reason =
            FileFaultReason(path, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        result = FileResult::failure(reason.cause, Texts::packCatalogueCannotOpen(shown, reason.text));
        return nullptr;
    }
    std::unique_ptr<PackCatalogue> catalogue(new PackCatalogue(path, db));
    sqlite3_busy_timeout(db, 5000);
    catalogue->execute("PRAGMA synchronous = FULL");

    bool ok = false;
    const int applicationId = pragmaNumber(db, "PRAGMA application_id", ok);
    const int version = ok ? pragmaNumber(db, "PRAGMA user_version", ok) : 0;
    if (!ok || (applicationId != 0 && applicationId != ApplicationId)) {
        // Another program's database, or another file of this program (the
        // record of returns) in its place.
        result = FileResult::failure(FileFault::Damaged, Texts::packCatalogueDamaged(shown));
        return nullptr;
    }
    if (version > FormatVersion) {
        result = FileResult::failure(FileFault::NewerFormat, Texts::packCatalogueNewer(shown));
        return nullptr;
    }
    SqlStatement check(db, "PRAGMA quick_check");
    if (!check.next() || check.text(0) != QStringLiteral("ok")) {
        result = FileResult::failure(FileFault::Damaged, Texts::packCatalogueDamaged(shown));
        return nullptr;
    }
    if (version == 0) {
        SqlStatement tables(db, "SELECT count(*) FROM sqlite_schema");
        if (!tables.next() || tables.integer(0) != 0) {
            // A database of something else: it is not ours to change.
            result = FileResult::failure(FileFault::Damaged, Texts::packCatalogueDamaged(shown));
            return nullptr;
        }
        const QByteArray stamp =
            "PRAGMA application_id = " + QByteArray::number(PackCatalogue::ApplicationId);
        if (!catalogue->execute("BEGIN IMMEDIATE") || !catalogue->execute(Schema) ||
            !catalogue->execute(stamp.constData()) || !catalogue->execute("COMMIT")) {
            const FileResult failed = catalogue->failure();
            result = FileResult::failure(failed.cause, Texts::packCatalogueCannotOpen(shown, failed.error));
            catalogue->execute("ROLLBACK");
            return nullptr;
        }
    } else if (!hasPacksTable(db)) {
        // Another file of this program (the record of returns) in its place.
        result = FileResult::failure(FileFault::Damaged, Texts::packCatalogueDamaged(shown));
        return nullptr;
    }
    return catalogue;
}

PackCatalogue::~PackCatalogue() {
    sqlite3_close(db_);
}

bool PackCatalogue::execute(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

FileResult PackCatalogue::failure() const {
    const FaultReason reason = FileFaultReason(path_, QString::fromUtf8(sqlite3_errmsg(db_)));
    return FileResult::failure(reason.cause,
                               Texts::packCatalogueWriteFailed(QDir::toNativeSeparators(path_), reason.text));
}

FileResult PackCatalogue::find(const QString& gtin, std::optional<KnownPack>& pack) const {
    pack.reset();
    SqlStatement query(db_, "SELECT name, company, record FROM packs WHERE gtin = ?");
    query.bind(1, gtin);
    if (query.next())
        pack = KnownPack{.gtin = gtin,
                         .name = query.text(0),
                         .company = query.text(1),
                         .record = static_cast<int>(query.integer(2))};
    if (!query.ok())
        return failure();
    return FileResult::success();
}

FileResult PackCatalogue::remember(const KnownPack& pack, const QDate& today) {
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

FileResult PackCatalogue::forget(const QString& gtin, const QDate& today) {
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    SqlStatement remove(db_, "DELETE FROM packs WHERE gtin = ?");
    remove.bind(1, gtin);
    if (!remove.run())
        return failure();
    return doneAfter(backup);
}
