#pragma once

#include "drugs/druglistreading.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

/// The reading of a drug list's CSV text into records, apart from what the
/// records mean: the drug list's checks use it, nothing else does.

namespace DrugCsv {

// A list larger than this is no drug list: 12000 drugs of seven long Arabic
// texts stay far below it.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;
// A good line holds seven texts of at most 100 characters: 64 KB is far more
// than any drug needs, and keeps a damaged list from filling the memory.
constexpr qsizetype MaxLineBytes = 64 * 1024;
constexpr std::size_t MaxColumns = 64;
constexpr qint64 ChunkBytes = 256 * 1024;

/// One record of the CSV text, its fields still UTF-8 bytes.
struct CsvRecord {
    int line = 0;
    std::vector<QByteArray> fields; ///< at most MaxColumns + 1 of them
    std::size_t fieldCount = 0;     ///< all the fields, also those not kept
    QString fault;                  ///< quoting or length fault; the fields are then not to be used
    bool blank = false;
};

/// The encoding of the text from the device's position on: its byte order
/// mark, or else whether all of it (up to `limit` bytes) is valid UTF-8. Reads
/// it to the end without setting the position back.
DrugListEncoding FindEncoding(QIODevice& device, qint64 limit);

/// The text of a device as UTF-8 bytes, read in chunks, so that a list of any
/// size takes only a chunk of memory; a byte order mark at the start is
/// dropped. Text that is not valid in its encoding (half a UTF-16 surrogate
/// pair, an odd last byte) comes out as a byte that is not valid UTF-8, so
/// that the field holding it is refused. The limit counts the device's bytes.
/// Tells `progress` how far it has come.
class ByteStream {
public:
    ByteStream(QIODevice& device, DrugListEncoding encoding, const DrugListProgress& progress, qint64 limit);
    /// The end of reading, also when the check stopped early: all that will be read is read.
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    /// The next byte, or -1 at the end.
    int peek() {
        if (pos_ == buffer_.size() && !refill())
            return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    void skip() { ++pos_; }

    /// Whether reading failed (as opposed to reaching the end).
    bool failed() const { return failed_; }
    /// Whether there was more than `limit` bytes to read; the rest was not read.
    bool tooLarge() const { return tooLarge_; }

private:
    bool refill();
    void decode(const char* bytes, qint64 size);
    void decodeUtf16(const char* bytes, qint64 size);
    void appendUtf8(char32_t c);
    void appendInvalid();

    QIODevice& device_;
    DrugListEncoding encoding_;
    const DrugListProgress& progress_;
    QByteArray raw_;
    QByteArray buffer_; // UTF-8
    qsizetype pos_ = 0;
    qint64 done_ = 0;
    qint64 total_;
    qint64 limit_;
    bool atEnd_ = false;
    bool failed_ = false;
    bool tooLarge_ = false;
    bool flushed_ = false;
    int oddByte_ = -1;           // the first byte of a UTF-16 unit cut by a chunk's end
    char16_t highSurrogate_ = 0; // waiting for its low half
};

/// Splits CSV text into records after RFC 4180, its fields separated by
/// `separator` (',', ';' or '\t'). Line ends may be CRLF, LF or CR;
/// a quoted field may hold separators, quotes written twice and line ends.
/// A record longer than MaxLineBytes is a fault; the reader then goes on after
/// the line end where it was cut. At most MaxColumns + 1 fields of a record
/// are kept; `fieldCount` counts them all.
class CsvReader {
public:
    CsvReader(ByteStream& in, char separator);

    /// The next record, or false at the end of the text.
    bool next(CsvRecord& record);

private:
    void take(CsvRecord& record);
    void endLine();
    void skipRestOfLine();
    void readPlain(QByteArray* field, CsvRecord& record);
    void readQuoted(QByteArray* field, CsvRecord& record);

    ByteStream& in_;
    char separator_;
    int line_ = 1;
    qsizetype bytes_ = 0;
};

} // namespace DrugCsv
