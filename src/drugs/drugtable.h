#pragma once

#include "common/datafile.h"
#include "common/fixedtext.h"
#include "common/largetable.h"
#include "drugs/drugprice.h"

#include <QString>

#include <cstddef>
#include <vector>

/// One drug of the database. Only the fields that the program reads are kept;
/// the other fields of the 2227-byte record only fix the offsets of these.
/// Texts stay at their full fixed width as stored (Windows-1256 bytes).
struct DrugRecord {
    FixedText<100> TradeName{};
    FixedText<100> ScientificName{};
    FixedText<100> SecondCompany{};
    FixedText<100> Company{};
    /// The real price once the table is loaded (DrugPrice of the stored value).
    float Price = 0;
    FixedText<100> DosageForm{};
    FixedText<100> ClassPath{};
};

/// True when the record's trade name shows as something: not only spaces,
/// NULs, other blanks and invisible characters (IsBlankText). A record
/// without one is no drug: no search lists it and no count of drugs counts it.
bool HasTradeName(const DrugRecord& drug);

/// Byte offsets of the fields within one record of the drug database file.
namespace DrugField {
inline constexpr std::size_t TradeName = 0;
inline constexpr std::size_t ScientificName = 100;
inline constexpr std::size_t SecondCompany = 200;
inline constexpr std::size_t Extra1 = 300;
inline constexpr std::size_t Company = 400;
inline constexpr std::size_t Extra2 = 500;
inline constexpr std::size_t Price = 600;
inline constexpr std::size_t Extra3 = 604;
inline constexpr std::size_t Extra4 = 608;
inline constexpr std::size_t Extra5 = 708;
inline constexpr std::size_t LongText = 710;
inline constexpr std::size_t Extra6 = 1710;
inline constexpr std::size_t DosageForm = 1810;
inline constexpr std::size_t Extra7 = 1910;
inline constexpr std::size_t Extra8 = 1914;
inline constexpr std::size_t Extra9 = 2014;
inline constexpr std::size_t Extra10 = 2114;
inline constexpr std::size_t ClassPath = 2122;
inline constexpr std::size_t Extra11 = 2222;
} // namespace DrugField

/// The drug database in memory: entries 1..12000 (entry 0 exists, stays empty
/// and is never listed). Filled once at start, read-only afterwards.
struct DrugTable {
    static constexpr int EntryCount = 12000;
    static constexpr qint64 RecordSize = 2227;
    static constexpr qint64 FileSize = RecordSize * EntryCount; // 26,724,000 bytes

    LargeTable<DrugRecord> entries = LargeTable<DrugRecord>(EntryCount + 1);

    DrugRecord& operator[](int n) { return entries[static_cast<std::size_t>(n)]; }
    const DrugRecord& operator[](int n) const { return entries[static_cast<std::size_t>(n)]; }
};

/// Reads the fields of one 2227-byte record; Price receives the stored value.
void DecodeDrugRecord(const char* record, DrugRecord& drug);

/// Writes one whole 2227-byte record: the kept fields as they are (Price taken
/// as the value to store), the other text fields as spaces, the other number
/// fields as zero bytes.
void EncodeDrugRecord(const DrugRecord& drug, char* record);

/// Fills entries 1..12000 from the drug database file and turns the stored
/// prices into real ones. A missing file (or missing folder) leaves every entry
/// empty, the file being created empty where its folder allows; records beyond
/// the end of a short file stay empty, their price -PriceOffset(n). A file that
/// exists but cannot be read is an error, and the table is then left as it was.
FileResult LoadDrugTable(const QString& path, DrugTable& table);
