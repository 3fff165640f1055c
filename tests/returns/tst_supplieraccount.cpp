/*
 * Tests the supplier accounting built from recorded returns. The tests cover the per-supplier
 * account that joins book rows waiting for return with handed-over returns, and the shortfall and
 * age of single returns. They also cover the age limit kept in an ini file, and the statements
 * grouped per supplier and per branch with their paging and drawing. The last test opens a returns
 * record read-only and checks that it stays byte for byte unchanged. Returns are built in memory
 * by returnOf, and today is fixed at 2024-06-30. Drawing is checked through the texts a
 * RecordingCanvas records.
 */
#include "common/texts.h"
#include "returns/returnsrecord.h"
#include "returns/supplieraccount.h"
#include "returns/supplierstatement.h"
#include "store/expirepage.h"

#include "printing/recordingcanvas.h"
#include "reports/reporttestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sqlite3.h>

using reporttest::putRow;

namespace {

// A return of `company` handed over on `day` with rows "quantity x price",
// credited with `credit` when it is given.
RecordedReturn returnOf(qint64 id, const QString& company, const QDate& day,
                        const QList<QPair<float, float>>& rows, std::optional<double> credit = std::nullopt) {
    // Each row goes on its own page, numbered from 1, with the same drug name and expiry. A
    // credit, when given, has the number "CN-<id>" and is dated ten days after the hand-over.
    // Without a credit the return stays open.
    RecordedReturn r;
    r.id = id;
    r.company = company;
    r.handedOver = day;
    int page = 1;
    for (const auto& [quantity, price] : rows)
        r.rows.push_back(
            {page++, QStringLiteral("Drug"), QStringLiteral("06-2015"), quantity, price, company});
    if (credit) {
        r.credited = true;
        r.creditNumber = QStringLiteral("CN-%1").arg(id);
        r.creditDate = day.addDays(10);
        r.creditAmount = *credit;
    }
    return r;
}

// Parses the decimal text through double and dereferences the optional, so only valid numbers may
// be passed.
Money m(const char* text) {
    return *Money::ofNumber(QByteArray(text).toDouble());
}

// Matches the account's company name exactly. Gives nullptr when no supplier has that name.
const SupplierAccount* supplier(const PharmacyAccount& account, const QString& company) {
    for (const SupplierAccount& a : account.suppliers)
        if (a.company == company)
            return &a;
    return nullptr;
}

// Drops Unicode format characters (such as direction marks) from each drawn text, so the drawn
// texts can be compared with plain strings.
QStringList textsDrawn(const RecordingCanvas& canvas) {
    QStringList texts;
    for (const CanvasCall& call : canvas.callsOf(CanvasCall::Text)) {
        QString t = call.text;
        t.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        texts.append(t);
    }
    return texts;
}

} // namespace

class TestSupplierAccount : public QObject {
    Q_OBJECT

    const QDate today_{2024, 6, 30};

private Q_SLOTS:
    // Waiting rows come from the book, owed, credited and shortfall from the
    // returns as signed; every total is the sum of the suppliers' amounts.
    void accountAddsUp() {
        // The book holds only page 1 here; Beta's amounts come from the returns alone.
        auto book = std::make_unique<ExpirePages>();
        // Alpha: one row waits (2 x 12.35 = 24.7); Beta: nothing in the book.
        putRow((*book)[1], 1,
               {.name = QStringLiteral("Panadol"),
                .quantity = 2,
                .price = 12.35f,
                .company = QStringLiteral("Alpha")});
        // The same supplier spelt otherwise is the same account.
        putRow((*book)[1], 2,
               {.name = QStringLiteral("Brufen"),
                .quantity = 1,
                .price = 0.125f,
                .company = QStringLiteral("  ALPHA ")});
        const std::vector<RecordedReturn> returns = {
            // Alpha owes 3 x 1.005 = 3.015 for an open return ...
            returnOf(1, QStringLiteral("Alpha"), today_.addDays(-61), {{3, 1.005f}}),
            // ... credited 90 for a sheet of 100: 10 short.
            returnOf(2, QStringLiteral("alpha"), today_.addDays(-100), {{10, 10}}, 90.0),
            // Beta credited more than its sheet (no shortfall), and 0 for another (all of it short).
            returnOf(3, QStringLiteral("Beta"), today_.addDays(-90), {{1, 50}}, 55.5),
            returnOf(4, QStringLiteral("Beta"), today_.addDays(-80), {{2, 2.5f}}, 0.0),
            returnOf(5, QStringLiteral("Beta"), today_.addDays(-60), {{1, 7.777f}}),
        };
        // The age limit is 60 days, counted back from today_.
        const PharmacyAccount account = AccountOfSuppliers(*book, returns, today_, 60);
        QCOMPARE(account.suppliers.size(), std::size_t(2));
        const SupplierAccount* alpha = supplier(account, QStringLiteral("Alpha"));
        const SupplierAccount* beta = supplier(account, QStringLiteral("Beta"));
        QVERIFY(alpha && beta);
        // The two book rows: 2 x 12.35 + 1 x 0.125 = 24.825.
        QCOMPARE(alpha->waiting, m("24.825"));
        QCOMPARE(alpha->openReturns, 1);
        // Owed counts only open returns: return 1, worth 3.015.
        QCOMPARE(alpha->owed, m("3.015"));
        QCOMPARE(alpha->credited, m("90"));
        QCOMPARE(alpha->shortfall, m("10"));
        // Return 2 is 100 days old but credited, so only the open return 1 counts as overdue.
        QCOMPARE(alpha->overdueReturns, 1); // 61 days
        QCOMPARE(beta->waiting, Money());
        QCOMPARE(beta->openReturns, 1);
        // Beta's only open return is return 5, worth 1 x 7.777.
        QCOMPARE(beta->owed, m("7.777"));
        QCOMPARE(beta->credited, m("55.5"));
        QCOMPARE(beta->shortfall, m("5")); // 55.5 over 50 counts nothing; 0 for 5 is 5 short
        QCOMPARE(beta->overdueReturns, 0); // 60 days is not past 60
        const SupplierAccount& total = account.total;
        QCOMPARE(total.waiting, alpha->waiting + beta->waiting);
        // Owed is 3.015 + 7.777 = 10.792. Credited is 90 + 55.5 + 0 = 145.5. Shortfall is 10 + 0 +
        // 5 = 15.
        QCOMPARE(total.owed, m("10.792"));
        QCOMPARE(total.credited, m("145.5"));
        QCOMPARE(total.shortfall, m("15"));
        QCOMPARE(total.openReturns, 2);
        QCOMPARE(total.overdueReturns, 1);
    }

    void shortfallOfOneReturn_data() {
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("shortfall");
        // The sheet is worth 3 x 3.335 = 10.005.
        QTest::newRow("below") << 10.0 << QStringLiteral("0.005");
        QTest::newRow("equal") << 10.005 << QStringLiteral("0");
        QTest::newRow("above") << 12.0 << QStringLiteral("0");
        QTest::newRow("nothing given") << 0.0 << QStringLiteral("10.005");
    }
    void shortfallOfOneReturn() {
        QFETCH(double, credit);
        QFETCH(QString, shortfall);
        const RecordedReturn r = returnOf(1, QStringLiteral("A"), today_, {{3, 3.335f}}, credit);
        QCOMPARE(ShortfallOf(r).text(), shortfall);
        // An open return has no credit to fall short of, so its shortfall is the empty Money.
        QCOMPARE(ShortfallOf(returnOf(1, QStringLiteral("A"), today_, {{3, 3.335f}})), Money());
    }

    void ageAtTheLimit_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("credited");
        QTest::addColumn<bool>("overdue");
        // A return is overdue only when it is open and its age is strictly greater than the limit.
        QTest::newRow("59 days") << 59 << false << false;
        QTest::newRow("60 days") << 60 << false << false;
        QTest::newRow("61 days") << 61 << false << true;
        QTest::newRow("61 days, credited") << 61 << true << false;
        QTest::newRow("handed over today") << 0 << false << false;
    }
    void ageAtTheLimit() {
        QFETCH(int, days);
        QFETCH(bool, credited);
        QFETCH(bool, overdue);
        const RecordedReturn r = returnOf(1, QStringLiteral("A"), today_.addDays(-days), {{1, 1}},
                                          credited ? std::optional<double>(1.0) : std::nullopt);
        QCOMPARE(IsReturnOverdue(r, today_, 60), overdue);
        // A credited return has no age; an open one is as old as the days since its hand-over.
        QCOMPARE(ReturnAgeDays(r, today_), credited ? std::nullopt : std::optional<int>(days));
        // Another limit moves the mark with it.
        QCOMPARE(IsReturnOverdue(r, today_, days - 1), !credited);
    }

    void ageLimitIsKeptInTheSettings() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ex-report.ini"));
        // A settings file that does not exist reads as the default limit.
        QCOMPARE(ReturnAgeLimit(file), DefaultReturnAgeLimit);
        QVERIFY(SetReturnAgeLimit(file, 90));
        QCOMPARE(ReturnAgeLimit(file), 90);
        // A limit of 0 or above LargestReturnAgeLimit is refused, and the stored 90 stays.
        QVERIFY(!SetReturnAgeLimit(file, 0));
        QVERIFY(!SetReturnAgeLimit(file, LargestReturnAgeLimit + 1));
        QCOMPARE(ReturnAgeLimit(file), 90);
        // A value no one could have set reads as the default.
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Writes the group and key by hand, with a value SetReturnAgeLimit would refuse.
        ini.write("[returns]\nageLimitDays=-5\n");
        ini.close();
        QCOMPARE(ReturnAgeLimit(file), DefaultReturnAgeLimit);
    }

    void statementsGroupAndAddUp() {
        const std::vector<RecordedReturn> returns = {
            returnOf(1, QStringLiteral("Alpha Pharma"), today_.addDays(-40), {{10, 10}}, 90.0),
            returnOf(2, QStringLiteral("شركة النور"), today_.addDays(-30), {{1, 5}}),
            returnOf(3, QStringLiteral("alpha  pharma"), today_.addDays(-20), {{1, 50}}, 55.5),
            returnOf(4, QStringLiteral("Alpha Pharma"), today_.addDays(-10), {{3, 1.005f}}),
        };
        // Spellings that differ only in case and spacing form one statement; Alpha comes first
        // here.
        const std::vector<SupplierStatement> statements = BuildStatements(returns);
        QCOMPARE(statements.size(), std::size_t(2));
        const SupplierStatement& alpha = statements[0];
        QCOMPARE(alpha.company, QStringLiteral("Alpha Pharma"));
        QCOMPARE(alpha.lines.size(), std::size_t(3));
        // Sheets are 100 + 50 + 3.015. The difference is credit minus sheet for each credited
        // return: -10 + 5.5. The shortfall counts only the -10. The balance is the open 3.015.
        QCOMPARE(alpha.sheets, m("153.015"));
        QCOMPARE(alpha.credited, m("145.5"));
        QCOMPARE(alpha.difference, m("-4.5")); // -10 + 5.5
        QCOMPARE(alpha.shortfall, m("10"));
        QCOMPARE(alpha.balance, m("3.015"));
        QCOMPARE(alpha.lines[1].difference, m("5.5"));
        QCOMPARE(statements[1].balance, m("5"));
        // A supplier without returns has an empty statement under its name.
        const SupplierStatement none = StatementOf(returns, QStringLiteral("omega"), QStringLiteral("Omega"));
        QVERIFY(none.lines.empty());
        QCOMPARE(none.company, QStringLiteral("Omega"));
    }

    // Branches add up per supplier: each line names its branch, every
    // branch's returns run oldest first together, and the sums are those of
    // the branches' own statements. One branch is a statement as before.
    void branchesAddUpPerSupplier() {
        // Ids repeat across branches, so a line is told apart by its branch and its id together.
        const std::vector<BranchReturns> branches = {
            {QStringLiteral("صيدلية الشفاء"),
             {returnOf(1, QStringLiteral("Alpha Pharma"), today_.addDays(-40), {{10, 10}}, 90.0),
              returnOf(2, QStringLiteral("Alpha Pharma"), today_.addDays(-10), {{3, 1.005f}})}},
            {QStringLiteral("صيدلية النور"),
             {returnOf(1, QStringLiteral("Gamma"), today_.addDays(-50), {{1, 2}}),
              returnOf(2, QStringLiteral("ALPHA pharma"), today_.addDays(-20), {{1, 50}}, 55.5)}},
        };
        const std::vector<SupplierStatement> statements = BuildBranchStatements(branches);
        QCOMPARE(statements.size(), std::size_t(2));
        const SupplierStatement& alpha = statements[0];
        QCOMPARE(alpha.company, QStringLiteral("Alpha Pharma"));
        QCOMPARE(alpha.lines.size(), std::size_t(3));
        // Days -40 (first branch), -20 (second branch) and -10 (first branch): lines run oldest
        // first whatever branch they come from.
        QCOMPARE(alpha.lines[0].branch, QStringLiteral("صيدلية الشفاء"));
        QCOMPARE(alpha.lines[1].branch, QStringLiteral("صيدلية النور"));
        QCOMPARE(alpha.lines[1].id, 2);
        QCOMPARE(alpha.lines[2].branch, QStringLiteral("صيدلية الشفاء"));
        QCOMPARE(alpha.sheets, m("153.015"));
        QCOMPARE(alpha.credited, m("145.5"));
        QCOMPARE(alpha.difference, m("-4.5"));
        QCOMPARE(alpha.shortfall, m("10"));
        QCOMPARE(alpha.balance, m("3.015"));
        QCOMPARE(statements[1].company, QStringLiteral("Gamma"));
        QCOMPARE(statements[1].lines.front().branch, QStringLiteral("صيدلية النور"));

        // With a single branch the lines carry no branch name, and the sums match BuildStatements.
        const std::vector<SupplierStatement> one = BuildBranchStatements({branches.front()});
        QCOMPARE(one.size(), std::size_t(1));
        QCOMPARE(one.front().lines.front().branch, QString());
        QCOMPARE(one.front().sheets, BuildStatements(branches.front().returns).front().sheets);

        // The branch has a column of its own; a statement of one branch has none.
        RecordingCanvas drawn;
        // Sheet 0 of the joined statement, under a heading that joins both branch names.
        DrawStatementSheet(drawn, alpha, {QStringLiteral("صيدلية الشفاء - صيدلية النور"), today_}, 0);
        const QStringList texts = textsDrawn(drawn);
        QVERIFY(texts.contains(Texts::supplierSheetBranchColumn()));
        // The heading joins both names in one text, so these exact-match counts see only the
        // per-line branch cells.
        QCOMPARE(texts.count(QStringLiteral("صيدلية الشفاء")), 2);
        QCOMPARE(texts.count(QStringLiteral("صيدلية النور")), 1);
        RecordingCanvas alone;
        DrawStatementSheet(alone, one.front(), {QStringLiteral("صيدلية الشفاء"), today_}, 0);
        QVERIFY(!textsDrawn(alone).contains(Texts::supplierSheetBranchColumn()));
    }

    void sheetsOfAStatement_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("none") << 0 << QList<int>{0};
        // Zero lines still plan one empty sheet. The last sheet holds StatementLastRows lines;
        // sheets before it hold StatementFullRows.
        QTest::newRow("last sheet full") << StatementLastRows << QList<int>{StatementLastRows};
        QTest::newRow("one more") << StatementLastRows + 1 << QList<int>{StatementLastRows, 1};
        QTest::newRow("two full and one")
            << StatementFullRows * 2 + 1 << QList<int>{StatementFullRows, StatementFullRows, 1};
    }
    void sheetsOfAStatement() {
        QFETCH(int, lines);
        QFETCH(QList<int>, counts);
        QList<int> planned;
        int next = 0;
        for (const StatementSheetRows& rows : PlanStatementSheets(lines)) {
            // Sheets must follow each other with no gap or overlap, and together cover every line.
            QCOMPARE(rows.first, next);
            next += rows.count;
            planned.append(rows.count);
        }
        QCOMPARE(planned, counts);
        QCOMPARE(next, lines);
    }

    // The last sheet carries the totals line and the balance; the ones before
    // list returns only, and every sheet says which it is.
    void statementDrawsItsTotals() {
        std::vector<RecordedReturn> returns;
        // StatementLastRows + 2 returns are too many for one sheet, so the statement spans two.
        for (int i = 1; i <= StatementLastRows + 2; ++i)
            returns.push_back(returnOf(i, QStringLiteral("Alpha"), today_.addDays(-i), {{1, 1.5f}},
                                       i % 2 ? std::optional<double>(1.25) : std::nullopt));
        const SupplierStatement statement = BuildStatements(returns).front();
        const SupplierSheetHeading heading{QStringLiteral("صيدلية الشفاء"), today_};
        RecordingCanvas first;
        DrawStatementSheet(first, statement, heading, 0);
        const QStringList firstTexts = textsDrawn(first);
        QVERIFY(firstTexts.contains(QStringLiteral("كشف حساب المرتجعات")));
        QVERIFY(firstTexts.contains(QStringLiteral("Alpha")));
        QVERIFY(firstTexts.contains(QStringLiteral("صيدلية الشفاء")));
        QVERIFY(firstTexts.contains(QStringLiteral("2024-06-30")));
        QVERIFY(!firstTexts.contains(QStringLiteral("الإجمالي")));
        QCOMPARE(firstTexts.count(QStringLiteral("CN-1")), 1);
        RecordingCanvas last;
        DrawStatementSheet(last, statement, heading, 1);
        const QStringList lastTexts = textsDrawn(last);
        QVERIFY(lastTexts.contains(QStringLiteral("الإجمالي")));
        // 32 sheets of 1.5; 16 credits of 1.25 (0.25 short each); 16 open.
        QVERIFY(lastTexts.contains(QStringLiteral("48")));
        QVERIFY(lastTexts.contains(QStringLiteral("20")));
        QVERIFY(lastTexts.contains(QStringLiteral("-4")));
        QVERIFY(lastTexts.contains(QStringLiteral("4")));
        QVERIFY(lastTexts.contains(QStringLiteral("24")));
        QVERIFY(lastTexts.contains(QStringLiteral("الرصيد المستحق على الشركة (أوراق لم تتم تسويتها)")));
        // The page number 2 and the Arabic word next to it mark the second sheet.
        QVERIFY(lastTexts.contains(QStringLiteral("2")) && lastTexts.contains(QStringLiteral("صفحة")));
        // Nothing is drawn beyond the paper's foot.
        for (const CanvasCall& call : last.callsOf(CanvasCall::Text))
            QVERIFY(call.y < StatementExtent().height());
        // A sheet that does not exist draws nothing.
        RecordingCanvas none;
        // Index 2 lies past the statement's two sheets.
        DrawStatementSheet(none, statement, heading, 2);
        QVERIFY(none.calls().isEmpty());
    }

    // The command reads the record without a byte of it changing, also one of
    // an earlier format, which the window would bring up to date.
    void recordIsReadWithoutChange_data() {
        QTest::addColumn<QByteArray>("downgrade");
        // Each row drops columns and sets user_version, turning the fresh record into one of an
        // earlier format. "SELECT 1;" keeps the current format.
        QTest::newRow("format 1") << QByteArray(
            "ALTER TABLE return_rows DROP COLUMN released; "
            "ALTER TABLE return_rows DROP COLUMN batch; PRAGMA user_version = 1;");
        QTest::newRow("format 2") << QByteArray(
            "ALTER TABLE return_rows DROP COLUMN batch; PRAGMA user_version = 2;");
        QTest::newRow("this format") << QByteArray("SELECT 1;");
    }
    void recordIsReadWithoutChange() {
        QFETCH(QByteArray, downgrade);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("returns.db"));
        {
            FileResult opened;
            // A normal open creates the record and makes the day's copy in Backup, removed below.
            auto record = ReturnsRecord::open(path, opened, today_);
            QVERIFY(record);
            qint64 id = 0;
            QVERIFY(record
                        ->addHandOver(QStringLiteral("Alpha"), today_,
                                      {{1, QStringLiteral("Drug"), QStringLiteral("06-2015"), 2, 3.5f,
                                        QStringLiteral("Alpha")}},
                                      id, today_)
                        .ok());
        }
        sqlite3* db = nullptr;
        // Edits the file directly with SQLite, away from ReturnsRecord.
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, downgrade.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Hashes the whole file, so any change to any byte shows.
        const auto hash = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly)
                       ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                       : QByteArray();
        };
        QDir(dir.filePath(QStringLiteral("Backup"))).removeRecursively(); // the hand-over's day copy
        const QByteArray before = hash();
        FileResult opened;
        // The read-only open must neither upgrade the file nor make a Backup copy.
        auto record = ReturnsRecord::openToRead(path, opened);
        QVERIFY2(record, qPrintable(opened.error));
        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        // The single row is 2 x 3.5 = 7.
        QCOMPARE(returns.front().totals().value, m("7"));
        // Even where the released column was dropped, the row loads as not released.
        QVERIFY(!returns.front().rows.front().isReleased());
        record.reset();
        QCOMPARE(hash(), before);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Backup"))));

        // A missing record is told as such and not made.
        const QString missing = dir.filePath(QStringLiteral("none.db"));
        // Fails with NotFound and leaves no empty file behind.
        QVERIFY(!ReturnsRecord::openToRead(missing, opened));
        QCOMPARE(opened.cause, FileFault::NotFound);
        QVERIFY(!QFile::exists(missing));
        // A file that is no database is refused.
        QFile junk(dir.filePath(QStringLiteral("junk.db")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        // 4096 bytes of 'x' are refused as Damaged, not as NotFound.
        QVERIFY(!ReturnsRecord::openToRead(junk.fileName(), opened));
        QCOMPARE(opened.cause, FileFault::Damaged);
    }
};

QTEST_GUILESS_MAIN(TestSupplierAccount)
#include "tst_supplieraccount.moc"
