#include "common/money.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

using Limbs = Money::Limbs;
constexpr int LimbCount = Money::LimbCount;
constexpr std::uint32_t Base = 1'000'000'000;
constexpr int DigitsPerLimb = 9;

constexpr std::array<std::uint64_t, 20> PowersOfTen = {1ULL,
                                                       10ULL,
                                                       100ULL,
                                                       1'000ULL,
                                                       10'000ULL,
                                                       100'000ULL,
                                                       1'000'000ULL,
                                                       10'000'000ULL,
                                                       100'000'000ULL,
                                                       1'000'000'000ULL,
                                                       10'000'000'000ULL,
                                                       100'000'000'000ULL,
                                                       1'000'000'000'000ULL,
                                                       10'000'000'000'000ULL,
                                                       100'000'000'000'000ULL,
                                                       1'000'000'000'000'000ULL,
                                                       10'000'000'000'000'000ULL,
                                                       100'000'000'000'000'000ULL,
                                                       1'000'000'000'000'000'000ULL,
                                                       10'000'000'000'000'000'000ULL};

// A magnitude in base 10^9, least significant limb first, and how many limbs
// are in use. Every step either gives the exact result or says it overflowed.
struct Magnitude {
    Limbs limbs{};
    int used = 0;

    void trim() {
        while (used > 0 && limbs[static_cast<std::size_t>(used - 1)] == 0)
            --used;
    }

    void setLargest() {
        limbs.fill(Base - 1);
        used = LimbCount;
    }

    static Magnitude of(std::uint64_t value) {
        Magnitude m;
        while (value != 0) {
            m.limbs[static_cast<std::size_t>(m.used++)] = static_cast<std::uint32_t>(value % Base);
            value /= Base;
        }
        return m;
    }

    [[nodiscard]] bool multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < used; ++i) {
            auto& limb = limbs[static_cast<std::size_t>(i)];
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            if (used == LimbCount)
                return false;
            limbs[static_cast<std::size_t>(used++)] = static_cast<std::uint32_t>(carry % Base);
            carry /= Base;
        }
        trim();
        return true;
    }

    [[nodiscard]] bool shiftUp(int count) {
        if (used == 0 || count == 0)
            return true;
        if (used + count > LimbCount)
            return false;
        const auto offset = static_cast<std::size_t>(count);
        for (auto i = static_cast<std::size_t>(used); i-- > 0;)
            limbs[i + offset] = limbs[i];
        for (int i = 0; i < count; ++i)
            limbs[static_cast<std::size_t>(i)] = 0;
        used += count;
        return true;
    }

    [[nodiscard]] bool multiplyByPowerOfTen(int exponent) {
        return shiftUp(exponent / DigitsPerLimb) &&
               multiplyBy(static_cast<std::uint32_t>(PowersOfTen[exponent % DigitsPerLimb]));
    }

    [[nodiscard]] bool add(const Magnitude& other) {
        std::uint32_t carry = 0;
        const int top = std::max(used, other.used);
        for (int i = 0; i < top; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const std::uint32_t sum = limbs[at] + other.limbs[at] + carry; // below 2 x 10^9 + 1
            limbs[at] = sum % Base;
            carry = sum / Base;
        }
        used = top;
        if (carry != 0) {
            if (used == LimbCount)
                return false;
            limbs[static_cast<std::size_t>(used++)] = carry;
        }
        return true;
    }

    // Needs *this >= other.
    void subtract(const Magnitude& other) {
        std::int64_t borrow = 0;
        for (int i = 0; i < used; ++i) {
            const auto at = static_cast<std::size_t>(i);
            std::int64_t difference = std::int64_t{limbs[at]} - other.limbs[at] - borrow;
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0)
                difference += Base;
            limbs[at] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }

    friend std::strong_ordering compare(const Magnitude& a, const Magnitude& b) {
        if (a.used != b.used)
            return a.used <=> b.used;
        for (int i = a.used - 1; i >= 0; --i) {
            const auto at = static_cast<std::size_t>(i);
            if (a.limbs[at] != b.limbs[at])
                return a.limbs[at] <=> b.limbs[at];
        }
        return std::strong_ordering::equal;
    }
};

// A finite number's shortest round-trip decimal: mantissa x 10^exponent.
struct Decimal {
    std::uint64_t mantissa = 0; // at most 17 digits
    int exponent = 0;
    bool negative = false;
};

template <typename Number> Decimal shortestDecimal(Number value) {
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int fractionDigits = 0;
    bool inFraction = false;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        if (inFraction)
            ++fractionDigits;
    }
    int exponent = 0;
    if (p < written.ptr) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, written.ptr, exponent);
    }
    d.exponent = exponent - fractionDigits;
    return d;
}

// mantissa x 10^exponent thousandths, halves away from zero. Fails only
// beyond the range.
[[nodiscard]] bool roundedThousandths(std::uint64_t mantissa, int exponent, Magnitude& out) {
    if (exponent >= 0) {
        out = Magnitude::of(mantissa);
        return out.multiplyByPowerOfTen(exponent);
    }
    const int drop = -exponent;
    // A mantissa below 2 x 10^19 is less than half of 10^20.
    if (drop >= static_cast<int>(PowersOfTen.size())) {
        out = {};
        return true;
    }
    const std::uint64_t divisor = PowersOfTen[static_cast<std::size_t>(drop)];
    const std::uint64_t q = mantissa / divisor + (mantissa % divisor >= divisor / 2 ? 1 : 0);
    out = Magnitude::of(q);
    return true;
}

} // namespace

Money Money::fromThousandths(std::int64_t thousandths) {
    Money m;
    m.negative_ = thousandths < 0;
    // The magnitude of the smallest int64 does not fit an int64.
    const std::uint64_t magnitude = m.negative_ ? std::uint64_t{0} - static_cast<std::uint64_t>(thousandths)
                                                : static_cast<std::uint64_t>(thousandths);
    const Magnitude mag = Magnitude::of(magnitude);
    m.limbs_ = mag.limbs;
    m.used_ = mag.used;
    m.normalise();
    return m;
}

Money Money::ofStored(float value) {
    if (!std::isfinite(value))
        return {};
    const Decimal d = shortestDecimal(value);
    Magnitude mag;
    if (!roundedThousandths(d.mantissa, d.exponent + Decimals, mag))
        mag.setLargest(); // unreachable for a single: at most 10^41 thousandths
    Money m;
    m.limbs_ = mag.limbs;
    m.used_ = mag.used;
    m.negative_ = d.negative;
    m.normalise();
    return m;
}

Money Money::ofProduct(float quantity, float price) {
    if (!std::isfinite(quantity) || !std::isfinite(price))
        return {};
    const Decimal q = shortestDecimal(quantity);
    const Decimal p = shortestDecimal(price);
    // A single's shortest text has at most nine digits, so the exact product
    // of the two mantissas stays below 10^18.
    Magnitude mag;
    if (!roundedThousandths(q.mantissa * p.mantissa, q.exponent + p.exponent + Decimals, mag))
        mag.setLargest(); // unreachable: at most about 10^80 thousandths
    Money m;
    m.limbs_ = mag.limbs;
    m.used_ = mag.used;
    m.negative_ = q.negative != p.negative;
    m.normalise();
    return m;
}

std::optional<Money> Money::ofNumber(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const Decimal d = shortestDecimal(value);
    Magnitude mag;
    if (!roundedThousandths(d.mantissa, d.exponent + Decimals, mag))
        return std::nullopt;
    Money m;
    m.limbs_ = mag.limbs;
    m.used_ = mag.used;
    m.negative_ = d.negative;
    m.normalise();
    return m;
}

void Money::normalise() {
    while (used_ > 0 && limbs_[static_cast<std::size_t>(used_ - 1)] == 0)
        --used_;
    if (used_ == 0)
        negative_ = false;
}

QString Money::text() const {
    std::string digits;
    if (used_ == 0) {
        digits = "0";
    } else {
        digits = std::to_string(limbs_[static_cast<std::size_t>(used_ - 1)]);
        for (int i = used_ - 2; i >= 0; --i) {
            const std::string limb = std::to_string(limbs_[static_cast<std::size_t>(i)]);
            digits.append(static_cast<std::size_t>(DigitsPerLimb) - limb.size(), '0');
            digits += limb;
        }
    }
    if (digits.size() <= static_cast<std::size_t>(Decimals))
        digits.insert(0, static_cast<std::size_t>(Decimals) + 1 - digits.size(), '0');
    std::string fraction = digits.substr(digits.size() - Decimals);
    digits.resize(digits.size() - Decimals);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        digits += '.' + fraction;
    if (negative_)
        digits.insert(digits.begin(), '-');
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

double Money::toDouble() const {
    const QByteArray latin = text().toLatin1();
    double value = 0;
    std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    return value;
}

Money Money::operator-() const {
    Money m = *this;
    m.negative_ = !negative_;
    m.normalise();
    return m;
}

Money& Money::operator+=(const Money& other) {
    Magnitude mine{limbs_, used_};
    const Magnitude theirs{other.limbs_, other.used_};
    if (negative_ == other.negative_) {
        if (!mine.add(theirs))
            mine.setLargest();
    } else if (compare(mine, theirs) >= 0) {
        mine.subtract(theirs);
    } else {
        Magnitude larger = theirs;
        larger.subtract(mine);
        mine = larger;
        negative_ = other.negative_;
    }
    limbs_ = mine.limbs;
    used_ = mine.used;
    normalise();
    return *this;
}

Money& Money::operator-=(const Money& other) {
    return *this += -other;
}

Money Money::times(std::uint32_t factor) const {
    Magnitude mag{limbs_, used_};
    if (!mag.multiplyBy(factor))
        mag.setLargest();
    Money m;
    m.limbs_ = mag.limbs;
    m.used_ = mag.used;
    m.negative_ = negative_;
    m.normalise();
    return m;
}

bool operator==(const Money& a, const Money& b) {
    return (a <=> b) == std::strong_ordering::equal;
}

std::strong_ordering operator<=>(const Money& a, const Money& b) {
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const std::strong_ordering magnitudes =
        compare(Magnitude{a.limbs_, a.used_}, Magnitude{b.limbs_, b.used_});
    return a.negative_ ? 0 <=> magnitudes : magnitudes;
}
