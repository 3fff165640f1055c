/*
 * Runs the supplier-sheets command end to end on a data folder built in a temporary directory,
 * both in process through runCommand and as the built program through QProcess. Before each test,
 * init rebuilds the data folder with a book holding rows under three companies and one row without
 * a company, plus an empty output folder, so no test sees another's files. Most tests snapshot the
 * data folder before a run and compare it afterwards, holding the command to reading only. They
 * check the exit status (2 for bad usage, 1 for refusals, 0 for success), the messages on the
 * error stream and the PDFs left in the output folder.
 */
#include "common/texts.h"
#include "packs/packmarks.h"
#include "reports/branchbooks.h"
#include "reports/suppliersheet.h"
#include "reports/suppliersheetscommand.h"
#include "store/expirepage.h"

#include "printing/recordingcanvas.h"
#include "reporttestsupport.h"
#include "support/commandfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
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

// Every run gets the same fixed date, so the sheets do not depend on the clock. batchesOf lets a
// test supply or spy on the batch reader and is empty otherwise.
Run runCommand(const QStringList& arguments, const SheetBatchesFn& batchesOf = {}) {
    return commandtest::run([&](QTextStream& out, QTextStream& err) {
        return RunSupplierSheetsCommand(arguments, out, err, QDate(2024, 3, 9), batchesOf);
    });
}

} // namespace

class TestSupplierSheetsCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // data_ and out_ are the data and output folders inside dir_, both set afresh by init.
    QString data_;
    QString out_;

    // Lists the PDFs now in the output folder sorted by name, so comparisons do not depend on the
    // order in which files were written.
    QStringList pdfsWritten() const {
        return QDir(out_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    // QtTest calls init before every test function and every data row. The folders are deleted
    // first because dir_ lives as long as the test object and keeps the previous test's files.
    void init() {
        QVERIFY(dir_.isValid());
        data_ = dir_.filePath(QStringLiteral("data"));
        out_ = dir_.filePath(QStringLiteral("out"));
        QDir(data_).removeRecursively();
        QDir(out_).removeRecursively();
        // data_ gets Files/1.ver and out_ does not, which the "not a data folder" row below relies
        // on.
        QVERIFY(QDir().mkpath(data_ + QStringLiteral("/Files")));
        QVERIFY(QDir().mkpath(out_));
        QVERIFY(reporttest::writeAll(data_ + QStringLiteral("/Files/1.ver"), "1"));
        auto book = std::make_unique<ExpirePages>();
        (*book)[1].PharmacyName.assign(QStringLiteral("صيدلية الشفاء"));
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
        // The company CON exercises the device-name prefix in file names, and the last row has no
        // company, which yields the no-company sheet.
        putRow(
            (*book)[2], 1,
            {.name = QStringLiteral("Brufen"), .quantity = 1, .price = 7, .company = QStringLiteral("CON")});
        putRow((*book)[2], 2, {.name = QStringLiteral("Loose"), .quantity = 1, .price = 1});
        // The book is encoded page by page into one zero-filled buffer of the file's size, page p
        // at offset (p − 1) × RecordSize, and then written out as Files/Expire.Rpt.
        QByteArray file(ExpirePages::FileSize, '\0');
        for (int p = 1; p <= ExpirePages::PageCount; ++p)
            EncodeExpirePage((*book)[p], file.data() + (p - 1) * ExpirePages::RecordSize);
        QVERIFY(reporttest::writeAll(data_ + QStringLiteral("/Files/Expire.Rpt"), file));
    }

    void writesOnePdfPerCompany() {
        const QStringList before = snapshot(data_);
        const Run run =
            runCommand({QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // Device names get a "_" in front; Arabic is kept.
        const QStringList expected = {QStringLiteral("Alpha Pharma.pdf"), QStringLiteral("_CON.pdf"),
                                      QStringLiteral("بدون شركة.pdf"), QStringLiteral("شركة النور.pdf")};
        // Four files, one per set: CON gains its underscore, and the set without a company is
        // written under its Arabic name.
        QCOMPARE(pdfsWritten(), expected);
        // The command prints each written path on its own line. Each path must be an existing file
        // that starts with the PDF signature.
        QStringList listed = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), 4);
        for (const QString& path : listed) {
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            QVERIFY(reporttest::readAll(path).startsWith("%PDF"));
        }
        // The data folder must be unchanged as far as snapshot records it.
        QCOMPARE(snapshot(data_), before);
    }

#ifdef EXREPORT_RETURNS_RECORD
    // The sheets show the batches of the packs scanned into the book, read
    // from the data folder's marks without changing anything there; marks
    // that cannot be read are told and the sheets written without them.
    void showsTheBatchesReadingOnly() {
        auto book = std::make_unique<ExpirePages>();
        QVERIFY(LoadExpirePages(data_ + QStringLiteral("/Files/Expire.Rpt"), *book).ok());
        {
            // The shelf lives only inside this block, so its work on the data folder is over
            // before the snapshot below is taken.
            PackMarkShelf shelf(data_);
            // The mark belongs to page 2, row 2, the row without a company.
            PackMark mark = PackMarkOf(*book, 2, 2);
            mark.batch = QStringLiteral("AB12");
            QVERIFY(shelf.keep(mark, QDate(2024, 3, 1)).ok());
        }
        const QStringList before = snapshot(data_);
        RowBatches seen;
        QString told;
        // The spy calls the real reader and keeps both its result and the warning it set, for the
        // checks after each run.
        const SheetBatchesFn spy = [&](const QString& folder, const ExpirePages& read, QString& warning) {
            seen = ReadBatchesOfDataFolder(folder, read, warning);
            told = warning;
            return seen;
        };
        Run run =
            runCommand({QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_}, spy);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(seen, (RowBatches{{ RowSpot(2, 2), QStringLiteral("AB12") }}));
        QCOMPARE(snapshot(data_), before);

        // 4096 bytes of "x" replace the marks file so that reading it fails. The snapshot is
        // retaken so the next check compares against this damaged state.
        QVERIFY(reporttest::writeAll(data_ + QStringLiteral("/Files/packmarks.db"), QByteArray(4096, 'x')));
        const QStringList damaged = snapshot(data_);
        run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_}, spy);
        QCOMPARE(run.status, 0);
        QVERIFY(seen.isEmpty());
        QCOMPARE(pdfsWritten().size(), 4);
        QCOMPARE(snapshot(data_), damaged);
        // The command says what the file's fault is and that the batches are
        // left out, not the window's line on the book that keeps working.
        const QString keepsWorking = QStringLiteral("الدفتر يعمل كما هو");
        QVERIFY2(told.contains(keepsWorking), qPrintable(told));
        const QStringList lines = run.err.trimmed().split(u'\n');
        // The error stream holds exactly two lines. The first is the warning's first line, which
        // names the marks file by its native path; the second concerns the batches.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], told.section(u'\n', 0, 0));
        QVERIFY(lines[0].contains(QDir::toNativeSeparators(data_ + QStringLiteral("/Files/packmarks.db"))));
        QVERIFY2(lines[1].contains(QStringLiteral("تعذرت قراءة التشغيلات")) &&
                     lines[1].contains(QStringLiteral("بدونها")),
                 qPrintable(lines[1]));
        QVERIFY(!run.err.contains(keepsWorking));
        // Nothing written: nothing to say about the batches.
        run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_,
                          QStringLiteral("--company"), QStringLiteral("Nobody")},
                         spy);
        // With an unknown company nothing is written and the status is 1. The batch warning stays
        // off the error stream even though told still holds one.
        QCOMPARE(run.status, 1);
        QVERIFY(!told.isEmpty());
        QVERIFY2(!run.err.contains(QStringLiteral("التشغيلات")), qPrintable(run.err));
    }
#endif

    // Options are accepted both as --name=value and as --name value, and company names match
    // regardless of case.
    void writesTheCompaniesNamed() {
        const Run run = runCommand({QStringLiteral("--data=") + data_,
                                    QStringLiteral("--supplier-sheets=") + out_, QStringLiteral("--company"),
                                    QStringLiteral("alpha pharma"), QStringLiteral("--company=شركة النور")});
        QCOMPARE(run.status, 0);
        QCOMPARE(pdfsWritten(),
                 (QStringList{QStringLiteral("Alpha Pharma.pdf"), QStringLiteral("شركة النور.pdf")}));
    }

    // The rows use <data> and <out> placeholders because QtTest calls a _data function before
    // init, when data_ and out_ are not yet set. refusesBadInput swaps the real paths in.
    void refusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString data = QStringLiteral("<data>");
        const QString out = QStringLiteral("<out>");
        const QString sheets = QStringLiteral("--supplier-sheets");
        // A missing folder or an unknown option is a usage error with status 2. Rows below that
        // get as far as the file system fail with 1.
        QTest::newRow("no data folder") << QStringList{sheets, out} << 2 << QStringLiteral("--data");
        QTest::newRow("no output folder") << QStringList{QStringLiteral("--data"), data, sheets} << 2
                                          << QStringLiteral("بعد --supplier-sheets");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--data"), data, sheets, out, QStringLiteral("-x")} << 2
            << QStringLiteral("خيار غير معروف: -x");
        // out_ is given as the data folder, and it has no Files/1.ver.
        QTest::newRow("not a data folder") << QStringList{QStringLiteral("--data"), out, sheets, out} << 1
                                           << QStringLiteral("ليس مجلد بيانات");
        QTest::newRow("missing output folder")
            << QStringList{QStringLiteral("--data"), data, sheets, out + QStringLiteral("/nope")} << 1
            << QStringLiteral("غير موجود");
        QTest::newRow("output is a file")
            << QStringList{QStringLiteral("--data"), data, sheets, data + QStringLiteral("/Files/1.ver")} << 1
            << QStringLiteral("غير موجود أو ليس مجلدا");
        // Files/../Files resolves to the data folder's own Files, so the output would land beside
        // the book and is refused.
        QTest::newRow("output inside Files")
            << QStringList{QStringLiteral("--data"), data, sheets, data + QStringLiteral("/Files/../Files")}
            << 1 << QStringLiteral("مجلد البيانات Files");
        // The first company exists but Omega does not. The whole run is refused, so not even the
        // first company's sheet is written.
        QTest::newRow("unknown company") << QStringList{QStringLiteral("--data"),
                                                        data,
                                                        sheets,
                                                        out,
                                                        QStringLiteral("--company"),
                                                        QStringLiteral("Alpha Pharma"),
                                                        QStringLiteral("--company"),
                                                        QStringLiteral("Omega")}
                                         << 1 << QStringLiteral("لا توجد في الدفتر شركة بهذا الاسم: Omega");
    }
    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        arguments.replaceInStrings(QStringLiteral("<data>"), data_);
        arguments.replaceInStrings(QStringLiteral("<out>"), out_);
        const QStringList before = snapshot(data_);
        const Run run = runCommand(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Whatever the refusal, nothing goes to standard output, no PDF appears and the data
        // folder stays as it was.
        QCOMPARE(run.out, QString());
        QCOMPARE(pdfsWritten(), QStringList());
        QCOMPARE(snapshot(data_), before);
    }

    // Two branches' books: one sheet set per company with the rows of both,
    // each naming its branch by its book's pharmacy, and the totals added up;
    // a folder named twice would count twice and is refused.
    void addsBranchesUpPerSupplier() {
        // A second branch folder with its own pharmacy and a two-row book: one row for the first
        // company spelled in lower case, one for a company the first book lacks.
        const QString second = dir_.filePath(QStringLiteral("second"));
        QDir(second).removeRecursively();
        QVERIFY(QDir().mkpath(second + QStringLiteral("/Files")));
        QVERIFY(reporttest::writeAll(second + QStringLiteral("/Files/1.ver"), "1"));
        auto book = std::make_unique<ExpirePages>();
        (*book)[1].PharmacyName.assign(QStringLiteral("صيدلية النور"));
        putRow((*book)[1], 1,
               {.name = QStringLiteral("Aspirin"),
                .expire = QStringLiteral("01-2015"),
                .quantity = 4,
                .price = 2.5,
                .company = QStringLiteral("alpha pharma")});
        putRow((*book)[1], 2,
               {.name = QStringLiteral("Zinc"), .quantity = 1, .price = 3, .company = u"Gamma"_qs});
        QVERIFY(SaveExpirePages(second + QStringLiteral("/Files/Expire.Rpt"), *book).ok());

        QString text;
        QTextStream err(&text);
        std::vector<BranchBook> branches;
        // ReadBranchBooks returns 0 when both folders are read.
        QCOMPARE(ReadBranchBooks({data_, second}, branches, err), 0);
        const std::vector<SupplierSheetSet> sets = BuildBranchSupplierSheetSets(branches);
        // Five sets come out: the four of the first book plus Gamma. The lower-case spelling joins
        // the existing set, whose company keeps the first book's spelling.
        QCOMPARE(sets.size(), std::size_t(5));
        const auto alpha = std::find_if(sets.cbegin(), sets.cend(), [](const SupplierSheetSet& set) {
            return set.key == u"alpha pharma"_qs;
        });
        QVERIFY(alpha != sets.cend());
        QCOMPARE(alpha->company, QStringLiteral("Alpha Pharma"));
        QCOMPARE(alpha->rows.size(), std::size_t(2));
        // The first branch's row comes before the second's although the second's expiry is
        // earlier, so here rows of different branches follow branch order.
        QCOMPARE(alpha->rows[0].branch, QStringLiteral("صيدلية الشفاء"));
        QCOMPARE(alpha->rows[0].name, QStringLiteral("Panadol"));
        QCOMPARE(alpha->rows[1].branch, QStringLiteral("صيدلية النور"));
        QCOMPARE(alpha->totals.drugCount, 2);
        // 20 from the first branch plus 4 × 2.5 = 10 from the second.
        QCOMPARE(TotalText(alpha->totals.value), QStringLiteral("30"));
        // The heading joins the branches' pharmacy names in folder order with an Arabic comma.
        QCOMPARE(BranchesPharmacyName(branches), QStringLiteral("صيدلية الشفاء، صيدلية النور"));

        // On the sheet: a branch column after the name, each row's branch in it.
        RecordingCanvas canvas;
        DrawSupplierSheet(canvas, *alpha, {BranchesPharmacyName(branches), QDate(2024, 3, 9)}, 0);
        QStringList texts;
        // The loop variable is a copy, so removeIf strips format characters without touching the
        // canvas's record.
        for (CanvasCall call : canvas.callsOf(CanvasCall::Text))
            texts.append(call.text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; }));
        const qsizetype branchTitle = texts.indexOf(u"الفرع"_qs);
        QVERIFY(branchTitle > 0);
        // The branch title sits between the name's title and the batch's title.
        QCOMPARE(texts.at(branchTitle - 1), u"الصنف"_qs);
        QCOMPARE(texts.at(branchTitle + 1), u"التشغيلة"_qs);
        const qsizetype panadol = texts.indexOf(u"Panadol"_qs);
        // Each row draws its name, then its branch, then its expiry; the empty batch draws
        // nothing.
        QCOMPARE(texts.mid(panadol, 3), (QStringList{u"Panadol"_qs, u"صيدلية الشفاء"_qs, u"06-2015"_qs}));
        const qsizetype aspirin = texts.indexOf(u"Aspirin"_qs);
        QCOMPARE(texts.mid(aspirin, 3), (QStringList{u"Aspirin"_qs, u"صيدلية النور"_qs, u"01-2015"_qs}));

        const QStringList before = snapshot(data_) + snapshot(second);
        const Run run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--data"), second,
                                    QStringLiteral("--supplier-sheets"), out_});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(pdfsWritten(), (QStringList{u"Alpha Pharma.pdf"_qs, u"Gamma.pdf"_qs, u"_CON.pdf"_qs,
                                             u"بدون شركة.pdf"_qs, u"شركة النور.pdf"_qs}));
        QCOMPARE(snapshot(data_) + snapshot(second), before);

        // data_/Files names the same data folder as data_. Counting it twice is refused as a usage
        // error with status 2.
        const Run twice =
            runCommand({QStringLiteral("--data"), data_, QStringLiteral("--data"),
                        data_ + QStringLiteral("/Files"), QStringLiteral("--supplier-sheets"), out_});
        QCOMPARE(twice.status, 2);
        QVERIFY2(twice.err.contains(QStringLiteral("أكثر من مرة")), qPrintable(twice.err));
    }

    // With the book file removed, the run still ends with status 0, prints a message instead of
    // sheets, and does not create the file.
    void missingBookIsNotCreated() {
        QVERIFY(QFile::remove(data_ + QStringLiteral("/Files/Expire.Rpt")));
        const Run run =
            runCommand({QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("لا توجد في الدفتر أصناف")));
        QVERIFY(!QFileInfo::exists(data_ + QStringLiteral("/Files/Expire.Rpt")));
    }

    // A link in the output folder under a company's sheet name, leading to the
    // book (or a hard link of the book there): nothing is written through it,
    // the run fails naming the file, and the data folder keeps every byte.
    void linkInTheOutputFolderIsRefused_data() {
        QTest::addColumn<bool>("hard");
        QTest::newRow("symbolic link to the book") << false;
        QTest::newRow("hard link of the book") << true;
    }
    void linkInTheOutputFolderIsRefused() {
#ifndef Q_OS_UNIX
        QSKIP("links are made with POSIX calls here");
#else
        QFETCH(bool, hard);
        const QString book = data_ + QStringLiteral("/Files/Expire.Rpt");
        const QString sheet = out_ + QStringLiteral("/Alpha Pharma.pdf");
        // The link takes the name under which the first company's sheet would be written. ::link
        // makes a hard link, a second name for the same file; QFile::link makes a symbolic one.
        if (hard)
            QCOMPARE(::link(QFile::encodeName(book).constData(), QFile::encodeName(sheet).constData()), 0);
        else
            QVERIFY(QFile::link(book, sheet));
        const QStringList before = snapshot(data_);
        const Run run = runCommand({QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"),
                                    out_, QStringLiteral("--company"), QStringLiteral("Alpha Pharma")});
        // The run fails with status 1 and names the file. Writing through the link would change
        // the book, which the snapshot would catch.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Alpha Pharma.pdf")), qPrintable(run.err));
        QCOMPARE(snapshot(data_), before);
#endif
    }

    // The program itself, started without a display, as a script would.
    void runsWithoutDisplay() {
        // Removing the display variables leaves no display to connect to, as when a script runs
        // the program.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const QStringList before = snapshot(data_);

        QProcess program;
        program.setProcessEnvironment(env);
        // EX_REPORT_EXE holds the built program's path.
        program.start(QStringLiteral(EX_REPORT_EXE),
                      {QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_,
                       QStringLiteral("--company"), QStringLiteral("شركة النور")});
        // Waits up to 60 seconds, so a hang fails the test instead of blocking it.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Standard output holds the one written path. A size over 1000 bytes shows a real document
        // was written, not an empty file.
        const QString printed = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
        QCOMPARE(QFileInfo(printed).fileName(), QStringLiteral("شركة النور.pdf"));
        QVERIFY(QFileInfo(printed).size() > 1000);

        program.start(QStringLiteral(EX_REPORT_EXE),
                      {QStringLiteral("--data"), data_, QStringLiteral("--supplier-sheets"), out_,
                       QStringLiteral("--company"), QStringLiteral("Omega")});
        QVERIFY(program.waitForFinished(60000));
        // An unknown company ends with status 1, and the error stream names it.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("Omega")));
        // No lock, no backup, no byte of the book changed.
        QCOMPARE(snapshot(data_), before);
    }

    // An option the program does not know ends it with status 2 before any
    // window (no display is needed to say so) and touches nothing.
    void unknownOptionEndsTheProgram() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const QStringList before = snapshot(data_);
        // Two bad command lines: an option the program does not know, and a misspelt --dat= after
        // -platform offscreen, which shows that a platform given on the command line does not get
        // past the check. In both, the third argument is the bad one, and the error must name it
        // together with the usage text and --supplier-sheets.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--data"), data_, QStringLiteral("--returns-list"), out_},
              QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                          QStringLiteral("--dat=") + data_}}) {
            QProcess program;
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(EX_REPORT_EXE), arguments);
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 2);
            const QString err = QString::fromUtf8(program.readAllStandardError());
            QVERIFY2(err.contains(arguments.at(2)) && err.contains(QStringLiteral("الاستعمال")) &&
                         err.contains(QStringLiteral("--supplier-sheets")),
                     qPrintable(err));
            QCOMPARE(program.readAllStandardOutput(), QByteArray());
        }
        QCOMPARE(snapshot(data_), before);
    }
};

// QTEST_MAIN creates the application type that the Qt modules linked into the test allow.
QTEST_MAIN(TestSupplierSheetsCommand)
#include "tst_suppliersheetscommand.moc"
