#include "returns/returninput.h"

#include "common/digits.h"

#include <QRegularExpression>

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
