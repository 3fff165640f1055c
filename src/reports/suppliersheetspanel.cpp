#include "reports/suppliersheetspanel.h"

#include "common/exporttarget.h"
#include "common/ownfiles.h"
#include "common/safefilename.h"
#include "common/texts.h"
#include "printing/printerchoicewindow.h"
#include "printing/qtprinterservice.h"
#include "printing/reportprinting.h"
#include "reports/suppliersheet.h"
#include "reports/suppliersheetprinting.h"
#include "ui/qtprompter.h"
#include "ui/savefiledialog.h"
#include "ui/textdirection.h"
#include "ui/windowfit.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace {

// A button draws its text as a left-to-right line: embedded, an ellipsis or a
// Latin word at its end stays at the end as an Arabic reader reads it.
QString buttonText(const QString& text) {
    return TextDirection::Embedded(text, Qt::RightToLeft);
}

} // namespace

SupplierSheetsPanel::SupplierSheetsPanel(std::vector<SupplierSheetSet> sets, SupplierSheetHeading heading,
                                         std::function<QStringList()> chosenKeys, QWidget* parent)
    : QWidget(parent), sets_(std::move(sets)), heading_(std::move(heading)),
      chosenKeys_(std::move(chosenKeys)), ownPrompter_(std::make_unique<QtPrompter>(this)),
      printers_(&QtPrinterService::processWide()), prompter_(ownPrompter_.get()),
      exportFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("SupplierSheetsPanel"));
    auto* hint = new QLabel(Texts::supplierSheetsHint(), this);
    hint->setWordWrap(true);
    auto* print = new QPushButton(buttonText(Texts::supplierSheetsPrintButton()), this);
    print->setObjectName(QStringLiteral("printSheetsButton"));
    auto* preview = new QPushButton(buttonText(Texts::supplierSheetsPreviewButton()), this);
    preview->setObjectName(QStringLiteral("previewSheetsButton"));
    auto* pdf = new QPushButton(buttonText(Texts::supplierSheetsPdfButton()), this);
    pdf->setObjectName(QStringLiteral("sheetsPdfButton"));
    returnsButton_ = new QPushButton(buttonText(Texts::returnsButton()), this);
    returnsButton_->setObjectName(QStringLiteral("returnsButton"));
    returnsButton_->hide();
    for (QPushButton* b : {print, preview, pdf, returnsButton_})
        b->setAutoDefault(false);
    connect(returnsButton_, &QPushButton::clicked, this, &SupplierSheetsPanel::showReturns);
    connect(print, &QPushButton::clicked, this, &SupplierSheetsPanel::printSheets);
    connect(preview, &QPushButton::clicked, this, &SupplierSheetsPanel::previewSheets);
    connect(pdf, &QPushButton::clicked, this, &SupplierSheetsPanel::saveSheetsPdf);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("sheetsStatusLabel"));
    status_->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(hint, 0, 0, 1, 5);
    layout->addWidget(print, 1, 0);
    layout->addWidget(preview, 1, 1);
    layout->addWidget(pdf, 1, 2);
    layout->setColumnStretch(3, 1);
    layout->addWidget(returnsButton_, 1, 4);
    layout->addWidget(status_, 2, 0, 1, 5);
}

SupplierSheetsPanel::~SupplierSheetsPanel() = default;

void SupplierSheetsPanel::setPrinting(PrinterService& printers, Prompter& prompter) {
    printers_ = &printers;
    prompter_ = &prompter;
}

void SupplierSheetsPanel::setReturnsOpener(ReturnsOpener open) {
    openReturns_ = std::move(open);
    returnsButton_->setVisible(bool(openReturns_));
}

void SupplierSheetsPanel::showReturns() {
    if (openReturns_)
        openReturns_(this, exportFolder_);
}

std::vector<SupplierSheetSet> SupplierSheetsPanel::chosenSets() const {
    std::vector<SupplierSheetSet> chosen;
    for (const QString& key : chosenKeys_())
        for (const SupplierSheetSet& set : sets_)
            if (set.key == key)
                chosen.push_back(set);
    return chosen;
}

QString SupplierSheetsPanel::statusText() const {
    return status_->text();
}

void SupplierSheetsPanel::printSheets() {
    const std::vector<SupplierSheetSet> sets = chosenSets();
    if (sets.empty())
        return;
    {
        // As the page sheet: closing the printer choice without a choice prints nothing.
        PrinterChoiceWindow window(*printers_, *prompter_, this);
        if (window.exec() != QDialog::Accepted)
            return;
    }
    PrintSheetDocument(SupplierSheetsDocument(sets, heading_), *printers_, *prompter_);
}

void SupplierSheetsPanel::previewSheets() {
    const std::vector<SupplierSheetSet> sets = chosenSets();
    if (sets.empty())
        return;
    const SheetDocument document = SupplierSheetsDocument(sets, heading_);
    QPrinter printer(QPrinter::HighResolution);
    const SheetPlacement placement = SetUpSheetPrinter(printer, document.extent);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("SheetsPreview"));
    preview.setWindowTitle(Texts::supplierSheetsPreviewTitle(static_cast<int>(sets.size())));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&document, placement](QPrinter* target) {
        document.paint(*target, target->resolution(), placement);
    });
    FitPreviewToScreen(&preview);
    preview.exec();
}

QString SupplierSheetsPanel::askForFile(const QString& suggestedName) {
    return AskSaveFile(this, QStringLiteral("SheetsFileDialog"), Texts::supplierSheetsPdfButton(),
                       exportFolder_, suggestedName, QStringLiteral("PDF (*.pdf)"));
}

QString SupplierSheetsPanel::askForFolder() {
    QFileDialog dialog(this, Texts::supplierSheetsFolderTitle(), exportFolder_);
    dialog.setObjectName(QStringLiteral("SheetsFolderDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    exportFolder_ = dialog.selectedFiles().constFirst();
    return exportFolder_;
}

void SupplierSheetsPanel::showFailure(const QString& text) {
    status_->clear();
    QMessageBox box(QMessageBox::Warning, window()->windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void SupplierSheetsPanel::saveSheetsPdf() {
    const std::vector<SupplierSheetSet> sets = chosenSets();
    if (sets.empty())
        return;
    bool perCompany = false;
    if (sets.size() > 1) {
        QMessageBox question(QMessageBox::Question, window()->windowTitle(),
                             Texts::supplierSheetsPdfQuestion(static_cast<int>(sets.size())),
                             QMessageBox::NoButton, this);
        question.setObjectName(QStringLiteral("SheetsPdfQuestion"));
        QPushButton* each = question.addButton(Texts::supplierSheetsPdfPerCompany(), QMessageBox::AcceptRole);
        each->setObjectName(QStringLiteral("perCompanyButton"));
        QPushButton* one = question.addButton(Texts::supplierSheetsPdfOneFile(), QMessageBox::AcceptRole);
        one->setObjectName(QStringLiteral("oneFileButton"));
        question.addButton(Texts::cancelButton(), QMessageBox::RejectRole);
        question.setDefaultButton(each);
        question.exec();
        if (question.clickedButton() != each && question.clickedButton() != one)
            return;
        perCompany = question.clickedButton() == each;
    }
    if (perCompany) {
        const QString folder = askForFolder();
        if (folder.isEmpty())
            return;
        if (!dataFolder_.isEmpty() && IsInsideProgramFiles(dataFolder_, folder)) {
            showFailure(Texts::supplierSheetsOutputIsDataFolder());
            return;
        }
        const SupplierSheetFiles files = SaveSupplierSheetPdfs(sets, heading_, folder);
        if (!files.result.ok()) {
            showFailure(Texts::supplierSheetsPartlyWritten(files.result.error, files.written));
            return;
        }
        status_->setText(Texts::supplierSheetsWritten(files.written));
        return;
    }
    const QString suggested =
        sets.size() == 1
            ? SafeFileName(sets.front().company) + QStringLiteral(".pdf")
            : QStringLiteral("returns-%1.pdf").arg(heading_.date.toString(QStringLiteral("yyyy-MM-dd")));
    const QString path = askForFile(suggested);
    if (path.isEmpty())
        return;
    if (const FileResult target = CheckExportTarget(dataFolder_, path); !target.ok()) {
        showFailure(target.error);
        return;
    }
    const FileResult saved = SaveSheetDocumentPdf(SupplierSheetsDocument(sets, heading_), path);
    if (!saved.ok()) {
        showFailure(saved.error);
        return;
    }
    status_->setText(Texts::supplierSheetsWritten({QDir::toNativeSeparators(path)}));
}
