#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

/// Reading what a barcode scanner types for a medicine pack: a GS1 element
/// string (GS1 DataMatrix, GS1 QR, GS1-128, GS1 DataBar), or a plain EAN-13,
/// UPC-A or EAN-8. Only QtCore: the counter's windows and the tests use it alike.

/// The group separator (ASCII 29) that ends a variable-length field before the next one.
inline constexpr char16_t GroupSeparator = 0x1D;
/// A scan longer than this is refused before it is read: no pack's code comes near it.
inline constexpr qsizetype MaxPackCodeLength = 200;
/// The longest batch or serial number.
inline constexpr qsizetype MaxBatchOrSerialLength = 20;

/// What a pack's code holds.
struct PackCode {
    enum class Kind { Gs1, Ean13, UpcA, Ean8, Gtin14 };
    Kind kind = Kind::Gs1;
    /// The trade item's number, 14 digits (see Gtin14).
    QString gtin;
    /// The expiry (AI 17), a day of 00 made the month's last day; invalid when the code has none.
    QDate expiry;
    /// The expiry month as the book stores it, MM-YYYY (`ExpireText`); empty when the code has none.
    QString expire;
    QString batch;    ///< AI 10; empty when the code has none
    QString serial;   ///< AI 21; empty when the code has none
    QDate production; ///< AI 11
    QDate bestBefore; ///< AI 15
};

/// Why a scan was not taken. Each has its message in the text catalogue.
enum class PackCodeFault {
    None,
    Empty,            ///< nothing but the suffix came
    TooLong,          ///< more than MaxPackCodeLength characters
    ControlCharacter, ///< a control character other than the group separator
    ArabicLetters,    ///< the keyboard layout was Arabic while the scanner typed letters
    NotGs1,           ///< neither a GS1 element string nor an EAN/UPC number
    BadCharacter,     ///< a character GS1 data never holds (a separator substitute not set?)
    NoGtin,           ///< no AI 01 in the code
    GtinCheckDigit,   ///< the GTIN's check digit does not match
    FieldCut,         ///< a fixed-length field is shorter than its length or not digits
    ImpossibleDate,   ///< month 00 or above 12, or a day the month does not have
    FieldTooLong,     ///< a batch or serial longer than 20: the separator is missing
    RunOn,            ///< without a separator the batch or serial cannot be told from what follows
    Unreadable,       ///< no application identifier where one must stand
};

struct PackCodeOptions {
    /// The character the scanner is set to send instead of the group
    /// separator; none when the scanner sends the separator itself.
    QChar separatorSubstitute;
    /// The scanner is known to send separators (a scan carried one before).
    /// Then a code without any is read as it stands; otherwise a batch or
    /// serial that could also be split into further fields is refused.
    bool separatorsKnownSent = false;
};

/// The reading of one scan: the code, or the cause and the user's message
/// (Arabic, saying what to check).
struct [[nodiscard]] PackCodeResult {
    PackCodeFault cause = PackCodeFault::None;
    QString error;
    PackCode code;
    /// The scan carried a group separator (or its substitute).
    bool hadSeparator = false;

    bool ok() const { return cause == PackCodeFault::None; }
};

/// Reads a scan. A symbology identifier in front (]d2, ]Q3, ]C1, ]e0, ]E0,
/// ]E4) is taken off; so are Enter, line feed or Tab at the end. The
/// parenthesised form (01)…(17)… is read as well. Arabic-Indic digits count
/// as digits. Dates take their century by GS1's rule relative to `today`: the
/// year is the one from 49 years before today's year to 50 years after it.
PackCodeResult ReadPackCode(QStringView scanned, const QDate& today, const PackCodeOptions& options = {});

/// Whether a character may be set as the separator's substitute: printable,
/// and not one that GS1 data may hold (so not a digit, letter or "-").
bool IsUsableSeparatorSubstitute(QChar c);

/// The year of a two-digit year by GS1's rule: the one within 49 years before
/// and 50 years after `currentYear`.
int Gs1Year(int twoDigitYear, int currentYear);
