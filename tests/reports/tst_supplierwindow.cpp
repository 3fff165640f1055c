#include "common/programface.h"
#include "reports/supplierreportmodel.h"
#include "reports/supplierreportpdf.h"
#include "reports/supplierreportwindow.h"
#include "reports/suppliersheetspanel.h"

#include "reporttestsupport.h"
#include "ui/theme.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using reporttest::parseCsv;
using reporttest::putRow;

namespace {

// Answers the next modal: a file dialog gets `path` (or is cancelled when
// `path` is empty), a message box is confirmed and its text kept. Anything
// else, or a second modal, is rejected and recorded.
class ModalAnswerer : public QObject {
public:
    QStringList seen;
    QStringList failures;

    /// `beforeAccept` runs after the name is chosen, just before the dialog closes.
    void expectFileDialog(const QString& path, std::function<void()> beforeAccept = {}) {
        steps_.append(Step{true, path, std::move(beforeAccept)});
    }
    void expectMessage() { steps_.append(Step{false, {}, {}}); }
    /// A question box answered with its button of this object name.
    void expectChoice(const QString& button) { steps_.append(Step{false, {}, {}, button}); }
    bool done() const { return steps_.isEmpty(); }

    ModalAnswerer() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    struct Step {
        bool fileDialog;
        QString path;
        std::function<void()> beforeAccept;
        QString button = {};
    };

    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (steps_.isEmpty()) {
            failures << QStringLiteral("unexpected modal ") + modal->windowTitle();
            if (dialog)
                dialog->reject();
            return;
        }
        const Step step = steps_.takeFirst();
        seen << modal->windowTitle();
        if (auto* files = qobject_cast<QFileDialog*>(modal); files && step.fileDialog) {
            if (!files->testOption(QFileDialog::DontUseNativeDialog))
                failures << QStringLiteral("native file dialog");
            if (step.path.isEmpty()) {
                files->reject();
            } else {
                // Typed as a whole path, as a user may: selectFile() leaves a
                // focused name box as it is.
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) {
                    failures << QStringLiteral("file dialog without a name box");
                    files->reject();
                    return;
                }
                name->setText(step.path);
                if (step.beforeAccept)
                    step.beforeAccept();
                static_cast<QDialog*>(files)->accept(); // QFileDialog's own accept() is protected
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && !step.fileDialog) {
            seen << box->text();
            if (step.button.isEmpty()) {
                box->accept();
            } else if (auto* button = box->findChild<QPushButton*>(step.button)) {
                button->click();
            } else {
                failures << QStringLiteral("no button ") + step.button;
                box->reject();
            }
            return;
        }
        failures << QStringLiteral("wrong kind of modal: ") +
                        QString::fromLatin1(modal->metaObject()->className());
        if (dialog)
            dialog->reject();
    }

    QTimer timer_;
    QList<Step> steps_;
};

// Values 9, 10 and 100: as texts they would sort "10", "100", "9".
ExpirePages threeCompanies() {
    ExpirePages book;
    putRow(book[1], 1,
           {.name = QStringLiteral("a"), .quantity = 1, .price = 9, .company = QStringLiteral("شركة النيل")});
    putRow(book[1], 2,
           {.name = QStringLiteral("b"), .quantity = 2, .price = 5, .company = QStringLiteral("Pharco")});
    putRow(book[5], 1,
           {.name = QStringLiteral("c"), .quantity = 10, .price = 10, .company = QStringLiteral("Amoun")});
    putRow(book[6], 3,
           {.name = QStringLiteral("d"), .quantity = 1, .price = 0, .company = QStringLiteral("pharco")});
    return book;
}

QStringList companiesShown(const QTableView* table) {
    QStringList names;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        names << table->model()->index(r, SupplierReportModel::CompanyCol).data().toString();
    return names;
}

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestSupplierWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modelIsSound();
    void sortsByTheNumbers();
    void savesCsvInTheOrderShown();
    void refusesTheProgramsOwnFiles();
    void cancelledOrFailedSave();
    void pdfHasTheTableAndGrowsBySheets();
    void sheetsOfTheCompaniesChosen();
    void returnsButtonAsksTheOpener();
};

void TestSupplierWindow::initTestCase() {
    QVERIFY(QFont(QString::fromUtf16(ProgramFace)).family() == QString::fromUtf16(ProgramFace));
}

void TestSupplierWindow::modelIsSound() {
    SupplierReportModel model(BuildSupplierReport(threeCompanies()));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("الشركة"));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("القيمة"));
    const QModelIndex pharco = model.index(1, SupplierReportModel::DrugCountCol);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Pharco"));
    QCOMPARE(pharco.data().toString(), QStringLiteral("2"));
    QCOMPARE(pharco.data(SupplierReportModel::RawValueRole).toInt(), 2);
    QCOMPARE(model.index(0, SupplierReportModel::ValueCol).data(SupplierReportModel::RawValueRole).toDouble(),
             100.0);
}

void TestSupplierWindow::sortsByTheNumbers() {
    ExpirePages book = threeCompanies();
    putRow(book[7], 1,
           {.name = QStringLiteral("e"), .quantity = 5, .price = 10, .company = QStringLiteral("Zeta")});
    SupplierReportWindow window(book);
    QCOMPARE(window.windowTitle(), QStringLiteral("تقرير الموردين"));
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QTableView* table = window.table();
    const QString amoun = QStringLiteral("Amoun");
    const QString pharco = QStringLiteral("Pharco");
    const QString zeta = QStringLiteral("Zeta");
    const QString nile = QStringLiteral("شركة النيل");
    const QStringList byValueDown = {amoun, zeta, pharco, nile}; // 100, 50, 10, 9
    const QStringList byValueUp = {nile, pharco, zeta, amoun};
    // Highest value first at the start.
    QCOMPARE(companiesShown(table), byValueDown);

    table->sortByColumn(SupplierReportModel::ValueCol, Qt::AscendingOrder);
    QCOMPARE(companiesShown(table), byValueUp);
    table->sortByColumn(SupplierReportModel::QuantityCol, Qt::AscendingOrder); // 1, 3, 5, 10
    QCOMPARE(companiesShown(table), QStringList({nile, pharco, zeta, amoun}));
    table->sortByColumn(SupplierReportModel::DrugCountCol, Qt::DescendingOrder);
    QCOMPARE(companiesShown(table).first(), pharco);
    table->sortByColumn(SupplierReportModel::CompanyCol, Qt::AscendingOrder);
    const QStringList byName = {amoun, pharco, zeta, nile};
    QCOMPARE(companiesShown(table), byName);

    // A click on a column title sorts by that column's numbers.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHeaderView* header = table->horizontalHeader();
    const int x = header->sectionViewportPosition(SupplierReportModel::ValueCol) +
                  header->sectionSize(SupplierReportModel::ValueCol) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QCOMPARE(header->sortIndicatorSection(), int(SupplierReportModel::ValueCol));
    QCOMPARE(companiesShown(table),
             header->sortIndicatorOrder() == Qt::AscendingOrder ? byValueUp : byValueDown);

    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("overallLabel"))->text(),
             QStringLiteral("المجموع: عدد الأصناف 5، الكمية 19، القيمة 169"));
}

void TestSupplierWindow::savesCsvInTheOrderShown() {
    const QTemporaryDir dir;
    SupplierReportWindow window(threeCompanies(), nullptr, QDate(2026, 12, 13));
    window.setExportFolder(dir.path());
    window.table()->sortByColumn(SupplierReportModel::ValueCol, Qt::AscendingOrder);
    const QString path = dir.filePath(QStringLiteral("موردون.csv"));
    ModalAnswerer answerer;
    answerer.expectFileDialog(path);
    window.findChild<QPushButton*>(QStringLiteral("exportCsvButton"))->click();
    QVERIFY(answerer.done());
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QCOMPARE(answerer.seen, QStringList({QStringLiteral("حفظ تقرير الموردين كملف CSV")}));

    bool ok = false;
    const QList<QStringList> lines = parseCsv(reporttest::readAll(path), ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(1).at(0), QStringLiteral("شركة النيل"));
    QCOMPARE(lines.at(2), QStringList({QStringLiteral("Pharco"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("10")}));
    QCOMPARE(lines.at(3).at(0), QStringLiteral("Amoun"));
    QCOMPARE(lines.at(4).at(0), QStringLiteral("المجموع"));
    QVERIFY(window.statusText().contains(QStringLiteral("موردون.csv")));
}

// A name under Files/DBI chosen in the save dialog, as a user may by
// mistake: neither export writes there, and the user is told why.
void TestSupplierWindow::refusesTheProgramsOwnFiles() {
    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Files/DBI")));
    const QString own = dir.filePath(QStringLiteral("Files/DBI/report.csv"));
    SupplierReportWindow window(threeCompanies());
    window.setDataFolder(dir.path());
    window.setExportFolder(dir.filePath(QStringLiteral("Files/DBI")));
    for (const char* button : {"exportCsvButton", "exportPdfButton"}) {
        ModalAnswerer answerer;
        answerer.expectFileDialog(own);
        answerer.expectMessage();
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QVERIFY(answerer.done());
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY2(answerer.seen.join(u'\n').contains(QStringLiteral("من ملفات البرنامج نفسه")),
                 qPrintable(answerer.seen.join(u'\n')));
        QVERIFY(!QFileInfo::exists(own));
    }
}

void TestSupplierWindow::cancelledOrFailedSave() {
    const QTemporaryDir dir;
    SupplierReportWindow window(threeCompanies());
    window.setExportFolder(dir.path());
    {
        ModalAnswerer answerer;
        answerer.expectFileDialog(QString());
        window.exportPdf();
        QVERIFY(answerer.done());
        QVERIFY(answerer.failures.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(window.statusText().isEmpty());
    }
    {
        ModalAnswerer answerer;
        // The folder chosen in the dialog is gone by the time the file is written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone")));
        const QString path = dir.filePath(QStringLiteral("gone/suppliers.csv"));
        answerer.expectFileDialog(path,
                                  [&dir] { QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively(); });
        answerer.expectMessage();
        window.exportCsv();
        QVERIFY(answerer.done());
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY2(answerer.seen.last().contains(QStringLiteral("suppliers.csv")),
                 qPrintable(answerer.seen.join(u'|')));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(window.statusText().isEmpty());
    }
}

void TestSupplierWindow::pdfHasTheTableAndGrowsBySheets() {
    const QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.pdf"));
    const SupplierReport small = BuildSupplierReport(threeCompanies());
    QVERIFY(SaveSupplierReportPdf(small, one, QDate(2026, 12, 13)).ok());
    QString info = run(QStringLiteral("pdfinfo"), {one});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 841\\.89 pts|"
                                                             "Page size:\\s+595 x 842 pts"))),
             qPrintable(info));
    // pdftotext may give Arabic back in presentation forms: compare normalised.
    const QString text = run(QStringLiteral("pdftotext"), {one, QStringLiteral("-")})
                             .normalized(QString::NormalizationForm_KC);
    for (const QString& wanted :
         {QStringLiteral("Amoun"), QStringLiteral("Pharco"), QStringLiteral("2026-12-13"),
          QStringLiteral("119"), QStringLiteral("الشركة"), QStringLiteral("المجموع"),
          QStringLiteral("النيل")})
        QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" missing in:\n") + text));

    // 90 companies and the overall line do not fit one sheet.
    ExpirePages book;
    for (int i = 0; i < 90; ++i)
        putRow(book[i / 50 + 1], i % 50 + 1,
               {.name = QStringLiteral("x"),
                .quantity = 1,
                .price = static_cast<float>(i + 1),
                .company = QStringLiteral("Company %1").arg(i + 1)});
    const QString many = dir.filePath(QStringLiteral("many.pdf"));
    QVERIFY(SaveSupplierReportPdf(BuildSupplierReport(book), many).ok());
    info = run(QStringLiteral("pdfinfo"), {many});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    const QString manyText = run(QStringLiteral("pdftotext"), {many, QStringLiteral("-")});
    for (const QString& wanted :
         {QStringLiteral("Company 90"), QStringLiteral("Company 1\n"), QStringLiteral("4095")})
        QVERIFY2(manyText.contains(wanted), qPrintable(wanted));

    // A failed save keeps an older file whole.
    QVERIFY(!SaveSupplierReportPdf(small, dir.filePath(QStringLiteral("missing/x.pdf"))).ok());
}

int main(int argc, char** argv) {
    // The file dialog keeps its last folder in the user's settings: not from tests.
    QStandardPaths::setTestModeEnabled(true);
    Theme::InstallProgramFonts();
    QApplication app(argc, argv);
    TestSupplierWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_supplierwindow.moc"

void TestSupplierWindow::sheetsOfTheCompaniesChosen() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ExpirePages book = threeCompanies();
    SupplierReportWindow window(book, nullptr, QDate(2024, 3, 9));
    window.setExportFolder(dir.path());
    SupplierSheetsPanel* panel = window.sheetsPanel();
    const auto companiesOf = [panel] {
        QStringList names;
        for (const SupplierSheetSet& set : panel->chosenSets())
            names << set.company;
        return names;
    };
    // Nothing selected: every company, in the order shown.
    QCOMPARE(companiesOf(), companiesShown(window.table()));

    const auto selectRow = [&window](int row) {
        window.table()->selectionModel()->select(window.table()->model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectRow(0);
    selectRow(2);
    const QStringList chosen = {companiesShown(window.table()).at(0), companiesShown(window.table()).at(2)};
    QCOMPARE(companiesOf(), chosen);

    // One file per company, into a folder.
    const QString each = dir.filePath(QStringLiteral("each"));
    QVERIFY(QDir().mkpath(each));
    {
        ModalAnswerer answerer;
        answerer.expectChoice(QStringLiteral("perCompanyButton"));
        answerer.expectFileDialog(each);
        panel->saveSheetsPdf();
        QCOMPARE(answerer.failures, QStringList());
        QVERIFY(answerer.done());
    }
    QCOMPARE(QDir(each).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    for (const QString& company : chosen)
        QVERIFY2(QFileInfo(QDir(each).filePath(company + QStringLiteral(".pdf"))).isFile(),
                 qPrintable(company));

    // One file holding both companies' sheets, a sheet each.
    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    {
        ModalAnswerer answerer;
        answerer.expectChoice(QStringLiteral("oneFileButton"));
        answerer.expectFileDialog(all);
        panel->saveSheetsPdf();
        QCOMPARE(answerer.failures, QStringList());
        QVERIFY(answerer.done());
    }
    QCOMPARE(reporttest::readAll(all).count("/Type /Page\n") + reporttest::readAll(all).count("/Type /Page "),
             2);
    QVERIFY(panel->statusText().contains(QDir::toNativeSeparators(all)));

    // Cancelled at the question: nothing more is written.
    {
        ModalAnswerer answerer;
        answerer.expectChoice(QStringLiteral("NoSuchButton"));
        panel->saveSheetsPdf();
        QCOMPARE(answerer.failures, QStringList{QStringLiteral("no button NoSuchButton")});
    }
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
}

// The returns live above the reports: the button shows only when the window
// is given a way to open them, and hands over the panel and its folder.
void TestSupplierWindow::returnsButtonAsksTheOpener() {
    const QTemporaryDir dir;
    SupplierReportWindow window(threeCompanies(), nullptr, QDate(2024, 3, 9));
    window.setExportFolder(dir.path());
    SupplierSheetsPanel* panel = window.sheetsPanel();
    auto* button = window.findChild<QPushButton*>(QStringLiteral("returnsButton"));
    QVERIFY(button);
    QVERIFY(button->isHidden());
    QWidget* openedOver = nullptr;
    QString openedIn;
    panel->setReturnsOpener([&](QWidget* parent, const QString& folder) {
        openedOver = parent;
        openedIn = folder;
    });
    QVERIFY(!button->isHidden());
    button->click();
    QCOMPARE(openedOver, panel);
    QCOMPARE(openedIn, dir.path());
    panel->setReturnsOpener({});
    QVERIFY(button->isHidden());
}
