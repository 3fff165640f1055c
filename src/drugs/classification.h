#pragma once

#include "common/datafile.h"
#include "common/fixedtext.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

/// One entry of the pharmacological classification list: six texts of 100
/// Windows-1256 bytes each, kept as stored.
struct ClassificationRecord {
    static constexpr int FieldCount = 6;
    std::array<FixedText<100>, FieldCount> Texts{};
};

/// The classification list in memory: entries 1..2000 (entry 0 exists, unused).
struct ClassificationTable {
    static constexpr int EntryCount = 2000;
    static constexpr qint64 RecordSize = 600;
    static constexpr qint64 FileSize = RecordSize * EntryCount; // 1,200,000 bytes

    std::vector<ClassificationRecord> entries = std::vector<ClassificationRecord>(EntryCount + 1);

    ClassificationRecord& operator[](int n) { return entries[static_cast<std::size_t>(n)]; }
    const ClassificationRecord& operator[](int n) const { return entries[static_cast<std::size_t>(n)]; }
};

/// Byte layout of one 600-byte record: the six texts one after the other.
void DecodeClassificationRecord(const char* record, ClassificationRecord& entry);
void EncodeClassificationRecord(const ClassificationRecord& entry, char* record);

/// Fills entries 1..2000 from the classification list file. A missing file (or
/// folder) leaves every entry empty, the file being created empty where its
/// folder allows; records beyond the end of a short file stay empty. A file
/// that exists but cannot be read is an error, and the table is left as it was.
FileResult LoadClassificationTable(const QString& path, ClassificationTable& table);
