#pragma once

#include "common/datafile.h"
#include "packs/knownpack.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

/// The pack catalogue in its SQLite database (Files/packs.db): GTIN -> drug.
/// The same rules as the record of returns (both open with OpenSqliteFile):
/// every change is one transaction, the first change of a day copies the file
/// to the backups, a database of another program, with objects beside the
/// catalogue's table, or of a newer format is refused and left as it is, and a
/// link at its name is neither opened nor written through.
class PackCatalogue {
public:
    /// The format this program writes (the database's user_version).
    static constexpr int FormatVersion = 1;
    /// SQLite's application_id of a catalogue of this program ("ExPk"), set
    /// when it is made; a database with another id (the record of returns,
    /// say) is refused as foreign.
    static constexpr int ApplicationId = 0x4578506B;

    /// `result` says why not: Damaged (not a catalogue of this program, a
    /// trigger, view or table beside its own, or damaged pages), NewerFormat,
    /// InUse (another program holds it busy: try again), or the cause of the
    /// file's fault.
    static std::unique_ptr<PackCatalogue> open(const QString& path, FileResult& result);
    ~PackCatalogue();
    PackCatalogue(const PackCatalogue&) = delete;
    PackCatalogue& operator=(const PackCatalogue&) = delete;

    QString path() const { return path_; }

    /// The pack with this GTIN (14 digits), or nothing when it is not known.
    [[nodiscard]] FileResult find(const QString& gtin, std::optional<KnownPack>& pack) const;
    /// Every pack remembered, in the order of their GTINs.
    [[nodiscard]] FileResult all(std::vector<KnownPack>& packs) const;
    /// Remembers the drug of `pack.gtin`, replacing what was remembered for it.
    [[nodiscard]] FileResult remember(const KnownPack& pack, const QDate& today = QDate::currentDate());
    /// Remembers the drugs of all `packs` in one transaction, each replacing
    /// what was remembered for its GTIN: all of them or, on a failure, none.
    [[nodiscard]] FileResult rememberAll(const std::vector<KnownPack>& packs,
                                         const QDate& today = QDate::currentDate());
    /// Forgets a GTIN; forgetting one that is not known changes nothing.
    [[nodiscard]] FileResult forget(const QString& gtin, const QDate& today = QDate::currentDate());

private:
    PackCatalogue(QString path, sqlite3* db) : path_(std::move(path)), db_(db) {}
    FileResult failure() const;
    FileResult readFailure() const;
    bool execute(const char* sql) const;

    QString path_;
    sqlite3* db_;
};
