#include "recordfile.h"

#include <QFile>
#include <QFileInfo>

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

qint64 SizeOfCutRecordFile(const QString& path, qint64 recordSize, int count) {
    const QFileInfo info(path);
    if (!info.isFile())
        return 0;
    const qint64 size = info.size();
    return size < recordSize * count && size % recordSize != 0 ? size : 0;
}

FileResult ReadDataRecords(const QString& path, qint64 recordSize, int count, const RecordSink& take,
                           qint64 largestFile) {
    QFile file;
    bool missing = false;
    if (FileResult opened = OpenDataFile(path, largestFile, file, missing); !opened.ok() || missing) {
        if (opened.ok())
            ForEachRecord({}, recordSize, count, take);
        return opened;
    }
    const qint64 wanted = recordSize * count;
    std::vector<char> chunk(static_cast<std::size_t>(std::min(RecordsPerRead, qint64(count)) * recordSize));
    int next = 1;
    qint64 have = 0;
    bool atEnd = false;
    while (have < wanted && !atEnd) {
        // Fill the chunk whole (a read may return less than asked) unless the file ends.
        const qint64 size = std::min(static_cast<qint64>(chunk.size()), wanted - have);
        qint64 filled = 0;
        while (filled < size) {
            const qint64 got = file.read(chunk.data() + filled, size - filled);
            if (got < 0 || file.error() != QFileDevice::NoError) {
                const FaultReason reason = FileFaultReason(path, file.errorString(), file.error());
                return FileResult::failure(reason.cause, ReadErrorMessage(path, reason.text));
            }
            if (got == 0) {
                atEnd = true;
                break;
            }
            filled += got;
        }
        have += filled;
        const int inChunk = static_cast<int>((filled + recordSize - 1) / recordSize);
        ForEachRecord(QByteArrayView(chunk.data(), filled), recordSize, inChunk,
                      [&](int n, const char* record) { take(next + n - 1, record); });
        next += inChunk;
    }
    // Records past the end of a short file read as zero bytes.
    for (const std::vector<char> zeros(static_cast<std::size_t>(recordSize), '\0'); next <= count; ++next)
        take(next, zeros.data());
    return FileResult::success();
}
