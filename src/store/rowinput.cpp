#include "rowinput.h"

#include "common/digits.h"
#include "common/numbervalue.h"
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

std::optional<double> AmountFromInput(const QString& typed) {
    const double value = NumberValue(ToAsciiDigits(typed));
    if (SingleFromNumber(value) == 0)
        return std::nullopt;
    return value;
}

QDate DayFromInput(const QString& typed) {
    static const QRegularExpression yearFirst(
        QStringLiteral("^([0-9]{4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})[-/.]([0-9]{1,2})[-/.]([0-9]{4}|[0-9]{2})$"));
    const QString ascii = ToAsciiDigits(typed).trimmed();
    if (const QRegularExpressionMatch m = yearFirst.match(ascii); m.hasMatch())
        return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    if (const QRegularExpressionMatch m = dayFirst.match(ascii); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += 2000;
        return {year, m.captured(2).toInt(), m.captured(1).toInt()};
    }
    return {};
}

std::optional<double> MoneyFromInput(const QString& typed) {
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+([.][0-9]+)?$"));
    QString ascii = ToAsciiDigits(typed).trimmed();
    ascii.replace(QChar(0x066B), u'.');
    if (!plainNumber.match(ascii).hasMatch())
        return std::nullopt;
    return ascii.toDouble();
}
