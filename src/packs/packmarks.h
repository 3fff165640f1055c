#pragma once

#include "common/datafile.h"
#include "reports/suppliersheetsets.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct ExpirePages;
class PackMarkFile;

/// The batch and serial of a scanned pack, kept beside the row of the book
/// the scan added. The book has no room for them, so a mark stands for its
/// row by the row's page and content, as the record of returns matches its
/// rows: the same page, name, expiry, quantity, price and company (texts
/// after CleanText, numbers bit for bit). A row edited or deleted lets its
/// mark go (released), so an identical row typed later has none.
struct PackMark {
    qint64 id = 0; ///< the mark's number in its file, in the order kept
    int page = 0;
    QString name = {};
    QString expire = {};
    float quantity = 0;
    float price = 0;
    QString company = {};
    QString gtin = {}; ///< 14 digits
    QString batch = {};
    QString serial = {};
    QDate kept = {};
    QDate released{};

    bool isReleased() const { return released.isValid(); }
};

/// A mark with the content of row `row` of page `page` of `book`.
PackMark PackMarkOf(const ExpirePages& book, int page, int row);

/// Where a standing mark stands in the book.
struct MarkedRow {
    int page = 0;
    int row = 0;
    const PackMark* mark = nullptr;
};

/// The book's rows that the standing marks stand for. Rows are matched as a
/// multiset: two identical rows of a page need two marks, and each mark stands
/// for at most one row (the oldest mark first, the book's rows in page order).
std::vector<MarkedRow> MatchMarksToBook(const ExpirePages& book, const std::vector<PackMark>& marks);

/// The standing marks that stand for no row of `book`: their rows were edited
/// or deleted.
std::vector<qint64> MarksNotInBook(const ExpirePages& book, const std::vector<PackMark>& marks);

/// The batch of each marked row of the book that has one.
RowBatches BatchesOfBook(const ExpirePages& book, const std::vector<PackMark>& marks);

/// The row of the book that a standing mark with this GTIN and serial stands for.
std::optional<MarkedRow> RowWithSerial(const ExpirePages& book, const std::vector<PackMark>& marks,
                                       const QString& gtin, const QString& serial);

/// The batches of the rows of `book`, the book of the data folder
/// `dataFolder`, from its marks, read without writing anything in the folder
/// (the command line only reads); none while the file is not there. A file
/// that cannot be read gives none and says why in `warning`.
RowBatches ReadBatchesOfDataFolder(const QString& dataFolder, const ExpirePages& book, QString& warning);

/// The marks of one data folder (Files/packmarks.db), opened when first
/// needed. A build without SQLite keeps none.
class PackMarkShelf {
public:
    explicit PackMarkShelf(const QString& dataFolder);
    ~PackMarkShelf();
    PackMarkShelf(const PackMarkShelf&) = delete;
    PackMarkShelf& operator=(const PackMarkShelf&) = delete;

    QString path() const { return path_; }

    /// Keeps a mark for a row just added.
    [[nodiscard]] FileResult keep(const PackMark& mark, const QDate& today = QDate::currentDate());
    /// Every mark, oldest first; none (and no file made) while the file is not there.
    [[nodiscard]] FileResult load(std::vector<PackMark>& marks);
    /// After the book was saved as `book`: the marks whose rows were edited or
    /// deleted are released on `day`, in one change. Without the file nothing
    /// is made.
    [[nodiscard]] FileResult releaseMarksNotIn(const ExpirePages& book, const QDate& day);

private:
    QString path_;
#ifdef EXREPORT_RETURNS_RECORD
    FileResult open();
    std::unique_ptr<PackMarkFile> file_;
#endif
};
