#include "common/typednumber.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(NumberKind)
Q_DECLARE_METATYPE(TypedNumberFault)

namespace {

// The numbers a message offers as examples: every plain number outside the
// quoted typed text.
QStringList examplesIn(QString message) {
    message.remove(QRegularExpression(u"\u202A[^\u202C]*\u202C"_qs));
    QStringList numbers;
    QRegularExpressionMatchIterator found = QRegularExpression(u"[0-9]+(\\.[0-9]+)?"_qs).globalMatch(message);
    while (found.hasNext())
        numbers.append(found.next().captured());
    return numbers;
}

} // namespace

class TestTypedNumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<TypedNumberFault>("cause");
        QTest::addColumn<double>("value");
        using F = TypedNumberFault;
        const NumberKind price = NumberKind::Price;
        const NumberKind quantity = NumberKind::Quantity;
        const NumberKind credit = NumberKind::Credit;
        const auto taken = [](const char* name, const QString& typed, NumberKind kind, double value) {
            QTest::newRow(name) << typed << kind << F::None << value;
        };
        const auto refused = [](const char* name, const QString& typed, NumberKind kind, F cause) {
            QTest::newRow(name) << typed << kind << cause << 0.0;
        };

        taken("plain", u"12.5"_qs, price, 12.5);
        taken("whole", u"7"_qs, quantity, 7);
        taken("blanks at the ends", u"  12.5\t"_qs, price, 12.5);
        taken("no-break space and direction mark at the ends", u"\u00A0\u200F12.5\u200E"_qs, price, 12.5);
        taken("arabic-indic digits and separator", u"\u0661\u0662\u066B\u0665"_qs, price, 12.5);
        taken("eastern arabic-indic digits", u"\u06F1\u06F2\u066B\u06F5"_qs, price, 12.5);
        taken("arabic-indic digits with a point", u"\u0661\u0662.\u0665"_qs, quantity, 12.5);
        taken("point first", u".5"_qs, quantity, 0.5);
        taken("point last", u"7."_qs, quantity, 7);
        taken("leading zeros", u"007"_qs, quantity, 7);
        taken("trailing zeros beyond three decimals", u"12.50000"_qs, price, 12.5);
        taken("three decimals", u"0.001"_qs, price, 0.001);

        refused("empty", QString(), price, F::Empty);
        refused("blanks", u"   "_qs, quantity, F::Empty);
        refused("comma as decimal mark", u"12,5"_qs, price, F::Comma);
        refused("comma as thousands separator", u"1,250"_qs, price, F::Comma);
        refused("comma in a quantity", u"1,5"_qs, quantity, F::Comma);
        refused("arabic comma", u"\u0661\u0662\u060C\u0665"_qs, price, F::Comma);
        refused("arabic thousands separator", u"1\u066C250"_qs, credit, F::Comma);
        refused("thousands and decimals", u"1,250.5"_qs, credit, F::Comma);
        refused("two points", u"1.250.5"_qs, price, F::NotANumber);
        refused("underscore", u"1_000"_qs, quantity, F::NotANumber);
        refused("exponent", u"1e308"_qs, price, F::NotANumber);
        refused("letters after", u"12abc"_qs, price, F::NotANumber);
        refused("blank inside", u"1 250"_qs, price, F::NotANumber);
        refused("plus sign", u"+3"_qs, quantity, F::NotANumber);
        refused("hexadecimal", u"&H10"_qs, price, F::NotANumber);
        refused("arabic separator alone", u"\u066B"_qs, price, F::NotANumber);
        refused("point alone", u"."_qs, price, F::NotANumber);
        refused("minus alone", u"-"_qs, price, F::NotANumber);
        refused("negative price", u"-3"_qs, price, F::Negative);
        refused("negative quantity", u"-1"_qs, quantity, F::Negative);
        refused("minus sign character", u"\u22121"_qs, credit, F::Negative);
        refused("zero", u"0"_qs, price, F::Zero);
        refused("zero with decimals", u"0.000"_qs, quantity, F::Zero);
        refused("zero credit", u"0"_qs, credit, F::Zero);
        refused("four decimals", u"0.0001"_qs, price, F::TooManyDecimals);
        refused("four decimals in a credit", u"12.3456"_qs, credit, F::TooManyDecimals);
        refused("400 nines", QString(400, u'9'), quantity, F::TooLarge);

        taken("price N-1", u"999999"_qs, price, 999999);
        taken("price N", u"1000000"_qs, price, 1000000);
        refused("price N+1", u"1000001"_qs, price, F::TooLarge);
        refused("price a thousandth above N", u"1000000.001"_qs, price, F::TooLarge);
        taken("quantity N-1", u"99999"_qs, quantity, 99999);
        taken("quantity N", u"100000"_qs, quantity, 100000);
        refused("quantity N+1", u"100001"_qs, quantity, F::TooLarge);
        taken("credit N", u"100000000"_qs, credit, 100000000);
        refused("credit N+1", u"100000001"_qs, credit, F::TooLarge);
    }

    // Every typed text comes out as its number or as its cause; a refusal
    // says so in Arabic and offers an example that the same question takes.
    void read() {
        QFETCH(QString, typed);
        QFETCH(NumberKind, kind);
        QFETCH(TypedNumberFault, cause);
        QFETCH(double, value);
        const TypedNumber got = ReadTypedNumber(typed, kind);
        QCOMPARE(got.cause, cause);
        if (cause == TypedNumberFault::None) {
            QCOMPARE(got.value, value);
            QVERIFY(got.error.isEmpty());
            return;
        }
        QVERIFY(got.error.contains(QRegularExpression(u"[\u0627-\u064A]"_qs)));
        QVERIFY2(got.error.size() < 300, qPrintable(got.error));
        const QStringList examples = examplesIn(got.error);
        QVERIFY2(std::any_of(examples.cbegin(), examples.cend(),
                             [kind](const QString& example) { return ReadTypedNumber(example, kind).ok(); }),
                 qPrintable(got.error));
    }

    void messages_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QStringList>("fragments");
        QTest::newRow("decimal comma") << u"12,5"_qs << NumberKind::Price << QStringList{u"اكتب 12.5"_qs};
        QTest::newRow("either reading")
            << u"1,250"_qs << NumberKind::Price << QStringList{u"اكتب 1.25 أو 1250"_qs, u"فاصلة آلاف"_qs};
        QTest::newRow("only the reading the kind takes")
            << u"1000,500"_qs << NumberKind::Price << QStringList{u"اكتب 1000.5 ("_qs};
        QTest::newRow("arabic digits and comma")
            << u"\u0661\u060C\u0665"_qs << NumberKind::Quantity << QStringList{u"اكتب 1.5"_qs};
        QTest::newRow("no reading: the example")
            << u"1,2,3"_qs << NumberKind::Price << QStringList{u"اكتب 12.5"_qs};
        QTest::newRow("typed text quoted")
            << u"1e308"_qs << NumberKind::Price << QStringList{u"«\u202A1e308\u202C»"_qs, u"السعر"_qs};
        QTest::newRow("names the quantity")
            << u"-1"_qs << NumberKind::Quantity << QStringList{u"الكمية"_qs, u"سالب"_qs};
        QTest::newRow("largest named") << u"1000001"_qs << NumberKind::Price << QStringList{u"1000000"_qs};
        QTest::newRow("decimals kept to three")
            << u"12.34567"_qs << NumberKind::Price << QStringList{u"مثل 12.346"_qs};
        QTest::newRow("long text cut")
            << QString(400, u'9') << NumberKind::Quantity << QStringList{QString(24, u'9') + u"…"_qs};
    }

    void messages() {
        QFETCH(QString, typed);
        QFETCH(NumberKind, kind);
        QFETCH(QStringList, fragments);
        const TypedNumber got = ReadTypedNumber(typed, kind);
        QVERIFY(!got.ok());
        for (const QString& fragment : fragments)
            QVERIFY2(got.error.contains(fragment), qPrintable(got.error));
    }
};

QTEST_GUILESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
