#include "packs/packmarkfile.h"

#include "common/texts.h"
#include "returns/sqlitestatement.h"
#include "store/dailybackup.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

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

int pragmaNumber(sqlite3* db, const char* pragma, bool& ok) {
    SqlStatement number(db, pragma);
    ok = number.next();
    return ok ? static_cast<int>(number.integer(0)) : 0;
}

bool hasMarksTable(sqlite3* db) {
    SqlStatement table(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'marks'");
    return table.next() && table.integer(0) == 1;
}

FileResult doneAfter(const FileResult& backup) {
    FileResult done = FileResult::success();
    done.warning = backup.ok() ? backup.warning : backup.error;
    return done;
}

QDate dateOf(const QString& iso) {
    return QDate::fromString(iso, Qt::ISODate);
}

} // namespace

std::unique_ptr<PackMarkFile> PackMarkFile::open(const QString& path, FileResult& result, bool readOnly) {
    result = FileResult::success();
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        result = FileResult::failure(FileFault::LinkInTheWay,
                                     Texts::packMarksCannotOpen(shown, Texts::linkInTheWay()));
        return nullptr;
    }
    if (info.exists() && !info.isFile()) {
        const FaultReason reason = FileFaultReason(path, {});
        result = FileResult::failure(reason.cause, Texts::packMarksCannotOpen(shown, reason.text));
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        path.toUtf8().constData(), &db,
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOFOLLOW,
        nullptr);
    if (rc != SQLITE_OK) {
        const FaultReason reason =
            FileFaultReason(path, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        result = FileResult::failure(reason.cause, Texts::packMarksCannotOpen(shown, reason.text));
        return nullptr;
    }
    std::unique_ptr<PackMarkFile> file(new PackMarkFile(path, db));
    sqlite3_busy_timeout(db, 5000);
    if (!readOnly)
        file->execute("PRAGMA synchronous = FULL");

    bool ok = false;
    const int applicationId = pragmaNumber(db, "PRAGMA application_id", ok);
    const int version = ok ? pragmaNumber(db, "PRAGMA user_version", ok) : 0;
    if (!ok || (applicationId != 0 && applicationId != ApplicationId)) {
        result = FileResult::failure(FileFault::Damaged, Texts::packMarksDamaged(shown));
        return nullptr;
    }
    if (version > FormatVersion) {
        result = FileResult::failure(FileFault::NewerFormat, Texts::packMarksNewer(shown));
        return nullptr;
    }
    SqlStatement check(db, "PRAGMA quick_check");
    if (!check.next() || check.text(0) != QStringLiteral("ok")) {
        result = FileResult::failure(FileFault::Damaged, Texts::packMarksDamaged(shown));
        return nullptr;
    }
    if (version == 0) {
        SqlStatement tables(db, "SELECT count(*) FROM sqlite_schema");
        if (!tables.next() || tables.integer(0) != 0) {
            // A database of something else: it is not ours to change.
            result = FileResult::failure(FileFault::Damaged, Texts::packMarksDamaged(shown));
            return nullptr;
        }
        if (readOnly)
            return nullptr; // an empty database: no mark
        const QByteArray stamp = "PRAGMA application_id = " + QByteArray::number(ApplicationId);
        if (!file->execute("BEGIN IMMEDIATE") || !file->execute(Schema) ||
            !file->execute(stamp.constData()) || !file->execute("COMMIT")) {
            const FileResult failed = file->failure();
            result = FileResult::failure(failed.cause, Texts::packMarksCannotOpen(shown, failed.error));
            file->execute("ROLLBACK");
            return nullptr;
        }
    } else if (applicationId != ApplicationId || !hasMarksTable(db)) {
        result = FileResult::failure(FileFault::Damaged, Texts::packMarksDamaged(shown));
        return nullptr;
    }
    return file;
}

PackMarkFile::~PackMarkFile() {
    sqlite3_close(db_);
}

bool PackMarkFile::execute(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

FileResult PackMarkFile::failure() const {
    const FaultReason reason = FileFaultReason(path_, QString::fromUtf8(sqlite3_errmsg(db_)));
    return FileResult::failure(reason.cause,
                               Texts::packMarksWriteFailed(QDir::toNativeSeparators(path_), reason.text));
}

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
    if (!query.ok())
        return failure();
    return FileResult::success();
}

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

FileResult PackMarkFile::release(const std::vector<qint64>& ids, const QDate& day, const QDate& today) {
    if (ids.empty())
        return FileResult::success();
    const FileResult backup = BackUpReportOncePerDay(path_, today);
    if (!execute("BEGIN IMMEDIATE"))
        return failure();
    bool ok = true;
    for (const qint64 id : ids) {
        SqlStatement update(db_, "UPDATE marks SET released = ? WHERE id = ?");
        update.bind(1, day.toString(Qt::ISODate));
        update.bind(2, id);
        ok = update.run();
        if (!ok)
            break;
    }
    if (!ok || !execute("COMMIT")) {
        FileResult failed = failure();
        execute("ROLLBACK");
        return failed;
    }
    return doneAfter(backup);
}
