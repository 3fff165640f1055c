// Printing for real: the sheet as a PDF file, and through the print server
// to a queue that writes its jobs to a file. The print server tests need the
// queues of scripts/cups-test-server.sh; without them they are skipped, except
// on CI, where a missing print server is a failure.

#include "common/programface.h"
#include "fakeprinterservice.h"
#include "support/scriptedprompter.h"

#include "grid/textgrid.h"
#include "printing/cupsqueue.h"
#include "printing/printcommand.h"
#include "printing/printerchoicewindow.h"
#include "printing/printerservice.h"
#include "printing/qtprinterservice.h"
#include "printing/reportprinting.h"
#include "printing/sheetplacement.h"
#include "store/expirepage.h"
#include "ui/theme.h"

#include <cups/cups.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QDate PrintDate(2024, 3, 7);

QString EnvOr(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

const QString FileQueue = EnvOr("EX_CUPS_FILE_QUEUE", QStringLiteral("exreport-file"));
const QString FileOutput = EnvOr("EX_CUPS_FILE_OUTPUT", QStringLiteral("/tmp/exreport-cups/out.pdf"));
const QString FullPageQueue = EnvOr("EX_CUPS_FULLPAGE_QUEUE", QStringLiteral("exreport-fullpage"));
const QString FullPageOutput =
    EnvOr("EX_CUPS_FULLPAGE_OUTPUT", QStringLiteral("/tmp/exreport-cups/fullpage.pdf"));
const QString LetterQueue = EnvOr("EX_CUPS_LETTER_QUEUE", QStringLiteral("exreport-letter"));
const QString LetterOutput = EnvOr("EX_CUPS_LETTER_OUTPUT", QStringLiteral("/tmp/exreport-cups/letter.pdf"));
const QString RefusingQueue = EnvOr("EX_CUPS_REFUSING_QUEUE", QStringLiteral("exreport-refusing"));
const QString PausedQueue = EnvOr("EX_CUPS_PAUSED_QUEUE", QStringLiteral("exreport-paused"));

ExpirePage SamplePage() {
    ExpirePage page;
    page.PharmacyName.assign(QStringLiteral("صيدلية النور"));
    page.Names[1].assign(QStringLiteral("بانوريل اكسترا"));
    page.Expires[1].assign(QStringLiteral("06-2016"));
    page.Quantities[1] = 2;
    page.Prices[1] = 12.5f;
    page.Companies[1].assign(QStringLiteral("فاروس"));
    page.Names[2].assign(QStringLiteral("Amoxiclan 1g"));
    page.Expires[2].assign(QStringLiteral("11-2019"));
    page.Quantities[2] = 3;
    page.Prices[2] = 45.75f;
    page.Companies[2].assign(QStringLiteral("GSK"));
    page.Names[50].assign(QStringLiteral("Catorfen"));
    page.Expires[50].assign(QStringLiteral("12-2040"));
    page.Quantities[50] = 1;
    page.Prices[50] = 7;
    return page;
}

// Texts the printed sample must carry, whatever the PDF tool does to Arabic.
const QStringList SampleTexts = {
    QStringLiteral("العميل"),   QStringLiteral("صيدلية"),    QStringLiteral("النور"),
    QStringLiteral("تقرير"),    QStringLiteral("ادوية"),     QStringLiteral("مرتجعة"),
    QStringLiteral("Kestor"),   QStringLiteral("555-0142"),  QStringLiteral("الصنف"),
    QStringLiteral("الصلاحية"), QStringLiteral("الكمية"),    QStringLiteral("السعر"),
    QStringLiteral("الشركة"),   QStringLiteral("بانوريل"),   QStringLiteral("اكسترا"),
    QStringLiteral("فاروس"),    QStringLiteral("Amoxiclan"), QStringLiteral("45.75"),
    QStringLiteral("12.5"),     QStringLiteral("11-2019"),   QStringLiteral("Catorfen"),
    QStringLiteral("12-2040"),  QStringLiteral("GSK")};

QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext may hand Arabic back in presentation forms; compare normalised.
QString Normalised(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC);
}

void CheckOneA4SheetWithTexts(const QString& pdf, const QDate& date = PrintDate) {
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(!info.isEmpty(), "pdfinfo could not read the PDF");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 841\\.89 pts|"
                                                             "Page size:\\s+595 x 842 pts"))),
             qPrintable(info));

    const QString text = Normalised(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    QStringList missing;
    for (const QString& wanted : SampleTexts + QStringList{date.toString(Qt::ISODate)})
        if (!text.contains(Normalised(wanted)))
            missing.append(wanted);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("missing: ") + missing.join(u' ') + QStringLiteral("\nin:\n") + text));
}

// The box of the first word of a PDF page that equals `word`, in millimetres.
QRectF WordBox(const QString& pdf, const QString& word) {
    const QString html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch& m : wordRe.globalMatch(html)) {
        if (Normalised(m.captured(5)) != Normalised(word))
            continue;
        const double mm = 25.4 / 72;
        return QRectF(QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm),
                      QPointF(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm));
    }
    return {};
}

// The baseline of a word box that pdftotext gives: the box spans the font's
// ascent and descent around it.
double Baseline(const QRectF& box, const QFont& font) {
    const QFontMetricsF metrics(font);
    return box.top() + box.height() * metrics.ascent() / (metrics.ascent() + metrics.descent());
}

// Where a few texts land on paper, measured from the page's corner, for a
// sheet placed at (left, top) and shrunk by `scale`. Texts are placed by the
// top of their line; their baseline lies 0.905 em below it.
void CheckSheetGeometry(const QString& pdf, const SheetPlacement& at) {
    const double pointMm = 25.4 / 72;
    const auto x = [&at](double mm) {
        return at.left + at.scale * mm;
    };
    const auto y = [&at](double mm) {
        return at.top + at.scale * mm;
    };
    QFont heading(QString::fromUtf16(ProgramFace));
    heading.setPointSize(12);
    heading.setBold(true);
    QFont table(QString::fromUtf16(ProgramFace));
    table.setPointSize(9);

    // The date is centred in the band from 124, 70 wide, its line at y = 18.
    const QRectF date = WordBox(pdf, QStringLiteral("2024-03-07"));
    QVERIFY(!date.isNull());
    QVERIFY2(qAbs(date.center().x() - x(159)) < 0.2, qPrintable(QString::number(date.center().x())));
    QVERIFY2(qAbs(Baseline(date, heading) - y(18 + 0.905 * 12 * pointMm)) < 0.3,
             qPrintable(QString::number(Baseline(date, heading))));

    // The expiry of row 50 is centred in the band from 79, 20 wide, its line at 274.
    const QRectF expiry = WordBox(pdf, QStringLiteral("12-2040"));
    QVERIFY(!expiry.isNull());
    QVERIFY2(qAbs(expiry.center().x() - x(89)) < 0.2, qPrintable(QString::number(expiry.center().x())));
    QVERIFY2(qAbs(Baseline(expiry, table) - y(274 + 0.905 * 9 * pointMm)) < 0.3,
             qPrintable(QString::number(Baseline(expiry, table))));

    // Trade names start at x = 10.
    const QRectF name = WordBox(pdf, QStringLiteral("Catorfen"));
    QVERIFY(!name.isNull());
    QVERIFY2(qAbs(name.left() - x(10)) < 0.2, qPrintable(QString::number(name.left())));
}

bool PrintServerReady() {
    const std::optional<QStringList> names = QtPrinterService().deviceNames();
    return names && names->contains(FileQueue) && names->contains(FullPageQueue) &&
           names->contains(LetterQueue) && names->contains(RefusingQueue) && names->contains(PausedQueue);
}

#define REQUIRE_PRINT_SERVER()                                                                               \
    do {                                                                                                     \
        if (!PrintServerReady()) {                                                                           \
            if (qEnvironmentVariable("CI") == QStringLiteral("true"))                                        \
                QFAIL("CI=true but the print server or its test queues are missing "                         \
                      "(scripts/cups-test-server.sh)");                                                      \
            QSKIP("No print server with the test queues: run the tests through scripts/test.sh");            \
        }                                                                                                    \
    } while (false)

int ActiveJobs(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs(&jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

// Waits until the queue has finished its jobs and the output file is there.
bool WaitForOutput(const QString& queue, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        if (ActiveJobs(queue) == 0 && QFile::exists(path) && QFileInfo(path).size() > 0)
            return true;
        QTest::qWait(100);
    }
    return false;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedPdfIsOneA4SheetWithTexts();
    void savedPdfPlacesTextsInMillimetres();
    void saveIntoMissingFolderFails();
    void listsThePrintServersQueues();
    void sheetOnAPrinterWithoutQueue();
    void printsOneSheetOnTheChosenQueue_data();
    void printsOneSheetOnTheChosenQueue();
    void refusingQueueReportsTheServersError();
    void pausedQueueHoldsTheSheetAndSaysSo();
    void vanishedPrinterReportsAnError();
    void noPrinterReportsAnError();
    void printCommandRefusesInvalidExpiry();
    void printCommandPrintsOnlyAfterAChoice();
    void serverRefusalInArabicWithServerWords();
};

void TestPrinting::savedPdfIsOneA4SheetWithTexts() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const FileResult saved = SaveReportPagePdf(SamplePage(), path, PrintDate);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    CheckOneA4SheetWithTexts(path);
}

void TestPrinting::savedPdfPlacesTextsInMillimetres() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(SaveReportPagePdf(SamplePage(), path, PrintDate).ok());
    CheckSheetGeometry(path, {6.35, 6.35, 1}); // the saved sheet's margins, room enough
}

void TestPrinting::saveIntoMissingFolderFails() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/sheet.pdf"));
    const FileResult saved = SaveReportPagePdf(SamplePage(), path, PrintDate);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error.contains(path), qPrintable(saved.error));
    QVERIFY(!QFile::exists(path));
}

void TestPrinting::listsThePrintServersQueues() {
    REQUIRE_PRINT_SERVER();
    QtPrinterService service;
    const QStringList names = *service.deviceNames();
    QVERIFY(names.contains(FileQueue));
    QVERIFY(names.contains(RefusingQueue));
    // Nothing chosen yet: the current printer is the system's default.
    QCOMPARE(service.currentPrinterName(), service.defaultPrinterName());
    QVERIFY(!service.select(QStringLiteral("no such queue")));
    QCOMPARE(service.currentPrinterName(), service.defaultPrinterName());
}

void TestPrinting::sheetOnAPrinterWithoutQueue() {
    // A printer that writes a PDF itself has no queue to ask, not even the
    // default one: the area Qt states for it, the whole paper, holds.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const SheetPlacement placement = SetUpSheetPrinter(printer);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(printer.fullPage());
    QCOMPARE(placement, (SheetPlacement{0, 0, 1}));
}

void TestPrinting::printsOneSheetOnTheChosenQueue_data() {
    // The printable area of each queue as its PPD states it for A4, in
    // millimetres from the paper's edges: left and right, top and bottom.
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("sideMargin");
    QTest::addColumn<double>("endMargin");
    QTest::newRow("printable to the edges") << FullPageQueue << FullPageOutput << 0.0 << 0.0;
    QTest::newRow("12.7 mm at top and bottom") << FileQueue << FileOutput << 6.35 << 12.7;
    QTest::newRow("Letter by default") << LetterQueue << LetterOutput << 6.35 << 12.7;
}

void TestPrinting::printsOneSheetOnTheChosenQueue() {
    REQUIRE_PRINT_SERVER();
    QFETCH(QString, queue);
    QFETCH(QString, output);
    QFETCH(double, sideMargin);
    QFETCH(double, endMargin);

    // The sheet is placed from the printable area the queue states; where
    // the sheet fits, it is not shrunk at all.
    const QRectF printable(sideMargin, endMargin, 210 - 2 * sideMargin, 297 - 2 * endMargin);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    const SheetPlacement placement = SetUpSheetPrinter(printer);
    const SheetPlacement expected = PlaceSheet(printable);
    QCOMPARE(placement.left, expected.left);
    QCOMPARE(placement.top, expected.top);
    QVERIFY2(qAbs(placement.scale - expected.scale) < 1e-9, qPrintable(QString::number(placement.scale)));
    QCOMPARE(placement.scale == 1, endMargin == 0);

    QtPrinterService service;
    QVERIFY(SelectPrinter(queue, service));
    QCOMPARE(*service.currentPrinterName(), queue);
    QFile::remove(output);
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    QVERIFY(PrintReportPage(SamplePage(), service, prompter, PrintDate));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QVERIFY2(WaitForOutput(queue, output), "the queue wrote no output");
    CheckOneA4SheetWithTexts(output);
    CheckSheetGeometry(output, placement);

    // The page's value under the frame lies inside the printable area too,
    // with room below its baseline for the Arabic letters of its label.
    QFont total(QString::fromUtf16(ProgramFace));
    total.setPointSize(9);
    total.setBold(true);
    const QRectF value = WordBox(output, QStringLiteral("169.25")); // 2 x 12.5 + 3 x 45.75 + 1 x 7
    QVERIFY(!value.isNull());
    const double lowest = Baseline(value, total) + 0.5 * 9 * placement.scale * 25.4 / 72;
    QVERIFY2(lowest <= printable.bottom(), qPrintable(QString::number(lowest)));
}

void TestPrinting::refusingQueueReportsTheServersError() {
    REQUIRE_PRINT_SERVER();
    QtPrinterService service;
    QVERIFY(SelectPrinter(RefusingQueue, service));
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    QVERIFY(!PrintReportPage(SamplePage(), service, prompter, PrintDate));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("تعذرت الطباعة")), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(QStringLiteral("not accepting jobs")), qPrintable(messages[0]));
}

void TestPrinting::pausedQueueHoldsTheSheetAndSaysSo() {
    REQUIRE_PRINT_SERVER();
    QtPrinterService service;
    QVERIFY(SelectPrinter(PausedQueue, service));
    cupsCancelJob(PausedQueue.toUtf8().constData(), CUPS_JOBID_ALL);
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    QVERIFY(PrintReportPage(SamplePage(), service, prompter, PrintDate));
    const int held = ActiveJobs(PausedQueue);
    cupsCancelJob(PausedQueue.toUtf8().constData(), CUPS_JOBID_ALL);
    QCOMPARE(held, 1);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("الطابعة متوقفة")), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(QStringLiteral("paused for the printing tests")), qPrintable(messages[0]));
}

void TestPrinting::vanishedPrinterReportsAnError() {
    // The chosen printer was removed from the system after the choice. With
    // or without a print server, the failure is shown, never taken for success.
    FakePrinterService service;
    service.names = {QStringLiteral("exreport-removed-queue")};
    service.defaultName = service.names[0];
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    QVERIFY(!PrintReportPage(SamplePage(), service, prompter, PrintDate));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("تعذرت الطباعة:\n")), qPrintable(messages[0]));
    QVERIFY2(messages[0].size() > QStringLiteral("تعذرت الطباعة:\n").size(), "no description");
}

void TestPrinting::noPrinterReportsAnError() {
    FakePrinterService service;
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    QVERIFY(!PrintReportPage(SamplePage(), service, prompter, PrintDate));
    QCOMPARE(messages, QStringList{QStringLiteral("تعذرت الطباعة:\nلا توجد طابعة مثبتة")});
}

void TestPrinting::printCommandRefusesInvalidExpiry() {
    // Refused before any window: nothing opens, nothing prints.
    TextGrid grid(51, 6);
    grid.setText(1, 2, QStringLiteral("06-2016"));
    grid.setText(9, 2, QStringLiteral("13-2016"));
    QtPrinterService service;
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;
    bool windowOpened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            windowOpened = true;
            modal->close();
        }
    });
    watch.start(10);
    QVERIFY(!RunPrintCommand(grid, SamplePage(), service, nullptr, prompter));
    QVERIFY(!windowOpened);
    QCOMPARE(messages,
             QStringList{QStringLiteral("يجب ان تكون كل تواريخ الصلاحية بالصياغة السليمة مثل 03-2015")});
}

void TestPrinting::printCommandPrintsOnlyAfterAChoice() {
    REQUIRE_PRINT_SERVER();
    QtPrinterService service;
    QVERIFY(SelectPrinter(FileQueue, service));
    TextGrid grid(51, 6);
    grid.setText(1, 2, QStringLiteral("06-2016"));
    ScriptedPrompter prompter;
    QStringList& messages = prompter.messages;

    // Each run answers the printer window with one key, as a user would.
    auto runWithKey = [&](Qt::Key key) {
        int windows = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<PrinterChoiceWindow*>(QApplication::activeModalWidget())) {
                ++windows;
                QTest::keyClick(modal->printerList(), key);
            }
        });
        watch.start(10);
        const bool printed = RunPrintCommand(grid, SamplePage(), service, nullptr, prompter);
        watch.stop();
        return std::pair(printed, windows);
    };

    // Escape cancels: no sheet, not even on the current printer.
    QFile::remove(FileOutput);
    QCOMPARE(runWithKey(Qt::Key_Escape), std::pair(false, 1));
    QTest::qWait(1500);
    QCOMPARE(ActiveJobs(FileQueue), 0);
    QVERIFY(!QFile::exists(FileOutput));

    // Enter takes the highlighted entry, which is the current printer.
    const QDate today = QDate::currentDate();
    QCOMPARE(runWithKey(Qt::Key_Return), std::pair(true, 1));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QCOMPARE(*service.currentPrinterName(), FileQueue);
    QVERIFY2(WaitForOutput(FileQueue, FileOutput), "the queue wrote no output");
    CheckOneA4SheetWithTexts(FileOutput, today);
}

void TestPrinting::serverRefusalInArabicWithServerWords() {
    REQUIRE_PRINT_SERVER();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(SaveReportPagePdf(SamplePage(), pdf).ok());
    const QString error = SubmitPdfToCups(QStringLiteral("ex-no-such-queue"), pdf, QStringLiteral("t"));
    // An Arabic sentence, then the server's English words in brackets.
    QVERIFY2(error.startsWith(QStringLiteral("رفض خادم الطباعة")), qPrintable(error));
    static const QRegularExpression serverWords(QStringLiteral("\\(\u202A[ -~]*[A-Za-z][ -~]*\u202C\\)$"));
    QVERIFY2(serverWords.match(error).hasMatch(), qPrintable(error));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Theme::InstallProgramFonts();
    TestPrinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printing.moc"
