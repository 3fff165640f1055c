#pragma once

#include "common/datafile.h"
#include "packs/knownpack.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class PackCatalogue;

/// The packs of one data folder: its pack catalogue (Files/packs.db), opened
/// when first needed and again after it could not be. A build without SQLite
/// knows no pack and remembers none; scanning then goes on as for a pack seen
/// the first time.
class PackShelf {
public:
    explicit PackShelf(const QString& dataFolder);
    ~PackShelf();
    PackShelf(const PackShelf&) = delete;
    PackShelf& operator=(const PackShelf&) = delete;

    QString catalogPath() const { return path_; }

    /// The pack with this GTIN (14 digits), or nothing when it is not known.
    [[nodiscard]] FileResult find(const QString& gtin, std::optional<KnownPack>& pack);
    /// Every pack remembered.
    [[nodiscard]] FileResult all(std::vector<KnownPack>& packs);
    /// Remembers (or corrects) the drug of `pack.gtin`.
    [[nodiscard]] FileResult remember(const KnownPack& pack, const QDate& today = QDate::currentDate());
    /// Remembers the drugs of all `packs` in one transaction (see
    /// PackCatalogue::rememberAll).
    [[nodiscard]] FileResult rememberAll(const std::vector<KnownPack>& packs,
                                         const QDate& today = QDate::currentDate());
    /// Whether this build remembers packs at all (one without SQLite does not).
    static bool remembersPacks();
    /// Forgets a GTIN.
    [[nodiscard]] FileResult forget(const QString& gtin, const QDate& today = QDate::currentDate());

private:
    QString path_;
#ifdef EXREPORT_RETURNS_RECORD
    FileResult open();
    std::unique_ptr<PackCatalogue> catalogue_;
#endif
};
