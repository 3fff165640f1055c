#include "returns/sqlitefile.h"

#include "common/texts.h"
#include "returns/sqlitestatement.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int pragmaNumber(sqlite3* db, const char* pragma, bool& ok) {
    SqlStatement number(db, pragma);
    ok = number.next();
    return ok ? static_cast<int>(number.integer(0)) : 0;
}

// Whether the file holds the kind's tables, their own indexes and nothing else.
bool onlyKindObjects(sqlite3* db, const SqliteFileKind& kind, bool& ok) {
    SqlStatement objects(db, "SELECT type, name, tbl_name FROM sqlite_schema");
    qsizetype tables = 0;
    bool ours = true;
    while (objects.next()) {
        const QString type = objects.text(0);
        const QString name = objects.text(1);
        const QString table = objects.text(2);
        if (type == u"table" && kind.tables.contains(name))
            ++tables;
        else if (!(type == u"index" && kind.tables.contains(table) &&
                   name.startsWith(QStringLiteral("sqlite_autoindex_%1_").arg(table))))
            ours = false;
    }
    ok = objects.ok();
    return ours && tables == kind.tables.size();
}

// Another connection holds the file: busy beyond the timeout, or locked.
bool heldByAnother(sqlite3* db) {
    const int code = sqlite3_errcode(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

} // namespace

OpenedSqliteFile OpenSqliteFile(const QString& path, const SqliteFileKind& kind, FileResult& result,
                                bool readOnly) {
    result = FileResult::success();
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Whatever it leads to, the file is not read or written through a link.
        result = FileResult::failure(FileFault::LinkInTheWay, kind.cannotOpen(shown, Texts::linkInTheWay()));
        return {};
    }
    if (info.exists() && !info.isFile()) {
        const FaultReason reason = FileFaultReason(path, {});
        result = FileResult::failure(reason.cause, kind.cannotOpen(shown, reason.text));
        return {};
    }
    sqlite3* db = nullptr;
    // Opened to read, the file is never made nor written (a missing one is
    // an error to the caller, which looks before it opens).
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const FaultReason reason = kind.reason(path, db ? sqlite3_extended_errcode(db) : rc);
        sqlite3_close(db);
        result = FileResult::failure(reason.cause, kind.cannotOpen(shown, reason.text));
        return {};
    }
    sqlite3_busy_timeout(db, 5000);
    // Every commit reaches the disk before the program says it is done.
    if (!readOnly)
        execute(db, "PRAGMA synchronous = FULL");

    // Every refusal below leaves the file as it was. A step that failed
    // because another program holds the file says so instead of its fault.
    const auto refuse = [&](FileFault cause, const QString& message) {
        result = FileResult::failure(cause, message);
        // Closed once the statements still open here are finished.
        sqlite3_close_v2(db);
        return OpenedSqliteFile{};
    };
    const auto refuseUnlessBusy = [&](FileFault cause, const QString& message) {
        if (heldByAnother(db))
            return refuse(FileFault::InUse, kind.inUse(shown));
        return refuse(cause, message);
    };
    bool ok = false;
    const int applicationId = pragmaNumber(db, "PRAGMA application_id", ok);
    const int version = ok ? pragmaNumber(db, "PRAGMA user_version", ok) : 0;
    if (!ok)
        return refuseUnlessBusy(FileFault::Damaged, kind.damaged(shown));
    if (applicationId != 0 && applicationId != kind.applicationId)
        return refuse(FileFault::Damaged, kind.foreign(shown));
    if (version > kind.formatVersion)
        return refuse(FileFault::NewerFormat, kind.newer(shown));
    SqlStatement check(db, "PRAGMA quick_check");
    if (!check.next() || check.text(0) != QStringLiteral("ok"))
        return refuseUnlessBusy(FileFault::Damaged, kind.damaged(shown));
    if (version == 0) {
        SqlStatement objects(db, "SELECT count(*) FROM sqlite_schema");
        if (!objects.next())
            return refuseUnlessBusy(FileFault::Damaged, kind.damaged(shown));
        if (objects.integer(0) != 0) {
            // A database of something else: it is not ours to change.
            return refuse(FileFault::Damaged, kind.foreign(shown));
        }
        if (readOnly) {
            // An empty database: nothing in it, nothing to make.
            sqlite3_close_v2(db);
            return {};
        }
        const QByteArray stamp = "PRAGMA application_id = " + QByteArray::number(kind.applicationId);
        if (!execute(db, "BEGIN IMMEDIATE") || !execute(db, kind.schema) || !execute(db, stamp.constData()) ||
            !execute(db, "COMMIT")) {
            const FaultReason reason = kind.reason(path, sqlite3_extended_errcode(db));
            const bool busy = heldByAnother(db);
            execute(db, "ROLLBACK");
            if (busy)
                return refuse(FileFault::InUse, kind.inUse(shown));
            return refuse(reason.cause, kind.cannotOpen(shown, reason.text));
        }
        return {.db = db, .version = kind.formatVersion, .applicationId = kind.applicationId};
    }
    if (applicationId == 0 && kind.madeWithId)
        return refuse(FileFault::Damaged, kind.foreign(shown));
    if (!onlyKindObjects(db, kind, ok)) {
        if (ok)
            return refuse(FileFault::Damaged, kind.foreign(shown));
        return refuseUnlessBusy(FileFault::Damaged, kind.damaged(shown));
    }
    return {.db = db, .version = version, .applicationId = applicationId};
}
