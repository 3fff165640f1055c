/*
 * Exercises the supplier sheets made from an expiry book: how rows are grouped into one set per
 * company, how they are ordered, how totals are added exactly, how a set is split over printed
 * sheets and what each sheet draws. Each test fills its own book with putRow and passes it to
 * BuildSupplierSheetSets. A set then goes to DrawSupplierSheet with a RecordingCanvas, and its
 * recorded text calls are read back in draw order, with format characters removed, to check
 * content, position and font size. The last tests cover the helpers that turn company names into
 * file names.
 */
#include "common/safefilename.h"
#include "common/texts.h"
#include "printing/recordingcanvas.h"
#include "reports/suppliersheet.h"
#include "reports/suppliersheetsets.h"
#include "store/expirepage.h"

#include "reporttestsupport.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

using reporttest::putRow;

namespace {

// Direction marks and embeddings take no part in what a text says.
QString bare(QString text) {
    // Removes every character in the Unicode Other_Format category, so a drawn text that carries
    // such marks still equals the plain literal it is compared with.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

// Returns the text of every Text call in the order the canvas recorded them. The tests depend on
// that order when they index with offsets such as i + 2.
QStringList drawnTexts(const RecordingCanvas& canvas) {
    QStringList texts;
    for (const CanvasCall& call : canvas.callsOf(CanvasCall::Text))
        texts.append(bare(call.text));
    return texts;
}

// Builds one set of count identical rows for one company, numbered 50 to a page as the book
// numbers them: i = 73 lands on page 2, row 24. Each row is quantity 2 at price 1.5 with value 3
// (3000 thousandths), and the totals are added row by row, so 120 rows give quantity 240 and value
// 360. With count 0 the set has a company but no rows, so a test can push its own.
SupplierSheetSet setOfRows(int count) {
    SupplierSheetSet set;
    set.key = set.company = QStringLiteral("شركة الأمل");
    for (int i = 0; i < count; ++i) {
        set.rows.push_back({i / 50 + 1, i % 50 + 1, QStringLiteral("Drug %1").arg(i + 1),
                            QStringLiteral("01-2016"), 2, 1.5, Money::fromThousandths(3000)});
        set.totals += StoredRowTotals(2, 1.5);
    }
    return set;
}

// A number as the sheet prints it, in thousandths, read exactly.
qint64 thousandths(const QString& printed) {
    // Splits the text at the dot and scales it. For 12.35 this is 12 × 1000 plus "35" padded on
    // the right to 350, giving 12350; 7 gives 7000. The right padding makes "0.1" count as 100
    // thousandths rather than 1.
    const QStringList parts = printed.split(u'.');
    bool ok = false;
    qint64 value = parts.at(0).toLongLong(&ok) * 1000;
    // A failed integer part or more than one dot gives -1, which throws off any sum it is added
    // to.
    if (!ok || parts.size() > 2)
        return -1; // not a number the sheet should print
    if (parts.size() == 2)
        value += parts.at(1).leftJustified(3, u'0').toLongLong();
    return value;
}

// Returns a pointer into sets, valid only while that vector lives, or nullptr when no set has the
// key. Keys are compared exactly as stored.
const SupplierSheetSet* findSet(const std::vector<SupplierSheetSet>& sets, const QString& key) {
    for (const SupplierSheetSet& set : sets)
        if (set.key == key)
            return &set;
    return nullptr;
}

} // namespace

class TestSupplierSheets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first company appears on pages 1, 3 and 500, once under a spelling with different case
    // and spacing. Its set therefore collects 3 rows: quantities 2 + 1 + 1 = 4 and values 20 + 7 +
    // 1 = 28. That puts it ahead of the Arabic company's 5 and the no-company set's 4.
    void groupsEveryPageByCompany() {
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[1], 1,
               {.name = QStringLiteral("Panadol"),
                .quantity = 2,
                .price = 10,
                .company = QStringLiteral("Alpha Pharma")});
        putRow((*book)[1], 2,
               {.name = QStringLiteral("دواء"),
                .quantity = 1,
                .price = 5,
                .company = QStringLiteral("شركة النور")});
        putRow((*book)[1], 3, {.name = QStringLiteral("NoMaker"), .quantity = 4, .price = 1});
        // Another spelling of the same company, behind an empty page and on the last page.
        putRow((*book)[3], 7,
               {.name = QStringLiteral("Brufen"),
                .quantity = 1,
                .price = 7,
                .company = QStringLiteral("  alpha   PHARMA ")});
        putRow((*book)[500], 50,
               {.name = QStringLiteral("Last"),
                .quantity = 1,
                .price = 1,
                .company = QStringLiteral("Alpha Pharma")});
        // A company without a name counts nowhere.
        putRow((*book)[2], 1,
               {.name = QString(), .quantity = 9, .price = 9, .company = QStringLiteral("Ghost")});

        // Three sets come out: the two named companies and one for the row without a company. The
        // Ghost row has an empty drug name and makes no set.
        const std::vector<SupplierSheetSet> sets = BuildSupplierSheetSets(*book);
        QCOMPARE(sets.size(), std::size_t(3));
        QCOMPARE(sets[0].company, QStringLiteral("Alpha Pharma")); // highest value first
        QCOMPARE(sets[0].rows.size(), std::size_t(3));
        QCOMPARE(sets[0].totals.drugCount, 3);
        QCOMPARE(sets[0].totals.quantity.text(), QStringLiteral("4"));
        QCOMPARE(sets[0].totals.value.text(), QStringLiteral("28"));
        // The second row is the one spelled differently, so this shows it joined the existing set
        // and kept its own page and row numbers.
        QCOMPARE(sets[0].rows[1].page, 3);
        QCOMPARE(sets[0].rows[1].row, 7);
        QCOMPARE(sets[0].rows[2].page, 500);
        QCOMPARE(sets[0].rows[2].row, 50);

        // The set for rows without a company is keyed by an empty string and carries a fixed
        // Arabic company name instead.
        const SupplierSheetSet* none = findSet(sets, QString());
        QVERIFY(none);
        QCOMPARE(none->company, QStringLiteral("بدون شركة"));
        QCOMPARE(none->rows.size(), std::size_t(1));
        QCOMPARE(none->rows[0].name, QStringLiteral("NoMaker"));
        // Keys are lower-case, as the branch test's key for its first company shows. The absent
        // "ghost" key therefore shows the nameless row was dropped, not grouped.
        QVERIFY(!findSet(sets, QStringLiteral("ghost")));
    }

    // Seven rows of one company with month-year expiries, one of them an impossible month 13 and
    // one blank. The row named early-a is added last but sits at page 1, row 5, so the sorted
    // order follows its place in the book, not the order of the putRow calls.
    void rowsGoByExpiryThenBookOrder() {
        auto book = std::make_unique<ExpirePages>();
        const QString company = QStringLiteral("Beta");
        putRow((*book)[1], 1,
               {.name = QStringLiteral("late"),
                .expire = QStringLiteral("03-2016"),
                .quantity = 1,
                .price = 1,
                .company = company});
        putRow((*book)[1], 2,
               {.name = QStringLiteral("broken"),
                .expire = QStringLiteral("13-2015"),
                .quantity = 1,
                .price = 1,
                .company = company});
        putRow((*book)[1], 3,
               {.name = QStringLiteral("early-b"),
                .expire = QStringLiteral("11-2015"),
                .quantity = 1,
                .price = 1,
                .company = company});
        putRow((*book)[1], 4,
               {.name = QStringLiteral("blank"),
                .expire = QString(),
                .quantity = 1,
                .price = 1,
                .company = company});
        putRow((*book)[2], 1,
               {.name = QStringLiteral("earliest"),
                .expire = QStringLiteral("12-2014"),
                .quantity = 1,
                .price = 1,
                .company = company});
        putRow((*book)[2], 2,
               {.name = QStringLiteral("early-c"),
                .expire = QStringLiteral("11-2015"),
                .quantity = 1,
                .price = 1,
                .company = company});
        putRow((*book)[1], 5,
               {.name = QStringLiteral("early-a"),
                .expire = QStringLiteral("11-2015"),
                .quantity = 1,
                .price = 1,
                .company = company});

        const std::vector<SupplierSheetSet> sets = BuildSupplierSheetSets(*book);
        QCOMPARE(sets.size(), std::size_t(1));
        // Expected order: the earliest month first; then the three rows sharing one month, by page
        // and then row (1/3, 1/5, 2/2); then the latest valid month; then month 13 and the blank,
        // in their book order 1/2 before 1/4.
        QStringList order;
        for (const SupplierSheetRow& row : sets[0].rows)
            order << row.name;
        // Same month: page 1 before page 2, row 3 before row 5. Months that
        // are no months come last, in book order.
        QCOMPARE(order,
                 (QStringList{QStringLiteral("earliest"), QStringLiteral("early-b"),
                              QStringLiteral("early-a"), QStringLiteral("early-c"), QStringLiteral("late"),
                              QStringLiteral("broken"), QStringLiteral("blank")}));
    }

    void totalsAddUpInCents() {
        // 1000 rows of 3 x 12.35 must make 37050 exactly, not a float's drift.
        auto book = std::make_unique<ExpirePages>();
        // Rows fill pages 1 to 20, 50 to a page. The float 12.35f is not exactly 12.35 in binary,
        // so the exact strings below show each row is held as a whole 37050 thousandths and not
        // summed as a float.
        for (int i = 0; i < 1000; ++i)
            putRow((*book)[i / 50 + 1], i % 50 + 1,
                   {.name = QStringLiteral("X"),
                    .quantity = 3,
                    .price = 12.35f,
                    .company = QStringLiteral("Gamma")});
        const std::vector<SupplierSheetSet> sets = BuildSupplierSheetSets(*book);
        QCOMPARE(sets[0].totals.drugCount, 1000);
        QCOMPARE(sets[0].totals.quantity.text(), QStringLiteral("3000"));
        QCOMPARE(TotalText(sets[0].totals.value), QStringLiteral("37050"));
        QCOMPARE(sets[0].rows[0].value.text(), QStringLiteral("37.05"));
    }

    // What the representative adds up by hand: the printed value column of a
    // long set, every row a tie or a fourth decimal, makes the printed total
    // to the thousandth; so does the quantity column.
    void printedColumnsAddUpToPrintedTotals() {
        // Each product lands on a tie or goes past the third decimal: 1 × 0.0125, 2.5 × 1.125 =
        // 2.8125, 3 × 0.3335 = 1.0005, 12.35, 0.5 × 12.125 = 6.0625 and 0.0125 × 7 = 0.0875.
        struct Pair {
            float quantity;
            float price;
        };
        const std::array<Pair, 6> pairs = {
            {{1, 0.0125f}, {2.5f, 1.125f}, {3, 0.3335f}, {1, 12.35f}, {0.5f, 12.125f}, {0.0125f, 7}}};
        auto book = std::make_unique<ExpirePages>();
        // 2088 is a multiple of 6, so each pair appears exactly 348 times. The rows run over many
        // sheets, so the sums below cross every sheet boundary.
        const int rowCount = 2088;
        for (int i = 0; i < rowCount; ++i) {
            const Pair& pair = pairs[static_cast<std::size_t>(i) % pairs.size()];
            putRow((*book)[i / 50 + 1], i % 50 + 1,
                   {.name = QStringLiteral("Drug %1").arg(i + 1),
                    .expire = QStringLiteral("01-2016"),
                    .quantity = pair.quantity,
                    .price = pair.price,
                    .company = QStringLiteral("Gamma")});
        }
        const std::vector<SupplierSheetSet> sets = BuildSupplierSheetSets(*book);
        QCOMPARE(sets.size(), std::size_t(1));
        // Asks the planner how many sheets 2088 rows take and draws each one in turn, so every
        // sheet index passed to DrawSupplierSheet is one the plan has.
        const int sheets = static_cast<int>(PlanSupplierSheets(rowCount).size());
        qint64 valueSum = 0;
        qint64 quantitySum = 0;
        int rowsSeen = 0;
        QStringList closing;
        for (int sheet = 0; sheet < sheets; ++sheet) {
            RecordingCanvas canvas;
            DrawSupplierSheet(canvas, sets[0], {QStringLiteral("صيدلية"), QDate(2024, 3, 9)}, sheet);
            const QStringList texts = drawnTexts(canvas);
            // A row is drawn as serial, name, expiry, quantity, price, value, page, row.
            for (qsizetype i = 0; i < texts.size(); ++i) {
                // Only drug names start with "Drug ", so each match marks the start of a row.
                // Expiry follows at i + 1, quantity at i + 2, price at i + 3 and value at i + 4.
                // These offsets hold only because no row has a batch: batchHasItsColumn shows that
                // an empty batch draws no text at all.
                if (!texts.at(i).startsWith(QStringLiteral("Drug ")))
                    continue;
                ++rowsSeen;
                quantitySum += thousandths(texts.at(i + 2));
                valueSum += thousandths(texts.at(i + 4));
            }
            // Only the last sheet carries the totals, so only its texts are kept for the checks
            // after the loop.
            if (sheet + 1 == sheets)
                closing = texts;
        }
        QCOMPARE(rowsSeen, rowCount);
        // Each total is the text right after its label. indexOf gives -1 for a missing label,
        // which the check below rejects.
        const qsizetype value = closing.indexOf(Texts::supplierSheetTotalValue());
        const qsizetype quantity = closing.indexOf(Texts::supplierSheetTotalQuantity());
        QVERIFY(value > 0 && quantity > 0);
        // The six rounded values add up to 22.328 per cycle, and 22.328 × 348 = 7770.144. The
        // unrounded 22.3255 per cycle would give 7769.274 instead.
        QCOMPARE(thousandths(closing.at(value + 1)), valueSum);
        QCOMPARE(thousandths(closing.at(quantity + 1)), quantitySum);
        // 348 rows of each pair: 0.013, 2.813, 1.001, 12.35, 6.063 and 0.088, not
        // 7769.274 of the unrounded values.
        QCOMPARE(closing.at(value + 1), QStringLiteral("7770.144"));
    }

    // An empty book has no pharmacy name. Once pages 1 and 4 both carry a name, the name on the
    // later page wins.
    void pharmacyIsTheLastNamed() {
        auto book = std::make_unique<ExpirePages>();
        QCOMPARE(BookPharmacyName(*book), QString());
        (*book)[1].PharmacyName.assign(QStringLiteral("Old Name"));
        (*book)[4].PharmacyName.assign(QStringLiteral("صيدلية الشفاء"));
        QCOMPARE(BookPharmacyName(*book), QStringLiteral("صيدلية الشفاء"));
    }

    // The three sets have values 30, 20 and 10, so they come out as the Latin company, the Arabic
    // company, then the set without a company.
    void selectsByName() {
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[1], 1,
               {.name = QStringLiteral("a"),
                .quantity = 1,
                .price = 30,
                .company = QStringLiteral("Alpha Pharma")});
        putRow((*book)[1], 2,
               {.name = QStringLiteral("b"),
                .quantity = 1,
                .price = 20,
                .company = QStringLiteral("شركة النور")});
        putRow((*book)[1], 3, {.name = QStringLiteral("c"), .quantity = 1, .price = 10});
        const std::vector<SupplierSheetSet> sets = BuildSupplierSheetSets(*book);
        QStringList unknown;

        // An empty list of names selects every set and reports nothing unknown.
        QCOMPARE(SelectSupplierSheetSets(sets, {}, unknown).size(), std::size_t(3));
        QVERIFY(unknown.isEmpty());

        // Case and blanks of Latin names do not matter; the book's order does, once each.
        std::vector<SupplierSheetSet> chosen = SelectSupplierSheetSets(
            sets,
            {QStringLiteral("بدون شركة"), QStringLiteral("ALPHA  pharma"), QStringLiteral("alpha pharma")},
            unknown);
        QVERIFY(unknown.isEmpty());
        // Three names resolve to two sets, and the sets come in their own order: the Latin company
        // comes first although it was asked for second. The duplicate spelling adds nothing, and
        // the no-company set is found by its displayed Arabic name.
        QCOMPARE(chosen.size(), std::size_t(2));
        QCOMPARE(chosen[0].company, QStringLiteral("Alpha Pharma"));
        QCOMPARE(chosen[1].key, QString());

        chosen = SelectSupplierSheetSets(
            sets, {QStringLiteral("شركة النور"), QStringLiteral("Nobody"), QStringLiteral("  ")}, unknown);
        // Unknown names come back as typed and in the order given. A blank name comes back as a
        // pair of quotes so that it shows in a message. The Arabic company is still selected.
        QCOMPARE(unknown, (QStringList{QStringLiteral("Nobody"), QStringLiteral("\"\"")}));
        QCOMPARE(chosen.size(), std::size_t(1));
    }

    // Each row gives a row count and the rows expected on each sheet. As the rows show, a sheet
    // before the last holds up to 46 rows and the closing sheet up to 39. When the rest would fill
    // a sheet with nothing left for the closing one, that sheet keeps one row back, so 40 rows go
    // 39 + 1 and 46 go 45 + 1. Zero rows still plan one empty sheet.
    void plan_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perSheet");
        QTest::newRow("none") << 0 << QList<int>{0};
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("last sheet full") << 39 << QList<int>{39};
        // The signatures never stand alone: a row goes with them.
        QTest::newRow("one over") << 40 << QList<int>{39, 1};
        QTest::newRow("a full sheet") << 46 << QList<int>{45, 1};
        QTest::newRow("full and last") << 85 << QList<int>{46, 39};
        QTest::newRow("three sheets") << 120 << QList<int>{46, 46, 28};
        // An empty expected list skips the count comparison, so 25000 rows are checked only
        // against the invariants in plan().
        QTest::newRow("whole book of one company") << 25000 << QList<int>{};
    }
    // Walks the plan checking three things: each sheet starts where the previous one ended, none
    // exceeds its capacity, and none is empty unless the set is. The final total must equal rows,
    // so no row is lost or repeated.
    void plan() {
        QFETCH(int, rows);
        QFETCH(QList<int>, perSheet);
        const std::vector<SupplierSheetRows> sheets = PlanSupplierSheets(rows);
        int next = 0;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            QCOMPARE(sheets[i].first, next);
            const bool last = i + 1 == sheets.size();
            QVERIFY(sheets[i].count <= (last ? SupplierSheetLastRows : SupplierSheetFullRows));
            QVERIFY(sheets[i].count > 0 || rows == 0);
            next += sheets[i].count;
        }
        QCOMPARE(next, rows);
        if (!perSheet.isEmpty()) {
            QList<int> counts;
            for (const SupplierSheetRows& s : sheets)
                counts << s.count;
            QCOMPARE(counts, perSheet);
        }
    }

    // 120 rows plan as 46, 46 and 28, so sheet indices 0 to 2 cover the whole set.
    void everySheetHeadedAndNumbered() {
        const SupplierSheetSet set = setOfRows(120);
        const SupplierSheetHeading heading{QStringLiteral("صيدلية الشفاء"), QDate(2024, 3, 9)};
        QStringList serials;
        for (int sheet = 0; sheet < 3; ++sheet) {
            RecordingCanvas canvas;
            DrawSupplierSheet(canvas, set, heading, sheet);
            const QStringList texts = drawnTexts(canvas);
            QVERIFY(texts.contains(QStringLiteral("تقرير ادوية مرتجعة")));
            QVERIFY(texts.contains(QStringLiteral("شركة الأمل")));
            // Every sheet repeats the title, company, pharmacy and date. The joined checks require
            // label, colon and value as consecutive drawn texts.
            QVERIFY(texts.join(u'|').contains(QStringLiteral("الصيدلية|:|صيدلية الشفاء")));
            QVERIFY(texts.join(u'|').contains(QStringLiteral("التاريخ|:|2024-03-09")));
            // The page mark must appear exactly once per sheet. Its number counts from 1 while the
            // sheet index counts from 0.
            QCOMPARE(texts.join(u'|').count(QStringLiteral("صفحة|%1|من|3").arg(sheet + 1)), 1);
            // Its words stand from the right in the order they are read.
            const QList<CanvasCall> calls = canvas.callsOf(CanvasCall::Text);
            // The four texts of the page mark must each lie left of the one before, so they are
            // laid out from right to left.
            const qsizetype at = texts.lastIndexOf(QStringLiteral("صفحة"));
            QVERIFY(calls[at].x > calls[at + 1].x && calls[at + 1].x > calls[at + 2].x &&
                    calls[at + 2].x > calls[at + 3].x);
            // Totals and signatures close the last sheet only.
            const bool last = sheet == 2;
            QCOMPARE(texts.contains(QStringLiteral("مندوب الشركة")), last);
            QCOMPARE(texts.contains(QStringLiteral("الصيدلي")), last);
            QCOMPARE(texts.count(QStringLiteral("120")), last ? 2 : 0); // serial 120 and the item count
            QCOMPARE(texts.contains(QStringLiteral("360")), last);      // 120 x 2 x 1.5
            QCOMPARE(texts.contains(QStringLiteral("240")), last);      // the quantity
            // Names are gathered across all three sheets so the checks after the loop can show
            // each of the 120 rows printed once, none dropped between sheets and none printed
            // twice.
            for (const QString& text : texts)
                if (text.startsWith(QStringLiteral("Drug ")))
                    serials << text;
            // Nothing is drawn below the extent that the placement fits to the paper.
            const QSizeF extent = SupplierSheetExtent();
            // Texts are measured with the canvas's model width. Lines and boxes reach the further
            // of x + width and x2 across, and the further of y + height and y2 down. The right
            // edge may touch the extent, while the bottom must stay strictly inside it.
            for (const CanvasCall& call : canvas.calls()) {
                const double right = call.kind == CanvasCall::Text
                                         ? call.x + canvas.modelWidth(call.text, call.font.size)
                                         : std::max(call.x + call.width, call.x2);
                QVERIFY(call.x >= 0 && right <= extent.width());
                QVERIFY(call.y >= 0 && std::max(call.y + call.height, call.y2) < extent.height());
            }
        }
        QCOMPARE(serials.size(), 120);
        QCOMPARE(serials.removeDuplicates(), 0);
    }

    // Three rows, all drawn under an empty heading: a Latin name, an Arabic name, and 120 W's that
    // cannot fit.
    void storedTextsKeepTheirDirection() {
        SupplierSheetSet set = setOfRows(0);
        set.rows.push_back({1, 1, QStringLiteral("Panadol Extra"), QStringLiteral("01-2016"), 1, 1,
                            Money::fromThousandths(1000)});
        set.rows.push_back({1, 2, QStringLiteral("شراب الكحة"), QStringLiteral("01-2016"), 1, 1,
                            Money::fromThousandths(1000)});
        set.rows.push_back(
            {1, 3, QString(120, u'W'), QStringLiteral("01-2016"), 1, 1, Money::fromThousandths(1000)});
        RecordingCanvas canvas;
        DrawSupplierSheet(canvas, set, {}, 0);
        const QList<CanvasCall> texts = canvas.callsOf(CanvasCall::Text);
        // Returns the first Text call whose visible text starts with the prefix, or a
        // default-constructed call when none does, which then fails the position checks.
        const auto drawn = [&](const QString& start) {
            for (const CanvasCall& call : texts)
                if (bare(call.text).startsWith(start))
                    return call;
            return CanvasCall{};
        };
        const CanvasCall latin = drawn(QStringLiteral("Panadol"));
        const CanvasCall arabic = drawn(QStringLiteral("شراب"));
        const CanvasCall longName = drawn(QStringLiteral("WWW"));
        // The name column spans 125..187 mm: a Latin name starts at its left,
        // an Arabic one ends at its right; a long one is cut to fit.
        QCOMPARE(latin.x, 126.0);
        QCOMPARE(arabic.x + canvas.modelWidth(arabic.text, arabic.font.size), 186.0);
        QCOMPARE(longName.x, 126.0);
        QVERIFY(bare(longName.text).endsWith(QStringLiteral("…")));
        QVERIFY(canvas.modelWidth(longName.text, longName.font.size) <= 60);
        // Rows are 5 mm apart, with row 1 above row 2.
        QCOMPARE(latin.y, arabic.y - 5);
    }

    // A company or name too wide for its place is printed smaller (the
    // company down to 12 pt, a name down to 6 pt) and only then cut with a
    // visible mark; a name keeps its row's baseline, and the row goes on at 9 pt.
    void longTextsShrinkThenCut() {
        // One point is 1/72 of a 25.4 mm inch, about 0.353 mm.
        const double mmPerPoint = 25.4 / 72;
        SupplierSheetSet set = setOfRows(0);
        set.company = QString(60, u'C');
        set.rows.push_back(
            {1, 1, QString(36, u'M'), QStringLiteral("01-2016"), 1, 1, Money::fromThousandths(1000)});
        set.rows.push_back(
            {1, 2, QString(120, u'W'), QStringLiteral("02-2016"), 1, 1, Money::fromThousandths(1000)});
        RecordingCanvas canvas;
        DrawSupplierSheet(canvas, set, {}, 0);
        const QList<CanvasCall> texts = canvas.callsOf(CanvasCall::Text);
        const auto drawn = [&](const QString& start) {
            for (const CanvasCall& call : texts)
                if (bare(call.text).startsWith(start))
                    return call;
            return CanvasCall{};
        };
        // 60 characters: 240 mm at 20 pt, 186 mm at 15.5 pt in the 190 mm line.
        const CanvasCall company = drawn(QStringLiteral("CCC"));
        QCOMPARE(bare(company.text), QString(60, u'C'));
        QCOMPARE(company.font.size, 15.5);
        // The company's y is 11 mm plus the 4.5 points given up (20 less 15.5), converted to
        // millimetres and scaled by 0.905.
        QCOMPARE(company.y, 11 + 4.5 * mmPerPoint * 0.905);
        // 36 characters: 64.8 mm at 9 pt, 57.6 mm at 8 pt in the 60 mm cell.
        const CanvasCall shrunk = drawn(QStringLiteral("MMM"));
        QCOMPARE(bare(shrunk.text), QString(36, u'M'));
        QCOMPARE(shrunk.font.size, 8.0);
        // The same rule moves the 8 pt name by the 1 point it gave up, below 34.8 mm.
        QCOMPARE(shrunk.y, 34.8 + 1 * mmPerPoint * 0.905);
        const CanvasCall cut = drawn(QStringLiteral("WWW"));
        // Even at 6 pt the 120 W's do not fit, so the text is cut to 48 W's followed by the mark.
        QCOMPARE(bare(cut.text), QString(48, u'W') + u"…"_qs);
        QCOMPARE(cut.font.size, 6.0);
        // The expiries of both rows stay at 9 pt, so shrinking a name does not shrink the rest of
        // its row.
        QCOMPARE(drawn(QStringLiteral("01-2016")).font.size, 9.0);
        QCOMPARE(drawn(QStringLiteral("02-2016")).font.size, 9.0);

        // Even 12 pt is too wide for 100 characters: cut where 78 and the mark fit.
        set.company = QString(100, u'C');
        RecordingCanvas second;
        DrawSupplierSheet(second, set, {}, 0);
        for (const CanvasCall& call : second.callsOf(CanvasCall::Text))
            if (bare(call.text).startsWith(QStringLiteral("CCC"))) {
                QCOMPARE(bare(call.text), QString(78, u'C') + u"…"_qs);
                QCOMPARE(call.font.size, 12.0);
            }
    }

    // The batch of a scanned pack stands in its own column, between the name
    // and the expiry, read as it is written; a row without one leaves it
    // empty, and a batch too wide is made smaller, then cut. Every title fits
    // its column and nothing is drawn outside the table's width.
    void batchHasItsColumn() {
        // Three rows of one company with no quantity or price. Batches are given apart from the
        // book, keyed by page and row, so the row at page 2, row 6 gets none.
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[2], 5, {.name = QStringLiteral("Tabrix"), .company = QStringLiteral("Nile")});
        putRow((*book)[2], 6, {.name = QStringLiteral("Brufen"), .company = QStringLiteral("Nile")});
        putRow((*book)[3], 1, {.name = QStringLiteral("Zantac"), .company = QStringLiteral("Nile")});
        const RowBatches batches{{RowSpot(2, 5), QStringLiteral("AB12")},
                                 {RowSpot(3, 1), QStringLiteral("LOT-20260914-XYZ0123")}};
        // Rows come in book order, and each carries the batch of its own spot or an empty string.
        const std::vector<SupplierSheetSet> sets = BuildSupplierSheetSets(*book, batches);
        QCOMPARE(sets.size(), std::size_t(1));
        QCOMPARE(sets[0].rows[0].batch, QStringLiteral("AB12"));
        QCOMPARE(sets[0].rows[1].batch, QString());
        QCOMPARE(sets[0].rows[2].batch, QStringLiteral("LOT-20260914-XYZ0123"));

        RecordingCanvas canvas;
        DrawSupplierSheet(canvas, sets[0], {QStringLiteral("صيدلية"), QDate(2026, 12, 14)}, 0);
        const QStringList texts = drawnTexts(canvas);
        // Read from the right: serial, name, batch, expiry; the second row has no batch.
        const qsizetype first = texts.indexOf(QStringLiteral("Tabrix"));
        QCOMPARE(texts.mid(first - 1, 4), (QStringList{QStringLiteral("1"), QStringLiteral("Tabrix"),
                                                       QStringLiteral("AB12"), QStringLiteral("06-2015")}));
        const qsizetype second = texts.indexOf(QStringLiteral("Brufen"));
        QCOMPARE(texts.at(second + 1), QStringLiteral("06-2015"));
        // There are nine column titles, and the batch title is the third.
        const QStringList titles = Texts::supplierSheetColumns();
        QCOMPARE(titles.size(), 9);
        QCOMPARE(titles.at(2), QStringLiteral("التشغيلة"));

        const QList<CanvasCall> calls = canvas.callsOf(CanvasCall::Text);
        const auto drawn = [&calls](const QString& start) {
            for (const CanvasCall& call : calls)
                if (bare(call.text).startsWith(start))
                    return call;
            return CanvasCall{};
        };
        // The batch column spans 105..125 mm: a batch starts at its left, on its name's line.
        const CanvasCall batch = drawn(QStringLiteral("AB12"));
        // 106 is 1 mm inside the column's left edge. The batch shares its name's y, so both sit on
        // one line.
        QCOMPARE(batch.x, 106.0);
        QCOMPARE(batch.y, drawn(QStringLiteral("Tabrix")).y);
        QCOMPARE(batch.font.size, 9.0);
        const CanvasCall cut = drawn(QStringLiteral("LOT-"));
        // The long batch is shrunk to 6 pt and then cut to fit 18 mm, the 20 mm column less 1 mm
        // on each side.
        QCOMPARE(cut.font.size, 6.0);
        QVERIFY(bare(cut.text).endsWith(u"…"_qs));
        QVERIFY(canvas.modelWidth(cut.text, cut.font.size) <= 18);
        // The titles fit their columns (the title of the batch sits over it),
        // and every text lies within the table's 6..196 mm.
        const CanvasCall title = drawn(titles.at(2));
        QVERIFY(title.x >= 105 && title.x + canvas.modelWidth(title.text, title.font.size) <= 125);
        // Every Text call, titles and cells alike, must lie within 6 to 196 mm. The failure
        // message names the text that breaks the rule.
        for (const CanvasCall& call : calls)
            QVERIFY2(call.x >= 6 && call.x + canvas.modelWidth(call.text, call.font.size) <= 196,
                     qPrintable(bare(call.text)));
    }

    void safeFileNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("arabic kept") << QStringLiteral("شركة النور") << QStringLiteral("شركة النور");
        // Each of the nine reserved signs becomes one "_", so the letters between them keep their
        // places.
        QTest::newRow("reserved signs")
            << QStringLiteral("A<B>C:D\"E/F\\G|H?I*J") << QStringLiteral("A_B_C_D_E_F_G_H_I_J");
        // Tab, the U+202E override and U+0001 are each replaced by one "_".
        QTest::newRow("control and bidi") << QStringLiteral("a\tb\u202Ec\u0001") << QStringLiteral("a_b_c_");
        // Spaces and dots are stripped from both ends, including dots with spaces between them.
        QTest::newRow("ends trimmed") << QStringLiteral(" ..Name. . ") << QStringLiteral("Name");
        // Device names get a leading "_" whatever their case and even before an extension. A
        // longer word that starts with one, or LPT without its digit, is left alone.
        QTest::newRow("device") << QStringLiteral("CON") << QStringLiteral("_CON");
        QTest::newRow("device any case, extension")
            << QStringLiteral("nul.txt") << QStringLiteral("_nul.txt");
        QTest::newRow("device number") << QStringLiteral("Com1") << QStringLiteral("_Com1");
        QTest::newRow("not a device") << QStringLiteral("CONSOLE") << QStringLiteral("CONSOLE");
        QTest::newRow("lpt without number") << QStringLiteral("LPT") << QStringLiteral("LPT");
        // When trimming leaves nothing, the name becomes a single "_".
        QTest::newRow("nothing left") << QStringLiteral(" . ") << QStringLiteral("_");
        // Names are cut to 100 characters.
        QTest::newRow("cut") << QString(150, u'ب') << QString(100, u'ب');
        // 102 characters cut to 100 end in a space, which is then trimmed, leaving the 99 x's.
        QTest::newRow("cut then trimmed") << QString(99, u'x') + QStringLiteral(" yy") << QString(99, u'x');
        // 99 x's plus a character outside the BMP, held as two UTF-16 units, make 101 units.
        // Cutting at 100 would split the pair, so the whole character is dropped.
        QTest::newRow("surrogate pair not split")
            << QString(99, u'x') + QString::fromUcs4(U"\U0001F48A") << QString(99, u'x');
    }
    void safeFileNames() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(SafeFileName(text), name);
    }

    // taken starts empty and is passed by reference, so each call must record the name it returns.
    // The later calls then clash with the first name regardless of case and get the next free
    // number, first (2), then (3).
    void uniqueNamesIgnoreCase() {
        QStringList taken;
        QCOMPARE(UniqueFileName(QStringLiteral("Alpha"), QStringLiteral(".pdf"), taken),
                 QStringLiteral("Alpha.pdf"));
        QCOMPARE(UniqueFileName(QStringLiteral("ALPHA"), QStringLiteral(".pdf"), taken),
                 QStringLiteral("ALPHA (2).pdf"));
        QCOMPARE(UniqueFileName(QStringLiteral("alpha"), QStringLiteral(".pdf"), taken),
                 QStringLiteral("alpha (3).pdf"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application created.
QTEST_GUILESS_MAIN(TestSupplierSheets)
#include "tst_suppliersheets.moc"
