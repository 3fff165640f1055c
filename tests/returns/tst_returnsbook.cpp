// The book's rows that returns hold, through the session's commands: the
// grid shows them, editing or deleting one asks first, and a save lets its
// recorded row go so that nothing is handed over twice and nothing typed
// later counts as handed over.
#include "reports/reporttestsupport.h"
#include "support/scriptedprompter.h"
#include "support/testbook.h"

#include "common/texts.h"
#include "returns/returnsledger.h"
#include "returns/returnstates.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "store/pagetotals.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QDate HandOverDay(2024, 3, 9);

struct Fixture : testbook::DataFolder {
    ScriptedPrompter prompter;
    std::unique_ptr<ReportSession> session;
    std::unique_ptr<ReturnsLedger> ledger;

    // Page 1: Panadol x1 and Brufen x2 of Alpha, Zyrtec of Beta.
    Fixture() {
        ExpirePages book;
        testbook::putRow(book[1], 1,
                         {.name = QStringLiteral("Panadol"),
                          .quantity = 1,
                          .price = 12.35f,
                          .company = QStringLiteral("Alpha")});
        testbook::putRow(book[1], 2,
                         {.name = QStringLiteral("Brufen"),
                          .quantity = 2,
                          .price = 7,
                          .company = QStringLiteral("Alpha")});
        testbook::putRow(
            book[1], 3,
            {.name = QStringLiteral("Zyrtec"), .quantity = 1, .price = 4, .company = QStringLiteral("Beta")});
        if (!writeBook(book))
            qFatal("the test's book cannot be written");
        session = std::make_unique<ReportSession>(path(), prompter);
        if (!session->startUp())
            qFatal("the session does not start");
        ledger = std::make_unique<ReturnsLedger>(path());
    }

    qint64 handOver(const QString& companyKey) {
        qint64 id = 0;
        const FileResult done = ledger->handOver(session->savedBook(), companyKey, HandOverDay, id);
        if (!done.ok())
            qWarning("%s", qPrintable(done.error));
        session->refreshRowMarks();
        return done.ok() ? id : 0;
    }

    // The grid row showing `name`, or 0.
    int rowOf(const QString& name) const {
        for (int r = 1; r < session->grid().rowCount(); ++r)
            if (session->grid().text(r, ColName).trimmed() == name)
                return r;
        return 0;
    }

    // "W", "H" or "C" for each named row of the saved page 1, in order.
    QString states() {
        if (!ledger->open().ok())
            return QStringLiteral("no record");
        QString out;
        for (const BookRowState& s : MatchBookToReturns(session->savedBook(), ledger->returns()))
            out += s.state == ReturnState::Waiting ? u'W' : s.state == ReturnState::HandedOver ? u'H' : u'C';
        return out;
    }

    // The three states' totals of every company add up to the book's.
    bool statesAddUp() {
        if (!ledger->open().ok())
            return false;
        const ExpirePages book = session->savedBook();
        PageTotals states;
        for (const CompanyReturns& c : SummarizeReturns(book, ledger->returns())) {
            states += c.waiting;
            states += c.handedOver;
            states += c.credited;
        }
        const PageTotals page = StoredPageTotals(book[1]);
        return states.drugCount == page.drugCount && states.value == page.value;
    }
};

} // namespace

class TestReturnsBook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A hand-over records each row with the batch its sheet shows; the rows'
    // CSV lists them, a row without a batch with an empty one.
    void handOverKeepsTheBatches() {
        Fixture f;
        f.ledger->setBatches(
            {{RowSpot(1, 1), QStringLiteral("AB12")}, {RowSpot(1, 3), QStringLiteral("Z-9")}});
        const qint64 id = f.handOver(QStringLiteral("alpha"));
        QVERIFY(id != 0);
        const RecordedReturn* recorded = f.ledger->find(id);
        QVERIFY(recorded);
        QCOMPARE(recorded->rows.size(), std::size_t(2));
        QCOMPARE(recorded->rows[0].name, QStringLiteral("Panadol"));
        QCOMPARE(recorded->rows[0].batch, QStringLiteral("AB12"));
        QCOMPARE(recorded->rows[1].batch, QString());
        // Read back from the file, not only from memory.
        ReturnsLedger again(f.path());
        QVERIFY(again.open().ok());
        QCOMPARE(again.find(id)->rows[0].batch, QStringLiteral("AB12"));

        bool ok = false;
        const QList<QStringList> lines = reporttest::parseCsv(ReturnRowsCsv(again.returns()), ok);
        QVERIFY(ok);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], Texts::returnRowsCsvColumns());
        QCOMPARE(lines[1],
                 (QStringList{QString::number(id), QStringLiteral("Alpha"), QStringLiteral("2024-03-09"),
                              QStringLiteral("1"), QStringLiteral("Panadol"), QStringLiteral("AB12"),
                              QStringLiteral("06-2015"), QStringLiteral("1"), QStringLiteral("12.35"),
                              QStringLiteral("12.35"), QStringLiteral("Alpha"), QString(),
                              Texts::returnHandedOver(), QString(), QString()}));
        QCOMPARE(lines[2].at(5), QString());
        QCOMPARE(lines[2].at(9), QStringLiteral("14"));
    }

    void gridShowsHeldRows() {
        Fixture f;
        QCOMPARE(f.session->grid().rowMark(1).kind, 0); // no record yet: nothing is marked
        QVERIFY(!QFile::exists(f.ledger->recordPath()));
        const qint64 id = f.handOver(QStringLiteral("alpha"));
        QVERIFY(id != 0);
        QVERIFY(f.ledger->credit(id, QStringLiteral("CN-1"), HandOverDay.addDays(5), 20).ok());
        const qint64 beta = f.handOver(QStringLiteral("beta"));
        const TextGrid& grid = f.session->grid();
        QCOMPARE(grid.rowMark(f.rowOf(QStringLiteral("Panadol"))).kind, RowMarks::Credited);
        QCOMPARE(grid.rowMark(f.rowOf(QStringLiteral("Zyrtec"))).kind, RowMarks::HandedOver);
        QCOMPARE(grid.rowMark(f.rowOf(QStringLiteral("Zyrtec"))).note,
                 Texts::heldRowNote(Texts::returnHandedOver(), beta, QStringLiteral("2024-03-09")));
        QCOMPARE(grid.rowMark(4).kind, 0);
        // A sort moves the marks with their rows and changes no state.
        f.session->sortByTradeName();
        QVERIFY(f.session->savePage());
        QCOMPARE(f.rowOf(QStringLiteral("Brufen")), 1);
        QCOMPARE(grid.rowMark(1).kind, RowMarks::Credited);
        QCOMPARE(grid.rowMark(f.rowOf(QStringLiteral("Zyrtec"))).kind, RowMarks::HandedOver);
        QCOMPARE(f.states(), QStringLiteral("CCH"));
        QVERIFY(f.prompter.questions.isEmpty());
    }

    // A quantity typed 1 and corrected to 2 after the hand-over: the return
    // keeps its row as signed, the corrected row waits and is handed over
    // once; the states count the book's rows once each.
    void editedHeldRowWaitsAndIsHandedOverOnce() {
        Fixture f;
        const qint64 first = f.handOver(QStringLiteral("alpha"));
        const int row = f.rowOf(QStringLiteral("Panadol"));
        f.session->grid().setCurrentCell(row, ColQuantity);

        f.prompter.answers = {false};
        f.session->editCurrentCell();
        QCOMPARE(f.prompter.questions.size(), 1);
        QCOMPARE(f.prompter.questionDefaults.back(), Prompter::DefaultAnswer::No);
        QVERIFY(f.prompter.questions.back().contains(QString::number(first)));
        QVERIFY(f.prompter.prompts.isEmpty()); // No: nothing asked, nothing changed
        QCOMPARE(f.states(), QStringLiteral("HHW"));

        f.prompter.answers = {true};
        f.prompter.inputs = {QStringLiteral("2")};
        f.session->editCurrentCell();
        QCOMPARE(f.session->savedPage(1).Quantities[1], 2.0f);
        QCOMPARE(f.states(), QStringLiteral("WHW"));
        QCOMPARE(f.session->grid().rowMark(row).kind, 0);
        QVERIFY(f.statesAddUp());

        const qint64 second = f.handOver(QStringLiteral("alpha"));
        QVERIFY(second != 0);
        QCOMPARE(f.states(), QStringLiteral("HHW"));
        QVERIFY(f.statesAddUp());
        const RecordedReturn* signedSheet = f.ledger->find(first);
        QCOMPARE(signedSheet->rows.size(), std::size_t(2)); // as signed
        QVERIFY(signedSheet->rows[0].isReleased());
        QCOMPARE(signedSheet->rows[0].quantity, 1.0f);
        const RecordedReturn* again = f.ledger->find(second);
        QCOMPARE(again->rows.size(), std::size_t(1));
        QCOMPARE(again->rows[0].quantity, 2.0f);
        const std::vector<CompanyReturns> summary =
            SummarizeReturns(f.session->savedBook(), f.ledger->returns());
        QCOMPARE(summary[0].handedOver.drugCount, 2);
        QCOMPARE(summary[0].handedOver.value.text(), QStringLiteral("38.7")); // 2 x 12.35 + 2 x 7
        QVERIFY(f.prompter.unexpected.isEmpty());
    }

    // A credited box deleted, then a new identical box typed on the page: it waits.
    void deletedCreditedRowTypedAgainWaits() {
        Fixture f;
        const qint64 id = f.handOver(QStringLiteral("alpha"));
        QVERIFY(f.ledger->credit(id, QStringLiteral("CN-1"), HandOverDay.addDays(5), 38.7).ok());
        f.session->grid().setCurrentCell(f.rowOf(QStringLiteral("Panadol")), ColName);
        f.prompter.answers = {true, true}; // the held row's question, then the deletion's
        f.session->deleteCurrentRow();
        QCOMPARE(f.prompter.questions.size(), 2);
        QVERIFY(f.prompter.questions.front().contains(Texts::returnCredited()));
        QVERIFY(f.session->savePage());
        QCOMPARE(f.states(), QStringLiteral("CW"));

        f.prompter.inputs = {QStringLiteral("Panadol"), QStringLiteral("12.35"), QStringLiteral("06-2015"),
                             QStringLiteral("1"), QStringLiteral("Alpha")};
        f.session->addByHand();
        QVERIFY2(f.prompter.unexpected.isEmpty(), qPrintable(f.prompter.unexpected.join(u'\n')));
        QCOMPARE(f.states(), QStringLiteral("CWW"));
        QVERIFY(f.statesAddUp());
        const SupplierSheetSet waiting =
            WaitingSheetSet(f.session->savedBook(), f.ledger->returns(), QStringLiteral("alpha"));
        QCOMPARE(waiting.rows.size(), std::size_t(1));
        QCOMPARE(waiting.rows[0].name, QStringLiteral("Panadol"));
        QVERIFY(f.handOver(QStringLiteral("alpha")) != 0);
        QCOMPARE(f.states(), QStringLiteral("CWH"));
    }

    // Nothing is let go until the book is saved without the row: a deletion
    // dropped on leaving the page keeps the row held, and a save that fails
    // leaves the record as it was.
    void onlyASavedChangeLetsGo() {
        Fixture f;
        f.handOver(QStringLiteral("alpha"));
        f.session->grid().setCurrentCell(f.rowOf(QStringLiteral("Brufen")), ColName);
        f.prompter.answers = {true, true};
        f.session->deleteCurrentRow();
        f.prompter.saveAnswers = {Prompter::SaveChoice::Discard};
        QVERIFY(f.session->confirmLeavePage());
        QCOMPARE(f.states(), QStringLiteral("HHW"));

        f.session->grid().setCurrentCell(f.rowOf(QStringLiteral("Brufen")), ColName);
        f.prompter.answers = {true, true};
        f.session->deleteCurrentRow();
        // A folder in the report file's place: the book cannot be written.
        QVERIFY(QFile::rename(reportPath(f), reportPath(f) + QStringLiteral(".kept")));
        QVERIFY(QDir(f.path()).mkpath(QStringLiteral("Files/Expire.Rpt/blocker")));
        QVERIFY(!f.session->savePage());
        QVERIFY(QDir(reportPath(f)).removeRecursively());
        QVERIFY(QFile::rename(reportPath(f) + QStringLiteral(".kept"), reportPath(f)));
        QCOMPARE(f.states(), QStringLiteral("HHW"));
        for (const RecordedRow& row : f.ledger->returns().front().rows)
            QVERIFY(!row.isReleased());

        QVERIFY(f.session->savePage());
        QCOMPARE(f.states(), QStringLiteral("HW"));
        QVERIFY(f.ledger->returns().front().rows[1].isReleased());
    }

private:
    static QString reportPath(const Fixture& f) { return f.reportPath(); }
};

QTEST_GUILESS_MAIN(TestReturnsBook)
#include "tst_returnsbook.moc"
