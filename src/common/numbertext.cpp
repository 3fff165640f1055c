#include "numbertext.h"

#include "common/money.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Drops trailing zeros of a fraction, and the point when nothing follows it.
void trimFraction(std::string& s) {
    const auto point = s.find('.');
    if (point == std::string::npos)
        return;
    auto end = s.size();
    while (end > point + 1 && s[end - 1] == '0')
        --end;
    if (end == point + 1)
        --end;
    s.erase(end);
}

QString finish(std::string s) {
    if (s == "-0")
        s = "0";
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// General form with `precision` significant digits, exponent as E+07 / E-05.
std::string generalText(double value, int precision) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, r.ptr);
    const auto e = s.find('e');
    if (e == std::string::npos) {
        trimFraction(s);
        return s;
    }
    std::string mantissa = s.substr(0, e);
    trimFraction(mantissa);
    return mantissa + 'E' + s.substr(e + 1);
}

// Rounded to `significant` digits, then laid out without an exponent: 5E-05
// becomes 0.00005 and 1E+15 becomes 1000000000000000.
std::string plainText(double value, int significant) {
    if (!std::isfinite(value) || value == 0)
        return "0";
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    const std::string sci(buf, r.ptr);
    const auto e = sci.find('e');
    const int exponent = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    std::string s;
    if (exponent < 0) {
        s = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        s = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        s = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    trimFraction(s);
    if (sci[0] == '-')
        s.insert(s.begin(), '-');
    return s;
}

} // namespace

QString GridNumberText(float value) {
    return Money::ofStored(value).text();
}

QString GridNumberText(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const std::optional<Money> money = Money::ofNumber(value);
    return money ? money->text() : PlainNumberText(value);
}

QString SheetNumberText(float value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return finish(generalText(static_cast<double>(value), 7));
}

QString SearchPriceText(float value) {
    return finish(plainText(static_cast<double>(value), 7));
}

QString PlainNumberText(double value) {
    return finish(plainText(value, 15));
}
