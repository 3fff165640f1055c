#pragma once

#include "cleantext.h"
#include "codepage.h"

#include <QString>

#include <array>
#include <cstddef>

/// A fixed-width text field of a data file, kept as its code page 1256 bytes.
/// A field never assigned holds NUL bytes; an assigned text is left-aligned,
/// padded with spaces and cut at the width. Readers treat both paddings alike.
template <std::size_t Width> struct FixedText {
    static constexpr std::size_t width = Width;
    std::array<char, Width> bytes{};

    /// The whole field decoded, padding included.
    QString raw() const { return DecodeCp1256(bytes.data(), static_cast<qsizetype>(Width)); }

    /// The field after CleanText.
    QString text() const { return CleanText(raw()); }

    /// True when the field is empty after CleanText (only spaces and NULs).
    bool isEmpty() const {
        for (char b : bytes)
            if (b != ' ' && b != '\0')
                return false;
        return true;
    }

    /// Stores a text: encoded, cut at the width, padded with spaces.
    void assign(QStringView value) {
        const QByteArray encoded = EncodeCp1256(value.left(static_cast<qsizetype>(Width)));
        bytes.fill(' ');
        std::copy(encoded.begin(), encoded.end(), bytes.begin());
    }

    bool operator==(const FixedText&) const = default;
};
