#include "returns/accountpage.h"

#include "common/datafolder.h"
#include "common/exporttarget.h"
#include "common/safefilename.h"
#include "common/texts.h"
#include "printing/printerchoicewindow.h"
#include "printing/qtprinterservice.h"
#include "reports/suppliersheetsets.h"
#include "returns/returnsledger.h"
#include "returns/statementprinting.h"
#include "returns/supplieraccount.h"
#include "returns/supplierstatement.h"
#include "ui/gridview.h"
#include "ui/prompter.h"
#include "ui/savefiledialog.h"
#include "ui/textdirection.h"
#include "ui/windowfit.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Behind a return that waits for its credit past the age limit, and behind
// a supplier's count of them: light red, the cells' texts stay legible.
const QColor OverdueBackground{0xFF, 0xC8, 0xC8};

QString money(const Money& value) {
    return TextDirection::IsolatedNumber(TotalText(value));
}

QString number(qint64 value) {
    return TextDirection::IsolatedNumber(QString::number(value));
}

QTableWidgetItem* cell(const QString& text, const QVariant& key = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, key);
    return item;
}

} // namespace

SupplierAccountPage::SupplierAccountPage(const ExpirePages& savedBook, ReturnsLedger& ledger,
                                         Prompter& prompter, QTableWidget* returnsList, QLabel* status,
                                         const QDate& today, QWidget* parent)
    : QWidget(parent), book_(savedBook), ledger_(ledger), prompter_(prompter), returnsList_(returnsList),
      status_(status), today_(today), settingsFile_(UserSettingsFile()),
      ageLimit_(ReturnAgeLimit(settingsFile_)), ageColumn_(returnsList->columnCount()),
      printers_(&QtPrinterService::processWide()), exportFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("SupplierAccountPage"));
    // The ages stand after the list's own columns.
    returnsList_->setColumnCount(ageColumn_ + 1);
    returnsList_->setHorizontalHeaderItem(ageColumn_, new QTableWidgetItem(Texts::returnAgeColumn()));

    const QStringList columns = Texts::accountColumns();
    table_ = new QTableWidget(0, static_cast<int>(columns.size()), this);
    table_->setObjectName(QStringLiteral("accountTable"));
    table_->setHorizontalHeaderLabels(columns);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(GridRowHeight(table_->font()));

    ageLimitBox_ = new QSpinBox(this);
    ageLimitBox_->setObjectName(QStringLiteral("ageLimitBox"));
    ageLimitBox_->setRange(SmallestReturnAgeLimit, LargestReturnAgeLimit);
    ageLimitBox_->setValue(ageLimit_);
    ageLimitBox_->setLayoutDirection(Qt::LeftToRight);
    connect(ageLimitBox_, &QSpinBox::valueChanged, this, &SupplierAccountPage::setAgeLimit);

    // A button draws its text as a left-to-right line; embedded, the ellipsis stays at the end.
    auto* pdf = new QPushButton(TextDirection::Embedded(Texts::statementPdfButton(), Qt::RightToLeft), this);
    pdf->setObjectName(QStringLiteral("statementPdfButton"));
    auto* print =
        new QPushButton(TextDirection::Embedded(Texts::statementPrintButton(), Qt::RightToLeft), this);
    print->setObjectName(QStringLiteral("statementPrintButton"));
    for (QPushButton* b : {pdf, print})
        b->setAutoDefault(false);
    connect(pdf, &QPushButton::clicked, this, &SupplierAccountPage::saveStatement);
    connect(print, &QPushButton::clicked, this, &SupplierAccountPage::printStatement);

    // The statement's buttons and the age limit share one line where the
    // screen is wide enough, so that the table keeps the height of eight
    // suppliers at 150 % on 1366x768; on a narrower one the limit goes above.
    auto* limitLabel = new QLabel(Texts::accountAgeLimitLabel(), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pdf);
    buttons->addWidget(print);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Texts::accountHeading(), this));
    layout->addWidget(table_, 1);
    if (RowFitsScreen(this, {pdf, print, limitLabel, ageLimitBox_})) {
        buttons->addWidget(limitLabel);
        buttons->addWidget(ageLimitBox_);
    } else {
        auto* limitLine = new QHBoxLayout;
        limitLine->addWidget(limitLabel);
        limitLine->addWidget(ageLimitBox_);
        limitLine->addStretch();
        layout->addLayout(limitLine);
    }
    layout->addLayout(buttons);
}

SupplierAccountPage::~SupplierAccountPage() = default;

void SupplierAccountPage::setSettingsFile(const QString& file) {
    settingsFile_ = file;
    ageLimit_ = ReturnAgeLimit(file);
    const QSignalBlocker quiet(ageLimitBox_);
    ageLimitBox_->setValue(ageLimit_);
    refresh();
}

void SupplierAccountPage::setPrinting(PrinterService& printers) {
    printers_ = &printers;
}

void SupplierAccountPage::setAgeLimit(int days) {
    ageLimit_ = days;
    if (!SetReturnAgeLimit(settingsFile_, days))
        status_->setText(Texts::accountAgeLimitNotSaved(QDir::toNativeSeparators(settingsFile_)));
    refresh();
}

void SupplierAccountPage::refresh() {
    const PharmacyAccount account = AccountOfSuppliers(book_, ledger_.returns(), today_, ageLimit_);
    const int rows = static_cast<int>(account.suppliers.size()) + 1;
    table_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const bool total = r + 1 == rows;
        const SupplierAccount& a = total ? account.total : account.suppliers[static_cast<std::size_t>(r)];
        // The totals line carries no company: it cannot be chosen for a statement.
        const QVariant key = total ? QVariant() : QVariant(a.key);
        const QList<QTableWidgetItem*> cells = {
            cell(total ? Texts::accountTotalRow() : TextDirection::IsolatedStored(a.company), key),
            cell(money(a.waiting), key),
            cell(number(a.openReturns), key),
            cell(money(a.owed), key),
            cell(money(a.credited), key),
            cell(money(a.shortfall), key),
            cell(number(a.overdueReturns), key)};
        cells.first()->setData(Qt::UserRole + 1, a.company);
        for (int c = 0; c < cells.size(); ++c) {
            if (total) {
                QFont bold = table_->font();
                bold.setBold(true);
                cells.at(c)->setFont(bold);
            }
            table_->setItem(r, c, cells.at(c));
        }
        if (a.overdueReturns > 0)
            cells.last()->setBackground(OverdueBackground);
    }
    markAges();
}

void SupplierAccountPage::markAges() {
    for (int r = 0; r < returnsList_->rowCount(); ++r) {
        const QTableWidgetItem* first = returnsList_->item(r, 0);
        const RecordedReturn* recorded =
            first ? ledger_.find(first->data(Qt::UserRole).toLongLong()) : nullptr;
        const std::optional<int> age = recorded ? ReturnAgeDays(*recorded, today_) : std::nullopt;
        returnsList_->setItem(
            r, ageColumn_,
            cell(age ? number(*age) : QString(), first ? first->data(Qt::UserRole) : QVariant()));
        if (!recorded || !IsReturnOverdue(*recorded, today_, ageLimit_))
            continue;
        // Marked as the grid marks its rows' states: a colour and a tooltip.
        const QString note = Texts::returnOverdueNote(*age, ageLimit_);
        for (int c = 0; c < returnsList_->columnCount(); ++c) {
            if (QTableWidgetItem* item = returnsList_->item(r, c)) {
                item->setBackground(OverdueBackground);
                item->setToolTip(note);
            }
        }
    }
}

bool SupplierAccountPage::selectedStatement(SupplierStatement& statement) {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    const QVariant key = selected.isEmpty() ? QVariant() : selected.first()->data(Qt::UserRole);
    if (!key.isValid()) {
        prompter_.message(Texts::accountChooseCompany());
        return false;
    }
    const int row = selected.first()->row();
    const QString company = table_->item(row, 0)->data(Qt::UserRole + 1).toString();
    statement = StatementOf(ledger_.returns(), key.toString(), company);
    if (statement.lines.empty()) {
        prompter_.message(Texts::statementNoReturns(TextDirection::IsolatedStored(statement.company)));
        return false;
    }
    return true;
}

void SupplierAccountPage::saveStatement() {
    SupplierStatement statement;
    if (!selectedStatement(statement))
        return;
    QString path =
        AskSaveFile(this, QStringLiteral("StatementDialog"), Texts::statementHeading(), exportFolder_,
                    SafeFileName(statement.company) + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Whatever the dialog allowed, no export writes over the program's own files.
    if (const FileResult target = CheckExportTarget(ledger_.dataFolder(), path); !target.ok()) {
        prompter_.message(target.error);
        return;
    }
    const FileResult saved = WriteStatementPdf(statement, {BookPharmacyName(book_), today_}, path);
    if (!saved.ok()) {
        prompter_.message(saved.error);
        return;
    }
    status_->setText(
        Texts::savedIn(TextDirection::Isolated(QDir::toNativeSeparators(path), Qt::LeftToRight)));
}

void SupplierAccountPage::printStatement() {
    SupplierStatement statement;
    if (!selectedStatement(statement))
        return;
    {
        // As the sheets: closing the printer choice without a choice prints nothing.
        PrinterChoiceWindow window(*printers_, prompter_, this);
        if (window.exec() != QDialog::Accepted)
            return;
    }
    const std::vector<SupplierStatement> one{statement};
    const SupplierSheetHeading heading{BookPharmacyName(book_), today_};
    PrintSheetDocument(StatementsDocument(one, heading), *printers_, prompter_);
}
