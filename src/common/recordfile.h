#pragma once

#include "common/datafile.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

/// Receives record n (counted from 1) of a file of fixed-size records.
using RecordSink = std::function<void(int n, const char* record)>;

/// Hands records 1..count of `bytes` to `take`, in order. A record cut short
/// reads as what is there followed by zero bytes, and so does every record
/// past the end: `take` sees all `count` of them.
void ForEachRecord(QByteArrayView bytes, qint64 recordSize, int count, const RecordSink& take);

/// The size of a file of `count` records of `recordSize` bytes when it is
/// shorter than that and its last record is cut short; 0 when the file is
/// missing, whole or longer (what lies behind the records is kept, not read).
qint64 SizeOfCutRecordFile(const QString& path, qint64 recordSize, int count);

/// The same for a data file, read a few records at a time so that the file is
/// never held whole beside what is made of it. The file is checked and, when
/// missing, created empty as ReadDataFile does; `largestFile` (when above 0)
/// refuses a longer file before anything is read. On failure `take` has not
/// been called.
FileResult ReadDataRecords(const QString& path, qint64 recordSize, int count, const RecordSink& take,
                           qint64 largestFile = 0);

/// Reads records 1..count of a data file into a table of count + 1 entries
/// (entry 0 stays value-initialised), each entry made once, in place, and
/// filled by `decode(n, record, entry)`: no second table is built and filled
/// beside it. `table` is replaced only once the whole file has been read; on
/// failure it is left as it was.
template <typename Table, typename Decode>
FileResult LoadRecordTable(const QString& path, qint64 recordSize, int count, Table& table, Decode decode,
                           qint64 largestFile = 0) {
    Table entries;
    entries.reserve(static_cast<std::size_t>(count) + 1);
    entries.emplace_back();
    FileResult read = ReadDataRecords(
        path, recordSize, count,
        [&entries, &decode](int n, const char* record) {
            // Records come in order, 1..count, each once.
            Q_ASSERT(static_cast<std::size_t>(n) == entries.size());
            decode(n, record, entries.emplace_back());
        },
        largestFile);
    if (read.ok())
        table = std::move(entries);
    return read;
}
