#pragma once

#include <QString>
#include <QTest>

#include <sqlite3.h>

namespace testdatabase {

// Runs `sql` on the SQLite database at `path`, made when missing: a database
// made by other means than the program's, for foreign and newer files.
inline void makeDatabase(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace testdatabase
