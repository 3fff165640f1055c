#include "expiretext.h"

#include "common/numbervalue.h"

namespace {

struct ExpireParts {
    bool valid = false;
    double month = 0;
    double year = 0;
};

// All six tests are made on the text as given: length 7, "-" in the third
// place, the year characters within 1990..2040 and the month characters within
// 1..12, both read by the leading-number rule (so " 6" is month 6).
ExpireParts readExpire(QStringView text) {
    ExpireParts parts;
    if (text.size() != 7 || text[2] != u'-')
        return parts;
    parts.month = NumberValue(text.sliced(0, 2));
    parts.year = NumberValue(text.sliced(3, 4));
    parts.valid = parts.year <= 2040 && parts.year >= 1990 && parts.month <= 12 && parts.month >= 1;
    return parts;
}

} // namespace

bool IsValidExpire(QStringView text) {
    return readExpire(text).valid;
}

std::int32_t ExpireSortKey(QStringView text) {
    const ExpireParts parts = readExpire(text);
    if (!parts.valid)
        return 0;
    // Taken from the numbers read rather than from the characters joined: the
    // same for plain digits (06-2015 gives 201506), and still right for a month
    // written " 6" or a year written "2E03".
    return static_cast<std::int32_t>(parts.year) * 100 + static_cast<std::int32_t>(parts.month);
}

QString NormalizedExpire(QStringView text) {
    const ExpireParts parts = readExpire(text);
    if (!parts.valid)
        return {};
    return QStringLiteral("%1-%2")
        .arg(static_cast<int>(parts.month), 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(parts.year), 4, 10, QLatin1Char('0'));
}
