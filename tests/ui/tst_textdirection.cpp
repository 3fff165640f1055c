#include "ui/textdirection.h"

#include <QTest>

using namespace TextDirection;

class TestTextDirection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedTextDirection_data();
    void storedTextDirection();
    void embedding_data();
    void embedding();
};

void TestTextDirection::storedTextDirection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("latin name") << QStringLiteral("Amoxil 500mg") << false;
    QTest::newRow("number then arabic") << QStringLiteral("02 ابتث") << true;
    QTest::newRow("arabic-indic digits then arabic") << QStringLiteral("٠٢ دواء") << true;
    QTest::newRow("latin before arabic") << QStringLiteral("500mg باراسيتامول") << false;
    QTest::newRow("arabic before latin") << QStringLiteral("صيدلية Nour") << true;
    QTest::newRow("signs before arabic") << QStringLiteral("(* - ) شركة") << true;
    QTest::newRow("hebrew") << QStringLiteral("שלום") << true;
    QTest::newRow("price") << QStringLiteral("12.5") << false;
    QTest::newRow("expiry") << QStringLiteral("07-2028") << false;
    QTest::newRow("arabic-indic expiry") << QStringLiteral("٠٧-٢٠٢٨") << false;
    QTest::newRow("padding only") << QStringLiteral("    ") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestTextDirection::storedTextDirection() {
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    QCOMPARE(OfStoredText(text), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestTextDirection::embedding_data() {
    const QString rle(QChar(0x202B)), lre(QChar(0x202A)), pdf(QChar(0x202C));
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("contextRightToLeft");
    QTest::addColumn<QString>("shown");
    QTest::newRow("arabic on a latin line")
        << QStringLiteral("02 ابتث") << false << rle + QStringLiteral("02 ابتث") + pdf;
    QTest::newRow("padding stays at the end")
        << QStringLiteral("02 ابتث   ") << false
        << rle + QStringLiteral("02 ابتث") + pdf + QStringLiteral("   ");
    QTest::newRow("latin on a latin line")
        << QStringLiteral("Tabrix 5 mg ") << false << QStringLiteral("Tabrix 5 mg ");
    QTest::newRow("latin on an arabic line")
        << QStringLiteral("Tabrix 5") << true << lre + QStringLiteral("Tabrix 5") + pdf;
    QTest::newRow("arabic on an arabic line") << QStringLiteral("دواء 5") << true << QStringLiteral("دواء 5");
    QTest::newRow("number on a latin line")
        << QStringLiteral("٠٧-٢٠٢٨") << false << QStringLiteral("٠٧-٢٠٢٨");
    QTest::newRow("padding only") << QStringLiteral("   ") << true << QStringLiteral("   ");
    QTest::newRow("empty") << QString() << true << QString();
}

void TestTextDirection::embedding() {
    QFETCH(QString, text);
    QFETCH(bool, contextRightToLeft);
    QFETCH(QString, shown);
    QCOMPARE(StoredForDisplay(text, contextRightToLeft ? Qt::RightToLeft : Qt::LeftToRight), shown);
}

QTEST_APPLESS_MAIN(TestTextDirection)
#include "tst_textdirection.moc"
