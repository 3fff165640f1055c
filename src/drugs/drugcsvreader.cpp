#include "drugs/drugcsvreader.h"

#include "common/texts.h"

#include <QIODevice>

namespace drugcsv {

ByteStream::ByteStream(QIODevice& device, const DrugListProgress& progress, qint64 limit)
    : device_(device), progress_(progress), total_(device.isSequential() ? -1 : device.size()),
      limit_(limit) {}

ByteStream::~ByteStream() {
    if (progress_)
        progress_(done_, done_);
}

void ByteStream::skipByteOrderMark() {
    if (peek() >= 0 && pos_ == 0 && QByteArrayView(buffer_).startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
}

bool ByteStream::refill() {
    buffer_.resize(ChunkBytes);
    pos_ = 0;
    qint64 got = atEnd_ ? 0 : device_.read(buffer_.data(), ChunkBytes);
    if (got > 0 && done_ + got > limit_) {
        tooLarge_ = true;
        got = 0;
    }
    if (got <= 0) {
        failed_ = failed_ || got < 0;
        atEnd_ = true;
        buffer_.clear();
        return false;
    }
    buffer_.resize(got);
    done_ += got;
    if (progress_)
        progress_(done_, total_);
    return true;
}

namespace {

bool isLineEnd(int c) {
    return c == '\n' || c == '\r';
}

} // namespace

CsvReader::CsvReader(ByteStream& in) : in_(in) {
    in_.skipByteOrderMark();
}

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
        if (in_.peek() == ',') {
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
    for (int c = in_.peek(); c >= 0 && c != ',' && !isLineEnd(c); c = in_.peek()) {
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
    if (record.fault.isEmpty() && after >= 0 && after != ',' && !isLineEnd(after))
        record.fault = Texts::textAfterClosingQuote();
}

} // namespace drugcsv
