#include "reports/supplierreportwindow.h"

#include "common/exporttarget.h"
#include "common/texts.h"
#include "reports/supplierreportmodel.h"
#include "reports/supplierreportpdf.h"
#include "reports/suppliersheetspanel.h"
#include "ui/savefiledialog.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString overallText(const PageTotals& t) {
    return Texts::supplierOverallLine(SupplierOverallCaption(), t.drugCount, TotalText(t.quantity),
                                      TotalText(t.value));
}

} // namespace

SupplierReportWindow::SupplierReportWindow(const ExpirePages& book, QWidget* parent, const QDate& date,
                                           const RowBatches& batches)
    : QDialog(parent), date_(date), exportFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("SupplierReportWindow"));
    setWindowTitle(Texts::supplierReportTitle());
    setLayoutDirection(Qt::RightToLeft);
    setFont(Theme::ProgramFont(11, false));
    resize(720, 520);

    model_ = new SupplierReportModel(BuildSupplierReport(book), this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(SupplierReportModel::RawValueRole);

    auto* heading = new QLabel(Texts::supplierHeading(model_->rowCount()), this);
    heading->setFont(Theme::ProgramFont(12, true));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("supplierTable"));
    table_->setModel(proxy_);
    table_->setItemDelegate(new StoredTextDelegate(table_));
    table_->setSortingEnabled(true);
    table_->sortByColumn(SupplierReportModel::ValueCol, Qt::DescendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(SupplierReportModel::CompanyCol, QHeaderView::Stretch);
    for (int c = SupplierReportModel::DrugCountCol; c < SupplierReportModel::ColumnCount; ++c)
        table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    auto* overall = new QLabel(overallText(model_->report().overall), this);
    overall->setObjectName(QStringLiteral("overallLabel"));
    overall->setFont(Theme::ProgramFont(11, true));

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    status_->setWordWrap(true);

    // A button draws its text left to right whatever its window's direction:
    // the Latin word and the dots must follow the Arabic.
    auto* csv = new QPushButton(TextDirection::Embedded(Texts::saveAsCsvButton(), Qt::RightToLeft), this);
    csv->setObjectName(QStringLiteral("exportCsvButton"));
    auto* pdf = new QPushButton(TextDirection::Embedded(Texts::saveAsPdfButton(), Qt::RightToLeft), this);
    pdf->setObjectName(QStringLiteral("exportPdfButton"));
    auto* close = new QPushButton(Texts::closeButton(), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Enter in the table must not press a button of its own accord.
    for (QPushButton* b : {csv, pdf, close})
        b->setAutoDefault(false);
    connect(csv, &QPushButton::clicked, this, &SupplierReportWindow::exportCsv);
    connect(pdf, &QPushButton::clicked, this, &SupplierReportWindow::exportPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csv);
    buttons->addWidget(pdf);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table_, 1);
    layout->addWidget(overall);
    layout->addWidget(status_);
    layout->addLayout(buttons);

    sheets_ = new SupplierSheetsPanel(
        BuildSupplierSheetSets(book, batches), {BookPharmacyName(book), date},
        [this] { return chosenCompanyKeys(); }, this);
    layout->insertWidget(layout->count() - 1, sheets_);
    setExportFolder(exportFolder_);
}

void SupplierReportWindow::setExportFolder(const QString& folder) {
    exportFolder_ = folder;
    sheets_->setExportFolder(folder);
}

QStringList SupplierReportWindow::chosenCompanyKeys() const {
    QStringList selected;
    QStringList all;
    for (int r = 0; r < proxy_->rowCount(); ++r) {
        const int source = proxy_->mapToSource(proxy_->index(r, 0)).row();
        const QString key = CompanyKey(report().suppliers[static_cast<std::size_t>(source)].company);
        all.append(key);
        if (table_->selectionModel()->isRowSelected(r, {}))
            selected.append(key);
    }
    return selected.isEmpty() ? all : selected;
}

const SupplierReport& SupplierReportWindow::report() const {
    return model_->report();
}

SupplierReport SupplierReportWindow::shownReport() const {
    SupplierReport shown;
    shown.overall = report().overall;
    for (int r = 0; r < proxy_->rowCount(); ++r) {
        const int source = proxy_->mapToSource(proxy_->index(r, 0)).row();
        shown.suppliers.push_back(report().suppliers[static_cast<std::size_t>(source)]);
    }
    return shown;
}

QString SupplierReportWindow::statusText() const {
    return status_->text();
}

QString SupplierReportWindow::askForFile(const QString& caption, const QString& suggestedName,
                                         const QString& filter) {
    return AskSaveFile(this, QStringLiteral("ExportFileDialog"), caption, exportFolder_, suggestedName,
                       filter);
}

void SupplierReportWindow::showSaveResult(const FileResult& result, const QString& path) {
    if (result.ok()) {
        status_->setText(Texts::savedIn(QDir::toNativeSeparators(path)));
        return;
    }
    status_->clear();
    QMessageBox box(QMessageBox::Warning, windowTitle(), result.error, QMessageBox::Ok, this);
    box.exec();
}

void SupplierReportWindow::exportCsv() {
    const QString name = QStringLiteral("suppliers-%1.csv").arg(date_.toString(QStringLiteral("yyyy-MM-dd")));
    const QString path = askForFile(Texts::supplierCsvTitle(), name, Texts::csvFileFilter());
    if (path.isEmpty())
        return;
    // Whatever the dialog allowed, no export writes over the program's own files.
    const FileResult target = CheckExportTarget(dataFolder_, path);
    showSaveResult(target.ok() ? SaveSupplierReportCsv(shownReport(), path) : target, path);
}

void SupplierReportWindow::exportPdf() {
    const QString name = QStringLiteral("suppliers-%1.pdf").arg(date_.toString(QStringLiteral("yyyy-MM-dd")));
    const QString path = askForFile(Texts::supplierPdfTitle(), name, Texts::pdfFileFilter());
    if (path.isEmpty())
        return;
    const FileResult target = CheckExportTarget(dataFolder_, path);
    showSaveResult(target.ok() ? SaveSupplierReportPdf(shownReport(), path, date_) : target, path);
}

void SupplierReportWindow::setDataFolder(const QString& folder) {
    dataFolder_ = folder;
    sheets_->setDataFolder(folder);
}
