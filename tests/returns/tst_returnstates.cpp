#include "returns/returnstates.h"
#include "store/expirepage.h"

#include "reports/reporttestsupport.h"

#include <QTest>

#include <memory>

using reporttest::parseCsv;
using reporttest::putRow;

namespace {

// "name qty price company" of page 1, rows 1.. in order; "" leaves a row free.
std::unique_ptr<ExpirePages> bookOf(const QStringList& rows, int page = 1) {
    auto book = std::make_unique<ExpirePages>();
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList f = rows.at(r).split(u' ');
        if (f.size() == 4)
            putRow((*book)[page], r + 1,
                   {.name = f[0], .quantity = f[1].toFloat(), .price = f[2].toFloat(), .company = f[3]});
    }
    return book;
}

RecordedRow recorded(const QString& row, int page = 1) {
    const QStringList f = row.split(u' ');
    return {page, f[0], QStringLiteral("06-2015"), f[1].toFloat(), f[2].toFloat(), f[3]};
}

QString statesOf(const ExpirePages& book, const std::vector<RecordedReturn>& returns) {
    QString states;
    for (const BookRowState& s : MatchBookToReturns(book, returns))
        states += s.state == ReturnState::Waiting ? u'W' : s.state == ReturnState::HandedOver ? u'H' : u'C';
    return states;
}

} // namespace

class TestReturnStates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handedOverRule_data() {
        QTest::addColumn<QStringList>("book");
        QTest::addColumn<QStringList>("held"); // rows of one return, page 1
        QTest::addColumn<bool>("credited");
        QTest::addColumn<QString>("states");
        const QString a = QStringLiteral("Panadol 3 12.35 Alpha");
        const QString b = QStringLiteral("Brufen 1 7 Alpha");
        QTest::newRow("nothing recorded")
            << QStringList{a, b} << QStringList{} << false << QStringLiteral("WW");
        QTest::newRow("identical row held")
            << QStringList{a, b} << QStringList{a} << false << QStringLiteral("HW");
        QTest::newRow("credited") << QStringList{a, b} << QStringList{a, b} << true << QStringLiteral("CC");
        // Sorting moves rows to other places on the page: they stay handed over.
        QTest::newRow("page sorted") << QStringList{b, QString(), a} << QStringList{a, b} << false
                                     << QStringLiteral("HH");
        QTest::newRow("quantity edited") << QStringList{QStringLiteral("Panadol 2 12.35 Alpha"), b}
                                         << QStringList{a, b} << false << QStringLiteral("WH");
        QTest::newRow("price edited by a cent") << QStringList{QStringLiteral("Panadol 3 12.36 Alpha")}
                                                << QStringList{a} << false << QStringLiteral("W");
        QTest::newRow("company edited") << QStringList{QStringLiteral("Panadol 3 12.35 Beta")}
                                        << QStringList{a} << false << QStringLiteral("W");
        QTest::newRow("two identical, one held")
            << QStringList{a, a} << QStringList{a} << false << QStringLiteral("HW");
        QTest::newRow("two identical, two held")
            << QStringList{a, a} << QStringList{a, a} << false << QStringLiteral("HH");
        QTest::newRow("one row, held twice")
            << QStringList{a} << QStringList{a, a} << false << QStringLiteral("H");
    }
    void handedOverRule() {
        QFETCH(QStringList, book);
        QFETCH(QStringList, held);
        QFETCH(bool, credited);
        QFETCH(QString, states);
        RecordedReturn r;
        r.id = 1;
        r.company = QStringLiteral("Alpha");
        r.credited = credited;
        for (const QString& row : held)
            r.rows.push_back(recorded(row));
        QCOMPARE(statesOf(*bookOf(book), {r}), states);
    }

    void theSamePageOnly() {
        // An identical row on another page is another drug on another sheet.
        const auto book = bookOf({QStringLiteral("Panadol 3 12.35 Alpha")}, 2);
        RecordedReturn r;
        r.rows = {recorded(QStringLiteral("Panadol 3 12.35 Alpha"), 1)};
        QCOMPARE(statesOf(*book, {r}), QStringLiteral("W"));
        r.rows.front().page = 2;
        QCOMPARE(statesOf(*book, {r}), QStringLiteral("H"));
    }

    // A released recorded row holds nothing: an identical row typed later waits.
    void releasedRowsHoldNothing() {
        const QString a = QStringLiteral("Panadol 3 12.35 Alpha");
        RecordedReturn r;
        r.id = 1;
        r.credited = true;
        r.rows = {recorded(a), recorded(a)};
        r.rows[0].released = QDate(2024, 3, 9);
        QCOMPARE(statesOf(*bookOf({a, a}), {r}), QStringLiteral("CW"));
        r.rows[1].released = QDate(2024, 3, 9);
        QCOMPARE(statesOf(*bookOf({a}), {r}), QStringLiteral("W"));
    }

    // The recorded rows to let go before a save: those that hold no row of
    // the book, of identical rows the newest return's; never a released one,
    // never one whose row only moved.
    void rowsNoLongerInTheBook_data() {
        QTest::addColumn<QStringList>("book");
        QTest::addColumn<QString>("loose"); // return/position, ...
        QTest::newRow("all there, sorted")
            << QStringList{QStringLiteral("Panadol 3 12.35 Alpha"), QStringLiteral("Brufen 1 7 Alpha"),
                           QString(), QStringLiteral("Panadol 3 12.35 Alpha")}
            << QString();
        QTest::newRow("one of two identical deleted")
            << QStringList{QStringLiteral("Panadol 3 12.35 Alpha"), QStringLiteral("Brufen 1 7 Alpha")}
            << QStringLiteral("2/1");
        QTest::newRow("quantity edited")
            << QStringList{QStringLiteral("Panadol 2 12.35 Alpha"), QStringLiteral("Panadol 3 12.35 Alpha"),
                           QStringLiteral("Brufen 1 7 Alpha")}
            << QStringLiteral("2/1");
        QTest::newRow("page emptied") << QStringList{} << QStringLiteral("1/1, 1/3, 2/1");
    }
    void rowsNoLongerInTheBook() {
        QFETCH(QStringList, book);
        QFETCH(QString, loose);
        const QString p = QStringLiteral("Panadol 3 12.35 Alpha");
        RecordedReturn first;
        first.id = 1;
        first.rows = {recorded(p), recorded(QStringLiteral("Zyrtec 2 4 Alpha")),
                      recorded(QStringLiteral("Brufen 1 7 Alpha"))};
        first.rows[1].released = QDate(2024, 3, 9);
        RecordedReturn second;
        second.id = 2;
        second.rows = {recorded(p)};
        const auto pages = bookOf(book);
        QStringList found;
        for (const RecordedRowRef& ref : RecordedRowsNotInBook(*pages, {first, second}))
            found << QStringLiteral("%1/%2").arg(ref.returnId).arg(ref.position);
        QCOMPARE(found.join(QStringLiteral(", ")), loose);
    }

    void summaryAndWaitingSheet() {
        auto book = bookOf({QStringLiteral("Panadol 3 12.35 Alpha"), QStringLiteral("Brufen 1 7 Alpha"),
                            QStringLiteral("Zyrtec 2 4 Alpha"), QStringLiteral("Cough 1 52.75 Nour")});
        RecordedReturn handed;
        handed.id = 1;
        handed.company = QStringLiteral("Alpha");
        handed.rows = {recorded(QStringLiteral("Brufen 1 7 Alpha"))};
        RecordedReturn credited;
        credited.id = 2;
        credited.company = QStringLiteral("Nour");
        credited.rows = {recorded(QStringLiteral("Cough 1 52.75 Nour"))};
        credited.credited = true;
        credited.creditAmount = 50;
        QCOMPARE(credited.creditDifference(), -2.75);

        const std::vector<CompanyReturns> summary = SummarizeReturns(*book, {handed, credited});
        QCOMPARE(summary.size(), std::size_t(2));
        QCOMPARE(summary[0].company, QStringLiteral("Alpha"));
        QCOMPARE(summary[0].waiting.drugCount, 2);
        QCOMPARE(summary[0].waiting.totalValue, 45.05);
        QCOMPARE(summary[0].handedOver.drugCount, 1);
        QCOMPARE(summary[0].handedOver.totalValue, 7.0);
        QCOMPARE(summary[0].credited.drugCount, 0);
        QCOMPARE(summary[1].waiting.drugCount, 0);
        QCOMPARE(summary[1].credited.drugCount, 1);
        QCOMPARE(summary[1].credited.totalValue, 52.75);

        // The next sheet of Alpha holds only what waits, earliest expiry first.
        const SupplierSheetSet next = WaitingSheetSet(*book, {handed, credited}, QStringLiteral("alpha"));
        QCOMPARE(next.rows.size(), std::size_t(2));
        QCOMPARE(next.rows[0].name, QStringLiteral("Panadol"));
        QCOMPARE(next.rows[1].name, QStringLiteral("Zyrtec"));
        QCOMPARE(next.totals.totalValue, 45.05);
        QVERIFY(WaitingSheetSet(*book, {handed, credited}, QStringLiteral("nour")).rows.empty());
    }

    void csvIsSpreadsheetSafe() {
        RecordedReturn r;
        r.id = 7;
        r.company = QStringLiteral("=HYPERLINK(\"x\")");
        r.handedOver = QDate(2024, 3, 9);
        r.rows = {recorded(QStringLiteral("Cough 1 52.75 Nour"))};
        r.credited = true;
        r.creditNumber = QStringLiteral("-17");
        r.creditDate = QDate(2024, 4, 1);
        r.creditAmount = 50;
        RecordedReturn open;
        open.id = 8;
        open.company = QStringLiteral("شركة النور");
        bool ok = false;
        const QList<QStringList> lines = parseCsv(ReturnsCsv({r, open}), ok);
        QVERIFY(ok);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1],
                 (QStringList{QStringLiteral("7"), QStringLiteral("'=HYPERLINK(\"x\")"),
                              QStringLiteral("2024-03-09"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("52.75"), QStringLiteral("تمت التسوية"), QStringLiteral("'-17"),
                              QStringLiteral("2024-04-01"), QStringLiteral("50"), QStringLiteral("-2.75")}));
        QCOMPARE(lines[2].at(6), QStringLiteral("سلمت للمندوب"));
        QCOMPARE(lines[2].at(9), QString());
    }
};

QTEST_GUILESS_MAIN(TestReturnStates)
#include "tst_returnstates.moc"
