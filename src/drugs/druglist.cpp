#include "druglist.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/csvtext.h"
#include "common/recordfile.h"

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

// One record of the CSV text, its fields still UTF-8 bytes.
struct CsvRecord {
    int line = 0;
    std::vector<QByteArray> fields;
    QString fault; // quoting fault; the fields are then not to be used
    bool blank = false;
};

// Splits CSV text into records after RFC 4180. Line ends may be CRLF, LF or CR;
// a quoted field may hold separators, quotes written twice and line ends.
class CsvReader {
public:
    explicit CsvReader(const QByteArray& text) : data_(text.constData()), size_(text.size()) {
        if (size_ >= 3 && text.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    bool next(CsvRecord& record) {
        if (pos_ >= size_)
            return false;
        record = CsvRecord{};
        record.line = line_;
        const qsizetype start = pos_;
        for (;;) {
            QByteArray field;
            if (pos_ < size_ && data_[pos_] == '"')
                readQuoted(field, record);
            else
                readPlain(field, record);
            record.fields.push_back(std::move(field));
            if (!record.fault.isEmpty()) {
                skipRestOfLine();
                return true;
            }
            if (pos_ < size_ && data_[pos_] == ',') {
                ++pos_;
                continue;
            }
            record.blank = pos_ == start; // nothing between two line ends
            endLine();
            return true;
        }
    }

private:
    bool isLineEnd(qsizetype at) const { return at < size_ && (data_[at] == '\n' || data_[at] == '\r'); }

    // Consumes one line end (CRLF, LF or CR), if there is one.
    void endLine() {
        if (pos_ >= size_)
            return;
        if (data_[pos_] == '\r' && pos_ + 1 < size_ && data_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
        ++line_;
    }

    void skipRestOfLine() {
        while (pos_ < size_ && !isLineEnd(pos_))
            ++pos_;
        endLine();
    }

    void readPlain(QByteArray& field, CsvRecord& record) {
        const qsizetype begin = pos_;
        while (pos_ < size_ && data_[pos_] != ',' && !isLineEnd(pos_)) {
            if (data_[pos_] == '"' && record.fault.isEmpty())
                record.fault = QStringLiteral("علامة تنصيص (\") داخل حقل غير محاط بعلامتي تنصيص");
            ++pos_;
        }
        field = QByteArray(data_ + begin, pos_ - begin);
    }

    void readQuoted(QByteArray& field, CsvRecord& record) {
        ++pos_; // the opening quote
        for (;;) {
            if (pos_ >= size_) {
                record.fault = QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق حتى آخر الملف");
                return;
            }
            const char c = data_[pos_];
            if (c == '"') {
                if (pos_ + 1 < size_ && data_[pos_ + 1] == '"') {
                    field.append('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if (c == '\n' || (c == '\r' && !(pos_ + 1 < size_ && data_[pos_ + 1] == '\n')))
                ++line_;
            field.append(c);
            ++pos_;
        }
        if (pos_ < size_ && data_[pos_] != ',' && !isLineEnd(pos_))
            record.fault = QStringLiteral("نص بعد علامة التنصيص التي تغلق الحقل");
    }

    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The column name as the user wrote it in the header, for messages.
QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// Checks one text for its 100-byte Windows-1256 field; returns the fault or an empty text.
QString textFault(const QString& text, const QString& column) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("النص في العمود %1 فيه حرف تحكم (سطر جديد أو جدولة أو غيرهما)")
                .arg(quoted(column));
        if (Cp1256Byte(c) < 0)
            return QStringLiteral(
                       "النص في العمود %1 فيه الحرف \"%2\" (U+%3) الذي لا يحمله ترميز Windows-1256")
                .arg(quoted(column), QString(c),
                     QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    }
    if (text.size() > TextWidth)
        return QStringLiteral("النص في العمود %1 أطول من %2 حرفا (%3 حرفا)")
            .arg(quoted(column), QString::number(TextWidth), QString::number(text.size()));
    return {};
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

// Maps the header's columns to the known ones; reports what does not fit.
std::vector<int> readHeader(const CsvRecord& header, std::vector<DrugListProblem>& problems) {
    std::vector<int> columns;
    std::array<bool, ColumnCount> seen{};
    for (const QByteArray& field : header.fields) {
        const std::optional<QString> decoded = decodeUtf8(field);
        const QString name = decoded ? decoded->trimmed().toLower() : QString();
        int column = -1;
        for (int c = 0; c < ColumnCount; ++c)
            if (name == columnNames()[static_cast<std::size_t>(c)])
                column = c;
        if (column < 0) {
            problems.push_back(
                {header.line, QStringLiteral("عمود غير معروف في سطر العناوين: %1. الأعمدة المعروفة: %2")
                                  .arg(quoted(decoded.value_or(QString())),
                                       DrugListColumns().join(QStringLiteral(", ")))});
        } else if (seen[static_cast<std::size_t>(column)]) {
            problems.push_back(
                {header.line, QStringLiteral("العمود %1 مكرر في سطر العناوين").arg(quoted(name))});
        }
        if (column >= 0)
            seen[static_cast<std::size_t>(column)] = true;
        columns.push_back(column);
    }
    for (int required : {TradeNameCol, PriceCol})
        if (!seen[static_cast<std::size_t>(required)])
            problems.push_back(
                {header.line, QStringLiteral("سطر العناوين ينقصه العمود %1")
                                  .arg(quoted(columnNames()[static_cast<std::size_t>(required)]))});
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

DrugList ParseDrugList(const QByteArray& csv) {
    DrugList list;
    CsvReader reader(csv);
    CsvRecord record;
    bool haveHeader = false;
    std::vector<int> columns;
    std::size_t count = 0;
    while (reader.next(record)) {
        if (record.blank)
            continue;
        if (!record.fault.isEmpty()) {
            list.problems.push_back({record.line, record.fault});
            if (haveHeader)
                ++count;
            else
                return list; // without a header nothing else can be checked
            continue;
        }
        if (!haveHeader) {
            haveHeader = true;
            const std::size_t before = list.problems.size();
            columns = readHeader(record, list.problems);
            if (list.problems.size() != before)
                return list;
            continue;
        }
        ++count;
        if (count == static_cast<std::size_t>(DrugTable::EntryCount) + 1)
            list.problems.push_back(
                {record.line, QStringLiteral("القائمة فيها أكثر من %1 دواء، وهذا أول دواء زائد")
                                  .arg(QString::number(DrugTable::EntryCount))});
        if (record.fields.size() != columns.size()) {
            list.problems.push_back(
                {record.line,
                 QStringLiteral("عدد الأعمدة %1 والمطلوب %2 كما في سطر العناوين")
                     .arg(QString::number(record.fields.size()), QString::number(columns.size()))});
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
                list.problems.push_back(
                    {record.line, QStringLiteral("العمود %1 ليس نصا صحيحا بترميز UTF-8").arg(quoted(name))});
                good = false;
                continue;
            }
            const QString text = TrimSpaces(*decoded);
            if (column == PriceCol) {
                if (const std::optional<double> price = parsePrice(text)) {
                    entry.Price = *price;
                } else {
                    list.problems.push_back(
                        {record.line,
                         QStringLiteral("السعر %1 ليس رقما (مثال صحيح: 12.5)").arg(quoted(text))});
                    good = false;
                }
                continue;
            }
            if (const QString fault = textFault(text, name); !fault.isEmpty()) {
                list.problems.push_back({record.line, fault});
                good = false;
                continue;
            }
            *textOf(entry, column) = text;
        }
        if (good && count <= static_cast<std::size_t>(DrugTable::EntryCount))
            list.drugs.push_back(std::move(entry));
    }
    if (!haveHeader)
        list.problems.push_back({1, QStringLiteral("الملف فارغ: لا سطر عناوين فيه")});
    return list;
}

FileResult ReadDrugList(const QString& path, DrugList& list) {
    list = DrugList{};
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return FileResult::failure(ReadErrorMessage(path, QStringLiteral("الملف غير موجود")));
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(ReadErrorMessage(path, file.errorString()));
    if (file.size() > MaxCsvBytes)
        return FileResult::failure(
            ReadErrorMessage(path, QStringLiteral("الملف أكبر من أن يكون قائمة أدوية")));
    const QByteArray bytes = file.read(MaxCsvBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(ReadErrorMessage(path, file.errorString()));
    if (bytes.size() > MaxCsvBytes)
        return FileResult::failure(
            ReadErrorMessage(path, QStringLiteral("الملف أكبر من أن يكون قائمة أدوية")));
    list = ParseDrugList(bytes);
    return FileResult::success();
}

QString DrugListProblemText(const DrugListProblem& problem) {
    return QStringLiteral("السطر %1: %2").arg(QString::number(problem.line), problem.message);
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
