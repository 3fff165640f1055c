#include "drugs/drugcsvreader.h"

#include "common/codepage.h"
#include "common/texts.h"

#include <QIODevice>

#include <algorithm>

namespace DrugCsv {

namespace {

// Follows UTF-8 byte by byte as RFC 3629 defines it: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short at the end.
class Utf8Check {
public:
    void feed(const char* bytes, qint64 size) {
        for (qint64 i = 0; i < size && !bad_; ++i)
            feed(static_cast<unsigned char>(bytes[i]));
    }
    bool valid() const { return !bad_ && need_ == 0; }

private:
    void feed(unsigned b) {
        if (need_ > 0) {
            if (b < lower_ || b > upper_)
                bad_ = true;
            lower_ = 0x80;
            upper_ = 0xBF;
            --need_;
        } else if (b >= 0xC2 && b <= 0xDF) {
            need_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            lower_ = b == 0xE0 ? 0xA0 : 0x80;
            upper_ = b == 0xED ? 0x9F : 0xBF;
            need_ = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            lower_ = b == 0xF0 ? 0x90 : 0x80;
            upper_ = b == 0xF4 ? 0x8F : 0xBF;
            need_ = 3;
        } else if (b >= 0x80) {
            bad_ = true;
        }
    }

    int need_ = 0;
    unsigned lower_ = 0x80;
    unsigned upper_ = 0xBF;
    bool bad_ = false;
};

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView Utf16LEMark("\xFF\xFE");
constexpr QByteArrayView Utf16BEMark("\xFE\xFF");

bool isLineEnd(int c) {
    return c == '\n' || c == '\r';
}

} // namespace

DrugListEncoding FindEncoding(QIODevice& device, qint64 limit) {
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    qint64 done = 0;
    Utf8Check check;
    for (qint64 got = 0;
         done < limit && (got = device.read(chunk.data(), std::min(ChunkBytes, limit - done))) > 0;
         done += got) {
        if (done == 0) {
            const QByteArrayView start(chunk.constData(), got);
            if (start.startsWith(Utf8Mark))
                return DrugListEncoding::Utf8;
            if (start.startsWith(Utf16LEMark))
                return DrugListEncoding::Utf16LE;
            if (start.startsWith(Utf16BEMark))
                return DrugListEncoding::Utf16BE;
        }
        check.feed(chunk.constData(), got);
    }
    return check.valid() ? DrugListEncoding::Utf8 : DrugListEncoding::Windows1256;
}

ByteStream::ByteStream(QIODevice& device, DrugListEncoding encoding, const DrugListProgress& progress,
                       qint64 limit)
    : device_(device), encoding_(encoding), progress_(progress),
      total_(device.isSequential() ? -1 : device.size()), limit_(limit) {}

ByteStream::~ByteStream() {
    if (progress_)
        progress_(done_, done_);
}

bool ByteStream::refill() {
    raw_.resize(ChunkBytes);
    buffer_.clear();
    pos_ = 0;
    qint64 got = atEnd_ ? 0 : device_.read(raw_.data(), ChunkBytes);
    if (got > 0 && done_ + got > limit_) {
        tooLarge_ = true;
        got = 0;
    }
    if (got <= 0) {
        failed_ = failed_ || got < 0;
        atEnd_ = true;
        // Half a UTF-16 character left at the end is a fault of the last field.
        if (!flushed_ && (oddByte_ >= 0 || highSurrogate_ != 0))
            appendInvalid();
        flushed_ = true;
        return !buffer_.isEmpty();
    }
    QByteArrayView bytes(raw_.constData(), got);
    if (done_ == 0) {
        const QByteArrayView mark = encoding_ == DrugListEncoding::Utf16LE   ? Utf16LEMark
                                    : encoding_ == DrugListEncoding::Utf16BE ? Utf16BEMark
                                    : encoding_ == DrugListEncoding::Utf8    ? Utf8Mark
                                                                             : QByteArrayView();
        if (!mark.isEmpty() && bytes.startsWith(mark))
            bytes = bytes.sliced(mark.size());
    }
    done_ += got;
    decode(bytes.constData(), bytes.size());
    if (progress_)
        progress_(done_, total_);
    // A chunk may hold only half a UTF-16 character: read on.
    return !buffer_.isEmpty() || refill();
}

void ByteStream::decode(const char* bytes, qint64 size) {
    switch (encoding_) {
    case DrugListEncoding::Utf8:
        buffer_.append(bytes, size);
        break;
    case DrugListEncoding::Windows1256:
        buffer_.append(DecodeCp1256(bytes, size).toUtf8());
        break;
    case DrugListEncoding::Utf16LE:
    case DrugListEncoding::Utf16BE:
        decodeUtf16(bytes, size);
        break;
    }
}

void ByteStream::decodeUtf16(const char* bytes, qint64 size) {
    const bool littleEndian = encoding_ == DrugListEncoding::Utf16LE;
    for (qint64 i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (oddByte_ < 0) {
            oddByte_ = b;
            continue;
        }
        const auto unit = static_cast<char16_t>(littleEndian ? (b << 8) | oddByte_ : (oddByte_ << 8) | b);
        oddByte_ = -1;
        if (highSurrogate_ != 0) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (QChar::isLowSurrogate(unit)) {
                appendUtf8(QChar::surrogateToUcs4(high, unit));
                continue;
            }
            appendInvalid();
        }
        if (QChar::isHighSurrogate(unit))
            highSurrogate_ = unit;
        else if (QChar::isLowSurrogate(unit))
            appendInvalid();
        else
            appendUtf8(unit);
    }
}

void ByteStream::appendUtf8(char32_t c) {
    if (c < 0x80) {
        buffer_.append(static_cast<char>(c));
    } else if (c < 0x800) {
        buffer_.append(static_cast<char>(0xC0 | (c >> 6)));
        buffer_.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        buffer_.append(static_cast<char>(0xE0 | (c >> 12)));
        buffer_.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        buffer_.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        buffer_.append(static_cast<char>(0xF0 | (c >> 18)));
        buffer_.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        buffer_.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        buffer_.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// A byte no UTF-8 text holds: the field it lands in is refused as not valid text.
void ByteStream::appendInvalid() {
    buffer_.append('\xFF');
}

CsvReader::CsvReader(ByteStream& in, char separator) : in_(in), separator_(separator) {}

bool CsvReader::next(CsvRecord& record) {
    if (in_.peek() < 0)
        return false;
    record.line = line_;
    record.fields.clear();
    record.fieldCount = 0;
    record.fault.clear();
    bytes_ = 0;
    for (;;) {
        QByteArray field;
        const bool keep = record.fields.size() <= MaxColumns;
        if (in_.peek() == '"')
            readQuoted(keep ? &field : nullptr, record);
        else
            readPlain(keep ? &field : nullptr, record);
        ++record.fieldCount;
        if (keep)
            record.fields.push_back(std::move(field));
        if (!record.fault.isEmpty()) {
            skipRestOfLine();
            return true;
        }
        if (in_.peek() == separator_) {
            take(record);
            if (!record.fault.isEmpty()) {
                skipRestOfLine();
                return true;
            }
            continue;
        }
        record.blank = bytes_ == 0; // nothing between two line ends
        endLine();
        return true;
    }
}

// Consumes one byte of the record; past the limit the record is a fault.
void CsvReader::take(CsvRecord& record) {
    in_.skip();
    if (++bytes_ > MaxLineBytes && record.fault.isEmpty())
        record.fault = Texts::drugListLineTooLong(MaxLineBytes / 1024);
}

// Consumes one line end (CRLF, LF or CR), if there is one.
void CsvReader::endLine() {
    const int c = in_.peek();
    if (c < 0)
        return;
    in_.skip();
    if (c == '\r' && in_.peek() == '\n')
        in_.skip();
    ++line_;
}

void CsvReader::skipRestOfLine() {
    for (int c = in_.peek(); c >= 0 && !isLineEnd(c); c = in_.peek())
        in_.skip();
    endLine();
}

void CsvReader::readPlain(QByteArray* field, CsvRecord& record) {
    for (int c = in_.peek(); c >= 0 && c != separator_ && !isLineEnd(c); c = in_.peek()) {
        if (c == '"')
            record.fault = Texts::quoteInPlainField();
        take(record);
        if (!record.fault.isEmpty())
            return;
        if (field)
            field->append(static_cast<char>(c));
    }
}

void CsvReader::readQuoted(QByteArray* field, CsvRecord& record) {
    take(record); // the opening quote
    while (record.fault.isEmpty()) {
        const int c = in_.peek();
        if (c < 0) {
            record.fault = Texts::quoteOpenAtEnd();
            return;
        }
        take(record);
        if (!record.fault.isEmpty()) {
            record.fault = Texts::quoteOpenTooLong(MaxLineBytes / 1024);
            return;
        }
        if (c == '"') {
            if (in_.peek() != '"')
                break;
            take(record);
        } else if (c == '\n' || (c == '\r' && in_.peek() != '\n')) {
            ++line_;
        }
        if (field)
            field->append(static_cast<char>(c));
    }
    const int after = in_.peek();
    if (record.fault.isEmpty() && after >= 0 && after != separator_ && !isLineEnd(after))
        record.fault = Texts::textAfterClosingQuote();
}

} // namespace DrugCsv
