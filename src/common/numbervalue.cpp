#include "numbervalue.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool isSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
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

double readWhole(const std::u16string& s, std::size_t i, int base) {
    double value = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(QChar(s[i]), base);
        if (d < 0)
            break;
        value = value * base + d;
    }
    return value;
}

} // namespace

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
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}
