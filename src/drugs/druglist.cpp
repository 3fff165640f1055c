#include "druglist.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/csvtext.h"
#include "common/datafile.h"
#include "common/recordfile.h"
#include "common/texts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

enum Column {
    TradeNameCol,
    ScientificNameCol,
    CompanyCol,
    SecondCompanyCol,
    PriceCol,
    DosageFormCol,
    ClassPathCol,
    ColumnCount
};

const std::array<QString, ColumnCount>& columnNames() {
    static const std::array<QString, ColumnCount> names = {
        QStringLiteral("trade_name"),     QStringLiteral("scientific_name"), QStringLiteral("company"),
        QStringLiteral("second_company"), QStringLiteral("price"),           QStringLiteral("dosage_form"),
        QStringLiteral("class_path")};
    return names;
}

constexpr int TextWidth = 100;
// A list larger than this is no drug list: 12000 drugs of seven long Arabic
// texts stay far below it.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;
// A good line holds seven texts of at most 100 characters: 64 KB is far more
// than any drug needs, and keeps a damaged list from filling the memory.
constexpr qsizetype MaxLineBytes = 64 * 1024;
constexpr std::size_t MaxColumns = 64;
constexpr std::size_t KeptProblems = 100;
constexpr qint64 ChunkBytes = 256 * 1024;

// One record of the CSV text, its fields still UTF-8 bytes.
struct CsvRecord {
    int line = 0;
    std::vector<QByteArray> fields; // at most MaxColumns + 1 of them
    std::size_t fieldCount = 0;     // all the fields, also those not kept
    QString fault;                  // quoting or length fault; the fields are then not to be used
    bool blank = false;
};

// The bytes of a device read in chunks, so that a list of any size takes
// only a chunk of memory. Tells `progress` how far it has come.
class ByteStream {
public:
    ByteStream(QIODevice& device, const DrugListProgress& progress, qint64 limit)
        : device_(device), progress_(progress), total_(device.isSequential() ? -1 : device.size()),
          limit_(limit) {}
    // The end of reading, also when the check stopped early: all that will be read is read.
    ~ByteStream() {
        if (progress_)
            progress_(done_, done_);
    }
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    /// The next byte, or -1 at the end.
    int peek() {
        if (pos_ == buffer_.size() && !refill())
            return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    void skip() { ++pos_; }

    /// Drops a UTF-8 byte order mark at the very start.
    void skipByteOrderMark() {
        if (peek() >= 0 && pos_ == 0 && QByteArrayView(buffer_).startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    /// Whether reading failed (as opposed to reaching the end).
    bool failed() const { return failed_; }
    /// Whether there was more than `limit` bytes to read; the rest was not read.
    bool tooLarge() const { return tooLarge_; }

private:
    bool refill() {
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

    QIODevice& device_;
    const DrugListProgress& progress_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qint64 done_ = 0;
    qint64 total_;
    qint64 limit_;
    bool atEnd_ = false;
    bool failed_ = false;
    bool tooLarge_ = false;
};

// Splits CSV text into records after RFC 4180. Line ends may be CRLF, LF or CR;
// a quoted field may hold separators, quotes written twice and line ends.
// A record longer than MaxLineBytes is a fault; the reader then goes on after
// the line end where it was cut. At most MaxColumns + 1 fields of a record
// are kept; `fieldCount` counts them all.
class CsvReader {
public:
    explicit CsvReader(ByteStream& in) : in_(in) { in_.skipByteOrderMark(); }

    bool next(CsvRecord& record) {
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

private:
    static bool isLineEnd(int c) { return c == '\n' || c == '\r'; }

    // Consumes one byte of the record; past the limit the record is a fault.
    void take(CsvRecord& record) {
        in_.skip();
        if (++bytes_ > MaxLineBytes && record.fault.isEmpty())
            record.fault = Texts::drugListLineTooLong(MaxLineBytes / 1024);
    }

    // Consumes one line end (CRLF, LF or CR), if there is one.
    void endLine() {
        const int c = in_.peek();
        if (c < 0)
            return;
        in_.skip();
        if (c == '\r' && in_.peek() == '\n')
            in_.skip();
        ++line_;
    }

    void skipRestOfLine() {
        for (int c = in_.peek(); c >= 0 && !isLineEnd(c); c = in_.peek())
            in_.skip();
        endLine();
    }

    void readPlain(QByteArray* field, CsvRecord& record) {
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

    void readQuoted(QByteArray* field, CsvRecord& record) {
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

    ByteStream& in_;
    int line_ = 1;
    qsizetype bytes_ = 0;
};

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString tooLargeText() {
    return Texts::drugListTooLarge(MaxCsvBytes / (1024 * 1024));
}

// The column name as the user wrote it in the header, for messages.
QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// Checks one text for its 100-byte Windows-1256 field; returns the fault or an empty text.
QString textFault(const QString& text, const QString& column) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Texts::controlCharInColumn(quoted(column));
        if (Cp1256Byte(c) < 0)
            return Texts::charNotInCodePage(quoted(column), c);
    }
    if (text.size() > TextWidth)
        return Texts::textTooLongInColumn(quoted(column), TextWidth, text.size());
    return {};
}

// Only spaces of any kind (a no-break space too) and invisible characters:
// such a name shows as nothing.
bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Format || c.category() == QChar::Other_Control ||
               c.category() == QChar::Other_NotAssigned;
    });
}

std::optional<double> parsePrice(const QString& text) {
    const QByteArray ascii = text.toUtf8();
    double value = 0;
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ascii.isEmpty() || ec != std::errc() || ptr != end || !std::isfinite(value) ||
        std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return value;
}

// Keeps the first KeptProblems faults and counts them all; a message is only
// made for a fault that is kept.
template <typename MakeMessage> void addProblem(DrugList& list, int line, MakeMessage makeMessage) {
    ++list.problemCount;
    if (list.problems.size() < KeptProblems)
        list.problems.push_back({line, makeMessage()});
}

// Maps the header's columns to the known ones; reports what does not fit.
std::vector<int> readHeader(const CsvRecord& header, DrugList& list) {
    std::vector<int> columns;
    if (header.fieldCount > MaxColumns) {
        addProblem(list, header.line,
                   [&] { return Texts::tooManyHeaderColumns(header.fieldCount, ColumnCount); });
        return columns;
    }
    std::array<bool, ColumnCount> seen{};
    for (const QByteArray& field : header.fields) {
        const std::optional<QString> decoded = decodeUtf8(field);
        const QString name = decoded ? decoded->trimmed().toLower() : QString();
        int column = -1;
        for (int c = 0; c < ColumnCount; ++c)
            if (name == columnNames()[static_cast<std::size_t>(c)])
                column = c;
        if (column < 0) {
            addProblem(list, header.line, [&] {
                return Texts::unknownColumn(quoted(decoded.value_or(QString())),
                                            DrugListColumns().join(QStringLiteral(", ")));
            });
        } else if (seen[static_cast<std::size_t>(column)]) {
            addProblem(list, header.line, [&] { return Texts::repeatedColumn(quoted(name)); });
        }
        if (column >= 0)
            seen[static_cast<std::size_t>(column)] = true;
        columns.push_back(column);
    }
    for (int required : {TradeNameCol, PriceCol})
        if (!seen[static_cast<std::size_t>(required)])
            addProblem(list, header.line, [&] {
                return Texts::missingColumn(quoted(columnNames()[static_cast<std::size_t>(required)]));
            });
    return columns;
}

QString* textOf(DrugListEntry& entry, int column) {
    switch (column) {
    case TradeNameCol:
        return &entry.TradeName;
    case ScientificNameCol:
        return &entry.ScientificName;
    case CompanyCol:
        return &entry.Company;
    case SecondCompanyCol:
        return &entry.SecondCompany;
    case DosageFormCol:
        return &entry.DosageForm;
    case ClassPathCol:
        return &entry.ClassPath;
    default:
        return nullptr;
    }
}

// The shortest plain decimal that builds back to the same stored float: the
// stored price carries its offset, so 0.88 in record 5 comes back from the file
// as 0.8800001, and is written here as 0.88 again.
QByteArray priceText(float stored, int n) {
    if (!std::isfinite(stored))
        return QByteArrayLiteral("0");
    const double real = static_cast<double>(stored) - PriceOffset(n);
    char buf[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const auto r = std::to_chars(buf, buf + sizeof buf, real, std::chars_format::fixed, decimals);
        double back = 0;
        std::from_chars(buf, r.ptr, back);
        if (StoredPrice(back, n) == stored || decimals == 9)
            return QByteArray(buf, r.ptr - buf);
    }
    return {};
}

// A record that holds nothing: no text and a stored price of 0.
bool isBlank(const DrugRecord& d) {
    return d.TradeName.isEmpty() && d.ScientificName.isEmpty() && d.SecondCompany.isEmpty() &&
           d.Company.isEmpty() && d.DosageForm.isEmpty() && d.ClassPath.isEmpty() && d.Price == 0.0f;
}

} // namespace

QStringList DrugListColumns() {
    return QStringList(columnNames().begin(), columnNames().end());
}

DrugList ParseDrugList(QIODevice& csv, const DrugListOptions& options) {
    DrugList list;
    ByteStream bytes(csv, options.progress, MaxCsvBytes);
    CsvReader reader(bytes);
    CsvRecord record;
    bool haveHeader = false;
    std::vector<int> columns;
    std::size_t count = 0;
    while (reader.next(record)) {
        if (record.blank)
            continue;
        if (!record.fault.isEmpty()) {
            addProblem(list, record.line, [&] { return record.fault; });
            if (haveHeader)
                ++count;
            else
                return list; // without a header nothing else can be checked
            continue;
        }
        if (!haveHeader) {
            haveHeader = true;
            columns = readHeader(record, list);
            if (!list.ok())
                return list;
            continue;
        }
        ++count;
        if (count == static_cast<std::size_t>(DrugTable::EntryCount) + 1)
            addProblem(list, record.line, [] { return Texts::tooManyDrugs(DrugTable::EntryCount); });
        if (record.fieldCount != columns.size()) {
            addProblem(list, record.line,
                       [&] { return Texts::wrongColumnCount(record.fieldCount, columns.size()); });
            continue;
        }
        DrugListEntry entry;
        entry.line = record.line;
        bool good = true;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int column = columns[i];
            const QString& name = columnNames()[static_cast<std::size_t>(column)];
            const std::optional<QString> decoded = decodeUtf8(record.fields[i]);
            if (!decoded) {
                addProblem(list, record.line, [&] { return Texts::notUtf8(quoted(name)); });
                good = false;
                continue;
            }
            const QString text = TrimSpaces(*decoded);
            if (column == PriceCol) {
                if (const std::optional<double> price = parsePrice(text)) {
                    // A price that would not survive as a normal single is no price either.
                    if (options.positivePriceRequired &&
                        (*price <= 0 || !std::isnormal(static_cast<float>(*price)))) {
                        addProblem(list, record.line,
                                   [&] { return Texts::drugListPriceNotPositive(quoted(text)); });
                        good = false;
                    }
                    entry.Price = *price;
                } else {
                    addProblem(list, record.line, [&] { return Texts::priceNotNumber(quoted(text)); });
                    good = false;
                }
                continue;
            }
            if (QString fault = textFault(text, name); !fault.isEmpty()) {
                addProblem(list, record.line, [&] { return fault; });
                good = false;
                continue;
            }
            if (column == TradeNameCol && options.tradeNameRequired && isBlank(text)) {
                // A drug without a name could not be told apart from a free row of a page.
                addProblem(list, record.line, [&] { return Texts::tradeNameEmpty(quoted(name)); });
                good = false;
                continue;
            }
            *textOf(entry, column) = text;
        }
        if (good && count <= static_cast<std::size_t>(DrugTable::EntryCount))
            list.drugs.push_back(std::move(entry));
    }
    if (bytes.failed()) {
        list.read = FileResult::failure(FaultOfSystem(QFileDevice::UnspecifiedError, csv.errorString()),
                                        csv.errorString());
    } else if (bytes.tooLarge()) {
        list.read = FileResult::failure(FileFault::TooLarge, tooLargeText());
    } else if (!haveHeader)
        addProblem(list, 1, [] { return Texts::drugListWithoutHeader(); });
    return list;
}

DrugList ParseDrugList(const QByteArray& csv, const DrugListOptions& options) {
    QBuffer buffer;
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    return ParseDrugList(buffer, options);
}

FileResult ReadDrugList(const QString& path, DrugList& list, const DrugListOptions& options) {
    list = DrugList{};
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::failure(FileFault::NotFound, ReadErrorMessage(path, Texts::drugListMissing()));
    if (info.isDir())
        return FileResult::failure(FileFault::FolderInTheWay,
                                   ReadErrorMessage(path, Texts::folderInTheWay()));
    if (!info.isFile())
        return FileResult::failure(FileFault::NotRegularFile,
                                   ReadErrorMessage(path, Texts::drugListNotAFile()));
    // The list is checked on the opened file: a pipe swapped in meanwhile is refused, not waited on.
    if (const FileResult opened = OpenRegularFile(path, 0, file); !opened.ok())
        return opened;
    if (file.size() > MaxCsvBytes)
        return FileResult::failure(FileFault::TooLarge, ReadErrorMessage(path, tooLargeText()));
    list = ParseDrugList(file, options);
    if (!list.read.ok()) {
        const FileResult read = list.read;
        list = DrugList{};
        return FileResult::failure(read.cause, ReadErrorMessage(path, read.error));
    }
    return FileResult::success();
}

QString DrugListProblemText(const DrugListProblem& problem) {
    return Texts::drugListLine(problem.line, problem.message);
}

QByteArray DrugDatabaseBytes(const std::vector<DrugListEntry>& drugs) {
    QByteArray bytes(DrugTable::FileSize, Qt::Uninitialized);
    for (int n = 1; n <= DrugTable::EntryCount; ++n) {
        DrugRecord record;
        const auto i = static_cast<std::size_t>(n - 1);
        const DrugListEntry blank;
        const DrugListEntry& drug = i < drugs.size() ? drugs[i] : blank;
        record.TradeName.assign(drug.TradeName);
        record.ScientificName.assign(drug.ScientificName);
        record.SecondCompany.assign(drug.SecondCompany);
        record.Company.assign(drug.Company);
        record.DosageForm.assign(drug.DosageForm);
        record.ClassPath.assign(drug.ClassPath);
        record.Price = i < drugs.size() ? StoredPrice(drug.Price, n) : 0.0f;
        EncodeDrugRecord(record, bytes.data() + (n - 1) * DrugTable::RecordSize);
    }
    return bytes;
}

FileResult WriteDrugDatabase(const QString& path, const std::vector<DrugListEntry>& drugs) {
    return WriteDataFileAtomically(path, DrugDatabaseBytes(drugs));
}

QByteArray DrugListCsv(const QByteArray& database) {
    // Records as the program reads them: at most 12000, a cut-short one padded with zero bytes.
    const qint64 size = std::min<qint64>(database.size(), DrugTable::FileSize);
    std::vector<DrugRecord> records(
        static_cast<std::size_t>((size + DrugTable::RecordSize - 1) / DrugTable::RecordSize));
    ForEachRecord(QByteArrayView(database.constData(), size), DrugTable::RecordSize,
                  static_cast<int>(records.size()), [&records](int n, const char* record) {
                      DecodeDrugRecord(record, records[static_cast<std::size_t>(n - 1)]);
                  });
    std::size_t count = records.size();
    while (count > 0 && isBlank(records[count - 1]))
        --count;

    QByteArray out("\xEF\xBB\xBF");
    out += DrugListColumns().join(u',').toUtf8() + "\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        const DrugRecord& d = records[i];
        const QByteArray separator(",");
        out += CsvField(d.TradeName.text()) + separator + CsvField(d.ScientificName.text()) + separator +
               CsvField(d.Company.text()) + separator + CsvField(d.SecondCompany.text()) + separator +
               priceText(d.Price, static_cast<int>(i + 1)) + separator + CsvField(d.DosageForm.text()) +
               separator + CsvField(d.ClassPath.text()) + "\r\n";
    }
    return out;
}
