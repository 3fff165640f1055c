#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

/// A prepared statement of an SQLite database that finalizes itself; ok()
/// turns false at the first failure and stays so.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~SqlStatement() { sqlite3_finalize(stmt_); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool ok() const { return ok_; }
    void bind(int i, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        ok_ = ok_ && sqlite3_bind_text(stmt_, i, utf8.constData(), static_cast<int>(utf8.size()),
                                       SQLITE_TRANSIENT) == SQLITE_OK;
    }
    void bind(int i, double value) { ok_ = ok_ && sqlite3_bind_double(stmt_, i, value) == SQLITE_OK; }
    void bind(int i, qint64 value) { ok_ = ok_ && sqlite3_bind_int64(stmt_, i, value) == SQLITE_OK; }
    void bindNull(int i) { ok_ = ok_ && sqlite3_bind_null(stmt_, i) == SQLITE_OK; }
    /// True while a row is there; ok() turns false on an error.
    bool next() {
        if (!ok_)
            return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        ok_ = rc == SQLITE_DONE;
        return false;
    }
    bool run() {
        next();
        return ok_;
    }
    /// Ready to run again with new values bound.
    bool reset() {
        ok_ = ok_ && sqlite3_reset(stmt_) == SQLITE_OK && sqlite3_clear_bindings(stmt_) == SQLITE_OK;
        return ok_;
    }
    QString text(int column) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                 sqlite3_column_bytes(stmt_, column));
    }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};
