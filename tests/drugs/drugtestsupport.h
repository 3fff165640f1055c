#pragma once

#include "common/codepage.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstring>

// Helpers that write drug database records byte by byte, at the offsets of
// the file layout, without going through the code under test.
namespace drugtest {

constexpr qint64 Record = 2227;

// A text field: Windows-1256 bytes, padded with spaces to its width.
inline void putText(QByteArray& file, int n, int offset, const QString& text, int width = 100) {
    const QByteArray bytes = EncodeCp1256(text).leftJustified(width, ' ', true);
    std::memcpy(file.data() + (n - 1) * Record + offset, bytes.constData(), static_cast<std::size_t>(width));
}

// A Single, least significant byte first.
inline void putSingle(QByteArray& file, int n, int offset, float value) {
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, file.data() + (n - 1) * Record + offset);
}

inline float singleAt(const QByteArray& file, qint64 at) {
    const quint32 bits = qFromLittleEndian<quint32>(file.constData() + at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline QByteArray blankRecords(int count, char fill = '\0') {
    return QByteArray(count * Record, fill);
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace drugtest
