#pragma once

#include "support/testfiles.h"

#include <QByteArray>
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

// Overwrites every page of the database at `path` but the first (its header
// and the tables' layout) and moves the header's change counter on, as any
// writer does, so that a connection already open on it reads the damaged
// pages at its next reading instead of the ones it keeps in memory. False
// when the file is too small to have pages past the first two.
[[nodiscard]] inline bool damagePagesAfterTheFirst(const QString& path) {
    QByteArray bytes = testfiles::readAll(path);
    if (bytes.size() < 100)
        return false;
    const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    if (bytes.size() <= 2 * pageSize)
        return false;
    for (qsizetype i = pageSize; i < bytes.size(); ++i)
        bytes[i] = char(0x5A);
    ++bytes[27];
    return testfiles::writeAll(path, bytes);
}

} // namespace testdatabase
