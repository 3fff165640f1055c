#include "classification.h"

#include <algorithm>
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
    QByteArray bytes;
    if (FileResult read = ReadDataFile(path, ClassificationTable::FileSize, bytes); !read.ok)
        return read;

    std::vector<ClassificationRecord> entries(ClassificationTable::EntryCount + 1);
    const auto size = static_cast<std::size_t>(bytes.size());
    const auto recordSize = static_cast<std::size_t>(ClassificationTable::RecordSize);
    for (std::size_t n = 1; (n - 1) * recordSize < size; ++n) {
        // A record cut short reads as what is there, followed by zero bytes.
        char record[ClassificationTable::RecordSize] = {};
        const std::size_t begin = (n - 1) * recordSize;
        std::memcpy(record, bytes.constData() + begin, std::min(recordSize, size - begin));
        DecodeClassificationRecord(record, entries[n]);
    }
    table.entries = std::move(entries);
    return FileResult::success();
}
