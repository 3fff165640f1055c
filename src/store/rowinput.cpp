#include "rowinput.h"

#include "common/digits.h"
#include "common/numbervalue.h"
#include "store/expiretext.h"

std::optional<QString> ExpireFromInput(const QString& typed) {
    const QString expire = ToAsciiDigits(typed);
    if (!IsValidExpire(expire))
        return std::nullopt;
    return NormalizedExpire(expire);
}

std::optional<double> AmountFromInput(const QString& typed) {
    const double value = NumberValue(ToAsciiDigits(typed));
    if (SingleFromNumber(value) == 0)
        return std::nullopt;
    return value;
}
