#include "classification.h"

#include "common/recordfile.h"

#include <cstring>

void DecodeClassificationRecord(const char* record, ClassificationRecord& entry) {
    for (std::size_t i = 0; i < ClassificationRecord::FieldCount; ++i)
        std::memcpy(entry.Texts[i].bytes.data(), record + i * 100, 100);
}

void EncodeClassificationRecord(const ClassificationRecord& entry, char* record) {
    for (std::size_t i = 0; i < ClassificationRecord::FieldCount; ++i)
        std::memcpy(record + i * 100, entry.Texts[i].bytes.data(), 100);
}

FileResult LoadClassificationTable(const QString& path, ClassificationTable& table) {
    std::vector<ClassificationRecord> entries(ClassificationTable::EntryCount + 1);
    const FileResult read =
        ReadDataRecords(path, ClassificationTable::RecordSize, ClassificationTable::EntryCount,
                        [&entries](int n, const char* record) {
                            DecodeClassificationRecord(record, entries[static_cast<std::size_t>(n)]);
                        });
    if (read.ok)
        table.entries = std::move(entries);
    return read;
}
