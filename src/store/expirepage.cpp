#include "expirepage.h"

#include "common/floatcodec.h"
#include "common/linkfreefiles.h"
#include "common/recordfile.h"
#include "common/texts.h"
#include "store/dailybackup.h"

#include <QDate>
#include <QFileInfo>

#include <cstring>

namespace {

// Field offsets inside one record; the fields are packed without padding.
constexpr std::size_t Rows = 51;
constexpr std::size_t NamesAt = 0;
constexpr std::size_t PricesAt = NamesAt + 100 * Rows;           // 5100
constexpr std::size_t QuantitiesAt = PricesAt + 4 * Rows;        // 5304
constexpr std::size_t ExpiresAt = QuantitiesAt + 4 * Rows;       // 5508
constexpr std::size_t CompaniesAt = ExpiresAt + 7 * Rows;        // 5865
constexpr std::size_t PharmacyNameAt = CompaniesAt + 100 * Rows; // 10965
constexpr std::size_t PageDateAt = PharmacyNameAt + 20;          // 10985
static_assert(PageDateAt + 8 == static_cast<std::size_t>(ExpirePages::RecordSize));

template <std::size_t Width> void encodeTexts(const std::array<FixedText<Width>, Rows>& texts, char* at) {
    for (const auto& text : texts) {
        std::memcpy(at, text.bytes.data(), Width);
        at += Width;
    }
}

template <std::size_t Width> void decodeTexts(const char* at, std::array<FixedText<Width>, Rows>& texts) {
    for (auto& text : texts) {
        std::memcpy(text.bytes.data(), at, Width);
        at += Width;
    }
}

void encodeFloats(const std::array<float, Rows>& values, char* at) {
    for (float value : values) {
        EncodeSingle(value, at);
        at += 4;
    }
}

void decodeFloats(const char* at, std::array<float, Rows>& values) {
    for (float& value : values) {
        value = DecodeSingle(at);
        at += 4;
    }
}

} // namespace

void EncodeExpirePage(const ExpirePage& page, char* record) {
    encodeTexts(page.Names, record + NamesAt);
    encodeFloats(page.Prices, record + PricesAt);
    encodeFloats(page.Quantities, record + QuantitiesAt);
    encodeTexts(page.Expires, record + ExpiresAt);
    encodeTexts(page.Companies, record + CompaniesAt);
    std::memcpy(record + PharmacyNameAt, page.PharmacyName.bytes.data(), page.PharmacyName.width);
    EncodeDouble(page.PageDate, record + PageDateAt);
}

void DecodeExpirePage(const char* record, ExpirePage& page) {
    decodeTexts(record + NamesAt, page.Names);
    decodeFloats(record + PricesAt, page.Prices);
    decodeFloats(record + QuantitiesAt, page.Quantities);
    decodeTexts(record + ExpiresAt, page.Expires);
    decodeTexts(record + CompaniesAt, page.Companies);
    std::memcpy(page.PharmacyName.bytes.data(), record + PharmacyNameAt, page.PharmacyName.width);
    page.PageDate = DecodeDouble(record + PageDateAt);
}

FileResult LoadExpirePages(const QString& reportFile, ExpirePages& book) {
    // Records past the end of a short file read as zero bytes, and so does the
    // missing part of a record cut short. The pages change only once the whole
    // file has been read.
    return LoadRecordTable(
        reportFile, ExpirePages::RecordSize, ExpirePages::PageCount, book.pages,
        [](int, const char* record, ExpirePage& page) { DecodeExpirePage(record, page); },
        ExpirePages::LargestFile);
}

namespace {

// A file longer than the book keeps what lies behind record 500: the save
// carries it over as it finds it on disk now.
FileResult readTail(const QString& reportFile, QByteArray& tail) {
    tail.clear();
    const QFileInfo info(reportFile);
    if (!info.isFile() || info.size() <= ExpirePages::FileSize)
        return FileResult::success();
    return ReadFilePart(reportFile, ExpirePages::FileSize, ExpirePages::LargestFile, tail,
                        [&reportFile](const QString& reason) {
                            return WriteErrorMessage(reportFile, Texts::reportTailUnreadable(reason));
                        });
}

} // namespace

static_assert(ExpirePages::LargestFile == LargestBackedUpFile, "the daily copy takes the whole report file");

FileResult SaveExpirePages(const QString& reportFile, const ExpirePages& book) {
    QByteArray tail;
    if (FileResult r = readTail(reportFile, tail); !r.ok())
        return r;

    QByteArray content(ExpirePages::FileSize + tail.size(), Qt::Uninitialized);
    char* out = content.data();
    for (int n = 1; n <= ExpirePages::PageCount; ++n)
        EncodeExpirePage(book[n], out + (n - 1) * ExpirePages::RecordSize);
    if (!tail.isEmpty())
        std::memcpy(out + ExpirePages::FileSize, tail.constData(), static_cast<std::size_t>(tail.size()));

    // The first save of a day keeps the book as it stood, so that a row deleted
    // and saved by mistake can still be found. A copy that cannot be made (or
    // finds no room beside this save) does not stop the save; the caller hears
    // of it as a warning.
    const FileResult backup = BackUpReportOncePerDay(reportFile, QDate::currentDate(), content.size());
    FileResult saved = WriteDataFileAtomically(reportFile, content, WriteRole::OwnFile);
    if (saved.ok() && !backup.ok())
        saved.warning = backup.error;
    return saved;
}

int FindFirstEmptyPage(const ExpirePages& book) {
    for (int n = 1; n <= ExpirePages::PageCount; ++n)
        if (book[n].Names[1].isEmpty())
            return n;
    return -1;
}

int FindFirstUnusedPage(const ExpirePages& book) {
    for (int n = 1; n <= ExpirePages::PageCount; ++n)
        if (book[n].Names[1].isEmpty() && book[n].PageDate == 0)
            return n;
    return -1;
}

int FindFirstEmptyRow(const ExpirePages& book, int page) {
    const ExpirePage& p = book[page];
    for (int r = 1; r <= ExpirePage::RowCount; ++r)
        if (p.Names[static_cast<std::size_t>(r)].isEmpty())
            return r;
    return -1;
}
