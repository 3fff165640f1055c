#include "common/typednumber.h"

#include "common/digits.h"
#include "common/numbertext.h"
#include "common/texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A quoted typed text is cut here, so that 400 nines make no message of 400 digits.
constexpr qsizetype ShownTypedLength = 24;

// Above this many whole digits a number is too large for every kind; the
// text is not read as a double at all then.
constexpr qsizetype MostWholeDigits = 12;

bool isEdgeBlank(QChar c) {
    // Blanks of any kind, and the direction marks a pasted number brings along.
    return c.isSpace() || c.category() == QChar::Other_Format;
}

QString trimmedTyped(QStringView typed) {
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isEdgeBlank(typed[begin]))
        ++begin;
    while (end > begin && isEdgeBlank(typed[end - 1]))
        --end;
    return typed.sliced(begin, end - begin).toString();
}

bool isComma(QChar c) {
    // The Latin comma, the Arabic comma and the Arabic thousands separator.
    return c == u',' || c == QChar(0x060C) || c == QChar(0x066C);
}

bool isMinus(QChar c) {
    return c == u'-' || c == QChar(0x2212);
}

QString shownTyped(const QString& text) {
    if (text.size() <= ShownTypedLength)
        return text;
    return text.left(ShownTypedLength) + QStringLiteral("…");
}

QString nounOf(NumberKind kind) {
    switch (kind) {
    case NumberKind::Price:
        return Texts::priceNoun();
    case NumberKind::Quantity:
        return Texts::quantityNoun();
    case NumberKind::Credit:
        return Texts::creditNoun();
    }
    return {};
}

QString exampleOf(NumberKind kind) {
    switch (kind) {
    case NumberKind::Price:
        return QStringLiteral("12.5");
    case NumberKind::Quantity:
        return QStringLiteral("3");
    case NumberKind::Credit:
        return QStringLiteral("1250.5");
    }
    return {};
}

// Digits with at most one point, at least one digit: the only form a typed number has.
bool isPlainNumber(const QString& ascii) {
    static const QRegularExpression plain(QStringLiteral("^([0-9]+[.]?[0-9]*|[.][0-9]+)$"));
    return plain.match(ascii).hasMatch();
}

TypedNumber refused(TypedNumberFault cause, QString message) {
    return {cause, 0, std::move(message)};
}

// The readings a person may have meant by a text with one comma, written as
// they are to be typed: "12,5" is 12.5; "1,250" is 1.25 or 1250. Only readings the kind takes are offered;
// none, and the kind's example stands in.
QString commaSuggestion(const QString& ascii, NumberKind kind) {
    static const QRegularExpression oneComma(QStringLiteral("^([0-9]+),([0-9]+)([.][0-9]*)?$"));
    const QRegularExpressionMatch match = oneComma.match(ascii);
    QStringList readings;
    if (match.hasMatch()) {
        const QString whole = match.captured(1);
        const QString after = match.captured(2);
        const QString fraction = match.captured(3);
        QStringList candidates;
        if (fraction.isEmpty())
            candidates.append(whole + u'.' + after);
        if (after.size() == 3 && whole.toInt() != 0)
            candidates.append(whole + after + fraction);
        for (const QString& candidate : candidates)
            if (const TypedNumber reading = ReadTypedNumber(candidate, kind); reading.ok())
                readings.append(PlainNumberText(reading.value));
    }
    if (readings.isEmpty())
        return exampleOf(kind);
    if (readings.size() == 1)
        return readings.first();
    return Texts::eitherNumber(readings.at(0), readings.at(1));
}

// The typed number kept to three decimals, when that is still one the kind
// takes; else the kind's example.
QString decimalsSuggestion(double value, NumberKind kind) {
    const double kept = std::round(value * 1000) / 1000;
    if (kept > 0 && kept <= LargestTypedNumber(kind))
        return PlainNumberText(kept);
    return exampleOf(kind);
}

} // namespace

double LargestTypedNumber(NumberKind kind) {
    switch (kind) {
    case NumberKind::Price:
        return 1'000'000;
    case NumberKind::Quantity:
        return 100'000;
    case NumberKind::Credit:
        return 100'000'000;
    }
    return 0;
}

TypedNumber ReadTypedNumber(QStringView typed, NumberKind kind) {
    const QString text = trimmedTyped(typed);
    const QString noun = nounOf(kind);
    const QString example = exampleOf(kind);
    if (text.isEmpty())
        return refused(TypedNumberFault::Empty, Texts::typedNumberEmpty(noun, example));

    QString ascii = ToAsciiDigits(text);
    if (std::any_of(ascii.cbegin(), ascii.cend(), isComma)) {
        for (QChar& c : ascii)
            if (isComma(c))
                c = u',';
        return refused(TypedNumberFault::Comma,
                       Texts::typedNumberComma(shownTyped(text), commaSuggestion(ascii, kind)));
    }
    if (isMinus(ascii.front()) && isPlainNumber(ascii.sliced(1).trimmed()))
        return refused(TypedNumberFault::Negative, Texts::typedNumberNegative(noun, example));
    if (!isPlainNumber(ascii))
        return refused(TypedNumberFault::NotANumber,
                       Texts::typedNumberNotANumber(shownTyped(text), noun, example));

    const qsizetype point = ascii.indexOf(u'.');
    QString whole = point < 0 ? ascii : ascii.left(point);
    QString fraction = point < 0 ? QString() : ascii.sliced(point + 1);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);

    if (whole.size() > MostWholeDigits)
        return refused(TypedNumberFault::TooLarge,
                       Texts::typedNumberTooLarge(shownTyped(text), noun,
                                                  PlainNumberText(LargestTypedNumber(kind)), example));
    const double value = QString(u'0' + whole + u'.' + fraction + u'0').toDouble();
    if (fraction.size() > TypedNumberDecimals)
        return refused(
            TypedNumberFault::TooManyDecimals,
            Texts::typedNumberTooManyDecimals(shownTyped(text), noun, decimalsSuggestion(value, kind)));
    if (value == 0)
        return refused(TypedNumberFault::Zero, Texts::typedNumberZero(noun, example));
    if (value > LargestTypedNumber(kind))
        return refused(TypedNumberFault::TooLarge,
                       Texts::typedNumberTooLarge(shownTyped(text), noun,
                                                  PlainNumberText(LargestTypedNumber(kind)), example));
    return {TypedNumberFault::None, value, QString()};
}
