#include "recordfile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Records read from the file at once: enough to keep the reads few, small
// beside the tables that are made of them.
constexpr qint64 RecordsPerRead = 64;

} // namespace

void ForEachRecord(QByteArrayView bytes, qint64 recordSize, int count, const RecordSink& take) {
    const qint64 size = bytes.size();
    std::vector<char> padded(static_cast<std::size_t>(recordSize), '\0');
    for (int n = 1; n <= count; ++n) {
        const qint64 begin = (n - 1) * recordSize;
        if (begin + recordSize <= size) {
            take(n, bytes.data() + begin);
            continue;
        }
        std::fill(padded.begin(), padded.end(), '\0');
        if (begin < size)
            std::memcpy(padded.data(), bytes.data() + begin, static_cast<std::size_t>(size - begin));
        take(n, padded.data());
    }
}

FileResult ReadDataRecords(const QString& path, qint64 recordSize, int count, const RecordSink& take,
                           qint64 largestFile) {
    QFile file;
    bool missing = false;
    if (FileResult opened = OpenDataFile(path, largestFile, file, missing); !opened.ok || missing) {
        if (opened.ok)
            ForEachRecord({}, recordSize, count, take);
        return opened;
    }
    const qint64 wanted = recordSize * count;
    std::vector<char> chunk(static_cast<std::size_t>(std::min(RecordsPerRead, qint64(count)) * recordSize));
    int next = 1;
    qint64 have = 0;
    while (have < wanted) {
        const qint64 got =
            file.read(chunk.data(), std::min(static_cast<qint64>(chunk.size()), wanted - have));
        if (got < 0 || file.error() != QFileDevice::NoError)
            return FileResult::failure(ReadErrorMessage(path, FileFaultReason(path, file.errorString())));
        if (got == 0)
            break;
        have += got;
        // A chunk ends on a record boundary unless the file does.
        const int inChunk = static_cast<int>((got + recordSize - 1) / recordSize);
        ForEachRecord(QByteArrayView(chunk.data(), got), recordSize, inChunk,
                      [&](int n, const char* record) { take(next + n - 1, record); });
        next += inChunk;
        if (got % recordSize != 0)
            break;
    }
    // Records past the end of a short file read as zero bytes.
    for (const std::vector<char> zeros(static_cast<std::size_t>(recordSize), '\0'); next <= count; ++next)
        take(next, zeros.data());
    return FileResult::success();
}
