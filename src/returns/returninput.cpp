#include "returns/returninput.h"

#include "common/digits.h"
#include "common/texts.h"
#include "common/typednumber.h"

#include <QRegularExpression>

namespace {

// Above this many times its sheet's value, a credit is asked about.
constexpr std::uint32_t LargestCreditWithoutQuestion = 10;

} // namespace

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

CreditAmountReading ReadCreditAmount(const QString& typed, const Money& sheetValue) {
    using Outcome = CreditAmountReading::Outcome;
    const TypedNumber number = ReadTypedNumber(typed, NumberKind::Credit);
    if (number.cause == TypedNumberFault::Zero)
        return {Outcome::AskZero, 0, Texts::returnCreditZeroQuestion(sheetValue.text())};
    if (!number.ok())
        return {Outcome::Refused, 0, number.error};
    // A typed credit has at most three decimals, so its Money is exact.
    const Money amount = Money::ofNumber(number.value).value_or(Money());
    if (amount > sheetValue.times(LargestCreditWithoutQuestion))
        return {Outcome::AskLarge, number.value,
                Texts::returnCreditLargeQuestion(amount.text(), sheetValue.text())};
    return {Outcome::Taken, number.value, QString()};
}

QString CreditDateRefusal(const QDate& date, const QDate& handedOver, const QDate& today) {
    const auto shown = [](const QDate& day) {
        return day.toString(Qt::ISODate);
    };
    // A hand-over recorded on a day still to come (before such days were
    // refused) can be credited from today on.
    if (date < std::min(handedOver, today))
        return Texts::returnCreditDateBeforeHandOver(shown(date), shown(handedOver));
    if (date > today)
        return Texts::returnCreditDateAfterToday(shown(date), shown(today));
    return {};
}

QString HandOverDateRefusal(const QDate& date, const QDate& today) {
    if (date > today)
        return Texts::returnHandOverDateAfterToday(date.toString(Qt::ISODate), today.toString(Qt::ISODate));
    return {};
}
