#include "codepage.h"

#include <QStringDecoder>

#include <array>
#include <vector>

namespace {

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::vector<qint16> fromUnicode = std::vector<qint16>(0x10000, -1);

    Tables() {
        QStringDecoder decoder("windows-1256");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            decoder.resetState();
            // Qt's codec maps every byte of 1256; fall back to Latin-1 should it not.
            const char16_t u = s.size() == 1 ? s.at(0).unicode() : static_cast<char16_t>(b);
            toUnicode[static_cast<std::size_t>(b)] = u;
            if (fromUnicode[u] < 0)
                fromUnicode[u] = static_cast<qint16>(b);
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

QString DecodeCp1256(const char* bytes, qsizetype size) {
    const auto& map = tables().toUnicode;
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(map[static_cast<unsigned char>(bytes[i])]);
    return out;
}

int Cp1256Byte(QChar c) {
    return tables().fromUnicode[c.unicode()];
}

bool IsCp1256Text(QStringView text) {
    for (QChar c : text)
        if (Cp1256Byte(c) < 0)
            return false;
    return true;
}

QByteArray EncodeCp1256(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = Cp1256Byte(text[i]);
        dst[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}
