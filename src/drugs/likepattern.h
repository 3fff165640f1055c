#pragma once

#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// A wildcard pattern, compiled once and matched against fixed-width text
/// fields as they are stored: Windows-1256 bytes. A field matches when the
/// whole field fits the pattern.
///
/// | In the pattern      | Matches                                        |
/// |---------------------|------------------------------------------------|
/// | `*`                 | any run of characters, also none               |
/// | `?`                 | any one character                              |
/// | `#`                 | any one digit 0-9                              |
/// | `[abc]`, `[a-f]`    | any one character of the list or range         |
/// | `[!abc]`, `[!0-9]`  | any one character not in the list              |
/// | anything else       | itself                                         |
///
/// Letters compare without regard to case: Latin A-Z as a-z, other letters
/// (Latin with accents) by Unicode case folding; Arabic has no case. Inside a
/// list the characters `*`, `?`, `#` and `[` stand for themselves, a `-` at the
/// start or end of the list is itself, and a range is taken by Unicode code
/// points, case-insensitively ([a-f] takes C too); a reversed range such as
/// [f-a] takes nothing. `[]` matches no character at all (it is dropped) and
/// `[!]` any one character.
///
/// A `[` without a closing `]` is no list: it stands for itself, and the rest
/// of the pattern keeps its meaning ("[ab*" finds the text "[ab" followed by
/// anything). A pattern character that Windows-1256 cannot hold matches
/// nothing in a field.
///
/// Matching takes time linear in the field for each piece between stars, with
/// no backtracking across stars: a pattern like *a*a*a*a*b costs little more
/// than *b.
class LikePattern {
public:
    explicit LikePattern(QStringView pattern);

    /// True when all `size` bytes fit the pattern.
    bool matches(const char* bytes, std::size_t size) const;

private:
    using ByteClass = std::array<std::uint8_t, 256>; // 1 where the byte fits

    // A run of single-character classes between two stars. Its anchor is the
    // class with the fewest bytes (most often a letter: one or two bytes), the
    // one looked for first when the piece is searched for.
    struct Piece {
        std::size_t first = 0; // index of its first class in classes_
        std::size_t length = 0;
        std::size_t anchor = 0;         // offset of the anchor class within the piece
        int anchorCount = 0;            // 1 or 2 bytes; 0 when it has more, -1 when none
        unsigned char anchorBytes[2]{}; // its bytes when it has one or two
    };

    void chooseAnchor(Piece& piece) const;

    bool pieceAt(const Piece& piece, const unsigned char* at) const;
    // Leftmost start in [from, last] where the piece fits, or -1.
    std::ptrdiff_t findPiece(const Piece& piece, const unsigned char* data, std::size_t from,
                             std::size_t last) const;

    std::vector<ByteClass> classes_;
    bool hasStar_ = false;
    Piece head_;                // before the first star, anchored at the start
    std::vector<Piece> middle_; // between stars, each found leftmost
    Piece tail_;                // after the last star, anchored at the end
};
