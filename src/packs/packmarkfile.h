#pragma once

#include "common/datafile.h"
#include "packs/packmarks.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

struct sqlite3;

/// The file of the packs' marks (Files/packmarks.db), an SQLite database kept
/// by the rules of the pack catalogue (opened with OpenSqliteFile): every
/// change is one transaction, the first change of a day copies the file to
/// the backups, a database of another program, with objects beside its table,
/// or of a newer format is refused and left as it is, and a link at its name
/// is neither opened nor written through.
class PackMarkFile {
public:
    /// The format this program writes (the database's user_version).
    static constexpr int FormatVersion = 1;
    /// SQLite's application_id of this file ("ExPM").
    static constexpr int ApplicationId = 0x4578504D;

    /// `result` says why not: Damaged (not this program's file of marks, a
    /// trigger, view or table beside its own, or damaged pages), NewerFormat,
    /// InUse (another program holds it busy), or the cause of the file's fault. Opened
    /// `readOnly`, nothing is made or written, and an empty database gives
    /// null with `result` ok: it holds no mark.
    static std::unique_ptr<PackMarkFile> open(const QString& path, FileResult& result, bool readOnly = false);
    ~PackMarkFile();
    PackMarkFile(const PackMarkFile&) = delete;
    PackMarkFile& operator=(const PackMarkFile&) = delete;

    [[nodiscard]] FileResult load(std::vector<PackMark>& marks) const;
    [[nodiscard]] FileResult keep(const PackMark& mark, const QDate& today = QDate::currentDate());
    /// Marks the marks `ids` released on `day`; all or none.
    [[nodiscard]] FileResult release(const std::vector<qint64>& ids, const QDate& day,
                                     const QDate& today = QDate::currentDate());

private:
    PackMarkFile(QString path, sqlite3* db) : path_(std::move(path)), db_(db) {}
    /// Why the last change failed, told as a change not saved.
    FileResult failure() const;
    /// Why reading failed, told as marks that could not be read, not as a change.
    FileResult readFailure() const;
    bool execute(const char* sql) const;

    QString path_;
    sqlite3* db_;
};
