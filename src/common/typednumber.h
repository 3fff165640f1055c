#pragma once

#include <QString>
#include <QStringView>

/// What a typed number stands for: each kind has its own bounds and examples.
enum class NumberKind {
    Price,    ///< a drug's price: above 0, at most 1,000,000
    Quantity, ///< a quantity of packs: above 0, at most 100,000
    Credit,   ///< the amount of a supplier's credit note: above 0, at most 100,000,000
};

/// Why a typed number was refused.
enum class TypedNumberFault {
    None,
    Empty,      ///< nothing but blanks
    Comma,      ///< a comma, which could be a decimal mark or a thousands separator
    Negative,   ///< a minus sign in front of a number
    NotANumber, ///< anything else that is not one plain number: letters, signs, blanks inside, two points
    TooManyDecimals, ///< more than three digits after the decimal mark (trailing zeros aside)
    Zero,            ///< the number 0
    TooLarge,        ///< above the kind's largest
};

/// A number a person typed, or why it was refused with the message to show.
struct [[nodiscard]] TypedNumber {
    TypedNumberFault cause = TypedNumberFault::None;
    double value = 0;
    /// When refused: what is wrong, and a correct example, in Arabic.
    QString error;

    bool ok() const { return cause == TypedNumberFault::None; }
    explicit operator bool() const { return ok(); }
};

/// The largest number of a kind that ReadTypedNumber takes.
double LargestTypedNumber(NumberKind kind);

/// Digits after the decimal mark that a typed number may have.
inline constexpr int TypedNumberDecimals = 3;

/// Reads what a person typed as a price, quantity or credit amount. The
/// whole text, blanks (and direction marks) at its ends aside, must be one
/// number: ASCII, Arabic-Indic or Eastern Arabic-Indic digits with at most
/// one decimal mark ("." or the Arabic "٫"), which may stand first or last.
/// No thousands separators, no sign, no exponent, no blanks inside. The number
/// must lie above 0 and at most at the kind's largest, with at most three
/// decimals. Unlike NumberValue (the reading of stored files), nothing is
/// read up to a character that does not fit: "12,5" is refused, not 12.
TypedNumber ReadTypedNumber(QStringView typed, NumberKind kind);
