#include "common/about.h"
#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/fixedtext.h"

#include <QStringDecoder>
#include <QTest>

class TestTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("padded field") << u"Panorel"_qs + QString(93, u' ') << u"Panorel"_qs;
        QTest::newRow("never assigned") << QString(100, QChar(0)) << QString();
        QTest::newRow("inner space stays") << u"  a b  "_qs << u"a b"_qs;
        QTest::newRow("inner NUL joins") << u"a"_qs + QChar(0) + u"b"_qs << u"ab"_qs;
        QTest::newRow("leading tab stays") << u"\tab "_qs << u"\tab"_qs;
        QTest::newRow("line feed stays") << u" a\n"_qs << u"a\n"_qs;
        QTest::newRow("NUL between spaces at the end") << u"ab "_qs + QChar(0) + u" "_qs << u"ab"_qs;
        QTest::newRow("no-break space stays") << u"\u00a0a"_qs << u"\u00a0a"_qs;
        QTest::newRow("only spaces") << u"   "_qs << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("arabic") << u" \u062f\u0648\u0627\u0621 "_qs << u"\u062f\u0648\u0627\u0621"_qs;
    }

    void cleanText() {
        QFETCH(QString, text);
        QTEST(CleanText(text), "clean");
    }

    void everyByteRoundTrips() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString decoded = DecodeCp1256(all);
        QCOMPARE(decoded.size(), 256);
        QVERIFY(IsCp1256Text(decoded));
        QCOMPARE(EncodeCp1256(decoded), all);
        // Spot checks of the code page: ASCII as is, Arabic letters where 1256 has them.
        QCOMPARE(decoded.at(0x41), QChar(u'A'));
        QCOMPARE(decoded.at(0xC7), QChar(u'\u0627')); // alef
        QCOMPARE(decoded.at(0xE1), QChar(u'\u0644')); // lam
        QCOMPARE(decoded.at(0x80), QChar(u'\u20ac')); // euro sign
        QCOMPARE(decoded.at(0), QChar(0));
    }

    // The program's own table gives the very characters the system codec
    // gives, byte for byte, where the system has one (Qt with ICU).
    void tableMatchesSystemCodec() {
        QStringDecoder decoder("windows-1256");
        if (!decoder.isValid())
            QSKIP("this Qt has no windows-1256 codec to compare with");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString expected = decoder.decode(QByteArrayView(&byte, 1));
            decoder.resetState();
            const QString decoded = DecodeCp1256(&byte, 1);
            if (decoded != expected)
                QFAIL(qPrintable(
                    u"byte 0x%1: U+%2, the system codec says U+%3"_qs.arg(b, 2, 16, QChar(u'0'))
                        .arg(decoded.at(0).unicode(), 4, 16, QChar(u'0'))
                        .arg(expected.isEmpty() ? 0 : expected.at(0).unicode(), 4, 16, QChar(u'0'))));
        }
    }

    void arabicTextRoundTrips() {
        const QString text =
            u"\u0635\u064a\u062f\u0644\u064a\u0629 \u0627\u0644\u0634\u0641\u0627\u0621 12.5"_qs;
        QVERIFY(IsCp1256Text(text));
        const QByteArray bytes = EncodeCp1256(text);
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(DecodeCp1256(bytes), text);
    }

    void foreignCharactersBecomeQuestionMarks() {
        const QString text = u"a\u4e2db\U0001F600"_qs; // CJK and an emoji (two UTF-16 units)
        QVERIFY(!IsCp1256Text(text));
        QCOMPARE(Cp1256Byte(QChar(u'\u4e2d')), -1);
        QCOMPARE(EncodeCp1256(text), QByteArray("a?b??"));
    }

    void fixedTextAssignCutPad() {
        FixedText<7> field;
        QVERIFY(field.isEmpty());
        QCOMPARE(field.raw(), QString(7, QChar(0)));
        QCOMPARE(field.text(), QString());

        field.assign(u"06-2015"_qs);
        QCOMPARE(QByteArray(field.bytes.data(), 7), QByteArray("06-2015"));
        field.assign(u"6-2015"_qs);
        QCOMPARE(QByteArray(field.bytes.data(), 7), QByteArray("6-2015 "));
        QCOMPARE(field.text(), u"6-2015"_qs);
        field.assign(u"06-20155"_qs);
        QCOMPARE(field.text(), u"06-2015"_qs);
        field.assign(QString());
        QCOMPARE(QByteArray(field.bytes.data(), 7), QByteArray(7, ' '));
        QVERIFY(field.isEmpty());

        FixedText<5> arabic;
        arabic.assign(u"\u062f\u0648\u0627\u0621\u0627\u062a"_qs);
        QCOMPARE(arabic.text(), u"\u062f\u0648\u0627\u0621\u0627"_qs);
        QCOMPARE(static_cast<unsigned char>(arabic.bytes[0]), 0xCFu);
    }

    // Bytes a foreign writer left behind: NULs inside and behind the text.
    void fixedTextWithNuls() {
        FixedText<6> field;
        const char stored[6] = {'a', '\0', 'b', ' ', '\0', '\0'};
        std::copy(std::begin(stored), std::end(stored), field.bytes.begin());
        QVERIFY(!field.isEmpty());
        QCOMPARE(field.text(), u"ab"_qs);
        const char blank[6] = {' ', '\0', ' ', '\0', ' ', ' '};
        std::copy(std::begin(blank), std::end(blank), field.bytes.begin());
        QVERIFY(field.isEmpty());
        QCOMPARE(field.text(), QString());
    }

    // The About box names the version and the maker of the top CMakeLists.txt,
    // each in its place.
    void aboutTextNamesVersionAndMaker() {
        const QStringList lines = AboutText().split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("الإصدار " EX_PROJECT_VERSION)));
        QVERIFY(lines.last().contains(QStringLiteral(EX_COMPANY)));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
