#pragma once

#include "common/datafile.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

/// Receives record n (counted from 1) of a file of fixed-size records.
using RecordSink = std::function<void(int n, const char* record)>;

/// Hands records 1..count of `bytes` to `take`, in order. A record cut short
/// reads as what is there followed by zero bytes, and so does every record
/// past the end: `take` sees all `count` of them.
void ForEachRecord(QByteArrayView bytes, qint64 recordSize, int count, const RecordSink& take);

/// The same for a data file, read a few records at a time so that the file is
/// never held whole beside what is made of it. The file is checked and, when
/// missing, created empty as ReadDataFile does; `largestFile` (when above 0)
/// refuses a longer file before anything is read. On failure `take` has not
/// been called.
FileResult ReadDataRecords(const QString& path, qint64 recordSize, int count, const RecordSink& take,
                           qint64 largestFile = 0);
