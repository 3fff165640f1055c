#include "packs/packmarks.h"

#include "store/expirepage.h"

#ifdef EXREPORT_RETURNS_RECORD
#include "packs/packmarkfile.h"
#endif

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <map>

namespace {

// Identical as stored: texts after CleanText, numbers bit for bit.
bool sameRow(const PackMark& a, const PackMark& b) {
    return a.page == b.page && a.name == b.name && a.expire == b.expire && a.company == b.company &&
           std::bit_cast<quint32>(a.quantity) == std::bit_cast<quint32>(b.quantity) &&
           std::bit_cast<quint32>(a.price) == std::bit_cast<quint32>(b.price);
}

struct Matching {
    std::vector<MarkedRow> marked;
    std::vector<qint64> loose;
};

Matching match(const ExpirePages& book, const std::vector<PackMark>& marks) {
    // The standing marks page by page, oldest first (the file gives them in that order).
    std::map<int, std::vector<const PackMark*>> byPage;
    for (const PackMark& mark : marks)
        if (!mark.isReleased())
            byPage[mark.page].push_back(&mark);
    Matching result;
    for (auto& [page, onPage] : byPage) {
        std::vector<bool> used(onPage.size(), false);
        if (page >= 1 && page <= ExpirePages::PageCount) {
            for (int r = 1; r <= ExpirePage::RowCount; ++r) {
                if (book[page].Names[static_cast<std::size_t>(r)].isEmpty())
                    continue;
                const PackMark row = PackMarkOf(book, page, r);
                for (std::size_t i = 0; i < onPage.size(); ++i) {
                    if (used[i] || !sameRow(*onPage[i], row))
                        continue;
                    used[i] = true;
                    result.marked.push_back({page, r, onPage[i]});
                    break;
                }
            }
        }
        for (std::size_t i = 0; i < onPage.size(); ++i)
            if (!used[i])
                result.loose.push_back(onPage[i]->id);
    }
    return result;
}

} // namespace

PackMark PackMarkOf(const ExpirePages& book, int page, int row) {
    const ExpirePage& p = book[page];
    const auto r = static_cast<std::size_t>(row);
    return {.page = page,
            .name = p.Names[r].text(),
            .expire = p.Expires[r].text(),
            .quantity = p.Quantities[r],
            .price = p.Prices[r],
            .company = p.Companies[r].text()};
}

std::vector<MarkedRow> MatchMarksToBook(const ExpirePages& book, const std::vector<PackMark>& marks) {
    return match(book, marks).marked;
}

std::vector<qint64> MarksNotInBook(const ExpirePages& book, const std::vector<PackMark>& marks) {
    std::vector<qint64> loose = match(book, marks).loose;
    std::sort(loose.begin(), loose.end());
    return loose;
}

RowBatches BatchesOfBook(const ExpirePages& book, const std::vector<PackMark>& marks) {
    RowBatches batches;
    for (const MarkedRow& row : MatchMarksToBook(book, marks))
        if (!row.mark->batch.isEmpty())
            batches.insert(RowSpot(row.page, row.row), row.mark->batch);
    return batches;
}

std::optional<MarkedRow> RowWithSerial(const ExpirePages& book, const std::vector<PackMark>& marks,
                                       const QString& gtin, const QString& serial) {
    if (serial.isEmpty())
        return std::nullopt;
    for (const MarkedRow& row : MatchMarksToBook(book, marks))
        if (row.mark->serial == serial && row.mark->gtin == gtin)
            return row;
    return std::nullopt;
}

#ifdef EXREPORT_RETURNS_RECORD

RowBatches ReadBatchesOfDataFolder(const QString& dataFolder, const ExpirePages& book, QString& warning) {
    warning.clear();
    const QString path = QDir(dataFolder).filePath(QStringLiteral("Files/packmarks.db"));
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    FileResult opened = FileResult::success();
    const std::unique_ptr<PackMarkFile> file = PackMarkFile::open(path, opened, true);
    std::vector<PackMark> marks;
    FileResult loaded = opened;
    if (file)
        loaded = file->load(marks);
    if (!loaded.ok()) {
        warning = loaded.error;
        return {};
    }
    return BatchesOfBook(book, marks);
}

#else

RowBatches ReadBatchesOfDataFolder(const QString&, const ExpirePages&, QString& warning) {
    warning.clear();
    return {};
}

#endif

PackMarkShelf::PackMarkShelf(const QString& dataFolder)
    : path_(QDir(dataFolder).filePath(QStringLiteral("Files/packmarks.db"))) {}

PackMarkShelf::~PackMarkShelf() = default;

#ifdef EXREPORT_RETURNS_RECORD

FileResult PackMarkShelf::open() {
    if (file_)
        return FileResult::success();
    FileResult opened = FileResult::success();
    file_ = PackMarkFile::open(path_, opened);
    return opened;
}

FileResult PackMarkShelf::keep(const PackMark& mark, const QDate& today) {
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return file_->keep(mark, today);
}

FileResult PackMarkShelf::load(std::vector<PackMark>& marks) {
    marks.clear();
    if (!file_ && !QFileInfo::exists(path_) && !QFileInfo(path_).isSymLink())
        return FileResult::success();
    if (FileResult opened = open(); !opened.ok())
        return opened;
    return file_->load(marks);
}

FileResult PackMarkShelf::releaseMarksNotIn(const ExpirePages& book, const QDate& day) {
    std::vector<PackMark> marks;
    if (FileResult loaded = load(marks); !loaded.ok())
        return loaded;
    const std::vector<qint64> loose = MarksNotInBook(book, marks);
    if (loose.empty())
        return FileResult::success();
    return file_->release(loose, day);
}

#else

FileResult PackMarkShelf::keep(const PackMark&, const QDate&) {
    return FileResult::success();
}

FileResult PackMarkShelf::load(std::vector<PackMark>& marks) {
    marks.clear();
    return FileResult::success();
}

FileResult PackMarkShelf::releaseMarksNotIn(const ExpirePages&, const QDate&) {
    return FileResult::success();
}

#endif
