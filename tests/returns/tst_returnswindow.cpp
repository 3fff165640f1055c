#include "reports/supplierreport.h"
#include "returns/returnsledger.h"
#include "returns/returnswindow.h"
#include "store/expirepage.h"

#include "reports/reporttestsupport.h"
#include "support/scriptedprompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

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

    int rowOf(QTableWidget* table, const QString& firstCell) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == firstCell)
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
        QCOMPARE(companies->item(alpha, 1)->text(), QStringLiteral("2")); // waiting
        QCOMPARE(companies->item(alpha, 2)->text(), QStringLiteral("44.05"));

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
        QCOMPARE(window.companies()->item(after, 1)->text(), QStringLiteral("0"));
        QCOMPARE(window.companies()->item(after, 3)->text(), QStringLiteral("2")); // handed over
        QCOMPARE(window.companies()->item(after, 4)->text(), QStringLiteral("44.05"));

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
        QCOMPARE(window.returnsTable()->item(0, 6)->text(), QStringLiteral("تمت التسوية"));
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
        QCOMPARE(window.companies()->item(nourCompany, 1)->text(), QStringLiteral("1")); // waits again
        QCOMPARE(window.companies()->item(nourCompany, 3)->text(), QStringLiteral("0"));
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
        QCOMPARE(window.companies()->item(rowOf(window.companies(), QStringLiteral("Alpha")), 1)->text(),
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
};

QTEST_MAIN(TestReturnsWindow)
#include "tst_returnswindow.moc"
