#pragma once

#include <QString>

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

/// An amount of money (or a quantity) in exact thousandths: the third decimal
/// is real money (fils, millimes), and nothing finer is ever shown.
///
/// Values are made from the decimal a number was typed as (a stored single's
/// shortest round-trip text: 12.35f is 12.35), worked exactly, and rounded
/// once to thousandths, halves away from zero (2.8125 gives 2.813, -0.0125
/// gives -0.013). Sums and differences are exact, so a total is always the sum
/// of the values shown above it.
///
/// The range covers every product of two singles many times over (about
/// 10^105 currency units); a result beyond it stays at the largest value of
/// its sign instead of wrapping.
class Money {
public:
    /// Digits of the fraction: thousandths.
    static constexpr int Decimals = 3;

    Money() = default;

    static Money fromThousandths(std::int64_t thousandths);
    /// A stored price or quantity; a value that is no finite number gives 0.
    static Money ofStored(float value);
    /// Quantity x price worked exactly on their decimals and rounded once. A
    /// factor that is no finite number makes the product 0.
    static Money ofProduct(float quantity, float price);
    /// A double by its shortest round-trip text (an amount typed or read back).
    /// No value for one that is not finite or beyond the range.
    static std::optional<Money> ofNumber(double value);

    bool isZero() const { return used_ == 0; }
    bool isNegative() const { return negative_; }

    /// "12.5", "2.813", "-0.001", "7": a point, ASCII digits, no trailing
    /// zeros, no thousands separator, never "-0".
    QString text() const;
    /// The nearest double, for sorting and for ratios; never for sums.
    double toDouble() const;

    Money operator-() const;
    Money& operator+=(const Money& other);
    Money& operator-=(const Money& other);
    friend Money operator+(Money a, const Money& b) { return a += b; }
    friend Money operator-(Money a, const Money& b) { return a -= b; }
    /// The value times a whole number (the value of ten sheets).
    Money times(std::uint32_t factor) const;

    friend bool operator==(const Money& a, const Money& b);
    friend std::strong_ordering operator<=>(const Money& a, const Money& b);

    /// Base-10^9 digits of the magnitude in thousandths, least significant first.
    static constexpr int LimbCount = 12;
    using Limbs = std::array<std::uint32_t, LimbCount>;

private:
    Limbs limbs_{};
    int used_ = 0; ///< limbs in use: the highest one is not 0
    bool negative_ = false;

    void normalise();
};
