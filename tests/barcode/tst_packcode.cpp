#include "barcode/gtin.h"
#include "barcode/packcode.h"
#include "common/texts.h"

#include <QTest>

namespace {

const QString GS = QString(QChar(GroupSeparator));
const QDate Today(2026, 12, 14);

// A GTIN of GS1's examples and the same pack's code as a DataMatrix holds it.
const QString Gtin = u"09501101530003"_qs;
const QString WithGtin = u"01"_qs + Gtin;

} // namespace

class TestPackCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data();
    void reads();
    void centuryRule_data();
    void centuryRule();
    void gtins();
    void separatorSubstitutes();
    void messagesSayWhatToCheck();
};

void TestPackCode::reads_data() {
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QString>("substitute"); // the separator's substitute; empty for none
    QTest::addColumn<bool>("knownSent");     // the scanner is known to send separators
    QTest::addColumn<PackCodeFault>("cause");
    QTest::addColumn<QString>("gtin");
    QTest::addColumn<QDate>("expiry");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("serial");
    const QString none;
    const auto ok = [](const char* name, const QString& scanned, const QString& gtin, const QDate& expiry,
                       const QString& batch = {}, const QString& serial = {}, const QString& substitute = {},
                       bool knownSent = false) {
        QTest::newRow(name) << scanned << substitute << knownSent << PackCodeFault::None << gtin << expiry
                            << batch << serial;
    };
    const auto refused = [](const char* name, const QString& scanned, PackCodeFault cause,
                            const QString& substitute = {}, bool knownSent = false) {
        QTest::newRow(name) << scanned << substitute << knownSent << cause << QString() << QDate()
                            << QString() << QString();
    };

    // The General Specifications' examples, in the printed form and as scanned.
    ok("GS1 example, printed form", u"(01)09501101530003(17)140704(10)AB-123"_qs, Gtin, QDate(2014, 7, 4),
       u"AB-123"_qs);
    ok("printed form with blanks", u"(01) 09501101530003 (17) 281130 (10) L1 (21) S9"_qs, Gtin,
       QDate(2028, 11, 30), u"L1"_qs, u"S9"_qs);
    ok("printed form, 4-digit AI skipped", u"(01)09521234543213(3103)000123(17)270101"_qs,
       u"09521234543213"_qs, QDate(2027, 1, 1));
    ok("DataMatrix ]d2, separator after batch",
       u"]d2"_qs + WithGtin + u"1728113010AB-123"_qs + GS + u"21XYZ789"_qs, Gtin, QDate(2028, 11, 30),
       u"AB-123"_qs, u"XYZ789"_qs);
    ok("QR ]Q3", u"]Q3"_qs + WithGtin + u"17281130"_qs + u"10LOT"_qs, Gtin, QDate(2028, 11, 30), u"LOT"_qs);
    ok("GS1-128 ]C1", u"]C1"_qs + WithGtin + u"17281130"_qs, Gtin, QDate(2028, 11, 30));
    ok("DataBar ]e0", u"]e0"_qs + WithGtin + u"17281130"_qs, Gtin, QDate(2028, 11, 30));
    ok("no identifier, FNC1 sent in front", GS + WithGtin + u"21S1"_qs + GS + u"17281130"_qs + u"10B1"_qs,
       Gtin, QDate(2028, 11, 30), u"B1"_qs, u"S1"_qs);
    ok("separator after a fixed field too", WithGtin + GS + u"17281130"_qs + GS + u"10B1"_qs + GS, Gtin,
       QDate(2028, 11, 30), u"B1"_qs);
    ok("Enter and line feed at the end", WithGtin + u"17281130\r\n"_qs, Gtin, QDate(2028, 11, 30));
    ok("GS1 character set in a batch", WithGtin + u"10a-b/c.d_E%\"'*+,:;<=>"_qs + GS + u"21?!&()"_qs, Gtin,
       QDate(), u"a-b/c.d_E%\"'*+,:;<=>"_qs, u"?!&()"_qs);
    ok("batch and serial of 20", WithGtin + u"10"_qs + QString(20, u'B') + GS + u"21"_qs + QString(20, u'S'),
       Gtin, QDate(), QString(20, u'B'), QString(20, u'S'));
    refused("batch of 21", WithGtin + u"21S"_qs + GS + u"10"_qs + QString(21, u'B'),
            PackCodeFault::FieldTooLong);
    refused("serial of 21", WithGtin + u"10B"_qs + GS + u"21"_qs + QString(21, u'S'),
            PackCodeFault::FieldTooLong);
    refused("empty batch", WithGtin + u"10"_qs + GS + u"21S"_qs, PackCodeFault::FieldCut);

    // Day 00 is the month's last day, leap years included.
    ok("day 00 in February of a leap year", WithGtin + u"17280200"_qs, Gtin, QDate(2028, 2, 29));
    ok("day 00 in February", WithGtin + u"17270200"_qs, Gtin, QDate(2027, 2, 28));
    ok("day 00 in December", WithGtin + u"17281200"_qs, Gtin, QDate(2028, 12, 31));
    ok("last day written out", WithGtin + u"17280229"_qs, Gtin, QDate(2028, 2, 29));
    refused("30 February", WithGtin + u"17280230"_qs, PackCodeFault::ImpossibleDate);
    refused("29 February, no leap year", WithGtin + u"17270229"_qs, PackCodeFault::ImpossibleDate);
    refused("31 April", WithGtin + u"17280431"_qs, PackCodeFault::ImpossibleDate);
    refused("month 13", WithGtin + u"17281301"_qs, PackCodeFault::ImpossibleDate);
    refused("month 00", WithGtin + u"17280001"_qs, PackCodeFault::ImpossibleDate);
    refused("production date checked too", WithGtin + u"11281301"_qs, PackCodeFault::ImpossibleDate);
    ok("production and best-before dates read", WithGtin + u"11250100"_qs + u"15290615"_qs + u"17290630"_qs,
       Gtin, QDate(2029, 6, 30));

    // Check digits.
    refused("GTIN with a wrong check digit", u"0109501101530004"_qs + u"17281130"_qs,
            PackCodeFault::GtinCheckDigit);
    refused("GTIN with two digits swapped", u"0109501101350003"_qs, PackCodeFault::GtinCheckDigit);
    ok("EAN-13", u"4006381333931"_qs, u"04006381333931"_qs, QDate());
    ok("EAN-13 with ]E0", u"]E05901234123457"_qs, u"05901234123457"_qs, QDate());
    ok("UPC-A", u"036000291452"_qs, u"00036000291452"_qs, QDate());
    ok("EAN-8 with ]E4", u"]E496385074"_qs, u"00000096385074"_qs, QDate());
    ok("GTIN-14 alone", Gtin + u"\r"_qs, Gtin, QDate());
    refused("EAN-13 with a wrong check digit", u"4006381333932"_qs, PackCodeFault::GtinCheckDigit);
    refused("UPC-A with a wrong check digit", u"036000291451"_qs, PackCodeFault::GtinCheckDigit);
    refused("EAN-8 with a wrong check digit", u"96385075"_qs, PackCodeFault::GtinCheckDigit);

    // The separator missing: a field that may have swallowed the next ones is refused ...
    refused("serial swallowed by the batch", WithGtin + u"17281130"_qs + u"10LOT21SER"_qs,
            PackCodeFault::RunOn);
    refused("expiry swallowed by the batch", WithGtin + u"10LOT"_qs + u"17281130"_qs, PackCodeFault::RunOn);
    refused("batch swallowed by the serial", WithGtin + u"21SER"_qs + u"10LOT"_qs + u"17281130"_qs,
            PackCodeFault::RunOn);
    refused("unknown field swallows the expiry", WithGtin + u"7141234567"_qs + u"17281130"_qs,
            PackCodeFault::RunOn);
    refused("run-on longer than 20", WithGtin + u"10"_qs + QString(21, u'L'), PackCodeFault::FieldTooLong, {},
            true);
    // ... unless nothing could follow it, or the scanner is known to send separators.
    ok("batch last, nothing it could hold", WithGtin + u"17281130"_qs + u"10LOT-7"_qs, Gtin,
       QDate(2028, 11, 30), u"LOT-7"_qs);
    ok("known to send separators", WithGtin + u"17281130"_qs + u"10LOT21SER"_qs, Gtin, QDate(2028, 11, 30),
       u"LOT21SER"_qs, {}, {}, true);
    ok("separator present elsewhere", WithGtin + u"21SER"_qs + GS + u"10LOT21X"_qs, Gtin, QDate(),
       u"LOT21X"_qs, u"SER"_qs);
    // Unknown fields are passed over by their predefined length, or up to the separator.
    ok("net weight skipped by its length", WithGtin + u"3103000150"_qs + u"17281130"_qs, Gtin,
       QDate(2028, 11, 30));
    ok("SSCC skipped by its length", u"00"_qs + u"106141411234567897"_qs + WithGtin + u"17281130"_qs, Gtin,
       QDate(2028, 11, 30));
    ok("unknown variable field up to its separator", WithGtin + u"7141234567"_qs + GS + u"17281130"_qs, Gtin,
       QDate(2028, 11, 30));

    // A substitute for the separator.
    ok("substitute set", WithGtin + u"17281130"_qs + u"10LOT~21SER"_qs, Gtin, QDate(2028, 11, 30), u"LOT"_qs,
       u"SER"_qs, u"~"_qs);
    refused("substitute sent but not set", WithGtin + u"17281130"_qs + u"10LOT~21SER"_qs,
            PackCodeFault::BadCharacter);

    // Keyboard layouts: Arabic-Indic digits are digits, Arabic letters mean the layout.
    ok("Arabic-Indic digits", u"٠١٠٩٥٠١١٠١٥٣٠٠٠٣١٧٢٨١١٣٠١٠١٢٣٤"_qs, Gtin, QDate(2028, 11, 30), u"1234"_qs);
    ok("Eastern Arabic-Indic EAN-13", u"۴۰۰۶۳۸۱۳۳۳۹۳۱"_qs, u"04006381333931"_qs, QDate());
    refused("Arabic letters for Latin ones", WithGtin + u"17281130"_qs + u"10شلا"_qs,
            PackCodeFault::ArabicLetters);

    // Cut, foreign and hostile input.
    refused("empty", QString(), PackCodeFault::Empty);
    refused("Enter alone", u"\r"_qs, PackCodeFault::Empty);
    refused("GTIN cut short", u"]d2010950110153000"_qs, PackCodeFault::FieldCut);
    refused("expiry cut short", WithGtin + u"172811"_qs, PackCodeFault::FieldCut);
    refused("separator inside a fixed field", WithGtin + u"1728"_qs + GS + u"1130"_qs,
            PackCodeFault::FieldCut);
    refused("printed form, GTIN of 13", u"(01)0950110153000(17)281130"_qs, PackCodeFault::FieldCut);
    refused("no GTIN", u"17281130"_qs + u"10LOT"_qs, PackCodeFault::NoGtin);
    refused("letters where a field must start", WithGtin + GS + u"AB"_qs, PackCodeFault::Unreadable);
    refused("plain DataMatrix", u"]d1HELLO"_qs, PackCodeFault::NotGs1);
    refused("a blank inside", WithGtin + u" 17281130"_qs, PackCodeFault::BadCharacter);
    refused("very long", QString(5000, u'1'), PackCodeFault::TooLong);
    refused("control character", WithGtin + u"10A\u0002B"_qs, PackCodeFault::ControlCharacter);
    refused("NUL", WithGtin + QChar(0) + u"17281130"_qs, PackCodeFault::ControlCharacter);
    refused("escape sequence", u"\u001b[A"_qs + WithGtin, PackCodeFault::ControlCharacter);
    refused("a text, not a code", u"Panadol 500"_qs, PackCodeFault::BadCharacter);
}

void TestPackCode::reads() {
    QFETCH(QString, scanned);
    QFETCH(QString, substitute);
    QFETCH(bool, knownSent);
    QFETCH(PackCodeFault, cause);
    PackCodeOptions options;
    if (!substitute.isEmpty())
        options.separatorSubstitute = substitute.at(0);
    options.separatorsKnownSent = knownSent;
    const PackCodeResult read = ReadPackCode(scanned, Today, options);
    QCOMPARE(read.cause, cause);
    QCOMPARE(read.error.isEmpty(), read.ok());
    if (!read.ok())
        return;
    QTEST(read.code.gtin, "gtin");
    QTEST(read.code.expiry, "expiry");
    QFETCH(QDate, expiry);
    QCOMPARE(read.code.expire, expiry.isValid() ? expiry.toString(u"MM-yyyy"_qs) : QString());
    QTEST(read.code.batch, "batch");
    QTEST(read.code.serial, "serial");
}

// GS1: a two-digit year lies from 49 years before this year to 50 after it.
void TestPackCode::centuryRule_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("yymmdd");
    QTest::addColumn<int>("year");
    QTest::newRow("this year") << Today << u"261231"_qs << 2026;
    QTest::newRow("50 years ahead") << Today << u"760101"_qs << 2076;
    QTest::newRow("51 years ahead is 49 back") << Today << u"770101"_qs << 1977;
    QTest::newRow("49 years back") << QDate(2060, 1, 1) << u"110101"_qs << 2011;
    QTest::newRow("50 years back is 50 ahead") << QDate(2060, 1, 1) << u"100101"_qs << 2110;
    QTest::newRow("across 2100") << QDate(2099, 6, 1) << u"020101"_qs << 2102;
    QTest::newRow("late in the century, an old year") << QDate(2099, 6, 1) << u"500101"_qs << 2050;
    QTest::newRow("early in the century, a late year") << QDate(2001, 6, 1) << u"990101"_qs << 1999;
    QTest::newRow("2000 and 1950") << QDate(2000, 1, 1) << u"500101"_qs << 2050;
    QTest::newRow("2000 and 1951") << QDate(2000, 1, 1) << u"510101"_qs << 1951;
}

void TestPackCode::centuryRule() {
    QFETCH(QDate, today);
    QFETCH(QString, yymmdd);
    QFETCH(int, year);
    const PackCodeResult read = ReadPackCode(WithGtin + u"17"_qs + yymmdd, today);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.code.expiry.year(), year);
    QCOMPARE(Gs1Year(yymmdd.left(2).toInt(), today.year()), year);
}

void TestPackCode::gtins() {
    QCOMPARE(GtinCheckDigit(u"950110153000"), 3);
    QCOMPARE(GtinCheckDigit(u"0950110153000"), 3); // leading zeros change nothing
    QCOMPARE(Gtin14(u"96385074"), u"00000096385074"_qs);
    QCOMPARE(Gtin14(u"00000096385074"), u"00000096385074"_qs);
    QVERIFY(Gtin14(u"9638507").isEmpty()); // no GTIN length
    QVERIFY(Gtin14(u"963850741234567").isEmpty());
    QVERIFY(Gtin14(u"96385O74").isEmpty()); // a letter O
    QVERIFY(!IsValidGtin(u"٩٦٣٨٥٠٧٤"));     // ASCII digits only; the reader converts first
    // Every wrong last digit is caught.
    for (int d = 0; d <= 9; ++d)
        QCOMPARE(IsValidGtin(u"0950110153000"_qs + QString::number(d)), d == 3);
}

void TestPackCode::separatorSubstitutes() {
    for (const QChar c : u"~|^#$@{}[]\\`"_qs)
        QVERIFY2(IsUsableSeparatorSubstitute(c), qPrintable(QString(c)));
    // A character of GS1 data would cut fields apart where they hold it.
    for (const QChar c : u"0A-._%/ \u0000\u0661\u0634"_qs)
        QVERIFY2(!IsUsableSeparatorSubstitute(c), qPrintable(QString(c)));
    // A substitute GS1 data may hold is not taken as a separator.
    PackCodeOptions options;
    options.separatorSubstitute = u'-';
    const PackCodeResult read = ReadPackCode(WithGtin + u"10AB-123"_qs, Today, options);
    QVERIFY(read.ok());
    QCOMPARE(read.code.batch, u"AB-123"_qs);
    QVERIFY(!read.hadSeparator);
    options.separatorSubstitute = u'|';
    QVERIFY(ReadPackCode(WithGtin + u"21S|10B"_qs, Today, options).hadSeparator);
}

void TestPackCode::messagesSayWhatToCheck() {
    const PackCodeResult runOn = ReadPackCode(WithGtin + u"10LOT21SER"_qs, Today);
    QCOMPARE(runOn.error, Texts::packCodeRunOn(u"10"_qs));
    QVERIFY(runOn.error.contains(Texts::scannerSeparatorAdvice()));
    QVERIFY(runOn.error.contains(u"Ctrl+]"));
    const PackCodeResult check = ReadPackCode(u"0109501101530004"_qs, Today);
    QCOMPARE(check.error, Texts::packCodeGtinCheckDigit(u"09501101530004"_qs));
    const PackCodeResult date = ReadPackCode(WithGtin + u"17280230"_qs, Today);
    QCOMPARE(date.error, Texts::packCodeImpossibleDate(u"17"_qs, u"280230"_qs));
    const PackCodeResult control = ReadPackCode(WithGtin + u"\u0002"_qs, Today);
    QVERIFY2(control.error.contains(u"U+0002"), qPrintable(control.error));
}

QTEST_GUILESS_MAIN(TestPackCode)
#include "tst_packcode.moc"
