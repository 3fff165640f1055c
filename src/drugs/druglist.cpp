#include "druglist.h"

#include "drugs/drugcsvreader.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/datafile.h"
#include "common/digits.h"
#include "common/texts.h"

#include "barcode/gtin.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

using namespace DrugCsv;

namespace {

enum Column {
    TradeNameCol,
    ScientificNameCol,
    CompanyCol,
    SecondCompanyCol,
    PriceCol,
    DosageFormCol,
    ClassPathCol,
    ColumnCount,
    // Optional, and not in the drug database file: the codes on the drug's packs.
    BarcodeCol = ColumnCount,
    KnownColumns
};

const std::array<QString, ColumnCount>& columnNames() {
    static const std::array<QString, ColumnCount> names = {
        QStringLiteral("trade_name"),     QStringLiteral("scientific_name"), QStringLiteral("company"),
        QStringLiteral("second_company"), QStringLiteral("price"),           QStringLiteral("dosage_form"),
        QStringLiteral("class_path")};
    return names;
}

constexpr int TextWidth = 100;
constexpr std::size_t KeptProblems = 100;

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

// The barcode column's names; either may head it.
bool isBarcodeName(const QString& name) {
    return name == u"gtin" || name == u"barcode";
}

// The known column of a header name (letter case and spaces at both ends aside), or -1.
int columnOf(const QString& name) {
    if (isBarcodeName(name))
        return BarcodeCol;
    for (int c = 0; c < ColumnCount; ++c)
        if (name == columnNames()[static_cast<std::size_t>(c)])
            return c;
    return -1;
}

// Maps the header's columns to the known ones; reports what does not fit.
std::vector<int> readHeader(const CsvRecord& header, DrugList& list) {
    std::vector<int> columns;
    if (header.fieldCount > MaxColumns) {
        addProblem(list, header.line,
                   [&] { return Texts::tooManyHeaderColumns(header.fieldCount, ColumnCount); });
        return columns;
    }
    std::array<bool, KnownColumns> seen{};
    for (const QByteArray& field : header.fields) {
        const std::optional<QString> decoded = decodeUtf8(field);
        const QString name = decoded ? decoded->trimmed().toLower() : QString();
        const int column = columnOf(name);
        if (column < 0) {
            addProblem(list, header.line, [&] {
                return Texts::unknownColumn(
                    quoted(decoded.value_or(QString())),
                    (DrugListColumns() << QStringLiteral("gtin") << QStringLiteral("barcode"))
                        .join(QStringLiteral(", ")));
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

// The separator whose split of the header line gives the most known column
// names; a comma when none gives any, so that the header's faults are told as
// for a comma-separated list. Reads the text from `start` once for each.
char findSeparator(QIODevice& csv, qint64 start, DrugListEncoding encoding) {
    const DrugListProgress quiet;
    char best = ',';
    int bestKnown = 0;
    for (const char separator : {',', ';', '\t'}) {
        if (!csv.seek(start))
            break;
        ByteStream bytes(csv, encoding, quiet, MaxCsvBytes);
        CsvReader reader(bytes, separator);
        CsvRecord header;
        bool found = false;
        while ((found = reader.next(header)) && header.blank) {
        }
        if (!found || !header.fault.isEmpty())
            continue;
        const int known = static_cast<int>(
            std::count_if(header.fields.begin(), header.fields.end(), [](const QByteArray& field) {
                const std::optional<QString> name = decodeUtf8(field);
                return name && columnOf(name->trimmed().toLower()) >= 0;
            }));
        if (known > bestKnown) {
            best = separator;
            bestKnown = known;
        }
    }
    return best;
}

FileResult listReadFailure(const QIODevice& csv) {
    return FileResult::failure(FaultOfSystem(QFileDevice::UnspecifiedError, csv.errorString()),
                               csv.errorString());
}

// A pack code that is not kept, told in the update's summary.
void skipCode(DrugList& list, int line, const QString& code, bool ofTwoDrugs) {
    ++list.skippedCodeCount;
    if (list.skippedCodes.size() < KeptSkippedCodes)
        list.skippedCodes.push_back({.line = line, .code = code.left(40), .ofTwoDrugs = ofTwoDrugs});
}

// The pack codes of one drug: GTINs separated by "|", each checked and made
// 14 digits. A code that is no GTIN is skipped, never guessed; the same code
// twice for one drug counts once.
void readBarcodes(const QString& text, int line, DrugList& list, QStringList& gtins) {
    for (const QString& piece : text.split(u'|', Qt::SkipEmptyParts)) {
        const QString code = ToAsciiDigits(TrimSpaces(piece));
        if (code.isEmpty())
            continue;
        const QString gtin = Gtin14(code);
        if (gtin.isEmpty())
            skipCode(list, line, code, false);
        else if (!gtins.contains(gtin))
            gtins.append(gtin);
    }
}

// A code given to two drugs or more is kept for none of them: which drug its
// pack is cannot be told.
void dropCodesOfTwoDrugs(DrugList& list) {
    QHash<QString, int> uses;
    for (const DrugListEntry& drug : list.drugs)
        for (const QString& gtin : drug.Gtins)
            ++uses[gtin];
    for (DrugListEntry& drug : list.drugs)
        drug.Gtins.removeIf([&](const QString& gtin) {
            if (uses.value(gtin) < 2)
                return false;
            skipCode(list, drug.line, gtin, true);
            return true;
        });
}

DrugList parseText(QIODevice& csv, const DrugListForm& form, const DrugListOptions& options) {
    DrugList list;
    list.form = form;
    ByteStream bytes(csv, form.encoding, options.progress, MaxCsvBytes);
    CsvReader reader(bytes, form.separator);
    CsvRecord record;
    bool haveHeader = false;
    std::vector<int> columns;
    std::vector<QString> headerNames; // as the header writes them, for messages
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
            for (const QByteArray& field : record.fields)
                headerNames.push_back(decodeUtf8(field).value_or(QString()).trimmed());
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
            const QString name =
                column == BarcodeCol ? headerNames[i] : columnNames()[static_cast<std::size_t>(column)];
            const std::optional<QString> decoded = decodeUtf8(record.fields[i]);
            if (!decoded) {
                addProblem(list, record.line, [&] {
                    return Texts::textNotInEncoding(quoted(name), DrugListEncodingName(form.encoding));
                });
                good = false;
                continue;
            }
            const QString text = TrimSpaces(*decoded);
            if (column == BarcodeCol) {
                readBarcodes(text, record.line, list, entry.Gtins);
                continue;
            }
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
            if (column == TradeNameCol && options.tradeNameRequired && IsBlankText(text)) {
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
        list.read = listReadFailure(csv);
    } else if (bytes.tooLarge()) {
        list.read = FileResult::failure(FileFault::TooLarge, tooLargeText());
    } else if (!haveHeader)
        addProblem(list, 1, [] { return Texts::drugListWithoutHeader(); });
    dropCodesOfTwoDrugs(list);
    return list;
}

} // namespace

QStringList DrugListColumns() {
    return QStringList(columnNames().begin(), columnNames().end());
}

QString DrugListEncodingName(DrugListEncoding encoding) {
    switch (encoding) {
    case DrugListEncoding::Utf8:
        return Texts::utf8Name();
    case DrugListEncoding::Utf16LE:
        return Texts::utf16LEName();
    case DrugListEncoding::Utf16BE:
        return Texts::utf16BEName();
    case DrugListEncoding::Windows1256:
        return Texts::windows1256Name();
    }
    return {};
}

QString DrugListFormText(const DrugListForm& form) {
    const QString separator = form.separator == ';'    ? Texts::semicolonName()
                              : form.separator == '\t' ? Texts::tabName()
                                                       : Texts::commaName();
    return Texts::drugListForm(DrugListEncodingName(form.encoding), separator);
}

DrugList ParseDrugList(QIODevice& csv, const DrugListOptions& options) {
    if (csv.isSequential()) {
        // The encoding and the separator are found by reading the start again.
        QByteArray bytes;
        QByteArray chunk;
        while (bytes.size() <= MaxCsvBytes && !(chunk = csv.read(ChunkBytes)).isEmpty())
            bytes += chunk;
        QBuffer whole(&bytes);
        whole.open(QIODevice::ReadOnly);
        return ParseDrugList(whole, options);
    }
    const qint64 start = csv.pos();
    DrugListForm form;
    form.encoding = FindEncoding(csv, MaxCsvBytes);
    if (csv.seek(start))
        form.separator = findSeparator(csv, start, form.encoding);
    if (!csv.seek(start)) {
        DrugList list;
        list.read = listReadFailure(csv);
        return list;
    }
    return parseText(csv, form, options);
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
    if (FileResult opened = OpenRegularFile(path, 0, file); !opened.ok())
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
