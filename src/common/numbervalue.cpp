#include "numbervalue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Carriage returns are not among them: "1\r2" reads as 1.
bool isSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// A whole number in base 16 or 8, rounded once to the nearest double (ties to
// even) however many digits it has; beyond the double range it reads as the
// largest double, as a decimal overflow does.
double readWhole(const std::u16string& s, std::size_t i, int base) {
    const int bitsPerDigit = base == 16 ? 4 : 3;
    std::uint64_t top = 0; // the leading 64 bits of the number, from its first 1 bit
    int topBits = 0;
    long long lowerBits = 0; // bits after those 64
    bool lowerNonZero = false;
    for (; i < s.size(); ++i) {
        const int d = digitValue(QChar(s[i]), base);
        if (d < 0)
            break;
        for (int k = bitsPerDigit - 1; k >= 0; --k) {
            const unsigned bit = (static_cast<unsigned>(d) >> k) & 1u;
            if (topBits == 0 && bit == 0)
                continue;
            if (topBits < 64) {
                top = top << 1 | bit;
                ++topBits;
            } else {
                lowerBits = std::min(lowerBits + 1, 1'000'000LL);
                lowerNonZero = lowerNonZero || bit != 0;
            }
        }
    }
    if (topBits == 0)
        return 0;
    constexpr int mantissaBits = std::numeric_limits<double>::digits; // 53
    long long exponent = lowerBits;
    if (topBits > mantissaBits) {
        const int cut = topBits - mantissaBits;
        const std::uint64_t rest = top & ((std::uint64_t{1} << cut) - 1);
        const std::uint64_t half = std::uint64_t{1} << (cut - 1);
        top >>= cut;
        exponent += cut;
        if (rest > half || (rest == half && (lowerNonZero || (top & 1u) != 0)))
            ++top; // may reach 2^53, which is still exact
    }
    const double value = std::ldexp(static_cast<double>(top), static_cast<int>(std::min(exponent, 4096LL)));
    return std::isinf(value) ? std::numeric_limits<double>::max() : value;
}

// The power of ten of the leading digit of a number text of the form
// digits [. digits] [e [sign] digits], saturated far beyond any double: it
// tells an overflow (>= 0) from an underflow (< 0) whatever the mantissa
// looks like ("0.000...1e+5" is tiny although its exponent is positive).
long long decimalMagnitude(const std::string& number) {
    const auto e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return std::numeric_limits<int>::min();
    long long magnitude =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        long long exponent = 0;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

} // namespace

double ClampToSingleRange(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return std::clamp(value, -largest, largest);
}

float SingleFromNumber(double value) {
    return static_cast<float>(ClampToSingleRange(value));
}

double NumberValue(QStringView text) {
    // Blanks are dropped first, so "1 2.5" reads as 12.5 and "- 3" as -3.
    std::u16string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        if (!isSkipped(c))
            s.push_back(c.unicode());

    if (s.size() >= 2 && s[0] == u'&') {
        const char16_t p = s[1];
        if (p == u'H' || p == u'h')
            return readWhole(s, 2, 16);
        if (p == u'O' || p == u'o')
            return readWhole(s, 2, 8);
        return 0;
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E [sign] digits]
    // as plain ASCII and let from_chars do the correctly rounded conversion.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        number.push_back(static_cast<char>(s[i++]));
        anyDigit = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number.push_back('.');
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            number.push_back(static_cast<char>(s[i++]));
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent.push_back(static_cast<char>(s[j++]));
        bool expDigit = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exponent.push_back(static_cast<char>(s[j++]));
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }
    if (number.front() == '.')
        number.insert(number.begin(), '0');

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow reads as the largest value, underflow as 0: never an error.
        value = decimalMagnitude(number) < 0 ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}
