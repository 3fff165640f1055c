// ex-report --data DIR [--data DIR]... --returns-csv FILE [--per-drug], in process.
#include "common/texts.h"
#include "returns/returnscsvcommand.h"
#include "returns/returnsledger.h"
#include "returns/returnsrecord.h"
#include "returns/returnstates.h"
#include "store/expirepage.h"

#include "reports/reporttestsupport.h"
#include "support/commandfixture.h"
#include "support/testbook.h"
#include "support/testdatabase.h"

#include <QTest>
#include <QTextStream>

#include <memory>

using testbook::putRow;

namespace {

using commandtest::Run;
using commandtest::snapshot;

Run runCommand(const QStringList& arguments) {
    return commandtest::run([&arguments](QTextStream& out, QTextStream& err) {
        return RunReturnsCsvCommand(arguments, out, err);
    });
}

// A branch's data folder: a book naming its pharmacy and one return of Alpha.
void layOutBranch(const testbook::DataFolder& folder, const QString& pharmacy, float price) {
    auto book = std::make_unique<ExpirePages>();
    if (!pharmacy.isEmpty())
        (*book)[1].PharmacyName.assign(pharmacy);
    putRow((*book)[1], 1,
           {.name = QStringLiteral("Panadol"),
            .quantity = 2,
            .price = price,
            .company = QStringLiteral("Alpha")});
    putRow((*book)[1], 2,
           {.name = QStringLiteral("Brufen"), .quantity = 1, .price = 7, .company = QStringLiteral("Beta")});
    QVERIFY(folder.writeBook(*book));
    ReturnsLedger ledger(folder.path());
    qint64 id = 0;
    QVERIFY(ledger.handOver(*book, QStringLiteral("alpha"), QDate(2024, 3, 10), id).ok());
}

std::vector<RecordedReturn> returnsOf(const testbook::DataFolder& folder) {
    std::vector<RecordedReturn> returns;
    if (!ReturnsRecord::read(folder.dir.filePath(QStringLiteral("Files/returns.db")), returns).ok())
        qWarning("the record cannot be read");
    return returns;
}

} // namespace

class TestReturnsCsvCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<testbook::DataFolder> first_;
    std::unique_ptr<testbook::DataFolder> second_;
    QTemporaryDir out_;

    QString csv() const { return out_.filePath(QStringLiteral("returns.csv")); }

private Q_SLOTS:
    void init() {
        first_ = std::make_unique<testbook::DataFolder>();
        second_ = std::make_unique<testbook::DataFolder>();
        layOutBranch(*first_, QStringLiteral("صيدلية الشفاء"), 10);
        layOutBranch(*second_, QStringLiteral("صيدلية النور"), 4);
        QFile::remove(csv());
    }

    // One folder: the window's file, or the per-drug one, byte for byte, and
    // the data folder as it was.
    void writesTheWindowsCsv() {
        const QStringList before = snapshot(first_->path());
        for (const bool perDrug : {false, true}) {
            QStringList arguments{u"--data"_qs, first_->path(), u"--returns-csv"_qs, csv()};
            if (perDrug)
                arguments.append(u"--per-drug"_qs);
            const Run run = runCommand(arguments);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(QFileInfo(run.out.trimmed()), QFileInfo(csv()));
            const std::vector<RecordedReturn> returns = returnsOf(*first_);
            QCOMPARE(returns.size(), std::size_t(1));
            QCOMPARE(testfiles::readAll(csv()), perDrug ? ReturnRowsCsv(returns) : ReturnsCsv(returns));
        }
        QCOMPARE(snapshot(first_->path()), before);
    }

    // A folder without a record (nothing handed over) gives the header
    // alone, and no record is made.
    void folderWithoutRecord() {
        const QString record = first_->dir.filePath(QStringLiteral("Files/returns.db"));
        QVERIFY(QFile::remove(record));
        const Run run = runCommand({u"--data="_qs + first_->path(), u"--returns-csv="_qs + csv()});
        QCOMPARE(run.status, 0);
        QCOMPARE(testfiles::readAll(csv()), ReturnsCsv({}));
        QVERIFY(!QFileInfo::exists(record));
    }

    // Two branches: each named by its book's pharmacy, in the order given.
    void twoBranches() {
        const QStringList before = snapshot(first_->path()) + snapshot(second_->path());
        const Run run = runCommand({u"--data"_qs, first_->path(), u"--data"_qs, second_->path(),
                                    u"--returns-csv"_qs, csv(), u"--per-drug"_qs});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        bool ok = false;
        const QList<QStringList> lines = reporttest::parseCsv(testfiles::readAll(csv()), ok);
        QVERIFY(ok);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).first(), Texts::supplierSheetBranchColumn());
        QCOMPARE(lines.at(1).mid(0, 2), (QStringList{u"صيدلية الشفاء"_qs, u"1"_qs}));
        QCOMPARE(lines.at(1).at(10), u"20"_qs); // the value
        QCOMPARE(lines.at(2).mid(0, 2), (QStringList{u"صيدلية النور"_qs, u"1"_qs}));
        QCOMPARE(lines.at(2).at(10), u"8"_qs);
        QCOMPARE(snapshot(first_->path()) + snapshot(second_->path()), before);
    }

    void exitStatuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString csv = u"--returns-csv"_qs;
        QTest::newRow("no data folder") << QStringList{csv, u"<csv>"_qs} << 2 << u"--data"_qs;
        QTest::newRow("no file") << QStringList{u"--data"_qs, u"<first>"_qs, csv} << 2
                                 << u"بعد --returns-csv"_qs;
        QTest::newRow("unknown option")
            << QStringList{u"--data"_qs, u"<first>"_qs, csv, u"<csv>"_qs, u"--perdrug"_qs} << 2
            << u"خيار غير معروف: --perdrug"_qs;
        QTest::newRow("company") << QStringList{u"--data"_qs, u"<first>"_qs,   csv,
                                                u"<csv>"_qs,  u"--company"_qs, u"Alpha"_qs}
                                 << 2 << u"--company"_qs;
        QTest::newRow("a folder twice")
            << QStringList{u"--data"_qs, u"<first>"_qs, u"--data"_qs, u"<first>/Files"_qs, csv, u"<csv>"_qs}
            << 2 << u"أكثر من مرة"_qs;
        QTest::newRow("not a data folder")
            << QStringList{u"--data"_qs, u"<first>"_qs, u"--data"_qs, u"<out>"_qs, csv, u"<csv>"_qs} << 1
            << u"ليس مجلد بيانات"_qs;
        QTest::newRow("into Files") << QStringList{u"--data"_qs, u"<first>"_qs, csv,
                                                   u"<first>/Files/r.csv"_qs}
                                    << 1 << u"مجلد البيانات Files"_qs;
        QTest::newRow("over the other branch's record")
            << QStringList{u"--data"_qs,   u"<first>"_qs, u"--data"_qs,
                           u"<second>"_qs, csv,           u"<second>/Files/returns.db"_qs}
            << 1 << u"Files"_qs;
        QTest::newRow("missing folder")
            << QStringList{u"--data"_qs, u"<first>"_qs, csv, u"<out>/no/r.csv"_qs} << 1 << u"r.csv"_qs;
        QTest::newRow("foreign record")
            << QStringList{u"--data"_qs, u"<second>"_qs, u"--data"_qs, u"<first>"_qs, csv, u"<csv>"_qs} << 1
            << u"returns.db"_qs;
    }
    void exitStatuses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (QByteArray(QTest::currentDataTag()) == "foreign record") {
            const QString record = first_->dir.filePath(QStringLiteral("Files/returns.db"));
            QVERIFY(QFile::remove(record));
            testdatabase::makeDatabase(record, "CREATE TABLE customers(name TEXT);");
        }
        arguments.replaceInStrings(u"<first>"_qs, first_->path());
        arguments.replaceInStrings(u"<second>"_qs, second_->path());
        arguments.replaceInStrings(u"<out>"_qs, out_.path());
        arguments.replaceInStrings(u"<csv>"_qs, csv());
        const QStringList before = snapshot(first_->path()) + snapshot(second_->path());
        const Run run = runCommand(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The window's line on the book that keeps working is no command's.
        QVERIFY2(!run.err.contains(u"الدفتر يعمل"_qs), qPrintable(run.err));
        // A command line it cannot read is followed by the usage.
        if (status == 2 && !message.contains(u"أكثر من مرة"_qs))
            QVERIFY(run.err.contains(Texts::returnsCsvUsage()));
        QCOMPARE(run.out, QString());
        QVERIFY(!QFileInfo::exists(csv()));
        QCOMPARE(snapshot(first_->path()) + snapshot(second_->path()), before);
    }
};

QTEST_MAIN(TestReturnsCsvCommand)
#include "tst_returnscsvcommand.moc"
