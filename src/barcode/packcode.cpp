#include "packcode.h"

#include "barcode/gtin.h"
#include "common/digits.h"
#include "common/texts.h"

#include <algorithm>
#include <utility>

namespace {

struct Fault {
    PackCodeFault cause = PackCodeFault::None;
    QString ai;     // the field it concerns, as "17"
    QString detail; // the digits or the character concerned
    explicit operator bool() const { return cause != PackCodeFault::None; }
};

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

// GS1's character set 82, which every field of an element string is written in.
bool inCharacterSet82(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    return QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
}

bool isArabicLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0xFB50 && u <= 0xFDFF) ||
           (u >= 0xFE70 && u <= 0xFEFF);
}

// The length of an element string, its two-digit prefix included, for the
// prefixes that GS1 fixes in advance, so that no separator follows them; 0
// for every other prefix.
int predefinedLength(QStringView prefix) {
    const int p = (prefix[0].unicode() - u'0') * 10 + (prefix[1].unicode() - u'0');
    switch (p) {
    case 0:
        return 20;
    case 1:
    case 2:
    case 3:
        return 16;
    case 4:
        return 18;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        return 8;
    case 20:
        return 4;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        return 10;
    case 41:
        return 16;
    default:
        return 0;
    }
}

bool isDateAi(QStringView ai) {
    return ai == u"11" || ai == u"15" || ai == u"17";
}

bool isKnownFixedAi(QStringView ai) {
    return ai == u"01" || isDateAi(ai);
}

bool isKnownVariableAi(QStringView ai) {
    return ai == u"10" || ai == u"21";
}

// A YYMMDD date; day 00 is the month's last day.
QDate gs1Date(QStringView digits, const QDate& today) {
    const int yy = digits.first(2).toInt();
    const int month = digits.sliced(2, 2).toInt();
    const int day = digits.sliced(4, 2).toInt();
    if (month < 1 || month > 12)
        return {};
    const int year = Gs1Year(yy, today.year());
    if (day == 0)
        return QDate(year, month, 1).addMonths(1).addDays(-1);
    return QDate(year, month, day); // invalid for a day the month does not have
}

// Takes the data of a field the program reads into `code`.
Fault takeField(QStringView ai, QStringView data, const QDate& today, PackCode& code) {
    if (ai == u"01") {
        if (data.size() != 14 || !allDigits(data))
            return {PackCodeFault::FieldCut, ai.toString(), data.toString()};
        if (!IsValidGtin(data))
            return {PackCodeFault::GtinCheckDigit, ai.toString(), data.toString()};
        code.gtin = data.toString();
        return {};
    }
    if (isDateAi(ai)) {
        if (data.size() != 6 || !allDigits(data))
            return {PackCodeFault::FieldCut, ai.toString(), data.toString()};
        const QDate date = gs1Date(data, today);
        if (!date.isValid())
            return {PackCodeFault::ImpossibleDate, ai.toString(), data.toString()};
        if (ai == u"17") {
            code.expiry = date;
            code.expire = date.toString(QStringLiteral("MM-yyyy"));
        } else if (ai == u"11") {
            code.production = date;
        } else {
            code.bestBefore = date;
        }
        return {};
    }
    // A batch (10) or a serial (21).
    if (data.isEmpty())
        return {PackCodeFault::FieldCut, ai.toString(), {}};
    if (data.size() > MaxBatchOrSerialLength)
        return {PackCodeFault::FieldTooLong, ai.toString(), data.toString()};
    (ai == u"10" ? code.batch : code.serial) = data.toString();
    return {};
}

// Whether `text` (without separators) reads whole as fields the program
// knows, each valid: then a batch or serial that ends in it may as well
// have ended before it.
bool readsAsKnownFields(QStringView text, const QDate& today) {
    PackCode scratch;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (pos + 2 > text.size() || !isDigit(text[pos]) || !isDigit(text[pos + 1]))
            return false;
        const QStringView ai = text.sliced(pos, 2);
        if (isKnownFixedAi(ai)) {
            const qsizetype length = predefinedLength(ai);
            if (pos + length > text.size() || takeField(ai, text.sliced(pos + 2, length - 2), today, scratch))
                return false;
            pos += length;
        } else if (isKnownVariableAi(ai)) {
            const QStringView data = text.sliced(pos + 2);
            return !takeField(ai, data, today, scratch) &&
                   std::all_of(data.begin(), data.end(), inCharacterSet82);
        } else {
            return false;
        }
    }
    return true;
}

// The element string without parentheses: fields one after another, a
// separator after each variable-length one that is not the last.
Fault readElementString(QStringView text, const QDate& today, const PackCodeOptions& options,
                        PackCode& code) {
    const bool separated = text.contains(QChar(GroupSeparator));
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text[pos] == QChar(GroupSeparator)) {
            ++pos; // the leading FNC1, or one after a fixed-length field
            continue;
        }
        if (pos + 2 > text.size() || !isDigit(text[pos]) || !isDigit(text[pos + 1]))
            return {PackCodeFault::Unreadable, {}, text.sliced(pos).toString()};
        const QStringView prefix = text.sliced(pos, 2);
        if (const int length = predefinedLength(prefix); length > 0) {
            const QStringView field = text.sliced(pos, std::min<qsizetype>(length, text.size() - pos));
            if (field.size() < length || field.contains(QChar(GroupSeparator)))
                return {PackCodeFault::FieldCut, prefix.toString(), field.sliced(2).toString()};
            if (isKnownFixedAi(prefix))
                if (Fault fault = takeField(prefix, field.sliced(2), today, code))
                    return fault;
            pos += length;
            continue;
        }
        qsizetype end = text.indexOf(QChar(GroupSeparator), pos);
        if (end < 0)
            end = text.size();
        const bool known = isKnownVariableAi(prefix);
        // Without any separator a field that runs to the end may have swallowed
        // the fields after it; unless the scanner is known to send separators,
        // that is refused when its tail reads as such fields.
        if (end == text.size() && !separated && !options.separatorsKnownSent) {
            for (qsizetype p = pos + 3; p < end; ++p)
                if (readsAsKnownFields(text.sliced(p, end - p), today))
                    return {PackCodeFault::RunOn, prefix.toString(), {}};
        }
        if (known)
            if (Fault fault = takeField(prefix, text.sliced(pos + 2, end - pos - 2), today, code))
                return fault;
        pos = end;
    }
    return {};
}

// The human-readable form: "(01)09501101530003(17)140704(10)AB-123".
Fault readParenthesised(QStringView text, const QDate& today, PackCode& code) {
    qsizetype pos = 0;
    // The position of the next "(NN)" to "(NNNN)" from `from`, or the end.
    const auto nextAi = [&text](qsizetype from) {
        for (qsizetype i = from; i < text.size(); ++i) {
            if (text[i] != u'(')
                continue;
            qsizetype j = i + 1;
            while (j < text.size() && isDigit(text[j]))
                ++j;
            if (j < text.size() && text[j] == u')' && j - i - 1 >= 2 && j - i - 1 <= 4)
                return i;
        }
        return text.size();
    };
    while (pos < text.size()) {
        if (nextAi(pos) != pos)
            return {PackCodeFault::Unreadable, {}, text.sliced(pos).toString()};
        const qsizetype close = text.indexOf(u')', pos);
        const QStringView ai = text.sliced(pos + 1, close - pos - 1);
        const qsizetype end = nextAi(close + 1);
        const QStringView data = text.sliced(close + 1, end - close - 1);
        if (isKnownFixedAi(ai) || isKnownVariableAi(ai)) {
            if (Fault fault = takeField(ai, data, today, code))
                return fault;
        } else if (const int length = predefinedLength(ai.first(2)); length > 0 && ai.size() == 2) {
            if (data.size() != length - 2)
                return {PackCodeFault::FieldCut, ai.toString(), data.toString()};
        }
        pos = end;
    }
    return {};
}

QString messageOf(const Fault& fault) {
    switch (fault.cause) {
    case PackCodeFault::None:
        return {};
    case PackCodeFault::Empty:
        return Texts::packCodeEmpty();
    case PackCodeFault::TooLong:
        return Texts::packCodeTooLong(MaxPackCodeLength);
    case PackCodeFault::ControlCharacter:
        return Texts::packCodeControlCharacter(fault.detail);
    case PackCodeFault::ArabicLetters:
        return Texts::packCodeArabicLetters();
    case PackCodeFault::NotGs1:
        return Texts::packCodeNotGs1();
    case PackCodeFault::BadCharacter:
        return Texts::packCodeBadCharacter(fault.detail);
    case PackCodeFault::NoGtin:
        return Texts::packCodeNoGtin();
    case PackCodeFault::GtinCheckDigit:
        return Texts::packCodeGtinCheckDigit(fault.detail);
    case PackCodeFault::FieldCut:
        return Texts::packCodeFieldCut(fault.ai);
    case PackCodeFault::ImpossibleDate:
        return Texts::packCodeImpossibleDate(fault.ai, fault.detail);
    case PackCodeFault::FieldTooLong:
        return Texts::packCodeFieldTooLong(fault.ai, MaxBatchOrSerialLength);
    case PackCodeFault::RunOn:
        return Texts::packCodeRunOn(fault.ai);
    case PackCodeFault::Unreadable:
        return Texts::packCodeUnreadable();
    }
    return {};
}

PackCodeResult failed(const Fault& fault) {
    PackCodeResult result;
    result.cause = fault.cause;
    result.error = messageOf(fault);
    return result;
}

// How a character is named in a message: itself, or "U+0002" when it cannot be seen.
QString shownCharacter(QChar c) {
    if (c == u' ')
        return Texts::spaceCharacterName();
    if (c.isPrint())
        return QString(c);
    return QStringLiteral("U+") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
}

enum class Symbology { Unknown, Gs1, Ean, Other };

// Takes off a symbology identifier ("]d2") and says what it names.
Symbology takeSymbologyIdentifier(QString& text) {
    if (text.size() < 3 || text[0] != u']')
        return Symbology::Unknown;
    const QString id = text.mid(1, 2);
    text.remove(0, 3);
    static const QStringList gs1 = {QStringLiteral("d2"), QStringLiteral("Q3"), QStringLiteral("C1"),
                                    QStringLiteral("e0"), QStringLiteral("J1")};
    if (gs1.contains(id))
        return Symbology::Gs1;
    if (id == u"E0" || id == u"E4")
        return Symbology::Ean;
    return Symbology::Other;
}

PackCodeResult plainGtin(const QString& digits) {
    if (!IsValidGtin(digits))
        return failed({PackCodeFault::GtinCheckDigit, {}, digits});
    PackCodeResult result;
    result.code.gtin = Gtin14(digits);
    result.code.kind = digits.size() == 8    ? PackCode::Kind::Ean8
                       : digits.size() == 12 ? PackCode::Kind::UpcA
                       : digits.size() == 13 ? PackCode::Kind::Ean13
                                             : PackCode::Kind::Gtin14;
    return result;
}

} // namespace

int Gs1Year(int twoDigitYear, int currentYear) {
    const int century = currentYear - currentYear % 100;
    const int difference = twoDigitYear - currentYear % 100;
    if (difference >= 51)
        return century - 100 + twoDigitYear;
    if (difference <= -50)
        return century + 100 + twoDigitYear;
    return century + twoDigitYear;
}

bool IsUsableSeparatorSubstitute(QChar c) {
    return c.isPrint() && !c.isSpace() && !inCharacterSet82(c) && !isArabicLetter(c) && c.unicode() < 0x80;
}

PackCodeResult ReadPackCode(QStringView scanned, const QDate& today, const PackCodeOptions& options) {
    // The suffix the scanner sends after the code.
    while (!scanned.isEmpty() &&
           (scanned.back() == u'\r' || scanned.back() == u'\n' || scanned.back() == u'\t'))
        scanned.chop(1);
    if (scanned.isEmpty())
        return failed({PackCodeFault::Empty, {}, {}});
    if (scanned.size() > MaxPackCodeLength)
        return failed({PackCodeFault::TooLong, {}, {}});

    QString text = ToAsciiDigits(scanned);
    const QChar substitute = options.separatorSubstitute;
    if (!substitute.isNull() && IsUsableSeparatorSubstitute(substitute))
        text.replace(substitute, QChar(GroupSeparator));
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        if (u != GroupSeparator && (u < 0x20 || (u >= 0x7F && u < 0xA0)))
            return failed({PackCodeFault::ControlCharacter, {}, shownCharacter(c)});
    }
    if (std::any_of(text.cbegin(), text.cend(), isArabicLetter))
        return failed({PackCodeFault::ArabicLetters, {}, {}});

    const Symbology symbology = takeSymbologyIdentifier(text);
    const bool parenthesised = text.startsWith(u'(');
    if (parenthesised)
        text.remove(u' '); // the printed form may space its fields
    const qsizetype n = text.size();
    if (symbology != Symbology::Gs1 && !parenthesised && (n == 8 || n == 12 || n == 13 || n == 14) &&
        allDigits(text))
        return plainGtin(text);
    if (symbology == Symbology::Ean || symbology == Symbology::Other ||
        text.startsWith(QStringLiteral("[)>")))
        return failed({PackCodeFault::NotGs1, {}, {}});
    for (const QChar c : std::as_const(text))
        if (c != QChar(GroupSeparator) && !inCharacterSet82(c))
            return failed({PackCodeFault::BadCharacter, {}, shownCharacter(c)});

    PackCodeResult result;
    result.hadSeparator = text.contains(QChar(GroupSeparator));
    if (const Fault fault = parenthesised ? readParenthesised(text, today, result.code)
                                          : readElementString(text, today, options, result.code)) {
        PackCodeResult refused = failed(fault);
        refused.hadSeparator = result.hadSeparator;
        return refused;
    }
    if (result.code.gtin.isEmpty()) {
        PackCodeResult refused = failed({PackCodeFault::NoGtin, {}, {}});
        refused.hadSeparator = result.hadSeparator;
        return refused;
    }
    return result;
}
