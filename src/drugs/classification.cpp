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
    return LoadRecordTable(path, ClassificationTable::RecordSize, ClassificationTable::EntryCount,
                           table.entries, [](int, const char* record, ClassificationRecord& entry) {
                               DecodeClassificationRecord(record, entry);
                           });
}
