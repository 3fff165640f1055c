// The canvas keeps texts it met laid out: a text drawn again from its kept
// layout must come out as the painter draws it, dot for dot.

#include "common/programface.h"
#include "printing/qpaintercanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr int Dpi = 300;

QImage blankSheet() {
    QImage image(1200, 300, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

void setFace(QPainterCanvas& canvas, double points, bool bold) {
    canvas.setFontFace(QString::fromUtf16(ProgramFace));
    canvas.setFontBold(bold);
    canvas.setFontSize(points);
}

} // namespace

class TestQPainterCanvas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textDrawnAgainLooksTheSame_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("latin") << QStringLiteral("Company 12 (Cairo)") << 10.0 << false;
        QTest::newRow("arabic") << QStringLiteral("دواء الكحة للأطفال") << 10.0 << false;
        QTest::newRow("mixed, embedded")
            << QStringLiteral("\u202Bشراب Panadol 120 مجم\u202C") << 12.0 << true;
        QTest::newRow("signed number") << QStringLiteral("-637.5") << 10.0 << false;
        QTest::newRow("neutral ends") << QStringLiteral("A/B:C*D?") << 8.5 << false;
        QTest::newRow("trailing blanks") << QStringLiteral("أموكسيل   ") << 10.0 << false;
        QTest::newRow("line break") << QStringLiteral("سطر\nآخر") << 10.0 << false;
    }

    // The first draw of a text goes through the painter; a canvas that met the
    // text before draws it from its layout. Both sheets must be the same.
    void textDrawnAgainLooksTheSame() {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, bold);
        const SheetPlacement at{5, 3, 0.9};

        QImage once = blankSheet();
        {
            QPainter painter(&once);
            QPainterCanvas canvas(painter, Dpi, at);
            setFace(canvas, points, bold);
            canvas.drawText(10, 5, text);
        }
        QImage again = blankSheet();
        {
            QPainter painter(&again);
            QPainterCanvas canvas(painter, Dpi, at);
            setFace(canvas, points, bold);
            canvas.drawText(10, 500, text); // far below the image: met, not seen
            canvas.drawText(10, 5, text);
            canvas.drawText(10, 5, QString()); // nothing to draw
        }
        QVERIFY(once != blankSheet());
        QCOMPARE(again, once);
    }

    // A measured width is the painter's advance of the text, in the font in
    // force when it is asked, whatever was measured before in another font.
    void widthsFollowTheFont() {
        QImage image = blankSheet();
        QPainter painter(&image);
        QPainterCanvas canvas(painter, Dpi);
        const QString text = QStringLiteral("مرتجع 2024");
        setFace(canvas, 10, false);
        const double regular = canvas.textWidth(text);
        setFace(canvas, 10, true);
        const double bold = canvas.textWidth(text);
        setFace(canvas, 20, false);
        const double large = canvas.textWidth(text);
        setFace(canvas, 10, false);
        QCOMPARE(canvas.textWidth(text), regular);
        QVERIFY(bold > regular);
        QVERIFY(qAbs(large - 2 * regular) < 0.1 * regular);
        const double mm =
            QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text) / (Dpi / 25.4);
        QCOMPARE(regular, mm);
    }
};

QTEST_MAIN(TestQPainterCanvas)
#include "tst_qpaintercanvas.moc"
