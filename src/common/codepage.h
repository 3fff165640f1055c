#pragma once

#include <QByteArray>
#include <QString>

/// Texts in the data files are one byte a character in the Windows Arabic
/// code page 1256. The program keeps its own table of it, the same on every
/// platform.

/// Decodes `size` bytes; NUL bytes become NUL characters.
QString DecodeCp1256(const char* bytes, qsizetype size);
inline QString DecodeCp1256(const QByteArray& bytes) {
    return DecodeCp1256(bytes.constData(), bytes.size());
}

/// The byte of one character, or -1 when code page 1256 cannot hold it.
int Cp1256Byte(QChar c);

/// True when every character of the text has a byte in code page 1256.
bool IsCp1256Text(QStringView text);

/// Encodes a text. A character that code page 1256 cannot hold is written as
/// "?", as the system's own conversion does; callers that must not lose text
/// check IsCp1256Text first and tell the user.
QByteArray EncodeCp1256(QStringView text);
