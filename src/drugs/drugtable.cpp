#include "drugtable.h"

#include "drugprice.h"

#include <QtEndian>

#include <cstring>

double PriceOffset(int n) {
    unsigned int rest = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    const unsigned int last = rest % 10;
    while (rest >= 10)
        rest /= 10;
    return (rest + last) / 2.0;
}

float StoredPrice(double realPrice, int n) {
    return static_cast<float>(realPrice + PriceOffset(n));
}

float RealPrice(float storedPrice, int n) {
    return static_cast<float>(static_cast<double>(storedPrice) - PriceOffset(n));
}

namespace {

template <std::size_t Width> void readText(const char* record, std::size_t offset, FixedText<Width>& field) {
    std::memcpy(field.bytes.data(), record + offset, Width);
}

template <std::size_t Width> void writeText(const FixedText<Width>& field, char* record, std::size_t offset) {
    std::memcpy(record + offset, field.bytes.data(), Width);
}

// Singles are little-endian IEEE 754 in the file, whatever the machine.
float readSingle(const char* at) {
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void writeSingle(float value, char* at) {
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

} // namespace

void DecodeDrugRecord(const char* record, DrugRecord& drug) {
    readText(record, DrugField::TradeName, drug.TradeName);
    readText(record, DrugField::ScientificName, drug.ScientificName);
    readText(record, DrugField::SecondCompany, drug.SecondCompany);
    readText(record, DrugField::Company, drug.Company);
    drug.Price = readSingle(record + DrugField::Price);
    readText(record, DrugField::DosageForm, drug.DosageForm);
    readText(record, DrugField::ClassPath, drug.ClassPath);
}

void EncodeDrugRecord(const DrugRecord& drug, char* record) {
    // Fields the program does not keep: texts blank, numbers zero.
    std::memset(record, ' ', static_cast<std::size_t>(DrugTable::RecordSize));
    std::memset(record + DrugField::Extra3, 0, 4);
    std::memset(record + DrugField::Extra5, 0, 2);
    std::memset(record + DrugField::Extra7, 0, 4);
    std::memset(record + DrugField::Extra10, 0, 8);

    writeText(drug.TradeName, record, DrugField::TradeName);
    writeText(drug.ScientificName, record, DrugField::ScientificName);
    writeText(drug.SecondCompany, record, DrugField::SecondCompany);
    writeText(drug.Company, record, DrugField::Company);
    writeSingle(drug.Price, record + DrugField::Price);
    writeText(drug.DosageForm, record, DrugField::DosageForm);
    writeText(drug.ClassPath, record, DrugField::ClassPath);
}

FileResult LoadDrugTable(const QString& path, DrugTable& table) {
    QByteArray bytes;
    if (FileResult read = ReadDataFile(path, DrugTable::FileSize, bytes); !read.ok)
        return read;

    std::vector<DrugRecord> entries(DrugTable::EntryCount + 1);
    const auto size = static_cast<std::size_t>(bytes.size());
    const auto recordSize = static_cast<std::size_t>(DrugTable::RecordSize);
    const std::size_t whole = size / recordSize;
    for (std::size_t n = 1; n <= whole; ++n)
        DecodeDrugRecord(bytes.constData() + (n - 1) * recordSize, entries[n]);
    // A record cut short reads as what is there, followed by zero bytes.
    if (const std::size_t partial = size % recordSize; partial != 0) {
        char record[DrugTable::RecordSize] = {};
        std::memcpy(record, bytes.constData() + whole * recordSize, partial);
        DecodeDrugRecord(record, entries[whole + 1]);
    }

    for (int n = 1; n <= DrugTable::EntryCount; ++n) {
        DrugRecord& drug = entries[static_cast<std::size_t>(n)];
        drug.Price = DrugPrice(drug.Price, n);
    }
    table.entries = std::move(entries);
    return FileResult::success();
}
