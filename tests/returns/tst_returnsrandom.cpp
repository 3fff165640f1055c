// The rule of the book rows' states under random work: a few thousand random
// operations (add, edit, delete, sort, save, another page, hand over, credit,
// correct a credit, take back, restart) on a small book and record, each
// through the paths the windows use (the session's commands with their
// questions, the ledger's changes). After each operation the book as saved
// and the record must agree:
// - every named row of the book is in exactly one state, and no recorded row
//   holds two rows of the book;
// - every recorded row that is not released holds a row of the book;
// - the waiting, handed-over and credited counts and values add up to the
//   book's, exactly;
// - the rows each return holds are those a model of the work says: a row
//   handed over stays so through sorts and saves, a row edited or deleted
//   lets its recorded row go, so that a row typed again waits;
// - a return keeps every row it was handed over with.
// The seed is fixed; EX_RANDOM_SEED and EX_RANDOM_STEPS change it for a run.
// A failure names the seed and the step. Each save writes the whole book
// (5.5 MB), so the quick run does 600 operations and the slow one, with
// another seed, 4000.
#include "support/testbook.h"

#include "common/texts.h"
#include "reports/supplierreport.h"
#include "returns/returnsledger.h"
#include "returns/returnstates.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "store/pagetotals.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

constexpr int Pages = 3;
constexpr int MostRowsOnPage = 10;

// Few values, so that identical rows are common.
const QStringList Names = {QStringLiteral("Panadol"), QStringLiteral("شراب الكحة")};
const QStringList Expires = {QStringLiteral("06-2015"), QStringLiteral("11-2016")};
const QStringList Quantities = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0.5")};
const QStringList Prices = {QStringLiteral("12.35"), QStringLiteral("0.1"), QStringLiteral("2.125")};
const QStringList Companies = {QStringLiteral("Alpha"), QStringLiteral("شركة النور")};

// Answers the session's boxes from what the step decided.
class StepPrompter : public Prompter {
public:
    std::mt19937* random = nullptr;
    bool releaseHeld = true; // the answer to the question before a held row changes
    SaveChoice saveChoice = SaveChoice::Save;
    QString typed;          // the answer to a cell's box
    QStringList rowAnswers; // name, price, expiry, quantity, company of an add
    int heldQuestions = 0;  // questions asked before a held row changed
    QStringList unexpected;

    void message(const QString& text) override { messages << text; }
    bool askYesNo(const QString& text, DefaultAnswer defaultAnswer) override {
        if (text.startsWith(Texts::heldRowQuestion(false, {}, 0, {}, {}).section(u' ', 0, 2))) {
            ++heldQuestions;
            if (defaultAnswer != DefaultAnswer::No)
                unexpected << QStringLiteral("a held row's question with Yes by default");
            return releaseHeld;
        }
        if (text.startsWith(Texts::deleteQuestion({}, {}, {}).left(10)) ||
            text.startsWith(Texts::restoreUnsavedWork(1).left(10)))
            return true;
        unexpected << QStringLiteral("question: ") + text;
        return false;
    }
    SaveChoice askSave(const QString&, bool offerDiscard) override {
        return !offerDiscard && saveChoice == SaveChoice::Discard ? SaveChoice::Save : saveChoice;
    }
    std::optional<QString> input(const QString& prompt, const QString&, InputFormat) override {
        const QStringList asked = {Texts::promptName(), Texts::promptPrice(), Texts::promptExpire(),
                                   Texts::promptQuantity(), Texts::promptCompany()};
        for (int i = 0; i < asked.size(); ++i)
            if (prompt == asked.at(i))
                return rowAnswers.value(i);
        // A cell's box, asked once: every answer typed here is taken.
        if (cellAsked) {
            unexpected << QStringLiteral("asked again: ") + prompt;
            return std::nullopt;
        }
        cellAsked = true;
        return typed;
    }

    bool cellAsked = false;
    QStringList messages;
};

// A row of a page by its stored content: rows with the same key are the same
// to the record.
QString keyOf(const ExpirePage& page, int row) {
    const RecordedRow r = RecordedRowOf(page, 0, row);
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(r.name, r.expire, r.company)
        .arg(std::bit_cast<quint32>(r.quantity))
        .arg(std::bit_cast<quint32>(r.price));
}

using PageKey = std::pair<int, QString>;

// What the rows of the book are held by, as the work says, for each page and
// row content: the returns holding such rows (as many as there are rows at
// most, the oldest first).
struct Model {
    std::map<PageKey, std::vector<qint64>> holders;
    std::map<qint64, bool> credited;
    std::map<qint64, std::size_t> rowsOfReturn; // as handed over

    // The work touches pages 1..Pages only.
    static std::map<PageKey, int> counts(const std::function<const ExpirePage&(int)>& pageOf) {
        std::map<PageKey, int> counts;
        for (int p = 1; p <= Pages; ++p)
            for (int r = 1; r <= ExpirePage::RowCount; ++r)
                if (!pageOf(p).Names[static_cast<std::size_t>(r)].isEmpty())
                    ++counts[{p, keyOf(pageOf(p), r)}];
        return counts;
    }
    static std::map<PageKey, int> counts(const ExpirePages& book) {
        return counts([&book](int p) -> const ExpirePage& { return book[p]; });
    }

    // The book was saved: rows edited or deleted let their returns go, the
    // newest return first of identical rows.
    void saved(const ReportSession& session) {
        const std::map<PageKey, int> count =
            counts([&session](int p) -> const ExpirePage& { return session.savedPage(p); });
        for (auto& [key, held] : holders) {
            const auto n = static_cast<std::size_t>(count.contains(key) ? count.at(key) : 0);
            std::sort(held.begin(), held.end());
            if (held.size() > n)
                held.resize(n);
        }
    }

    // A company's waiting rows are handed over as return `id`.
    void handedOver(const ExpirePages& book, const QString& companyKey, qint64 id) {
        std::size_t rows = 0;
        for (const auto& [key, n] : counts(book)) {
            if (CompanyKey(key.second.section(u'|', 2, 2)) != companyKey)
                continue;
            std::vector<qint64>& held = holders[key];
            while (held.size() < static_cast<std::size_t>(n)) {
                held.push_back(id);
                ++rows;
            }
        }
        credited[id] = false;
        rowsOfReturn[id] = rows;
    }

    void takenBack(qint64 id) {
        for (auto& entry : holders)
            std::erase(entry.second, id);
        credited.erase(id);
        rowsOfReturn.erase(id);
    }
};

class Work {
public:
    Work(quint32 seed, const QString& folder) : random_(seed), folder_(folder) {
        prompter_.random = &random_;
        start();
    }

    // One random operation; its name, for the failure message.
    QString step(int number) {
        // Most operations leave the book file alone: each save writes the
        // whole book, which is what costs time here.
        const int op = pick(100);
        if (op < 4)
            return add();
        if (op < 9)
            return edit();
        if (op < 27)
            return remove();
        if (op < 43)
            return sort();
        if (op < 45)
            return save();
        if (op < 55)
            return otherPage();
        if (op < 71)
            return handOver(number);
        if (op < 83)
            return credit(number, false);
        if (op < 88)
            return credit(number, true);
        if (op < 98)
            return takeBack();
        return restart();
    }

    // Why the book as saved and the record disagree, or "". A step that
    // changed neither (a sort, a deletion not saved yet) is not checked again.
    QString check() {
        if (!prompter_.unexpected.isEmpty())
            return prompter_.unexpected.join(u'\n');
        if (!changed_)
            return {};
        changed_ = false;
        if (const FileResult read = ledger_->open(); !read.ok())
            return read.error;
        const ExpirePages& book = savedBook();
        const std::vector<RecordedReturn>& returns = ledger_->returns();
        std::vector<BookRowState> states;
        for (int p = 1; p <= Pages; ++p) {
            const std::vector<BookRowState> onPage = MatchPageToReturns(book[p], p, returns);
            states.insert(states.end(), onPage.begin(), onPage.end());
        }

        // One state for each named row; each recorded row holds one row at most.
        std::set<std::pair<int, int>> rows;
        std::set<std::pair<qint64, int>> used;
        std::map<PageKey, std::vector<qint64>> holders;
        for (const BookRowState& s : states) {
            if (!rows.insert({s.page, s.row}).second)
                return QStringLiteral("page %1 row %2 has two states").arg(s.page).arg(s.row);
            if (s.state == ReturnState::Waiting)
                continue;
            if (!used.insert({s.returnId, s.position}).second)
                return QStringLiteral("recorded row %1/%2 holds two rows").arg(s.returnId).arg(s.position);
            const RecordedReturn* held = ledger_->find(s.returnId);
            if (!held || s.position < 1 || std::size_t(s.position) > held->rows.size() ||
                held->rows[std::size_t(s.position) - 1].isReleased())
                return QStringLiteral("page %1 row %2 is held by no recorded row").arg(s.page).arg(s.row);
            if ((s.state == ReturnState::Credited) != held->credited)
                return QStringLiteral("page %1 row %2 is not in its return's state").arg(s.page).arg(s.row);
            holders[{s.page, keyOf(book[s.page], s.row)}].push_back(s.returnId);
        }
        int named = 0;
        PageTotals bookTotals;
        for (int p = 1; p <= Pages; ++p) { // the work touches no other page
            bookTotals += StoredPageTotals(book[p]);
            for (int r = 1; r <= ExpirePage::RowCount; ++r)
                named += book[p].Names[static_cast<std::size_t>(r)].isEmpty() ? 0 : 1;
        }
        if (int(rows.size()) != named)
            return QStringLiteral("%1 states for %2 named rows").arg(rows.size()).arg(named);

        // Every recorded row that is not released stands for a row of the book.
        std::size_t standing = 0;
        for (const RecordedReturn& r : returns) {
            for (const RecordedRow& row : r.rows)
                standing += row.isReleased() ? 0 : 1;
            if (!model_.rowsOfReturn.contains(r.id))
                return QStringLiteral("return %1 was never handed over").arg(r.id);
            if (r.rows.size() != model_.rowsOfReturn.at(r.id))
                return QStringLiteral("return %1 holds %2 rows, handed over with %3")
                    .arg(r.id)
                    .arg(r.rows.size())
                    .arg(model_.rowsOfReturn.at(r.id));
            if (r.credited != model_.credited.at(r.id))
                return QStringLiteral("return %1's credit is not what was recorded").arg(r.id);
        }
        if (returns.size() != model_.rowsOfReturn.size())
            return QStringLiteral("%1 returns recorded, %2 handed over")
                .arg(returns.size())
                .arg(model_.rowsOfReturn.size());
        if (standing != used.size())
            return QStringLiteral("%1 recorded rows stand, %2 hold a row of the book")
                .arg(standing)
                .arg(used.size());

        // The three states add up to the book, counts and values exactly.
        PageTotals waiting;
        PageTotals handed;
        PageTotals credited;
        for (const CompanyReturns& c : SummarizeReturns(book, returns)) {
            waiting += c.waiting;
            handed += c.handedOver;
            credited += c.credited;
        }
        if (waiting.drugCount + handed.drugCount + credited.drugCount != bookTotals.drugCount ||
            waiting.value + handed.value + credited.value != bookTotals.value)
            return QStringLiteral("the states add up to %1 rows worth %2, the book has %3 worth %4")
                .arg(waiting.drugCount + handed.drugCount + credited.drugCount)
                .arg((waiting.value + handed.value + credited.value).text())
                .arg(bookTotals.drugCount)
                .arg(bookTotals.value.text());

        // Each page's rows are held by the returns the work says.
        for (auto& [key, held] : holders)
            std::sort(held.begin(), held.end());
        for (const auto& [key, held] : model_.holders) {
            const std::vector<qint64> found = holders.contains(key) ? holders.at(key) : std::vector<qint64>{};
            if (found != held)
                return QStringLiteral("page %1, %2: held by %3 returns, the work says %4")
                    .arg(key.first)
                    .arg(key.second)
                    .arg(found.size())
                    .arg(held.size());
        }
        for (const auto& [key, held] : holders)
            if (!model_.holders.contains(key))
                return QStringLiteral("page %1, %2: held, the work says waiting")
                    .arg(key.first)
                    .arg(key.second);
        return {};
    }

private:
    // The book as saved: the pages the work touches, copied from the
    // session; every other page is empty in the file and here.
    const ExpirePages& savedBook() {
        for (int p = 1; p <= Pages; ++p)
            saved_[p] = session_->savedPage(p);
        return saved_;
    }

    int pick(int n) { return static_cast<int>(random_() % static_cast<quint32>(n)); }
    QString any(const QStringList& values) { return values.at(pick(static_cast<int>(values.size()))); }

    void start() {
        session_ = std::make_unique<ReportSession>(folder_, prompter_);
        QObject::connect(session_.get(), &ReportSession::bookSaved, [this] {
            model_.saved(*session_);
            changed_ = true;
        });
        if (!session_->startUp())
            qFatal("the session does not start: %s", qPrintable(prompter_.messages.join(u'\n')));
        ledger_ = std::make_unique<ReturnsLedger>(folder_);
    }

    // Named rows of the grid.
    std::vector<int> namedRows() const {
        std::vector<int> rows;
        for (int r = 1; r < session_->grid().rowCount(); ++r)
            if (!session_->grid().text(r, ColName).trimmed().isEmpty())
                rows.push_back(r);
        return rows;
    }

    QString add() {
        prompter_.saveChoice = pick(2) ? Prompter::SaveChoice::Save : Prompter::SaveChoice::Discard;
        if (namedRows().size() >= MostRowsOnPage)
            return remove();
        prompter_.rowAnswers = {any(Names), any(Prices), any(Expires), any(Quantities), any(Companies)};
        prompter_.cellAsked = true; // no other box than the five of an add
        session_->addByHand();
        return QStringLiteral("add ") + prompter_.rowAnswers.join(u' ');
    }

    // Asks before a held row changes exactly when the grid marks it.
    QString onHeldRow(int row, bool deleting, const std::function<void()>& change) {
        const bool marked = session_->grid().rowMark(row).kind != 0;
        prompter_.releaseHeld = pick(4) != 0;
        const int before = prompter_.heldQuestions;
        change();
        if ((prompter_.heldQuestions != before) != marked)
            prompter_.unexpected << QStringLiteral("row %1 is %2marked, and was %3asked about")
                                        .arg(row)
                                        .arg(marked ? QString() : QStringLiteral("not "))
                                        .arg(prompter_.heldQuestions != before ? QString()
                                                                               : QStringLiteral("not "));
        return QStringLiteral("%1 row %2%3%4")
            .arg(deleting ? QStringLiteral("delete") : QStringLiteral("edit"))
            .arg(row)
            .arg(marked ? QStringLiteral(" (held, ") : QString())
            .arg(marked ? (prompter_.releaseHeld ? QStringLiteral("yes)") : QStringLiteral("no)"))
                        : QString());
    }

    QString edit() {
        const std::vector<int> rows = namedRows();
        if (rows.empty())
            return add();
        const int row = rows[std::size_t(pick(int(rows.size())))];
        const int column = ColName + pick(ColCompany - ColName + 1);
        const QList<const QStringList*> values = {&Names, &Expires, &Quantities, &Prices, &Companies};
        prompter_.typed = any(*values.at(column - ColName));
        prompter_.cellAsked = false;
        session_->grid().setCurrentCell(row, column);
        return onHeldRow(row, false, [this] { session_->editCurrentCell(); }) + QStringLiteral(" to ") +
               prompter_.typed;
    }

    QString remove() {
        const std::vector<int> rows = namedRows();
        if (rows.empty())
            return QStringLiteral("delete (nothing)");
        const int row = rows[std::size_t(pick(int(rows.size())))];
        session_->grid().setCurrentCell(row, ColName);
        return onHeldRow(row, true, [this] { session_->deleteCurrentRow(); });
    }

    QString sort() {
        switch (pick(5)) {
        case 0:
            session_->sortByTradeName();
            break;
        case 1:
            session_->sortByCompany();
            break;
        case 2:
            session_->sortByPrice();
            break;
        case 3:
            session_->sortByQuantity();
            break;
        default:
            session_->sortByExpire();
        }
        return QStringLiteral("sort");
    }

    QString save() {
        session_->savePage();
        return QStringLiteral("save");
    }

    QString otherPage() {
        const bool keep = pick(10) < 3;
        prompter_.saveChoice = keep ? Prompter::SaveChoice::Save : Prompter::SaveChoice::Discard;
        const int page = 1 + pick(Pages);
        if (session_->confirmLeavePage())
            session_->showPage(page);
        return QStringLiteral("page %1 (%2)")
            .arg(page)
            .arg(keep ? QStringLiteral("save") : QStringLiteral("drop"));
    }

    QDate dayOf(int step) const { return QDate(2024, 1, 1).addDays(step / 20); }

    QString handOver(int step) {
        // The returns window works on the book as saved, after asking to save.
        prompter_.saveChoice = pick(10) < 3 ? Prompter::SaveChoice::Save : Prompter::SaveChoice::Cancel;
        if (!session_->confirmSavedForOutput())
            return QStringLiteral("hand over (not saved)");
        const QString company = any(Companies);
        const ExpirePages& book = savedBook();
        qint64 id = 0;
        const FileResult done = ledger_->handOver(book, CompanyKey(company), dayOf(step), id);
        if (done.ok())
            model_.handedOver(book, CompanyKey(company), id);
        changed_ = true;
        session_->refreshRowMarks();
        return QStringLiteral("hand over %1: %2").arg(company, done.ok() ? QString::number(id) : done.error);
    }

    std::vector<qint64> returnsWhere(bool credited) const {
        std::vector<qint64> ids;
        for (const auto& [id, isCredited] : model_.credited)
            if (isCredited == credited)
                ids.push_back(id);
        return ids;
    }

    QString credit(int step, bool correcting) {
        const std::vector<qint64> ids = returnsWhere(correcting);
        if (ids.empty())
            return QStringLiteral("credit (none)");
        const qint64 id = ids[std::size_t(pick(int(ids.size())))];
        const RecordedReturn* recorded = ledger_->find(id);
        if (!recorded)
            return QStringLiteral("credit: return %1 is not in the record").arg(id);
        const double amount = 1 + pick(100);
        const FileResult done = ledger_->credit(id, QStringLiteral("CN-%1").arg(step),
                                                recorded->handedOver.addDays(pick(10)), amount);
        if (done.ok())
            model_.credited[id] = true;
        changed_ = true;
        session_->refreshRowMarks();
        return QStringLiteral("%1 %2")
            .arg(correcting ? QStringLiteral("correct") : QStringLiteral("credit"))
            .arg(id);
    }

    QString takeBack() {
        const std::vector<qint64> ids = returnsWhere(false);
        if (ids.empty())
            return QStringLiteral("take back (none)");
        const qint64 id = ids[std::size_t(pick(int(ids.size())))];
        if (ledger_->cancelHandOver(id).ok())
            model_.takenBack(id);
        changed_ = true;
        session_->refreshRowMarks();
        return QStringLiteral("take back %1").arg(id);
    }

    QString restart() {
        const bool crash = pick(2) != 0;
        if (crash) {
            // Ended from outside: the unsaved work waits in the recovery
            // file, and the next start brings it back.
            session_->prepareForEnd();
        } else {
            prompter_.saveChoice = pick(2) ? Prompter::SaveChoice::Save : Prompter::SaveChoice::Discard;
            session_->confirmLeavePage();
            session_->prepareForEnd();
        }
        session_.reset();
        ledger_.reset();
        start();
        changed_ = true;
        return crash ? QStringLiteral("restart after a crash") : QStringLiteral("restart");
    }

    std::mt19937 random_;
    QString folder_;
    StepPrompter prompter_;
    Model model_;
    std::unique_ptr<ReportSession> session_;
    std::unique_ptr<ReturnsLedger> ledger_;
    ExpirePages saved_;
    bool changed_ = true;
};

quint32 seedOfRun() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("EX_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : 20261214u;
}

int stepsOfRun() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("EX_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : 600;
}

} // namespace

class TestReturnsRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theRecordAndTheBookAgree() {
        testbook::DataFolder folder;
        // A small book: three pages of a few rows, some of them identical.
        ExpirePages book;
        for (int p = 1; p <= Pages; ++p) {
            book[p].PharmacyName.assign(QStringLiteral("صيدلية الشفاء"));
            for (int r = 1; r <= 4; ++r)
                testbook::putRow(book[p], r,
                                 {.name = Names.at(r % 2),
                                  .quantity = float(r % 3 + 1),
                                  .price = 12.35f,
                                  .company = Companies.at(r / 3)});
        }
        QVERIFY(folder.writeBook(book));

        const quint32 seed = seedOfRun();
        const int steps = stepsOfRun();
        Work work(seed, folder.path());
        QString last;
        for (int step = 1; step <= steps; ++step) {
            const QString done = work.step(step);
            const QString why = work.check();
            if (!why.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3, after %4): %5")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(done, last, why)));
            last = done;
        }
    }
};

QTEST_GUILESS_MAIN(TestReturnsRandom)
#include "tst_returnsrandom.moc"
