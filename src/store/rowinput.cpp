#include "store/rowinput.h"

#include "common/digits.h"
#include "store/expiretext.h"

#include <QRegularExpression>

namespace {

// The short forms pharmacists type, written out as MM-YYYY; any other text
// is left as typed for the check.
QString ExpandedExpire(const QString& ascii) {
    static const QRegularExpression shortForm(QStringLiteral("^ *([0-9]{1,2})[-/.]([0-9]{4}|[0-9]{2}) *$"));
    const QRegularExpressionMatch match = shortForm.match(ascii);
    if (!match.hasMatch())
        return ascii;
    QString year = match.captured(2);
    if (year.size() == 2)
        year.prepend(QStringLiteral("20"));
    return match.captured(1).rightJustified(2, u'0') + u'-' + year;
}

} // namespace

std::optional<QString> ExpireFromInput(const QString& typed) {
    const QString expire = ExpandedExpire(ToAsciiDigits(typed));
    if (!IsValidExpire(expire))
        return std::nullopt;
    return NormalizedExpire(expire);
}
