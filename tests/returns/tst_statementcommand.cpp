/*
 * Tests the statement command, which reads one or more branch data folders (each with its book and
 * returns record) and writes one PDF statement per supplier into an output folder. Before each
 * test, init builds a fresh data folder: a two-page book and a returns record with three
 * hand-overs, one of them credited. It then removes the record's Backup folder, so every test
 * starts from the same files. Most tests run the command in-process through runCommand and check
 * the exit status, the paths printed, the PDF names, and that a snapshot of each data folder is
 * unchanged. When pdftotext is installed, the PDF text is read back to check the figures. The last
 * test starts the real executable as a separate process.
 */
#include "returns/returnsrecord.h"
#include "returns/statementcommand.h"
#include "store/expirepage.h"

#include "reports/reporttestsupport.h"
#include "support/commandfixture.h"
#include "support/testbook.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using reporttest::putRow;

namespace {

using commandtest::Run;
using commandtest::snapshot;

// Hands over one row of page 1 to `company` on `day`: the return's number.
qint64 handOver(ReturnsRecord& record, const QString& company, const QDate& day, const QString& name,
                float quantity, float price) {
    // Stays 0 when addHandOver fails, so callers test the result with `> 0` instead of reading the
    // warning.
    qint64 id = 0;
    if (!record
             .addHandOver(company, day, {{1, name, QStringLiteral("06-2015"), quantity, price, company}}, id,
                          day)
             .ok())
        qWarning("the hand-over was not recorded");
    return id;
}

// The text of a PDF file as pdftotext reads it; empty without pdftotext.
QString pdfText(const QString& pdf) {
    // findExecutable gives an empty string when pdftotext is not on PATH, and the empty text tells
    // callers to skip the readback.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess reader;
    reader.start(pdftotext, {pdf, QStringLiteral("-")});
    // A non-empty note instead of empty text, so a reader that hangs makes the contains checks
    // fail rather than skip them.
    if (!reader.waitForFinished(30000))
        return QStringLiteral("(pdftotext did not finish)");
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Today is fixed at 2024-06-30, so the statement date and the return ages are the same on every
// run. commandtest::run captures what the command writes to out and err into the Run it returns.
Run runCommand(const QStringList& arguments) {
    return commandtest::run([&arguments](QTextStream& out, QTextStream& err) {
        return RunStatementCommand(arguments, out, err, QDate(2024, 6, 30));
    });
}

} // namespace

// dir_ lives for the whole test class and holds the output folder. The data folder is replaced in
// every init.
class TestStatementCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A new DataFolder per test, so a test never sees another test's book or record.
    std::unique_ptr<testbook::DataFolder> folder_;
    QString data_;
    // Lies inside dir_, which outlives single tests, so init empties it and creates it again.
    QString out_;

    // Sorted by name, so comparisons with the expected lists also check the order.
    QStringList pdfsWritten() const {
        return QDir(out_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    QString record() const { return data_ + QStringLiteral("/Files/returns.db"); }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        folder_ = std::make_unique<testbook::DataFolder>();
        data_ = folder_->path();
        out_ = dir_.filePath(QStringLiteral("out"));
        // Clears PDFs left by the previous test before the folder is made again.
        QDir(out_).removeRecursively();
        QVERIFY(QDir().mkpath(out_));
        auto book = std::make_unique<ExpirePages>();
        (*book)[1].PharmacyName.assign(QStringLiteral("صيدلية الشفاء"));
        // Page 1 holds Alpha Pharma (10 x 10) and the Arabic-named supplier (1 x 5). Page 2 holds
        // Beta (1 x 7), which never gets a return.
        putRow((*book)[1], 1,
               {.name = QStringLiteral("Panadol"),
                .quantity = 10,
                .price = 10,
                .company = QStringLiteral("Alpha Pharma")});
        putRow((*book)[1], 2,
               {.name = QStringLiteral("دواء"),
                .quantity = 1,
                .price = 5,
                .company = QStringLiteral("شركة النور")});
        putRow(
            (*book)[2], 1,
            {.name = QStringLiteral("Brufen"), .quantity = 1, .price = 7, .company = QStringLiteral("Beta")});
        QVERIFY(folder_->writeBook(*book));

        // Alpha: a sheet of 100 credited 90.5, and an open one of 3.015;
        // النور: an open sheet of 5. Beta has rows in the book only.
        const QDate day(2024, 3, 1);
        FileResult opened;
        // Opening the record with a path that does not exist yet creates it.
        auto returns = ReturnsRecord::open(record(), opened, day);
        QVERIFY(returns);
        // The sheet is worth 10 x 10 = 100.
        const qint64 alpha =
            handOver(*returns, QStringLiteral("Alpha Pharma"), day, QStringLiteral("Panadol"), 10, 10);
        QVERIFY(alpha > 0);
        // Credit note CN-77 for 90.5, given five days later, against the sheet of 100. That is a
        // difference of -9.5.
        QVERIFY(
            returns->setCredited(alpha, QStringLiteral("CN-77"), day.addDays(5), 90.5, day.addDays(5)).ok());
        QVERIFY(handOver(*returns, QStringLiteral("شركة النور"), day, QStringLiteral("دواء"), 1, 5) > 0);
        // A lower-case spelling of Alpha: it joins the same supplier's statement as an open sheet
        // of 3 x 1.005 = 3.015.
        QVERIFY(handOver(*returns, QStringLiteral("alpha pharma"), day.addDays(1), QStringLiteral("Old"), 3,
                         1.005f) > 0);
        // Closes the record before the command opens it.
        returns.reset();
        // The day's copies the book and the record made are no concern of the command.
        QDir(data_ + QStringLiteral("/Files/Backup")).removeRecursively();
    }

    void writesOneStatementPerSupplier() {
        // Taken before the run, to prove the command changes nothing in the data folder.
        const QStringList before = snapshot(data_);
        const Run run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--statement"), out_});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // Beta is missing because it has no return. Each file is named with the supplier's first
        // recorded spelling, not "alpha pharma".
        QCOMPARE(pdfsWritten(),
                 (QStringList{QStringLiteral("Alpha Pharma.pdf"), QStringLiteral("شركة النور.pdf")}));
        // The command prints the path of each file it writes, one per line.
        const QStringList listed = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), 2);
        for (const QString& path : listed)
            QVERIFY(reporttest::readAll(path).startsWith("%PDF"));
        QCOMPARE(snapshot(data_), before);

        // The readback is skipped, not failed, on machines without pdftotext.
        const QString text = pdfText(out_ + QStringLiteral("/Alpha Pharma.pdf"));
        if (text.isEmpty())
            QSKIP("pdftotext is not installed: the statement's text was not read back");
        // Sheets 103.015, credit 90.5, difference -9.5, balance 3.015.
        for (const QString& expected :
             {QStringLiteral("103.015"), QStringLiteral("90.5"), QStringLiteral("-9.5"),
              QStringLiteral("3.015"), QStringLiteral("CN-77"), QStringLiteral("2024-03-01"),
              QStringLiteral("2024-06-30")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
    }

    void writesTheSuppliersNamed() {
        // Mixes the "--option=value" and "--option value" forms. The company is matched ignoring
        // case: "ALPHA PHARMA" gives the file of the recorded spelling.
        const Run run = runCommand({QStringLiteral("--data=") + data_, QStringLiteral("--statement=") + out_,
                                    QStringLiteral("--company"), QStringLiteral("ALPHA PHARMA"),
                                    QStringLiteral("--company=Beta")});
        QCOMPARE(run.status, 0);
        // Beta, with rows in the book but no return, gets a statement without lines.
        QCOMPARE(pdfsWritten(),
                 (QStringList{QStringLiteral("Alpha Pharma.pdf"), QStringLiteral("Beta.pdf")}));
    }

    // Two branches: one statement per supplier of either, each adding up
    // both branches' returns, and neither data folder changed.
    void twoBranches() {
        // A second branch, with its own book and record, to be read next to the first.
        testbook::DataFolder second;
        auto book = std::make_unique<ExpirePages>();
        (*book)[1].PharmacyName.assign(QStringLiteral("صيدلية النور"));
        // Another spelling of Alpha; its sheet of 4 x 5 = 20 joins the same Alpha statement.
        putRow((*book)[1], 1,
               {.name = QStringLiteral("Zantac"),
                .quantity = 4,
                .price = 5,
                .company = QStringLiteral("ALPHA pharma")});
        putRow((*book)[1], 2,
               {.name = QStringLiteral("Voltaren"),
                .quantity = 1,
                .price = 3,
                .company = QStringLiteral("Gamma")});
        QVERIFY(second.writeBook(*book));
        {
            FileResult opened;
            const QDate day(2024, 2, 15);
            // A separate scope, so the record is closed before the command reads it.
            auto returns =
                ReturnsRecord::open(second.path() + QStringLiteral("/Files/returns.db"), opened, day);
            QVERIFY(returns);
            QVERIFY(handOver(*returns, QStringLiteral("ALPHA pharma"), day, QStringLiteral("Zantac"), 4, 5) >
                    0);
        }
        // Removed as in init, so both folders are snapshotted in the same shape.
        QDir(second.path() + QStringLiteral("/Files/Backup")).removeRecursively();
        const QStringList before = snapshot(data_);
        const QStringList secondBefore = snapshot(second.path());
        // Two --data options name the two branches.
        const Run run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--data"), second.path(),
                                    QStringLiteral("--statement"), out_});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // Gamma has rows in the second book but no return: no statement.
        QCOMPARE(pdfsWritten(),
                 (QStringList{QStringLiteral("Alpha Pharma.pdf"), QStringLiteral("شركة النور.pdf")}));
        QCOMPARE(snapshot(data_), before);
        QCOMPARE(snapshot(second.path()), secondBefore);
        // The same folder twice would count its returns twice.
        QCOMPARE(runCommand({QStringLiteral("--data"), data_, QStringLiteral("--data"), data_,
                             QStringLiteral("--statement"), out_})
                     .status,
                 2);

        const QString text = pdfText(out_ + QStringLiteral("/Alpha Pharma.pdf"));
        if (text.isEmpty())
            QSKIP("pdftotext is not installed: the statement's text was not read back");
        // Sheets 103.015 + 20, balance 3.015 + 20; both branches named.
        for (const QString& expected : {QStringLiteral("123.015"), QStringLiteral("23.015"),
                                        QStringLiteral("2024-02-15"), QStringLiteral("CN-77")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
        // The first branch's own sheet total must not appear alone; only the combined 123.015 may.
        QVERIFY2(!text.contains(QStringLiteral("103.015")), qPrintable(text));
    }

    // Status 2 marks faults in the arguments themselves and status 1 marks faults found on disk.
    // The paths are placeholders, because data_ and out_ are known only after init.
    void refusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString data = QStringLiteral("--data");
        const QString statement = QStringLiteral("--statement");
        const QString out = QStringLiteral("<out>");
        QTest::newRow("no data folder") << QStringList{statement, out} << 2 << QStringLiteral("--data");
        QTest::newRow("no output folder named")
            << QStringList{data, QStringLiteral("<data>"), statement} << 2 << QStringLiteral("--statement");
        QTest::newRow("unknown option")
            << QStringList{data, QStringLiteral("<data>"), statement, out, QStringLiteral("--all")} << 2
            << QStringLiteral("--all");
        // A folder that does not exist, named as the data folder.
        QTest::newRow("missing data folder")
            << QStringList{data, QStringLiteral("<out>/nowhere"), statement, out} << 1
            << QStringLiteral("ليس مجلد بيانات");
        QTest::newRow("missing output folder")
            << QStringList{data, QStringLiteral("<data>"), statement, QStringLiteral("<out>/nowhere")} << 1
            << QStringLiteral("غير موجود");
        // An output folder inside the data folder's Files is refused.
        QTest::newRow("output inside Files")
            << QStringList{data, QStringLiteral("<data>"), statement, QStringLiteral("<data>/Files")} << 1
            << QStringLiteral("كشوف الحساب");
        // One known and one unknown company: the whole run is refused, and no statement is written
        // even for Alpha.
        QTest::newRow("unknown company") << QStringList{data,
                                                        QStringLiteral("<data>"),
                                                        statement,
                                                        out,
                                                        QStringLiteral("--company"),
                                                        QStringLiteral("Alpha Pharma"),
                                                        QStringLiteral("--company"),
                                                        QStringLiteral("Omega")}
                                         << 1 << QStringLiteral("شركة بهذا الاسم: Omega");
    }
    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // replaceInStrings replaces substrings, so "<out>/nowhere" becomes a path under out_.
        arguments.replaceInStrings(QStringLiteral("<data>"), data_);
        arguments.replaceInStrings(QStringLiteral("<out>"), out_);
        const QStringList before = snapshot(data_);
        const Run run = runCommand(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // For every refused row: nothing printed on out, no PDF written, and the data folder
        // unchanged.
        QCOMPARE(run.out, QString());
        QCOMPARE(pdfsWritten(), QStringList());
        QCOMPARE(snapshot(data_), before);
    }

    void recordMissingOrBroken() {
        // Without a record, the command reports on out that no return was handed over and exits
        // with 0.
        QVERIFY(QFile::remove(record()));
        Run run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--statement"), out_});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("لم يسجل تسليم أي مرتجع")));
        // The command does not create a missing record.
        QVERIFY(!QFileInfo::exists(record()));
        QCOMPARE(pdfsWritten(), QStringList());

        // 8192 bytes of 'x', which is not a database, so the record reads as damaged.
        QVERIFY(reporttest::writeAll(record(), QByteArray(8192, 'x')));
        const QStringList before = snapshot(data_);
        run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--statement"), out_});
        // A damaged record is a disk fault (status 1), and the message names the file.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("returns.db")), qPrintable(run.err));
        // The window's line on the book that keeps working is no command's.
        QVERIFY2(run.err.contains(QStringLiteral("تالف")), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("الدفتر يعمل")), qPrintable(run.err));
        QCOMPARE(snapshot(data_), before);
    }

    // A file of the statement's name that cannot be written stops the run,
    // naming it and the files written before it.
    void fileThatCannotBeWritten() {
        // A directory with the name of the second PDF makes that file impossible to write. Alpha's
        // file sorts first and is written before it.
        QVERIFY(QDir().mkpath(out_ + QStringLiteral("/شركة النور.pdf")));
        const Run run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--statement"), out_});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("شركة النور.pdf")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Alpha Pharma.pdf")), qPrintable(run.err));
        // The file written before the failure is left in place.
        QCOMPARE(pdfsWritten(), QStringList{QStringLiteral("Alpha Pharma.pdf")});
    }

    // The program itself, without a display, as a user who may not write the
    // output folder: status 1 and nothing written.
    void outputFolderNotWritable() {
#ifndef Q_OS_UNIX
        QSKIP("permissions are set with POSIX calls here");
#else
        // Runs the built program as a separate process, so the real entry point and its exit code
        // are tested.
        QStringList command{QStringLiteral(EX_REPORT_EXE)};
        // Root ignores permission bits, so under root the program is started as nobody through
        // setpriv.
        if (::geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("needs setpriv to drop root's rights");
            command =
                QStringList{setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups"), QStringLiteral(EX_REPORT_EXE)};
            // Everything readable by that user; the output folder not writable.
            for (const QString& folder : {dir_.path(), data_, data_ + QStringLiteral("/Files")})
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        }
        // No one may write into the output folder; the owner keeps only read and search rights.
        QVERIFY(QFile::setPermissions(out_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With DISPLAY and QT_QPA_PLATFORM removed, the program must work without a display. HOME
        // points to the temporary folder.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), dir_.path());
        const QStringList before = snapshot(data_);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(command.first(), command.mid(1) + QStringList{QStringLiteral("--data"), data_,
                                                                    QStringLiteral("--statement"), out_});
        QVERIFY(program.waitForFinished(60000));
        // Write rights come back before the checks, since a failing QCOMPARE returns at once.
        // Otherwise the next init could not clear the folder.
        QFile::setPermissions(out_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // The error names the first statement the program could not write.
        QVERIFY2(err.contains(QStringLiteral("Alpha Pharma.pdf")), qPrintable(err));
        QCOMPARE(pdfsWritten(), QStringList());
        QCOMPARE(snapshot(data_), before);
#endif
    }
};

QTEST_MAIN(TestStatementCommand)
#include "tst_statementcommand.moc"
