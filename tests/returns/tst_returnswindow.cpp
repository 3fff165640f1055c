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
        ReturnsWindow window(*book_, ledger, prompter, nullptr, QDate(2024, 3, 9));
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
        QVERIFY(prompter.prompts.at(4).contains(QStringLiteral("ليس رقما")));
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
        QString difference = window.returnsTable()->item(0, 10)->text();
        difference.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        QCOMPARE(difference, QStringLiteral("-4.05"));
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
