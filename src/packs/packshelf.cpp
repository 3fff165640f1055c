#include "packs/packshelf.h"

#ifdef EXREPORT_RETURNS_RECORD
#include "packs/packcatalogue.h"
#endif

#include <QDir>

PackShelf::PackShelf(const QString& dataFolder)
    : path_(QDir(dataFolder).filePath(QStringLiteral("Files/packs.db"))) {}

PackShelf::~PackShelf() = default;

#ifdef EXREPORT_RETURNS_RECORD

FileResult PackShelf::open() {
    if (catalogue_)
        return FileResult::success();
    FileResult opened = FileResult::success();
    catalogue_ = PackCatalogue::open(path_, opened);
    return opened;
}

FileResult PackShelf::find(const QString& gtin, std::optional<KnownPack>& pack) {
    pack.reset();
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return catalogue_->find(gtin, pack);
}

FileResult PackShelf::all(std::vector<KnownPack>& packs) {
    packs.clear();
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return catalogue_->all(packs);
}

FileResult PackShelf::remember(const KnownPack& pack, const QDate& today) {
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return catalogue_->remember(pack, today);
}

FileResult PackShelf::rememberAll(const std::vector<KnownPack>& packs, const QDate& today) {
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return catalogue_->rememberAll(packs, today);
}

bool PackShelf::remembersPacks() {
    return true;
}

FileResult PackShelf::forget(const QString& gtin, const QDate& today) {
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return catalogue_->forget(gtin, today);
}

#else

FileResult PackShelf::find(const QString&, std::optional<KnownPack>& pack) {
    pack.reset();
    return FileResult::success();
}

FileResult PackShelf::all(std::vector<KnownPack>& packs) {
    packs.clear();
    return FileResult::success();
}

FileResult PackShelf::remember(const KnownPack&, const QDate&) {
    return FileResult::success();
}

FileResult PackShelf::rememberAll(const std::vector<KnownPack>&, const QDate&) {
    return FileResult::success();
}

bool PackShelf::remembersPacks() {
    return false;
}

FileResult PackShelf::forget(const QString&, const QDate&) {
    return FileResult::success();
}

#endif
