// The returned-drugs sheet as drawn on a recording canvas: every text, font,
// rule and box, their positions in millimetres and their order.

#include "printing/recordingcanvas.h"
#include "printing/reportsheet.h"
#include "printing/sheetplacement.h"
#include "store/expirepage.h"
#include "store/pagetotals.h"

#include <QTest>

#include <algorithm>
#include <limits>

namespace {

// The recording canvas makes every character 0.2 mm per point wide:
// 2.4 mm at 12 pt, 1.8 mm at 9 pt. The positions below are worked out by hand.
const CanvasFont Heading{QString::fromUtf16(ProgramFace), 12, true, false};
const CanvasFont Credit{QString::fromUtf16(ProgramFace), 5, true, false};
const CanvasFont Table{QString::fromUtf16(ProgramFace), 9, false, false};
const CanvasFont Total{QString::fromUtf16(ProgramFace), 9, true, false};

const QDate PrintDate(2024, 3, 7);

struct Drawn {
    CanvasCall::Kind kind;
    QString text;
    double x, y, x2, y2; // a line's ends, or a box's corner and size
    int lineWidth;
    CanvasFont font;
};

Drawn Text(const QString& text, double x, double y, const CanvasFont& font) {
    return {CanvasCall::Text, text, x, y, 0, 0, 0, font};
}

// The total line under the frame: the label ending at 194 mm, the value 2 mm
// left of it; 1.8 mm a character.
QList<Drawn> TotalLine(const QString& value) {
    const QString label = QStringLiteral("إجمالي قيمة الصفحة");
    const double labelLeft = 194 - 1.8 * label.size();
    return {{CanvasCall::Text, label, labelLeft, 279, 0, 0, 0, Total},
            {CanvasCall::Text, value, labelLeft - 2 - 1.8 * value.size(), 279, 0, 0, 0, Total}};
}

Drawn Line(double x1, double y1, double x2, double y2) {
    return {CanvasCall::Line, {}, x1, y1, x2, y2, 6, {}};
}

// Everything a sheet shows whatever the page holds, in drawing order.
QList<Drawn> SheetFrame(const QString& pharmacy, double pharmacyX) {
    QList<Drawn> frame = {
        Text(QStringLiteral("العميل"), 151.8, 6, Heading),
        Text(pharmacy, pharmacyX, 12, Heading),
        Text(QStringLiteral("2024-03-07"), 147, 18, Heading),
        Text(QStringLiteral("تقرير ادوية مرتجعة"), 77.4, 11, Heading),
        Text(QStringLiteral("Kestor Reports 555-0142"), 9, 8, Credit),
        {CanvasCall::Fill, {}, 6, 23, 190, 5, 0, {}},
        {CanvasCall::Rectangle, {}, 6, 6, 190, 272, 8, {}},
    };
    for (int k = 0; k <= 50; ++k)
        frame.append(Line(6, 23 + 5 * k, 196, 23 + 5 * k));
    for (double x : {79, 99, 119, 139})
        frame.append(Line(x, 23, x, 278));
    frame.append(
        {Text(QStringLiteral("الصنف"), 39, 24, Table), Text(QStringLiteral("الصلاحية"), 84, 24, Table),
         Text(QStringLiteral("الكمية"), 107, 24, Table), Text(QStringLiteral("السعر"), 126, 24, Table),
         Text(QStringLiteral("الشركة"), 164, 24, Table)});
    return frame;
}

QList<CanvasCall> DrawingCalls(const RecordingCanvas& canvas) {
    QList<CanvasCall> out;
    for (const CanvasCall& call : canvas.calls())
        if (call.kind == CanvasCall::Text || call.kind == CanvasCall::Line ||
            call.kind == CanvasCall::Rectangle || call.kind == CanvasCall::Fill)
            out.append(call);
    return out;
}

void CompareDrawn(const CanvasCall& got, const Drawn& want, int index) {
    const QByteArray where = "drawing call " + QByteArray::number(index) + " (" + want.text.toUtf8() + ")";
    QVERIFY2(got.kind == want.kind, where.constData());
    QVERIFY2(got.text == want.text, (where + " drew \"" + got.text.toUtf8() + "\"").constData());
    QVERIFY2(qAbs(got.x - want.x) < 1e-9 && qAbs(got.y - want.y) < 1e-9,
             (where + " at " + QByteArray::number(got.x) + ", " + QByteArray::number(got.y)).constData());
    switch (want.kind) {
    case CanvasCall::Text:
        QVERIFY2(got.font == want.font, where.constData());
        break;
    case CanvasCall::Line:
        QVERIFY2(got.x2 == want.x2 && got.y2 == want.y2, where.constData());
        QVERIFY2(got.lineWidth == want.lineWidth, where.constData());
        break;
    case CanvasCall::Rectangle:
        QVERIFY2(got.width == want.x2 && got.height == want.y2, where.constData());
        QVERIFY2(got.lineWidth == want.lineWidth, where.constData());
        break;
    case CanvasCall::Fill:
        QVERIFY2(got.width == want.x2 && got.height == want.y2, where.constData());
        QVERIFY2(got.rgb == 0xC0C0C0, where.constData());
        break;
    default:
        break;
    }
}

// An Arabic stored text on the sheet's left-to-right line: embedded as a
// right-to-left paragraph.
QString RightToLeft(const QString& text) {
    return QChar(0x202B) + text + QChar(0x202C);
}

// A page that exercises every cell rule.
ExpirePage SamplePage() {
    ExpirePage page;
    page.PharmacyName.assign(QStringLiteral("  صيدلية النور"));
    page.PageDate = 40000; // never printed

    page.Names[1].assign(QStringLiteral("بانوريل"));
    page.Expires[1].assign(QStringLiteral("06-2016"));
    page.Quantities[1] = 2;
    page.Prices[1] = 12.5f;
    page.Companies[1].assign(QStringLiteral("  سانوري  "));

    // Printed as stored, leading space kept; the company is cleaned, and a
    // little smaller so that it fits.
    page.Names[2].assign(QStringLiteral(" Amoxiclan 1g 14 film coated tablets"));
    page.Expires[2].assign(QStringLiteral("5-2015"));
    page.Quantities[2] = 0;
    page.Prices[2] = -3.25f;
    page.Companies[2].assign(QStringLiteral("   Nordo Smith Crane Egypt Pharma"));

    // A name of spaces is no name: only the company prints.
    page.Names[3].assign(QStringLiteral("   "));
    page.Expires[3].assign(QStringLiteral("07-2019"));
    page.Quantities[3] = 9;
    page.Prices[3] = 9;
    page.Companies[3].assign(QStringLiteral("فاروس"));

    // No company: name, expiry and numbers only.
    page.Names[4].assign(QStringLiteral("Catorfen"));
    page.Expires[4].assign(QStringLiteral("01-2017"));
    page.Quantities[4] = 1.5e7f;
    page.Prices[4] = 0.1f;

    // A name written by another program, ended by NULs; expiry never written.
    page.Names[5].bytes = {'A', 'B', 'C'};

    page.Names[50].assign(QStringLiteral("Last"));
    page.Expires[50].assign(QStringLiteral("12-2040"));
    page.Quantities[50] = 1;
    page.Prices[50] = 1;
    page.Companies[50].assign(QStringLiteral("Z"));

    // Index 0 is never printed.
    page.Names[0].assign(QStringLiteral("row zero"));
    page.Companies[0].assign(QStringLiteral("row zero"));
    return page;
}

} // namespace

class TestReportSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyPageDrawsFrameRulesAndTitlesOnly();
    void cellsOfSamplePage_data();
    void cellsOfSamplePage();
    void numbersAreCentredOnTheBareNumber();
    void longNamesShrinkThenCut_data();
    void longNamesShrinkThenCut();
    void helpersDrawBoxesAndLines();
    void totalLineIsTheMoneyText();
    void extentHoldsEverythingDrawn();
    void placementFitsThePrintableArea_data();
    void placementFitsThePrintableArea();
};

void TestReportSheet::emptyPageDrawsFrameRulesAndTitlesOnly() {
    const ExpirePage empty;
    RecordingCanvas canvas;
    DrawReportSheet(canvas, empty, PrintDate);

    const QList<CanvasCall> calls = DrawingCalls(canvas);
    // The blank pharmacy line may be drawn as an empty text; nothing else may differ.
    QList<CanvasCall> shown;
    for (const CanvasCall& call : calls)
        if (!(call.kind == CanvasCall::Text && call.text.isEmpty()))
            shown.append(call);
    QList<Drawn> want = SheetFrame({}, 0);
    want.removeAt(1);
    want.append(TotalLine(QStringLiteral("0")));
    QCOMPARE(shown.size(), want.size());
    for (int i = 0; i < want.size() && !QTest::currentTestFailed(); ++i)
        CompareDrawn(shown[i], want[i], i);
}

void TestReportSheet::cellsOfSamplePage_data() {
    QTest::addColumn<int>("index"); // place among the cell texts
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("points");
    int i = 0;

    // Names, then expiries, then quantities, then prices, then companies.
    QTest::newRow("name 1") << i++ << RightToLeft(QStringLiteral("بانوريل")) << 10.0 << 29.0 << 9.0;
    QTest::newRow("name 2 whole, leading space kept")
        << i++ << QStringLiteral(" Amoxiclan 1g 14 film coated tablets") << 10.0 << 34.0 << 9.0;
    QTest::newRow("name 4") << i++ << QStringLiteral("Catorfen") << 10.0 << 44.0 << 9.0;
    QTest::newRow("name 5 ended by NULs") << i++ << QStringLiteral("ABC") << 10.0 << 49.0 << 9.0;
    QTest::newRow("name 50") << i++ << QStringLiteral("Last") << 10.0 << 274.0 << 9.0;

    QTest::newRow("expiry 1") << i++ << QStringLiteral("06-2016") << 82.7 << 29.0 << 9.0;
    QTest::newRow("expiry 2 keeps its padding") << i++ << QStringLiteral("5-2015 ") << 82.7 << 34.0 << 9.0;
    QTest::newRow("expiry 4") << i++ << QStringLiteral("01-2017") << 82.7 << 44.0 << 9.0;
    QTest::newRow("expiry 5 never written") << i++ << QStringLiteral("       ") << 82.7 << 49.0 << 9.0;
    QTest::newRow("expiry 50") << i++ << QStringLiteral("12-2040") << 82.7 << 274.0 << 9.0;

    QTest::newRow("quantity 1") << i++ << QStringLiteral(" 2 ") << 108.1 << 29.0 << 9.0;
    QTest::newRow("quantity 2 zero") << i++ << QStringLiteral(" 0 ") << 108.1 << 34.0 << 9.0;
    QTest::newRow("quantity 4 large") << i++ << QStringLiteral(" 1.5E+07 ") << 102.7 << 44.0 << 9.0;
    QTest::newRow("quantity 5") << i++ << QStringLiteral(" 0 ") << 108.1 << 49.0 << 9.0;
    QTest::newRow("quantity 50") << i++ << QStringLiteral(" 1 ") << 108.1 << 274.0 << 9.0;

    QTest::newRow("price 1") << i++ << QStringLiteral(" 12.5 ") << 125.4 << 29.0 << 9.0;
    QTest::newRow("price 2 negative") << i++ << QStringLiteral("-3.25 ") << 124.5 << 34.0 << 9.0;
    QTest::newRow("price 4 not rounded") << i++ << QStringLiteral(" 0.1 ") << 126.3 << 44.0 << 9.0;
    QTest::newRow("price 5") << i++ << QStringLiteral(" 0 ") << 128.1 << 49.0 << 9.0;
    QTest::newRow("price 50") << i++ << QStringLiteral(" 1 ") << 128.1 << 274.0 << 9.0;

    QTest::newRow("company 1 cleaned")
        << i++ << RightToLeft(QStringLiteral("سانوري")) << 161.1 << 29.0 << 9.0;
    // 30 characters are 54 mm at 9 pt, 51 mm at 8.5 pt: one step smaller fits
    // the 53 mm inside the company cell, its baseline kept.
    QTest::newRow("company 2 smaller") << i++ << QStringLiteral("Nordo Smith Crane Egypt Pharma") << 141.0
                                       << 34 + 0.5 * 25.4 / 72 * 0.905 << 8.5;
    QTest::newRow("company 3 without name")
        << i++ << RightToLeft(QStringLiteral("فاروس")) << 162.0 << 39.0 << 9.0;
    QTest::newRow("company 50") << i++ << QStringLiteral("Z") << 165.6 << 274.0 << 9.0;
}

void TestReportSheet::cellsOfSamplePage() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, points);

    RecordingCanvas canvas;
    DrawReportSheet(canvas, SamplePage(), PrintDate);
    const QList<CanvasCall> calls = DrawingCalls(canvas);

    const QList<Drawn> frame = SheetFrame(RightToLeft(QStringLiteral("صيدلية النور")), 144.6);
    QVERIFY(calls.size() > frame.size());
    for (int i = 0; i < frame.size() && !QTest::currentTestFailed(); ++i)
        CompareDrawn(calls[i], frame[i], i);

    // The cells follow the frame in exactly the order of the table rows.
    const QList<CanvasCall> cells = calls.mid(frame.size());
    QCOMPARE(cells.size(), 26);
    CanvasFont font = Table;
    font.size = points;
    CompareDrawn(cells[index], Text(text, x, y, font), static_cast<int>(frame.size()) + index);
    // Last, the page's value: 2 x 12.5 + 0 x -3.25 + 1.5E+07 x 0.1 + 1 x 1 over the named rows.
    const QList<Drawn> total = TotalLine(QStringLiteral("1500026"));
    CompareDrawn(cells[24], total[0], static_cast<int>(calls.size()) - 2);
    CompareDrawn(cells[25], total[1], static_cast<int>(calls.size()) - 1);
}

void TestReportSheet::numbersAreCentredOnTheBareNumber() {
    // The band is measured with the number alone; the sign place and the
    // space behind are drawn but not measured.
    ExpirePage page;
    page.Names[1].assign(QStringLiteral("X"));
    page.Quantities[1] = 250;
    page.Prices[1] = -7.5f;
    RecordingCanvas canvas;
    DrawReportSheet(canvas, page, PrintDate);

    const QList<CanvasCall>& calls = canvas.calls();
    QStringList measuredBeforeNumbers;
    for (qsizetype i = 1; i < calls.size(); ++i)
        if (calls[i].kind == CanvasCall::Text &&
            (calls[i].text == QStringLiteral(" 250 ") || calls[i].text == QStringLiteral("-7.5 "))) {
            QCOMPARE(calls[i - 1].kind, CanvasCall::TextWidth);
            measuredBeforeNumbers.append(calls[i - 1].text);
        }
    QCOMPARE(measuredBeforeNumbers, (QStringList{QStringLiteral("250"), QStringLiteral("-7.5")}));

    // So the digits of 250 start one space right of the centred place, and
    // those of -7.5 exactly at it.
    const QList<CanvasCall> texts = canvas.callsOf(CanvasCall::Text);
    const auto at = [&texts](const QString& t) {
        for (const CanvasCall& c : texts)
            if (c.text == t)
                return c.x;
        return -1.0;
    };
    QCOMPARE(at(QStringLiteral(" 250 ")), 99 + (20 - 3 * 1.8) / 2);
    QCOMPARE(at(QStringLiteral("-7.5 ")), 119 + (20 - 4 * 1.8) / 2);
}

void TestReportSheet::longNamesShrinkThenCut_data() {
    QTest::addColumn<bool>("company"); // else the trade name
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<double>("points");
    // The name cell is 68 mm wide from 10 mm, the company's 53 mm inside its
    // band; a character is 0.2 mm a point.
    const QString sixty = u"Amoxicillin Clavulanate 1000mg Film Coated Tablets 14s Pack"_qs + u'X';
    QTest::newRow("name of 37 fits at 9 pt") << false << QString(37, u'N') << QString(37, u'N') << 9.0;
    QTest::newRow("name of 39 at 8.5 pt") << false << QString(39, u'N') << QString(39, u'N') << 8.5;
    // 72 mm even at 6 pt: cut where 55 characters and the mark fit, the
    // blank before the mark dropped.
    QTest::newRow("name of 60 cut at 6 pt") << false << sixty << sixty.left(54) + u"…"_qs << 6.0;
    QTest::newRow("Arabic name cut, the mark at its end")
        << false << QString(70, u'ب') << RightToLeft(QString(55, u'ب') + u"…"_qs) << 6.0;
    QTest::newRow("company of 43 whole at 6 pt") << true << u"Wendiqa Pharmaceuticals International Group"_qs
                                                 << u"Wendiqa Pharmaceuticals International Group"_qs << 6.0;
    QTest::newRow("company of 50 cut at 6 pt")
        << true << QString(50, u'C') << QString(43, u'C') + u"…"_qs << 6.0;
}

// A name or company too wide for its cell is printed smaller, down to 6 pt,
// and only then cut with a visible mark; its row keeps its baseline, and the
// cells after it are back at 9 pt.
void TestReportSheet::longNamesShrinkThenCut() {
    QFETCH(bool, company);
    QFETCH(QString, stored);
    QFETCH(QString, drawn);
    QFETCH(double, points);
    ExpirePage page;
    page.Names[2].assign(company ? u"Short"_qs : stored);
    page.Companies[2].assign(company ? stored : u"Z"_qs);
    page.Expires[2].assign(u"07-2028"_qs);
    page.Names[3].assign(u"Next"_qs);
    page.Companies[3].assign(u"Y"_qs);
    const ExpirePage before = page;
    RecordingCanvas canvas;
    DrawReportSheet(canvas, page, PrintDate);

    const QList<CanvasCall> texts = canvas.callsOf(CanvasCall::Text);
    const auto found =
        std::find_if(texts.cbegin(), texts.cend(), [&](const CanvasCall& c) { return c.text == drawn; });
    QVERIFY2(found != texts.cend(), qPrintable(drawn));
    QCOMPARE(found->font.size, points);
    QCOMPARE(found->y, 34 + (9 - points) * 25.4 / 72 * 0.905);
    const double room = company ? 53 : 68;
    QVERIFY(canvas.modelWidth(found->text, points) <= room + 1e-9);
    if (company)
        QCOMPARE(found->x, 140 + (room - canvas.modelWidth(found->text, points)) / 2);
    else
        QCOMPARE(found->x, 10.0);
    for (const CanvasCall& c : texts)
        if (c.text == u"07-2028"_qs || c.text == u"Next"_qs || c.text == u"Y"_qs)
            QCOMPARE(c.font.size, 9.0);
    QVERIFY(page.Names[2] == before.Names[2] && page.Companies[2] == before.Companies[2]);
}

void TestReportSheet::helpersDrawBoxesAndLines() {
    RecordingCanvas canvas;
    DrawBox(canvas, 1, 2, 3, 4, 0);
    DrawBox(canvas, 5, 6, 7, 8, 0x123456);
    DrawLine(canvas, 1, 2, 3, 4);
    const QList<CanvasCall>& calls = canvas.calls();
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls[0].kind, CanvasCall::Rectangle);
    QCOMPARE(calls[0].width, 3.0);
    QCOMPARE(calls[1].kind, CanvasCall::Fill);
    QCOMPARE(calls[1].rgb, quint32(0x123456));
    QCOMPARE(calls[1].height, 8.0);
    QCOMPARE(calls[2].kind, CanvasCall::Line);
    QCOMPARE(calls[2].x2, 3.0);
    QCOMPARE(calls[2].y2, 4.0);
}

void TestReportSheet::totalLineIsTheMoneyText() {
    // 14 boxes at the largest single price: the page's value is far beyond
    // cents, and is written as the totals under the grid write it.
    ExpirePage page;
    page.Names[1].assign(QStringLiteral("X"));
    page.Quantities[1] = 14;
    page.Prices[1] = 3.4e38f;
    RecordingCanvas canvas;
    DrawReportSheet(canvas, page, PrintDate);
    const QList<CanvasCall> texts = canvas.callsOf(CanvasCall::Text);
    QCOMPARE(texts.last().text, TotalText(StoredPageTotals(page).value));
    QCOMPARE(texts.last().text, QStringLiteral("4760000000000000000000000000000000000000"));
}

void TestReportSheet::extentHoldsEverythingDrawn() {
    // Texts at their widest and lowest: long names and companies in every row.
    ExpirePage page;
    page.PharmacyName.assign(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    for (int r = 1; r <= ExpirePage::RowCount; ++r) {
        page.Names[r].assign(QString(100, u'W'));
        page.Companies[r].assign(QString(100, u'W'));
        page.Quantities[r] = 9999999;
        page.Prices[r] = 9999999;
    }
    RecordingCanvas canvas(0.15); // about the widest glyphs of the sheet's face
    DrawReportSheet(canvas, page, PrintDate);
    const QSizeF extent = SheetExtent();
    const double mmPerPoint = 25.4 / 72;
    double right = 0;
    double bottom = 0;
    for (const CanvasCall& call : canvas.calls()) {
        switch (call.kind) {
        case CanvasCall::Text:
            right = std::max(right, call.x + canvas.modelWidth(call.text, call.font.size));
            // The baseline 0.905 em below the top, Arabic letters reaching 0.5 em below it.
            bottom = std::max(bottom, call.y + call.font.size * mmPerPoint * (0.905 + 0.5));
            break;
        case CanvasCall::Line:
            right = std::max({right, call.x, call.x2});
            bottom = std::max({bottom, call.y, call.y2});
            break;
        case CanvasCall::Rectangle:
        case CanvasCall::Fill:
            right = std::max(right, call.x + call.width);
            bottom = std::max(bottom, call.y + call.height);
            break;
        default:
            break;
        }
    }
    QVERIFY2(right <= extent.width(), qPrintable(QString::number(right)));
    QVERIFY2(bottom <= extent.height(), qPrintable(QString::number(bottom)));
    // And it is no larger than that, so that no printer shrinks the sheet for nothing.
    QVERIFY2(extent.height() - bottom < 0.5, qPrintable(QString::number(extent.height())));
    QVERIFY2(extent.width() - right < 1.5, qPrintable(QString::number(extent.width())));
}

void TestReportSheet::placementFitsThePrintableArea_data() {
    QTest::addColumn<QRectF>("printable"); // millimetres from the paper's corner
    QTest::addColumn<double>("scale");     // 0: the area's height over the sheet's
    QTest::newRow("A4 printable to its edges") << QRectF(0, 0, 210, 297) << 1.0;
    QTest::newRow("A4, 6.35 mm all round") << QRectF(6.35, 6.35, 197.3, 284.3) << 1.0;
    QTest::newRow("A4, 4.2 mm all round") << QRectF(4.2, 4.2, 201.6, 288.6) << 1.0;
    QTest::newRow("A4, 12.7 mm top and bottom") << QRectF(6.35, 12.7, 197.3, 271.6) << 0.0;
    QTest::newRow("Letter, 12.7 mm top and bottom") << QRectF(6.35, 12.7, 203.2, 254) << 0.0;
    QTest::newRow("A3 is not an enlargement") << QRectF(5, 5, 287, 410) << 1.0;
}

void TestReportSheet::placementFitsThePrintableArea() {
    QFETCH(QRectF, printable);
    QFETCH(double, scale);
    const QSizeF extent = SheetExtent();
    const SheetPlacement placement = PlaceSheet(printable);
    QCOMPARE(placement.left, printable.left());
    QCOMPARE(placement.top, printable.top());
    if (scale == 0) {
        QVERIFY(placement.scale < 1);
        QCOMPARE(placement.scale, printable.height() / extent.height());
    } else {
        QCOMPARE(placement.scale, scale);
    }
    QVERIFY(extent.width() * placement.scale <= printable.width() + 1e-9);
    QVERIFY(extent.height() * placement.scale <= printable.height() + 1e-9);
}

QTEST_GUILESS_MAIN(TestReportSheet)
#include "tst_reportsheet.moc"
