// A recorded return's sheet printed again, and the returns' CSV with a line
// per recorded row, alone and for several branches.
#include "common/texts.h"
#include "reports/suppliersheet.h"
#include "returns/branchreturnscsv.h"
#include "returns/recordedsheet.h"
#include "returns/returnsledger.h"
#include "returns/returnstates.h"
#include "store/expirepage.h"

#include "printing/recordingcanvas.h"
#include "reports/reporttestsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using reporttest::putRow;

namespace {

QString bare(QString text) {
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

QStringList drawnTexts(const RecordingCanvas& canvas) {
    QStringList texts;
    for (const CanvasCall& call : canvas.callsOf(CanvasCall::Text))
        texts.append(bare(call.text));
    return texts;
}

QList<QStringList> parsed(const QByteArray& csv) {
    bool ok = false;
    QList<QStringList> lines = reporttest::parseCsv(csv, ok);
    if (!ok)
        qWarning("malformed CSV");
    return lines;
}

RecordedReturn sampleReturn(qint64 id, bool credited) {
    RecordedReturn r;
    r.id = id;
    r.company = QStringLiteral("شركة النور");
    r.handedOver = QDate(2024, 3, 10);
    r.rows = {{3, QStringLiteral("Panadol"), QStringLiteral("06-2015"), 3, 12.35f, r.company, {}},
              {4, QStringLiteral("=1+2"), QStringLiteral("07-2015"), 2, 0.5f, r.company, QDate(2024, 4, 1)}};
    if (credited) {
        r.credited = true;
        r.creditNumber = QStringLiteral("CN-7");
        r.creditDate = QDate(2024, 4, 2);
        r.creditAmount = 30;
    }
    return r;
}

} // namespace

class TestReturnSheets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A return whose rows were all deleted from the book afterwards: its
    // sheet is drawn from the record alone, every row as it was signed, in
    // its order, with the return's number and hand-over day in the heading
    // and the totals of the signed sheet.
    void reprintsAReturnWhoseRowsLeftTheBook() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Files"))));
        auto book = std::make_unique<ExpirePages>();
        (*book)[1].PharmacyName.assign(QStringLiteral("صيدلية الشفاء"));
        putRow((*book)[1], 4,
               {.name = QStringLiteral("Brufen"),
                .expire = QStringLiteral("09-2015"),
                .quantity = 1,
                .price = 7,
                .company = QStringLiteral("Alpha")});
        putRow((*book)[2], 7,
               {.name = QStringLiteral("دواء الكحة"),
                .expire = QStringLiteral("03-2015"),
                .quantity = 3,
                .price = 12.35f,
                .company = QStringLiteral("alpha")});
        putRow((*book)[2], 8, {.name = QStringLiteral("Other"), .company = QStringLiteral("Beta")});
        ReturnsLedger ledger(dir.path());
        QVERIFY(ledger.open().ok());
        qint64 id = 0;
        QVERIFY(ledger.handOver(*book, QStringLiteral("alpha"), QDate(2024, 3, 10), id).ok());

        // Both of Alpha's rows deleted and the book saved: released in the record.
        auto after = std::make_unique<ExpirePages>(*book);
        (*after)[1].Names[4].assign(QString());
        (*after)[2].Names[7].assign(QString());
        std::vector<RecordedRowRef> released;
        QVERIFY(ledger.releaseRowsNotIn(*after, QDate(2024, 5, 1), released).ok());
        QCOMPARE(released.size(), std::size_t(2));
        const RecordedReturn* recorded = ledger.find(id);
        QVERIFY(recorded);

        const SupplierSheetSet set = RecordedSheetSet(*recorded);
        QCOMPARE(set.company, QStringLiteral("Alpha"));
        QCOMPARE(set.totals.drugCount, 2);
        QCOMPARE(TotalText(set.totals.value), QStringLiteral("44.05"));
        RecordingCanvas canvas;
        DrawSupplierSheet(canvas, set, RecordedSheetHeading(*recorded, BookPharmacyName(*after)), 0);
        const QStringList texts = drawnTexts(canvas);
        // The rows as the sheet ordered them at the hand-over: earliest expiry first.
        const qsizetype first = texts.indexOf(QStringLiteral("دواء الكحة"));
        const qsizetype second = texts.indexOf(QStringLiteral("Brufen"));
        QVERIFY2(first > 0 && second > first, qPrintable(texts.join(u'|')));
        // Serial, name, expiry, quantity, price, value, page; no place on the page was recorded.
        QCOMPARE(texts.mid(first - 1, 7), (QStringList{u"1"_qs, u"دواء الكحة"_qs, u"03-2015"_qs, u"3"_qs,
                                                       u"12.35"_qs, u"37.05"_qs, u"2"_qs}));
        QCOMPARE(texts.mid(second - 1, 8),
                 (QStringList{u"2"_qs, u"Brufen"_qs, u"09-2015"_qs, u"1"_qs, u"7"_qs, u"7"_qs, u"1"_qs,
                              Texts::supplierSheetItemCount()}));
        const qsizetype number = texts.indexOf(Texts::supplierSheetReturnNumberLabel());
        QVERIFY(number >= 0);
        QCOMPARE(texts.mid(number, 3),
                 (QStringList{Texts::supplierSheetReturnNumberLabel(), u":"_qs, QString::number(id)}));
        QVERIFY(texts.contains(QStringLiteral("صيدلية الشفاء")));
        QVERIFY(texts.contains(QStringLiteral("2024-03-10"))); // the hand-over, not today
        QVERIFY(texts.contains(QStringLiteral("44.05")));
        QVERIFY(!texts.contains(Texts::supplierSheetBranchColumn()));
    }

    void perDrugCsvStates_data() {
        QTest::addColumn<bool>("credited");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("creditNumber");
        QTest::addColumn<QString>("creditDate");
        QTest::newRow("handed over") << false << 0 << Texts::returnHandedOver() << QString() << QString();
        QTest::newRow("credited") << true << 0 << Texts::returnCredited() << u"CN-7"_qs << u"2024-04-02"_qs;
        QTest::newRow("released, not credited")
            << false << 1 << Texts::returnRowReleased() << QString() << QString();
        QTest::newRow("released of a credited return")
            << true << 1 << Texts::returnRowReleased() << u"CN-7"_qs << u"2024-04-02"_qs;
    }
    void perDrugCsvStates() {
        QFETCH(bool, credited);
        QFETCH(int, row);
        QFETCH(QString, state);
        QFETCH(QString, creditNumber);
        QFETCH(QString, creditDate);
        const QList<QStringList> lines = parsed(ReturnRowsCsv({sampleReturn(5, credited)}));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), Texts::returnRowsCsvColumns());
        const QStringList& line = lines.at(row + 1);
        const QStringList expected =
            row == 0 ? QStringList{u"5"_qs,       u"شركة النور"_qs, u"2024-03-10"_qs, u"3"_qs,
                                   u"Panadol"_qs, QString(),        u"06-2015"_qs,    u"3"_qs,
                                   u"12.35"_qs,   u"37.05"_qs,      u"شركة النور"_qs, QString()}
                     // A name that looks like a formula stays a text.
                     : QStringList{u"5"_qs,     u"شركة النور"_qs, u"2024-03-10"_qs, u"4"_qs,
                                   u"'=1+2"_qs, QString(),        u"07-2015"_qs,    u"2"_qs,
                                   u"0.5"_qs,   u"1"_qs,          u"شركة النور"_qs, u"2024-04-01"_qs};
        QCOMPARE(line, expected + (QStringList{state, creditNumber, creditDate}));
    }

    // One branch gives the window's files byte for byte; several get the
    // branch's name in front of every line, in the branches' order.
    void branchesInOneCsv() {
        const std::vector<RecordedReturn> first = {sampleReturn(1, true), sampleReturn(2, false)};
        const std::vector<RecordedReturn> second = {sampleReturn(1, false)};
        QCOMPARE(BranchReturnsCsv({{u"الفرع الأول"_qs, first}}, false), ReturnsCsv(first));
        QCOMPARE(BranchReturnsCsv({{u"الفرع الأول"_qs, first}}, true), ReturnRowsCsv(first));
        QCOMPARE(BranchReturnsCsv({{u"x"_qs, {}}}, true), ReturnRowsCsv({}));

        for (const bool perDrug : {false, true}) {
            const QList<QStringList> lines =
                parsed(BranchReturnsCsv({{u"الفرع الأول"_qs, first}, {u"=الثاني"_qs, second}}, perDrug));
            const QList<QStringList> alone = parsed(perDrug ? ReturnRowsCsv(first) : ReturnsCsv(first));
            const QList<QStringList> other = parsed(perDrug ? ReturnRowsCsv(second) : ReturnsCsv(second));
            QCOMPARE(lines.size(), alone.size() + other.size() - 1);
            QCOMPARE(lines.at(0), QStringList{Texts::supplierSheetBranchColumn()} + alone.at(0));
            for (qsizetype i = 1; i < alone.size(); ++i)
                QCOMPARE(lines.at(i), QStringList{u"الفرع الأول"_qs} + alone.at(i));
            for (qsizetype i = 1; i < other.size(); ++i)
                QCOMPARE(lines.at(alone.size() + i - 1), QStringList{u"'=الثاني"_qs} + other.at(i));
        }
    }
};

QTEST_MAIN(TestReturnSheets)
#include "tst_returnsheets.moc"
