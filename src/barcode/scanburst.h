#pragma once

#include <QString>

#include <vector>

/// Telling a barcode scanner from a person at the same keyboard. A scanner
/// types a whole code within a few milliseconds a character and ends it with
/// Enter; a person leaves far longer gaps. The detector is fed the characters
/// of key presses with their times; it holds back what may be the start of a
/// scan, and says for each stretch of characters whether it was typing (to be
/// handed on as the keys they were) or a scan. No widgets: the windows feed it
/// from their key events.
class ScanBurstDetector {
public:
    /// Enter, as fed and as it ends a scan.
    static constexpr char16_t Enter = u'\r';
    /// A gap above this between two characters is a person's.
    static constexpr qint64 DefaultMaxGapMs = 50;
    /// The shortest code: EAN-8.
    static constexpr qsizetype DefaultMinLength = 8;
    /// A burst longer than this is no scan (a key held down, a stuck scanner).
    static constexpr qsizetype MaxLength = 250;

    struct Output {
        enum class Kind { Typed, Scan };
        Kind kind = Kind::Typed;
        /// Typed: the characters held back, in order, Enter included when it
        /// ended them. Scan: the code, without the Enter.
        QString text;
        bool operator==(const Output&) const = default;
    };

    explicit ScanBurstDetector(qint64 maxGapMs = DefaultMaxGapMs, qsizetype minLength = DefaultMinLength)
        : maxGapMs_(maxGapMs), minLength_(minLength) {}

    /// A key's character at `ms` milliseconds (any steady clock); Enter as
    /// `Enter`. Returns what it decides: held characters given back as
    /// typing, or a scan. A character that is not given back is held.
    std::vector<Output> feed(QChar c, qint64 ms);

    /// No key came until `ms`: held characters whose burst is over are typing.
    std::vector<Output> idle(qint64 ms);

    /// Whether characters are held back.
    bool holding() const { return !held_.isEmpty(); }
    /// When the held characters are given back if no key comes before.
    qint64 releaseAt() const { return lastMs_ + maxGapMs_ + 1; }
    /// Whether the held characters are already long enough for a scan.
    bool heldLooksLikeScan() const { return held_.size() >= minLength_; }
    /// Gives back everything held, as typing (the window loses the focus).
    std::vector<Output> flush();

private:
    qint64 maxGapMs_;
    qsizetype minLength_;
    QString held_;
    qint64 lastMs_ = 0;
};
