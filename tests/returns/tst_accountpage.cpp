#include "reports/supplierreport.h"
#include "returns/accountpage.h"
#include "returns/returnsledger.h"
#include "returns/returnswindow.h"
#include "store/expirepage.h"

#include "reports/reporttestsupport.h"
#include "support/scriptedprompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using reporttest::putRow;

// The account page of the returns window over a real record.
class TestAccountPage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<ExpirePages> book_;
    const QDate today_{2024, 6, 30};

    static QString shown(const QTableWidgetItem* item) {
        QString text = item ? item->text() : QString();
        text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        return text;
    }

    static int rowOf(QTableWidget* table, int column, const QString& text) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (shown(table->item(r, column)) == text)
                return r;
        return -1;
    }

    static void select(QTableWidget* table, int row) {
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void put(int page, const QString& name, float quantity, float price, const QString& company) {
        putRow((*book_)[page], 1, {.name = name, .quantity = quantity, .price = price, .company = company});
    }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("Files"))));
        book_ = std::make_unique<ExpirePages>();
        put(1, QStringLiteral("Panadol"), 10, 10, QStringLiteral("Alpha"));
        put(2, QStringLiteral("Brufen"), 3, 1.005f, QStringLiteral("Alpha"));
        put(3, QStringLiteral("دواء"), 1, 5, QStringLiteral("شركة النور"));
        put(4, QStringLiteral("Waits"), 2, 2.5, QStringLiteral("شركة النور"));
    }

    void accountAgesAndLimit() {
        ReturnsLedger ledger(dir_.path());
        QVERIFY(ledger.open().ok());
        // Alpha's pages 1 and 2 go 61 days ago, one credited 90 of 100; النور's
        // rows go 60 days ago (page 4 written after that hand-over waits).
        auto handed = std::make_unique<ExpirePages>(*book_);
        (*handed)[2] = ExpirePage();
        (*handed)[4] = ExpirePage();
        qint64 alpha = 0;
        QVERIFY(ledger.handOver(*handed, QStringLiteral("alpha"), today_.addDays(-61), alpha).ok());
        QVERIFY(ledger.credit(alpha, QStringLiteral("CN-1"), today_.addDays(-50), 90, today_).ok());
        (*handed)[1] = ExpirePage();
        (*handed)[2] = (*book_)[2];
        qint64 open = 0;
        QVERIFY(ledger.handOver(*handed, QStringLiteral("alpha"), today_.addDays(-61), open).ok());
        qint64 nour = 0;
        QVERIFY(ledger.handOver(*handed, CompanyKey(QStringLiteral("شركة النور")), today_.addDays(-60), nour)
                    .ok());

        ScriptedPrompter prompter;
        ReturnsWindow window(*book_, ledger, prompter, nullptr, today_);
        SupplierAccountPage* account = window.account();
        QVERIFY(account);
        const QString settings = dir_.filePath(QStringLiteral("ex-report.ini"));
        account->setSettingsFile(settings);
        window.show();
        QCOMPARE(window.pages()->count(), 3);
        QCOMPARE(window.pages()->widget(2), account);

        QTableWidget* table = account->table();
        QCOMPARE(table->rowCount(), 3);
        const int a = rowOf(table, 0, QStringLiteral("Alpha"));
        const int n = rowOf(table, 0, QStringLiteral("شركة النور"));
        QVERIFY(a >= 0 && n >= 0);
        const auto row = [&](int r) {
            QStringList cells;
            for (int c = 1; c < table->columnCount(); ++c)
                cells << shown(table->item(r, c));
            return cells;
        };
        // Waiting, open returns, owed, credited, shortfall, past the limit.
        QCOMPARE(row(a), (QStringList{u"0"_qs, u"1"_qs, u"3.015"_qs, u"90"_qs, u"10"_qs, u"1"_qs}));
        QCOMPARE(row(n), (QStringList{u"5"_qs, u"1"_qs, u"5"_qs, u"0"_qs, u"0"_qs, u"0"_qs}));
        QCOMPARE(shown(table->item(2, 0)), QStringLiteral("إجمالي الصيدلية"));
        QCOMPARE(row(2), (QStringList{u"5"_qs, u"2"_qs, u"8.015"_qs, u"90"_qs, u"10"_qs, u"1"_qs}));

        // The list of returns: ages of the open ones, the one past 60 days marked.
        QTableWidget* list = window.returnsTable();
        const int age = account->ageColumn();
        const int openRow = rowOf(list, 0, QString::number(open));
        const int nourRow = rowOf(list, 0, QString::number(nour));
        const int creditedRow = rowOf(list, 0, QString::number(alpha));
        QCOMPARE(shown(list->item(openRow, age)), QStringLiteral("61"));
        QCOMPARE(shown(list->item(nourRow, age)), QStringLiteral("60"));
        QCOMPARE(shown(list->item(creditedRow, age)), QString());
        const auto marked = [list](int r) {
            return list->item(r, 1)->background().style() != Qt::NoBrush &&
                   !list->item(r, 1)->toolTip().isEmpty();
        };
        QVERIFY(marked(openRow));
        QVERIFY(list->item(openRow, 0)->toolTip().contains(QStringLiteral("61")));
        QVERIFY(!marked(nourRow));
        QVERIFY(!marked(creditedRow));

        // A lower limit marks the 60-day return too and is kept for the next window.
        account->ageLimitBox()->setValue(59);
        QVERIFY(marked(nourRow));
        QCOMPARE(shown(table->item(2, 6)), QStringLiteral("2"));
        QCOMPARE(
            QSettings(settings, QSettings::IniFormat).value(QStringLiteral("returns/ageLimitDays")).toInt(),
            59);
        ReturnsWindow again(*book_, ledger, prompter, nullptr, today_);
        again.account()->setSettingsFile(settings);
        QCOMPARE(again.account()->ageLimitBox()->value(), 59);

        // The statement of the chosen supplier; the totals line is no supplier.
        select(table, 2);
        account->saveStatement();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.takeFirst().contains(QStringLiteral("اختر شركة")));
        select(table, a);
        window.setExportFolder(dir_.path());
        const QString path = dir_.filePath(QStringLiteral("alpha.pdf"));
        QTimer::singleShot(50, [path] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files)
                return;
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(files)->accept();
        });
        account->saveStatement();
        QCOMPARE(prompter.messages, QStringList());
        QVERIFY(reporttest::readAll(path).startsWith("%PDF"));
        QVERIFY(window.statusLine()->text().contains(QStringLiteral("alpha.pdf")));
    }
};

QTEST_MAIN(TestAccountPage)
#include "tst_accountpage.moc"
