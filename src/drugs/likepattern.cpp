#include "likepattern.h"

#include "common/codepage.h"

#include <QChar>

#include <bit>
#include <cstring>

namespace {

// Case folding: ASCII letters by hand (the common case, and locale-free);
// everything else by Unicode case folding.
char32_t fold(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + (U'a' - U'A');
    return QChar::toCaseFolded(c);
}

// The Unicode character of every byte of a stored field, and its folded form.
struct ByteChars {
    std::array<char32_t, 256> plain{};
    std::array<char32_t, 256> folded{};

    ByteChars() {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const char32_t c = DecodeCp1256(&byte, 1).at(0).unicode();
            plain[static_cast<std::size_t>(b)] = c;
            folded[static_cast<std::size_t>(b)] = fold(c);
        }
    }
};

const ByteChars& byteChars() {
    static const ByteChars chars;
    return chars;
}

using ByteClass = std::array<std::uint8_t, 256>;

void addLiteral(ByteClass& cls, char32_t c) {
    const char32_t key = fold(c);
    const ByteChars& chars = byteChars();
    for (std::size_t b = 0; b < 256; ++b)
        if (chars.folded[b] == key)
            cls[b] = 1;
}

void addRange(ByteClass& cls, char32_t low, char32_t high) {
    const ByteChars& chars = byteChars();
    const auto inside = [&](char32_t c) {
        return c >= low && c <= high;
    };
    for (std::size_t b = 0; b < 256; ++b) {
        const char32_t c = chars.plain[b];
        if (inside(c) || inside(chars.folded[b]) || inside(QChar::toUpper(c)) || inside(QChar::toLower(c)))
            cls[b] = 1;
    }
}

// The first byte in [begin, end) that is a or b, or end. Sixteen bytes at a
// time where the compiler offers vectors: a letter is looked for in both its
// cases at once, and most of a field is fill that fits neither.
const unsigned char* findEither(const unsigned char* begin, const unsigned char* end, unsigned char a,
                                unsigned char b) {
    const unsigned char* p = begin;
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const Bytes va = {a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a};
    const Bytes vb = {b, b, b, b, b, b, b, b, b, b, b, b, b, b, b, b};
    for (; end - p >= 16; p += 16) {
        Bytes v;
        std::memcpy(&v, p, sizeof v);
        const auto hit = (v == va) | (v == vb);
        std::uint64_t low, high;
        std::memcpy(&low, &hit, 8);
        std::memcpy(&high, reinterpret_cast<const char*>(&hit) + 8, 8);
        if (low != 0)
            return p + std::countr_zero(low) / 8;
        if (high != 0)
            return p + 8 + std::countr_zero(high) / 8;
    }
#endif
    for (; p < end; ++p)
        if (*p == a || *p == b)
            return p;
    return end;
}

ByteClass anyByte() {
    ByteClass cls;
    cls.fill(1);
    return cls;
}

} // namespace

LikePattern::LikePattern(QStringView pattern) {
    // First the pattern as a sequence of stars and one-character classes.
    std::vector<bool> isStar;
    const qsizetype size = pattern.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = pattern[i].unicode();
        if (c == u'*') {
            if (isStar.empty() || !isStar.back())
                isStar.push_back(true);
            continue;
        }
        ByteClass cls{};
        if (c == u'?') {
            cls = anyByte();
        } else if (c == u'#') {
            for (int d = '0'; d <= '9'; ++d)
                cls[static_cast<std::size_t>(d)] = 1;
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) >= 0) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            qsizetype k = i + 1;
            const bool negated = k < close && pattern[k] == u'!';
            if (negated)
                ++k;
            for (; k < close; ++k) {
                const char32_t from = pattern[k].unicode();
                if (k + 2 < close && pattern[k + 1] == u'-') {
                    addRange(cls, from, pattern[k + 2].unicode());
                    k += 2;
                } else {
                    addLiteral(cls, from);
                }
            }
            if (negated)
                for (auto& fits : cls)
                    fits = fits ? 0 : 1;
            const bool emptyList = close == i + 1;
            i = close;
            if (emptyList)
                continue; // "[]" stands for no character at all
        } else {
            addLiteral(cls, c);
        }
        classes_.push_back(cls);
        isStar.push_back(false);
    }

    // Then the pieces between the stars.
    std::vector<Piece> pieces(1);
    std::size_t next = 0;
    for (bool star : isStar) {
        if (star) {
            hasStar_ = true;
            pieces.push_back(Piece{next, 0});
        } else {
            ++pieces.back().length;
            ++next;
        }
    }
    head_ = pieces.front();
    if (hasStar_) {
        tail_ = pieces.back();
        middle_.assign(pieces.begin() + 1, pieces.end() - 1);
        for (Piece& piece : middle_)
            chooseAnchor(piece);
    }
}

void LikePattern::chooseAnchor(Piece& piece) const {
    int fewest = 257;
    for (std::size_t i = 0; i < piece.length; ++i) {
        const ByteClass& cls = classes_[piece.first + i];
        int count = 0;
        unsigned char bytes[2]{};
        for (std::size_t b = 0; b < 256; ++b)
            if (cls[b] && count++ < 2)
                bytes[count - 1] = static_cast<unsigned char>(b);
        if (count < fewest) {
            fewest = count;
            piece.anchor = i;
            piece.anchorCount = count == 0 ? -1 : count <= 2 ? count : 0;
            piece.anchorBytes[0] = bytes[0];
            piece.anchorBytes[1] = count == 2 ? bytes[1] : bytes[0];
        }
    }
}

bool LikePattern::pieceAt(const Piece& piece, const unsigned char* at) const {
    const ByteClass* cls = classes_.data() + piece.first;
    for (std::size_t i = 0; i < piece.length; ++i)
        if (!cls[i][at[i]])
            return false;
    return true;
}

std::ptrdiff_t LikePattern::findPiece(const Piece& piece, const unsigned char* data, std::size_t from,
                                      std::size_t last) const {
    if (piece.anchorCount < 0)
        return -1; // a character the code page lacks: no field holds it
    if (piece.anchorCount == 0) {
        // Every class of the piece takes many bytes: try every place.
        for (std::size_t at = from; at <= last; ++at)
            if (pieceAt(piece, data + at))
                return static_cast<std::ptrdiff_t>(at);
        return -1;
    }
    const unsigned char* end = data + last + piece.anchor + 1;
    for (const unsigned char* hit = data + from + piece.anchor;; ++hit) {
        hit = findEither(hit, end, piece.anchorBytes[0], piece.anchorBytes[1]);
        if (hit == end)
            return -1;
        const std::size_t at = static_cast<std::size_t>(hit - data) - piece.anchor;
        if (pieceAt(piece, data + at))
            return static_cast<std::ptrdiff_t>(at);
    }
}

bool LikePattern::matches(const char* bytes, std::size_t size) const {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    if (!hasStar_)
        return size == head_.length && pieceAt(head_, data);
    if (size < head_.length + tail_.length)
        return false;
    if (!pieceAt(head_, data) || !pieceAt(tail_, data + size - tail_.length))
        return false;
    // Between the anchored ends, each piece is taken at its leftmost place:
    // any later place would only leave less room for the pieces after it.
    std::size_t from = head_.length;
    const std::size_t end = size - tail_.length;
    for (const Piece& piece : middle_) {
        if (piece.length == 0)
            continue;
        if (piece.length > end - from)
            return false;
        const std::ptrdiff_t at = findPiece(piece, data, from, end - piece.length);
        if (at < 0)
            return false;
        from = static_cast<std::size_t>(at) + piece.length;
    }
    return true;
}
