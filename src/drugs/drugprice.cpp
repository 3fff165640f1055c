#include "drugs/drugprice.h"

#include "common/numbervalue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr int MaxDigits = 7;

// Powers of ten that a double holds exactly.
constexpr int ExactPowers = 22;
constexpr std::array<double, ExactPowers + 1> PowersOfTen = [] {
    std::array<double, ExactPowers + 1> powers{};
    double p = 1;
    for (double& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// A decimal mantissa x 10^-scale.
struct Decimal {
    std::int64_t mantissa = 0;
    int scale = 0;
};

double PowerOfTen(int power) {
    return PowersOfTen[static_cast<std::size_t>(power)];
}

// The decimal as the double nearest to it: one operation on two exact values.
double ToDouble(const Decimal& d) {
    const auto m = static_cast<double>(d.mantissa);
    return d.scale >= 0 ? m / PowerOfTen(d.scale) : m * PowerOfTen(-d.scale);
}

// The decimal rounded to float directly: through double it could round twice.
float ToFloat(const Decimal& d) {
    char text[48];
    char* end = std::to_chars(text, text + 24, d.mantissa).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, -d.scale).ptr;
    float value = 0;
    std::from_chars(text, end, value);
    return value;
}

// The power of ten of the leading digit of |value| (0 for 1..9.99). Prices
// sit well inside the exact powers, so the table answers without log10.
int LeadingPower(double value) {
    const double magnitude = std::abs(value);
    if (magnitude >= 1 && magnitude < PowerOfTen(ExactPowers)) {
        int power = 0;
        while (PowerOfTen(power + 1) <= magnitude)
            ++power;
        return power;
    }
    auto power = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 may land one off next to a power of ten.
    if (std::pow(10.0, power) > magnitude)
        --power;
    else if (std::pow(10.0, power + 1) <= magnitude)
        ++power;
    return power;
}

} // namespace

double PriceOffset(int n) {
    unsigned int rest = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    const unsigned int last = rest % 10;
    while (rest >= 10)
        rest /= 10;
    return (rest + last) / 2.0;
}

float StoredPrice(double realPrice, int n) {
    return SingleFromNumber(realPrice + PriceOffset(n));
}

float RealPrice(float storedPrice, int n) {
    return static_cast<float>(static_cast<double>(storedPrice) - PriceOffset(n));
}

float DrugPrice(float storedPrice, int n) {
    const float plain = RealPrice(storedPrice, n);
    if (!std::isfinite(storedPrice))
        return plain;
    const double offset = PriceOffset(n);
    const double exact = static_cast<double>(storedPrice) - offset;
    if (exact == 0)
        return 0;
    const int leading = LeadingPower(exact);
    for (int digits = 1; digits <= MaxDigits; ++digits) {
        const int scale = digits - 1 - leading;
        if (scale > ExactPowers || scale < -ExactPowers)
            return plain;
        // The nearest decimal of this length may just miss the stored single
        // on one side while its neighbour on the other side still hits it.
        const double shifted = scale >= 0 ? exact * PowerOfTen(scale) : exact / PowerOfTen(-scale);
        const auto nearest = static_cast<std::int64_t>(std::llround(shifted));
        bool found = false;
        Decimal best;
        double bestDistance = 0;
        for (const std::int64_t step : {0, -1, 1}) {
            const Decimal candidate{nearest + step, scale};
            const double value = ToDouble(candidate);
            // As StoredPrice(value, n) writes it, with the offset worked out once.
            if (SingleFromNumber(value + offset) != storedPrice)
                continue;
            const double distance = std::abs(value - exact);
            if (!found || distance < bestDistance) {
                found = true;
                best = candidate;
                bestDistance = distance;
            }
        }
        if (found)
            return ToFloat(best);
    }
    return plain;
}
