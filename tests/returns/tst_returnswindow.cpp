#include "common/texts.h"
#include "reports/supplierreport.h"
#include "returns/recordfault.h"
#include "returns/returnsledger.h"
#include "returns/returnstates.h"
#include "returns/returnswindow.h"
#include "store/expirepage.h"
#include "ui/textdirection.h"
#include "ui/theme.h"

#include "reports/reporttestsupport.h"
#include "support/scriptedprompter.h"

#include "ui/theme.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

#include <sqlite3.h>

using reporttest::putRow;

// The window's commands with scripted boxes, over a real record.
class TestReturnsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<ExpirePages> book_;

    // As a click does: QTableView::selectRow picks nothing in a right-to-left
    // table whose columns do not fill the view.
    static void select(QTableWidget* table, int row) {
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // A cell's text as read, without the marks that set its direction.
    static QString shown(const QTableWidgetItem* item) {
        QString text = item->text();
        text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        return text;
    }

    // Whether the characters of `text` from `from` to `to` (marks aside)
    // stand left to right when it is laid out as a right-to-left line, as
    // the window's cells and status line are.
    static bool readsLeftToRight(const QString& text, qsizetype from, qsizetype to) {
        QTextLayout layout(text, QApplication::font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        qreal last = -1e9;
        for (qsizetype i = from; i < to; ++i) {
            if (text.at(i).category() == QChar::Other_Format)
                continue;
            const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(i), 1);
            if (runs.isEmpty() || runs.first().positions().isEmpty())
                return false;
            const qreal x = runs.first().positions().first().x();
            if (x <= last)
                return false;
            last = x;
        }
        return true;
    }

    int rowOf(QTableWidget* table, const QString& firstCell) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (shown(table->item(r, 0)) == firstCell)
                return r;
        return -1;
    }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("Files"))));
        book_ = std::make_unique<ExpirePages>();
        putRow((*book_)[1], 1,
               {.name = QStringLiteral("Panadol"),
                .quantity = 3,
                .price = 12.35f,
                .company = QStringLiteral("Alpha")});
        putRow((*book_)[1], 2,
               {.name = QStringLiteral("Brufen"),
                .quantity = 1,
                .price = 7,
                .company = QStringLiteral("Alpha")});
        putRow((*book_)[2], 1,
               {.name = QStringLiteral("دواء"),
                .quantity = 2,
                .price = 5,
                .company = QStringLiteral("شركة النور")});
    }

    void handOverThenCredit() {
        ReturnsLedger ledger(dir_.path());
        QVERIFY(ledger.open().ok());
        ScriptedPrompter prompter;
        ReturnsWindow window(*book_, ledger, prompter, nullptr, QDate(2024, 4, 15));
        window.show();
        QTableWidget* companies = window.companies();
        const int alpha = rowOf(companies, QStringLiteral("Alpha"));
        QVERIFY(alpha >= 0);
        QCOMPARE(shown(companies->item(alpha, 1)), QStringLiteral("2")); // waiting
        QCOMPARE(shown(companies->item(alpha, 2)), QStringLiteral("44.05"));

        // Nothing selected: told so, nothing recorded.
        window.handOverSelected();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(ledger.returns().empty());

        select(companies, alpha);
        prompter.inputs = {QStringLiteral("٢٠٢٤-٠٣-١٠")}; // Arabic-Indic digits are taken
        window.handOverSelected();
        QCOMPARE(prompter.unexpected, QStringList());
        QVERIFY2(prompter.messages.size() == 1, qPrintable(prompter.messages.join(u'|')));
        QCOMPARE(ledger.returns().size(), std::size_t(1));
        QCOMPARE(ledger.returns()[0].handedOver, QDate(2024, 3, 10));
        QCOMPARE(ledger.returns()[0].rows.size(), std::size_t(2));
        const int after = rowOf(window.companies(), QStringLiteral("Alpha"));
        QCOMPARE(shown(window.companies()->item(after, 1)), QStringLiteral("0"));
        QCOMPARE(shown(window.companies()->item(after, 3)), QStringLiteral("2")); // handed over
        QCOMPARE(shown(window.companies()->item(after, 4)), QStringLiteral("44.05"));

        // Nothing waits any more for Alpha.
        select(window.companies(), after);
        window.handOverSelected();
        QCOMPARE(ledger.returns().size(), std::size_t(1));
        QVERIFY(prompter.messages.last().contains(QStringLiteral("لا توجد أصناف بانتظار التسليم")));

        // A date or an amount that cannot be read is asked again with what
        // was typed and the reason above the question, the answers before it
        // kept; Cancel then records nothing.
        select(window.returnsTable(), 0);
        prompter.defaults.clear();
        prompter.prompts.clear();
        const qsizetype messagesBefore = prompter.messages.size();
        prompter.inputs = {QStringLiteral("CN-9"), QStringLiteral("1/4"), QStringLiteral("1/4/2024"),
                           QStringLiteral("12,5"), std::nullopt};
        window.creditSelected();
        QCOMPARE(prompter.prompts.size(), 5);
        QVERIFY(prompter.prompts.at(2).contains(QStringLiteral("غير صحيح")));
        QVERIFY(prompter.prompts.at(2).endsWith(prompter.prompts.at(1)));
        QVERIFY(prompter.prompts.at(4).contains(QStringLiteral("فاصلة")));
        QVERIFY(prompter.prompts.at(4).endsWith(prompter.prompts.at(3)));
        QCOMPARE(prompter.messages.size(), messagesBefore);
        QCOMPARE(prompter.defaults.mid(2),
                 (QStringList{QStringLiteral("1/4"), QString(), QStringLiteral("12,5")}));
        QVERIFY(!ledger.returns()[0].credited);
        // A good one credits and shows the difference.
        prompter.inputs = {QStringLiteral("CN-9"), QStringLiteral("1/4/2024"), QStringLiteral("40")};
        window.creditSelected();
        QVERIFY(ledger.returns()[0].credited);
        QCOMPARE(ledger.returns()[0].creditDate, QDate(2024, 4, 1));
        QCOMPARE(shown(window.returnsTable()->item(0, 6)), QStringLiteral("تمت التسوية"));
        QCOMPARE(shown(window.returnsTable()->item(0, 10)), QStringLiteral("-4.05"));
        QCOMPARE(prompter.unexpected, QStringList());
    }

    // Credit corrected after a Yes; a hand-over taken back after a Yes, its
    // rows waiting again; No (the default of both) changes nothing.
    void correctsACreditAndTakesBackAHandOver() {
        ReturnsLedger ledger(dir_.path());
        qint64 alpha = 0;
        qint64 nour = 0;
        QVERIFY(ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 9), alpha).ok());
        QVERIFY(ledger.handOver(*book_, CompanyKey(u"شركة النور"), QDate(2024, 3, 9), nour).ok());
        QVERIFY(ledger.credit(alpha, QStringLiteral("CN-9"), QDate(2024, 4, 1), 4).ok());
        ScriptedPrompter prompter;
        ReturnsWindow window(*book_, ledger, prompter, nullptr, QDate(2024, 5, 1));
        window.show();
        select(window.returnsTable(), rowOf(window.returnsTable(), QString::number(alpha)));
        prompter.answers = {false};
        window.creditSelected();
        QCOMPARE(prompter.prompts, QStringList());
        prompter.answers = {true};
        prompter.inputs = {QStringLiteral("CN-90"), QStringLiteral("2024-04-02"), QStringLiteral("44.05")};
        window.creditSelected();
        // The prompts start from what was recorded.
        QCOMPARE(prompter.defaults,
                 (QStringList{QStringLiteral("CN-9"), QStringLiteral("2024-04-01"), QStringLiteral("4")}));
        QCOMPARE(ledger.find(alpha)->creditNumber, QStringLiteral("CN-90"));
        QCOMPARE(ledger.find(alpha)->creditDifference(), 0.0);
        QCOMPARE(prompter.questionDefaults.back(), Prompter::DefaultAnswer::No);

        // A credited return is not taken back.
        select(window.returnsTable(), rowOf(window.returnsTable(), QString::number(alpha)));
        window.cancelSelected();
        QVERIFY(prompter.messages.last().contains(QStringLiteral("تمت تسويته")));
        QVERIFY(ledger.find(alpha));

        select(window.returnsTable(), rowOf(window.returnsTable(), QString::number(nour)));
        prompter.answers = {false};
        window.cancelSelected();
        QVERIFY(ledger.find(nour));
        prompter.answers = {true};
        window.cancelSelected();
        QCOMPARE(prompter.questionDefaults.back(), Prompter::DefaultAnswer::No);
        QVERIFY(!ledger.find(nour));
        QCOMPARE(window.returnsTable()->rowCount(), 1);
        const int nourCompany = rowOf(window.companies(), QStringLiteral("شركة النور"));
        QCOMPARE(shown(window.companies()->item(nourCompany, 1)), QStringLiteral("1")); // waits again
        QCOMPARE(shown(window.companies()->item(nourCompany, 3)), QStringLiteral("0"));
        QCOMPARE(prompter.unexpected, QStringList());
    }

    // A credit that makes no sense is asked again as typed, with the reason;
    // 0 and a very large amount are taken only after a Yes (No the default).
    // The same holds when a credit is corrected.
    void creditChecks_data() {
        QTest::addColumn<bool>("correcting"); // the return was credited 40 on 2024-04-01
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("amounts"); // "" stops, as Cancel does
        QTest::addColumn<QList<bool>>("answers"); // to the amount's questions
        QTest::addColumn<QString>("credited");    // the amount recorded; empty: none
        QTest::addColumn<QString>("refusalHas");  // above a question asked again
        const QStringList good = {u"2024-04-02"_qs};
        QTest::newRow("date before the hand-over")
            << false << QStringList{u"2024-03-01"_qs, u"2024-03-10"_qs} << QStringList{u"40"_qs}
            << QList<bool>{} << u"40"_qs << u"2024-03-10"_qs;
        QTest::newRow("date after today")
            << false << QStringList{u"2024-04-16"_qs, u"15/4/2024"_qs} << QStringList{u"40"_qs}
            << QList<bool>{} << u"40"_qs << u"2024-04-15"_qs;
        QTest::newRow("negative") << false << good << QStringList{u"-5"_qs, u"40"_qs} << QList<bool>{}
                                  << u"40"_qs << u"سالب"_qs;
        QTest::newRow("exponent") << false << good << QStringList{u"1e20"_qs, u"40"_qs} << QList<bool>{}
                                  << u"40"_qs << u"1e20"_qs;
        QTest::newRow("zero, No: asked again")
            << false << good << QStringList{u"0"_qs, u"44.05"_qs} << QList<bool>{false} << u"44.05"_qs
            << u"كما في إشعار الخصم"_qs;
        QTest::newRow("zero, Yes: the supplier gave nothing")
            << false << good << QStringList{u"0"_qs} << QList<bool>{true} << u"0"_qs << QString();
        QTest::newRow("above ten times, No: asked again")
            << false << good << QStringList{u"440.6"_qs, u"44.06"_qs} << QList<bool>{false} << u"44.06"_qs
            << u"كما في إشعار الخصم"_qs;
        QTest::newRow("above ten times, Yes")
            << false << good << QStringList{u"5000"_qs} << QList<bool>{true} << u"5000"_qs << QString();
        QTest::newRow("refused, then stopped")
            << false << good << QStringList{u"-5"_qs, QString()} << QList<bool>{} << QString() << u"سالب"_qs;
        QTest::newRow("correcting: date before the hand-over")
            << true << QStringList{u"2024-03-09"_qs, u"2024-04-03"_qs} << QStringList{u"41"_qs}
            << QList<bool>{} << u"41"_qs << u"2024-03-10"_qs;
        QTest::newRow("correcting: negative, then 0 and Yes")
            << true << good << QStringList{u"-40"_qs, u"0"_qs} << QList<bool>{true} << u"0"_qs << u"سالب"_qs;
        QTest::newRow("correcting: above ten times, stopped at the question's No")
            << true << good << QStringList{u"441"_qs, QString()} << QList<bool>{false} << u"40"_qs
            << u"كما في إشعار الخصم"_qs;
    }

    void creditChecks() {
        QFETCH(bool, correcting);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, amounts);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, credited);
        QFETCH(QString, refusalHas);
        ReturnsLedger ledger(dir_.path());
        qint64 id = 0;
        QVERIFY(ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 10), id).ok());
        if (correcting)
            QVERIFY(ledger.credit(id, QStringLiteral("CN-1"), QDate(2024, 4, 1), 40).ok());
        ScriptedPrompter prompter;
        ReturnsWindow window(*book_, ledger, prompter, nullptr, QDate(2024, 4, 15));
        window.show();
        select(window.returnsTable(), 0);
        if (correcting)
            prompter.answers.push_back(true);
        prompter.answers.insert(prompter.answers.end(), answers.begin(), answers.end());
        prompter.inputs.push_back(QStringLiteral("CN-2"));
        for (const QString& typed : dates + amounts)
            prompter.inputs.push_back(typed);
        window.creditSelected();
        QCOMPARE(prompter.unexpected, QStringList());
        QVERIFY(prompter.answers.empty());
        QVERIFY(prompter.inputs.empty());

        // Each question asked again offers what was typed before.
        QStringList offered = {correcting ? u"CN-1"_qs : QString(),
                               correcting ? u"2024-04-01"_qs : u"2024-04-15"_qs};
        offered += dates.mid(0, dates.size() - 1);
        offered.append(correcting ? u"40"_qs : QString());
        offered += amounts.mid(0, amounts.size() - 1);
        QCOMPARE(prompter.defaults, offered);
        if (!refusalHas.isEmpty())
            QVERIFY2(
                std::any_of(prompter.prompts.cbegin(), prompter.prompts.cend(),
                            [&refusalHas](const QString& prompt) { return prompt.contains(refusalHas); }),
                qPrintable(prompter.prompts.join(u'|')));
        for (Prompter::DefaultAnswer answer : prompter.questionDefaults)
            QCOMPARE(answer, Prompter::DefaultAnswer::No);

        const RecordedReturn* recorded = ledger.find(id);
        QVERIFY(recorded);
        QCOMPARE(recorded->credited, !credited.isEmpty());
        if (credited.isEmpty())
            return;
        QCOMPARE(Money::ofNumber(recorded->creditAmount)->text(), credited);
        QCOMPARE(recorded->creditNumber, correcting && credited == u"40"_qs ? u"CN-1"_qs : u"CN-2"_qs);
        // The difference shown is exact: the credit less 44.05.
        const Money difference = *Money::ofNumber(recorded->creditAmount) - Money::fromThousandths(44'050);
        QCOMPARE(shown(window.returnsTable()->item(0, 10)), difference.text());
    }

    // Whatever calls the ledger, a credit that makes no sense is not recorded.
    void ledgerRefusesCreditsThatMakeNoSense() {
        ReturnsLedger ledger(dir_.path());
        qint64 id = 0;
        QVERIFY(ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 10), id).ok());
        const QDate today(2024, 4, 15);
        const QDate good(2024, 4, 1);
        const struct {
            QDate date;
            double amount;
        } refused[] = {{good, -5},
                       {good, 1e20},
                       {good, std::numeric_limits<double>::quiet_NaN()},
                       {QDate(2024, 3, 9), 40},
                       {QDate(2024, 4, 16), 40},
                       {QDate(), 40}};
        for (const auto& credit : refused) {
            const FileResult done =
                ledger.credit(id, QStringLiteral("CN"), credit.date, credit.amount, today);
            QCOMPARE(done.cause, FileFault::BadInput);
            QVERIFY(!ledger.find(id)->credited);
        }
        QVERIFY(ledger.credit(id, QStringLiteral("CN"), QDate(2024, 3, 10), 0, today).ok());
        QVERIFY(ledger.find(id)->credited);
        QVERIFY(ledger.credit(id, QStringLiteral("CN"), today, 1e8, today).ok());
        QCOMPARE(ledger.find(id)->creditAmount, 1e8);
    }

    void waitingSheetHoldsWhatWaits() {
        ReturnsLedger ledger(dir_.path());
        qint64 id = 0;
        QVERIFY(ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 9), id).ok());
        // Brufen's quantity edited after the hand-over: it waits again, Panadol does not.
        auto edited = std::make_unique<ExpirePages>(*book_);
        (*edited)[1].Quantities[2] = 4;
        ScriptedPrompter prompter;
        ReturnsWindow window(*edited, ledger, prompter, nullptr, QDate(2024, 3, 9));
        window.show();
        select(window.companies(), rowOf(window.companies(), QStringLiteral("Alpha")));
        QCOMPARE(shown(window.companies()->item(rowOf(window.companies(), QStringLiteral("Alpha")), 1)),
                 QStringLiteral("1"));

        const QString path = dir_.filePath(QStringLiteral("waiting.pdf"));
        QTimer::singleShot(50, [path] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files)
                return;
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(files)->accept();
        });
        window.saveWaitingSheet();
        QCOMPARE(prompter.messages, QStringList());
        QVERIFY(reporttest::readAll(path).startsWith("%PDF"));

        // Nothing of Nour was handed over; of a company whose rows all went, nothing waits.
        QVERIFY(ledger.handOver(*edited, QStringLiteral("alpha"), QDate(2024, 3, 9), id).ok());
        ReturnsWindow after(*edited, ledger, prompter, nullptr, QDate(2024, 3, 9));
        after.show();
        select(after.companies(), rowOf(after.companies(), QStringLiteral("Alpha")));
        after.saveWaitingSheet();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(QStringLiteral("لا توجد أصناف بانتظار التسليم")));
    }

    // The sheet of a return whose rows left the book, saved again as PDF,
    // and the CSV with a line per recorded row, released rows included.
    void savesARecordedSheetAndItsRows() {
        ReturnsLedger ledger(dir_.path());
        qint64 id = 0;
        QVERIFY(ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 9), id).ok());
        auto edited = std::make_unique<ExpirePages>(*book_);
        (*edited)[1].Names[1].assign(QString());
        (*edited)[1].Names[2].assign(QString());
        std::vector<RecordedRowRef> released;
        QVERIFY(ledger.releaseRowsNotIn(*edited, QDate(2024, 3, 20), released).ok());
        QCOMPARE(released.size(), std::size_t(2));
        ScriptedPrompter prompter;
        ReturnsWindow window(*edited, ledger, prompter, nullptr, QDate(2024, 4, 15));
        window.show();
        const auto answerWith = [](const QString& path) {
            QTimer::singleShot(50, [path] {
                auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!files)
                    return;
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                static_cast<QDialog*>(files)->accept();
            });
        };
        // Nothing selected: told so, nothing asked.
        window.saveSelectedSheet();
        QCOMPARE(prompter.messages.size(), 1);
        select(window.returnsTable(), 0);
        const QString pdf = dir_.filePath(QStringLiteral("again.pdf"));
        answerWith(pdf);
        window.saveSelectedSheet();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(reporttest::readAll(pdf).startsWith("%PDF"));
        QVERIFY(window.statusLine()->text().contains(QStringLiteral("again.pdf")));

        const QString csv = dir_.filePath(QStringLiteral("rows.csv"));
        answerWith(csv);
        window.exportRowsCsv();
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(reporttest::readAll(csv), ReturnRowsCsv(ledger.returns()));
        QVERIFY(QString::fromUtf8(reporttest::readAll(csv)).count(Texts::returnRowReleased()) == 2);
    }

    // Names with neutral ends and signed numbers read as written in every
    // cell of both tables and in the status line.
    void textsReadAsWritten() {
        const QStringList names = {u"A/B:C*D?"_qs, u"=HYPERLINK(\"x\")"_qs};
        for (int i = 0; i < names.size(); ++i)
            putRow((*book_)[3], i + 1,
                   {.name = u"Drug"_qs, .quantity = 1, .price = 10, .company = names.at(i)});
        ReturnsLedger ledger(dir_.path());
        qint64 id = 0;
        QVERIFY(ledger.handOver(*book_, CompanyKey(names.at(0)), QDate(2024, 3, 10), id).ok());
        QVERIFY(ledger.handOver(*book_, CompanyKey(names.at(1)), QDate(2024, 3, 10), id).ok());
        ScriptedPrompter prompter;
        ReturnsWindow window(*book_, ledger, prompter, nullptr, QDate(2024, 4, 15));
        window.show();
        // The second one credited 5 less than its sheet: a difference of -5.
        select(window.returnsTable(), rowOf(window.returnsTable(), QString::number(id)));
        prompter.inputs = {u"CN/7?"_qs, u"2024-04-01"_qs, u"5"_qs};
        window.creditSelected();
        QCOMPARE(prompter.unexpected, QStringList());

        int checked = 0;
        for (QTableWidget* table : {window.companies(), window.returnsTable()})
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QString text = table->item(r, c)->text();
                    const QString plain = shown(table->item(r, c));
                    if (plain.isEmpty() || TextDirection::OfStoredText(plain) == Qt::RightToLeft)
                        continue; // Arabic reads right to left by itself
                    QVERIFY2(readsLeftToRight(text, 0, text.size()), qPrintable(plain));
                    ++checked;
                }
        QVERIFY(checked > 20);
        QVERIFY(rowOf(window.companies(), names.at(0)) >= 0);
        QVERIFY(rowOf(window.companies(), names.at(1)) >= 0);
        QCOMPARE(shown(window.returnsTable()->item(rowOf(window.returnsTable(), QString::number(id)), 10)),
                 u"-5"_qs);

        const QString status = window.statusLine()->text();
        const qsizetype minus = status.indexOf(u"-5"_qs);
        QVERIFY2(minus > 0, qPrintable(status));
        QVERIFY2(readsLeftToRight(status, minus, minus + 2), qPrintable(status));
    }

    // Each table has the window's height to itself: on a 1366x768 screen at
    // 150 % (a window of about 910x480) each shows at least eight rows.
    void tablesShowEightRowsOnASmallScreen() {
        for (int page = 4; page < 40; ++page)
            putRow((*book_)[page], 1,
                   {.name = u"Drug"_qs, .quantity = 1, .price = 1, .company = u"Company %1"_qs.arg(page)});
        ReturnsLedger ledger(dir_.path());
        ScriptedPrompter prompter;
        ReturnsWindow window(*book_, ledger, prompter, nullptr, QDate(2024, 4, 15));
        // In the program's own face and size, as the program runs.
        window.setFont(Theme::InterfaceFont());
        window.resize(910, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int page = 0; page < window.pages()->count(); ++page) {
            window.pages()->setCurrentIndex(page);
            QApplication::processEvents();
            auto* table = window.pages()->widget(page)->findChild<QTableWidget*>();
            QVERIFY(table);
            QVERIFY(table->isVisible());
            const int rows = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
            QVERIFY2(rows >= 8, qPrintable(u"page %1: %2 rows"_qs.arg(page).arg(rows)));
        }
    }

    // SQLite's faults reach the user in Arabic, with a cause to act on.
    void recordFaultsInArabic_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<FileFault>("cause");
        QTest::newRow("busy") << SQLITE_BUSY << FileFault::InUse;
        QTest::newRow("locked, extended") << SQLITE_LOCKED_SHAREDCACHE << FileFault::InUse;
        QTest::newRow("full") << SQLITE_FULL << FileFault::DiskFull;
        QTest::newRow("corrupt") << SQLITE_CORRUPT << FileFault::Damaged;
        QTest::newRow("not a database") << SQLITE_NOTADB << FileFault::Damaged;
        QTest::newRow("permission") << SQLITE_PERM << FileFault::NoPermission;
        QTest::newRow("read-only database") << SQLITE_READONLY << FileFault::NoPermission;
        QTest::newRow("I/O error, extended") << SQLITE_IOERR_WRITE << FileFault::OtherIo;
        QTest::newRow("cannot open") << SQLITE_CANTOPEN << FileFault::OtherIo;
        QTest::newRow("out of memory") << SQLITE_NOMEM << FileFault::OtherIo;
        QTest::newRow("constraint") << SQLITE_CONSTRAINT << FileFault::OtherIo;
    }

    void recordFaultsInArabic() {
        QFETCH(int, code);
        QFETCH(FileFault, cause);
        const FaultReason reason = RecordFaultReason(dir_.filePath(u"Files/returns.db"_qs), code);
        QCOMPARE(reason.cause, cause);
        QString words = reason.text;
        words.remove(u"SQLite"_qs);
        QVERIFY2(!words.contains(QRegularExpression(u"[A-Za-z]"_qs)), qPrintable(reason.text));
        QVERIFY2(words.contains(QRegularExpression(u"[\\x{0620}-\\x{064A}]"_qs)), qPrintable(reason.text));
        QVERIFY2(reason.text.contains(QString::number(code)), qPrintable(reason.text));
    }

    void refusedRecordLeavesTheBookAlone() {
        const QString path = dir_.filePath(QStringLiteral("Files/returns.db"));
        QVERIFY(reporttest::writeAll(path, QByteArray(2048, 'x')));
        ReturnsLedger ledger(dir_.path());
        const FileResult opened = ledger.open();
        QVERIFY(!opened.ok());
        QVERIFY(opened.error.contains(QStringLiteral("الدفتر يعمل كما هو")));
        QCOMPARE(reporttest::readAll(path), QByteArray(2048, 'x'));
        qint64 id = 0;
        QVERIFY(!ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 9), id).ok());
    }

    // A hand-over dated after today is refused before anything is opened or
    // recorded: no record is made.
    void handOverOnADayToComeRecordsNothing() {
        ReturnsLedger ledger(dir_.path());
        qint64 id = 0;
        const FileResult done =
            ledger.handOver(*book_, QStringLiteral("alpha"), QDate(2024, 3, 10), id, QDate(2024, 3, 9));
        QCOMPARE(done.cause, FileFault::BadInput);
        QVERIFY(done.error.contains(QStringLiteral("2024-03-10")));
        QVERIFY(!ledger.recordExists());
    }
};

QTEST_MAIN(TestReturnsWindow)
#include "tst_returnswindow.moc"
