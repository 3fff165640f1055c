#include "drugs/drugtable.h"

#include "drugs/drugprice.h"

#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/floatcodec.h"
#include "common/numbervalue.h"
#include "common/recordfile.h"

#include <array>
#include <cstring>

namespace {

template <std::size_t Width> void readText(const char* record, std::size_t offset, FixedText<Width>& field) {
    std::memcpy(field.bytes.data(), record + offset, Width);
}

template <std::size_t Width> void writeText(const FixedText<Width>& field, char* record, std::size_t offset) {
    std::memcpy(record + offset, field.bytes.data(), Width);
}

} // namespace

bool HasTradeName(const DrugRecord& drug) {
    // Whether each Windows-1256 byte alone shows as nothing, worked out once:
    // searches ask this of every record at every key typed.
    static const std::array<bool, 256> blankByte = [] {
        std::array<bool, 256> blank{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            blank[static_cast<std::size_t>(b)] = IsBlankText(DecodeCp1256(&byte, 1));
        }
        return blank;
    }();
    for (const char b : drug.TradeName.bytes)
        if (!blankByte[static_cast<unsigned char>(b)])
            return true;
    return false;
}

void DecodeDrugRecord(const char* record, DrugRecord& drug) {
    readText(record, DrugField::TradeName, drug.TradeName);
    readText(record, DrugField::ScientificName, drug.ScientificName);
    readText(record, DrugField::SecondCompany, drug.SecondCompany);
    readText(record, DrugField::Company, drug.Company);
    drug.Price = DecodeSingle(record + DrugField::Price);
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
    EncodeSingle(drug.Price, record + DrugField::Price);
    writeText(drug.DosageForm, record, DrugField::DosageForm);
    writeText(drug.ClassPath, record, DrugField::ClassPath);
}

FileResult LoadDrugTable(const QString& path, DrugTable& table) {
    // Decoded a few records at a time: the file's bytes are never held whole
    // beside the table, and the file is closed again once read, so that the
    // database update can replace it.
    return LoadRecordTable(path, DrugTable::RecordSize, DrugTable::EntryCount, table.entries,
                           [](int n, const char* record, DrugRecord& drug) {
                               DecodeDrugRecord(record, drug);
                               drug.Price = DrugPrice(drug.Price, n);
                           });
}
