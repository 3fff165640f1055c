#include "gtin.h"

#include <algorithm>

int GtinCheckDigit(QStringView digits) {
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

bool IsValidGtin(QStringView digits) {
    const qsizetype n = digits.size();
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return false;
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return GtinCheckDigit(digits.first(n - 1)) == digits[n - 1].unicode() - u'0';
}

QString Gtin14(QStringView digits) {
    if (!IsValidGtin(digits))
        return {};
    return QString(14 - digits.size(), u'0') + digits.toString();
}
