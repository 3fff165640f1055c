/*
 * A dialog for a pharmacy book's returns to companies. One tab shows each company's rows as
 * waiting, handed over or credited, one lists the recorded returns, and a third holds the account
 * page. Each action reads its target from the selected table row: a company key or a return id,
 * kept under Qt::UserRole. It asks through the Prompter, changes the ledger, and on success calls
 * refresh(), which rebuilds both tables from book_ and ledger_.returns() and then refreshes the
 * account page. The ledger, the returns table and the status label are shared with that account
 * page.
 */
#include "returns/returnswindow.h"

#include "common/csvtext.h"
#include "common/exporttarget.h"
#include "common/linkfreefiles.h"
#include "common/safefilename.h"
#include "common/texts.h"
#include "reports/suppliersheetprinting.h"
#include "returns/accountpage.h"
#include "returns/returninput.h"
#include "returns/returnsledger.h"
#include "returns/returnstates.h"
#include "store/expirepage.h"
#include "ui/gridview.h"
#include "ui/prompter.h"
#include "ui/savefiledialog.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"
#include "ui/windowfit.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds a read-only table with one column per header label. Whole rows are selected, one at a
// time, so every item in selectedItems() lies on the one chosen row. The actions below rely on
// that when they read selected.first()->row().
QTableWidget* makeTable(const QStringList& header, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(header.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(header);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows as high as a line of text needs: a window fitted to a small
    // screen still shows eight or more of them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is lowered first because a header bounds its default section size by its
    // minimum; without this, a small GridRowHeight would be raised to the header's own minimum.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(GridRowHeight(table->font()));
    return table;
}

// A sum of money in a right-to-left window: its minus sign stays in front.
QString money(const Money& value) {
    return TextDirection::IsolatedNumber(TotalText(value));
}

// A count, a number or a date, laid out left to right wherever it stands.
QString number(const QString& text) {
    return TextDirection::IsolatedNumber(text);
}

// A stored text (a company, a credit note's number) in its own direction.
QString stored(const QString& text) {
    return TextDirection::IsolatedStored(text);
}

// A file's name as the system writes it, left to right.
QString shownPath(const QString& path) {
    return TextDirection::Isolated(QDir::toNativeSeparators(path), Qt::LeftToRight);
}

// A double, such as a credit amount or a quantity, goes through Money. A value Money::ofNumber
// refuses shows as a default Money instead of stopping the table.
QString money(double value) {
    return money(Money::ofNumber(value).value_or(Money()));
}

// A credit less its sheet's value, exactly.
Money creditDifference(const RecordedReturn& recorded) {
    // The credit amount is turned into Money before subtracting, so the difference is exact. For
    // example, a credit of 950 on a sheet worth 1000 gives -50, and a refused amount counts as a
    // default Money.
    return Money::ofNumber(recorded.creditAmount).value_or(Money()) - recorded.totals().value;
}

// The key travels with the cell. In the companies table only column 0 gets the company key. In the
// returns table every cell gets the return's id, so whichever cell comes first in the selection
// finds the return.
void setCell(QTableWidget* table, int row, int column, const QString& text, const QVariant& key = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, key);
    table->setItem(row, column, item);
}

} // namespace

// today_ is fixed when the window is built. Date checks, suggested dates and export file names all
// use that one day for the window's life. Exports start in the home folder until setExportFolder
// is called.
ReturnsWindow::ReturnsWindow(const ExpirePages& savedBook, ReturnsLedger& ledger, Prompter& prompter,
                             QWidget* parent, const QDate& today)
    : QDialog(parent), book_(savedBook), ledger_(ledger), prompter_(prompter), today_(today),
      exportFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("ReturnsWindow"));
    setWindowTitle(Texts::returnsWindowTitle());
    setLayoutDirection(Qt::RightToLeft);
    setFont(Theme::ProgramFont(11, false));
    resize(1000, 600);

    // The company table has the company, then a count and value pair for each of waiting, handed
    // over and credited, as refresh() fills it. The returns table uses the CSV headings because
    // refresh() fills the same eleven cells in the same order as ReturnsCsv.
    companies_ = makeTable(Texts::returnsCompanyColumns(), QStringLiteral("returnsCompaniesTable"), this);
    returns_ = makeTable(Texts::returnsCsvColumns(), QStringLiteral("returnsListTable"), this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("returnsStatusLabel"));
    status_->setWordWrap(true);

    // A button draws its text as a left-to-right line; embedded, the ellipsis stays at the end.
    auto* handOver =
        new QPushButton(TextDirection::Embedded(Texts::returnHandOverButton(), Qt::RightToLeft), this);
    handOver->setObjectName(QStringLiteral("handOverButton"));
    auto* waitingSheet =
        new QPushButton(TextDirection::Embedded(Texts::returnWaitingSheetButton(), Qt::RightToLeft), this);
    waitingSheet->setObjectName(QStringLiteral("waitingSheetButton"));
    auto* credit =
        new QPushButton(TextDirection::Embedded(Texts::returnCreditButton(), Qt::RightToLeft), this);
    credit->setObjectName(QStringLiteral("creditButton"));
    auto* cancel =
        new QPushButton(TextDirection::Embedded(Texts::returnCancelButton(), Qt::RightToLeft), this);
    cancel->setObjectName(QStringLiteral("cancelHandOverButton"));
    auto* csv = new QPushButton(TextDirection::Embedded(Texts::saveAsCsvButton(), Qt::RightToLeft), this);
    csv->setObjectName(QStringLiteral("returnsCsvButton"));
    auto* printSheet =
        new QPushButton(TextDirection::Embedded(Texts::returnPrintSheetButton(), Qt::RightToLeft), this);
    printSheet->setObjectName(QStringLiteral("printReturnSheetButton"));
    auto* sheetPdf =
        new QPushButton(TextDirection::Embedded(Texts::returnSheetPdfButton(), Qt::RightToLeft), this);
    sheetPdf->setObjectName(QStringLiteral("returnSheetPdfButton"));
    auto* rowsCsv =
        new QPushButton(TextDirection::Embedded(Texts::returnRowsCsvButton(), Qt::RightToLeft), this);
    rowsCsv->setObjectName(QStringLiteral("returnRowsCsvButton"));
    auto* close = new QPushButton(Texts::closeButton(), this);
    // With auto-default off, pressing Enter in the dialog does not press whichever button has
    // focus. No action starts without a click.
    for (QPushButton* b : {handOver, waitingSheet, credit, cancel, csv, printSheet, sheetPdf, rowsCsv, close})
        b->setAutoDefault(false);
    connect(printSheet, &QPushButton::clicked, this, &ReturnsWindow::printSelectedSheet);
    connect(sheetPdf, &QPushButton::clicked, this, &ReturnsWindow::saveSelectedSheet);
    connect(handOver, &QPushButton::clicked, this, &ReturnsWindow::handOverSelected);
    connect(waitingSheet, &QPushButton::clicked, this, &ReturnsWindow::saveWaitingSheet);
    connect(credit, &QPushButton::clicked, this, &ReturnsWindow::creditSelected);
    connect(cancel, &QPushButton::clicked, this, &ReturnsWindow::cancelSelected);
    connect(csv, &QPushButton::clicked, this, &ReturnsWindow::exportCsv);
    connect(rowsCsv, &QPushButton::clicked, this, &ReturnsWindow::exportRowsCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Each table on a page of its own, so that each has the window's height.
    auto* companiesPage = new QWidget(this);
    auto* companyButtons = new QHBoxLayout;
    companyButtons->addWidget(waitingSheet);
    companyButtons->addWidget(handOver);
    companyButtons->addStretch();
    auto* companiesLayout = new QVBoxLayout(companiesPage);
    companiesLayout->addWidget(new QLabel(Texts::returnsCompaniesHeading(), companiesPage));
    companiesLayout->addWidget(companies_, 1);
    companiesLayout->addLayout(companyButtons);
    auto* returnsPage = new QWidget(this);
    // The return's own buttons, then its sheet printed or saved again: in one
    // row where the screen is wide enough, so that the list keeps the height
    // of eight returns at 150 % on 1366x768; in two on a narrower one.
    auto* returnButtons = new QHBoxLayout;
    returnButtons->addWidget(credit);
    returnButtons->addWidget(cancel);
    returnButtons->addWidget(csv);
    // Both names start as the same layout, so on a wide screen the sheet buttons follow the
    // return's own in one row. Only a narrow screen gives them a layout of their own, which is
    // then added under the first.
    auto* sheetButtons = returnButtons;
    if (RowFitsScreen(this, {credit, cancel, csv, printSheet, sheetPdf})) {
        returnButtons->addSpacing(12);
    } else {
        returnButtons->addStretch();
        sheetButtons = new QHBoxLayout;
    }
    sheetButtons->addWidget(printSheet);
    sheetButtons->addWidget(sheetPdf);
    sheetButtons->addStretch();
    auto* returnsLayout = new QVBoxLayout(returnsPage);
    returnsLayout->addWidget(new QLabel(Texts::returnsListHeading(), returnsPage));
    returnsLayout->addWidget(returns_, 1);
    returnsLayout->addLayout(returnButtons);
    if (sheetButtons != returnButtons)
        returnsLayout->addLayout(sheetButtons);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("returnsPages"));
    pages_->addTab(companiesPage, Texts::returnsCompaniesTab());
    pages_->addTab(returnsPage, Texts::returnsListTab());
    // The account page is given the same book, ledger, prompter, returns table, status label and
    // day. refresh() refreshes it after the two tables here.
    account_ = new SupplierAccountPage(book_, ledger_, prompter_, returns_, status_, today_, this);
    pages_->addTab(account_, Texts::accountTab());

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    // Every recorded row with its batch, whichever page is on show.
    bottom->addWidget(rowsCsv);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
    // Filled only once every table and the account page exist, since refresh() writes to all of
    // them.
    refresh();
}

ReturnsWindow::~ReturnsWindow() = default;

// The folder is passed on, so the account page's exports start where this window's do.
void ReturnsWindow::setExportFolder(const QString& folder) {
    exportFolder_ = folder;
    account_->setExportFolder(folder);
}

// Both tables are rebuilt from scratch: setRowCount sets the row count and every cell gets a new
// item. For a company with 3 rows waiting, none handed over and 2 credited, the counts 3, 0 and 2
// land in columns 1, 3 and 5, each followed by its value.
void ReturnsWindow::refresh() {
    const std::vector<CompanyReturns> summary = SummarizeReturns(book_, ledger_.returns());
    companies_->setRowCount(static_cast<int>(summary.size()));
    for (int r = 0; r < static_cast<int>(summary.size()); ++r) {
        const CompanyReturns& c = summary[static_cast<std::size_t>(r)];
        setCell(companies_, r, 0, stored(c.company), c.key);
        int column = 1;
        for (const PageTotals* totals : {&c.waiting, &c.handedOver, &c.credited}) {
            setCell(companies_, r, column++, number(QString::number(totals->drugCount)));
            setCell(companies_, r, column++, money(totals->value));
        }
    }
    const std::vector<RecordedReturn>& returns = ledger_.returns();
    returns_->setRowCount(static_cast<int>(returns.size()));
    for (int r = 0; r < static_cast<int>(returns.size()); ++r) {
        const RecordedReturn& ret = returns[static_cast<std::size_t>(r)];
        const PageTotals totals = ret.totals();
        // The four credit cells stay empty until the return is credited. The difference there is
        // the credit less the sheet value, so a shortfall shows with its minus sign in front.
        const QStringList cells = {number(QString::number(ret.id)),
                                   stored(ret.company),
                                   number(ret.handedOver.toString(Qt::ISODate)),
                                   number(QString::number(totals.drugCount)),
                                   money(totals.quantity),
                                   money(totals.value),
                                   ReturnStateText(StateOf(ret)),
                                   ret.credited ? stored(ret.creditNumber) : QString(),
                                   ret.credited ? number(ret.creditDate.toString(Qt::ISODate)) : QString(),
                                   ret.credited ? money(ret.creditAmount) : QString(),
                                   ret.credited ? money(creditDifference(ret)) : QString()};
        for (int c = 0; c < cells.size(); ++c)
            setCell(returns_, r, c, cells.at(c), ret.id);
    }
    account_->refresh();
}

// The refusal follows the Prompter's rule: an empty string accepts the answer, and any other text
// is shown before asking again. Blank input is accepted without calling the refusal, so it ends
// the question. The refusal only ever sees trimmed, non-blank text. The result is true just for a
// non-blank answer the refusal accepted.
bool ReturnsWindow::askUntilRead(const QString& prompt, const QString& offered, InputFormat format,
                                 const Prompter::AnswerRefusal& refusal) {
    // An empty answer is taken here and stops the question, as Cancel does.
    const std::optional<QString> answer =
        prompter_.askUntilAccepted(prompt, offered, format, [&refusal](const QString& typed) {
            const QString trimmed = typed.trimmed();
            return trimmed.isEmpty() ? QString() : refusal(trimmed);
        });
    return answer && !answer->trimmed().isEmpty();
}

bool ReturnsWindow::askDate(const QString& prompt, const QDate& suggested, QDate& date,
                            const std::function<QString(const QDate&)>& check) {
    // date is written on every attempt, so after a true result it holds the day last accepted.
    // Without a check, any day DayFromInput can read is taken. A day it cannot read is refused
    // with the text as typed.
    return askUntilRead(prompt, suggested.toString(Qt::ISODate), {10, true}, [&](const QString& typed) {
        date = DayFromInput(typed);
        if (!date.isValid())
            return Texts::returnBadDate(typed);
        return check ? check(date) : QString();
    });
}

bool ReturnsWindow::askCreditAmount(const QString& prompt, const QString& suggested, const Money& sheetValue,
                                    double& amount) {
    using Outcome = CreditAmountReading::Outcome;
    // amount is overwritten on each reading, so it ends with the amount of the answer that was
    // accepted.
    return askUntilRead(prompt, suggested, {20, true}, [&](const QString& typed) {
        const CreditAmountReading reading = ReadCreditAmount(typed, sheetValue);
        amount = reading.amount;
        switch (reading.outcome) {
        case Outcome::Taken:
            return QString();
        case Outcome::Refused:
            return reading.text;
        case Outcome::AskZero:
        case Outcome::AskLarge:
            // Taken only on Yes; No asks again with the amount as typed.
            return prompter_.askYesNo(reading.text, Prompter::DefaultAnswer::No)
                       ? QString()
                       : Texts::returnCreditAmountAgain();
        }
        return reading.text;
    });
}

void ReturnsWindow::handOverSelected() {
    const QList<QTableWidgetItem*> selected = companies_->selectedItems();
    if (selected.isEmpty()) {
        prompter_.message(Texts::returnChooseCompany());
        return;
    }
    const QString key = companies_->item(selected.first()->row(), 0)->data(Qt::UserRole).toString();
    const SupplierSheetSet waiting = WaitingSheetSet(book_, ledger_.returns(), key, ledger_.batches());
    if (waiting.rows.empty()) {
        prompter_.message(Texts::returnsNothingWaiting(stored(waiting.company)));
        return;
    }
    QDate day;
    if (!askDate(Texts::returnHandOverPrompt(stored(waiting.company), waiting.totals.drugCount,
                                             money(waiting.totals.value)),
                 today_, day, [this](const QDate& date) { return HandOverDateRefusal(date, today_); }))
        return;
    qint64 id = 0;
    // The ledger is given the book and the company key, not the sheet set built here, and writes
    // the new return's number into id.
    const FileResult done = ledger_.handOver(book_, key, day, id, today_);
    if (!done.ok()) {
        prompter_.message(done.error);
        return;
    }
    // The tables are refreshed before the status text and any warning. The new return is then
    // listed even when the ledger warns.
    refresh();
    status_->setText(Texts::returnHandedOverDone(id, waiting.totals.drugCount, money(waiting.totals.value)));
    if (!done.warning.isEmpty())
        prompter_.message(done.warning);
}

// Shows a message and gives nullptr when no return is selected. Otherwise it gives what
// ledger_.find returns for the id stored in the selected cell.
const RecordedReturn* ReturnsWindow::selectedReturn() {
    const QList<QTableWidgetItem*> selected = returns_->selectedItems();
    if (selected.isEmpty()) {
        prompter_.message(Texts::returnChooseReturn());
        return nullptr;
    }
    return ledger_.find(selected.first()->data(Qt::UserRole).toLongLong());
}

// recorded points into the ledger and is read only before ledger_.credit changes it. The id and
// hand-over day are copied for use later and inside the date check.
void ReturnsWindow::creditSelected() {
    const RecordedReturn* recorded = selectedReturn();
    if (!recorded)
        return;
    const qint64 id = recorded->id;
    // A credit typed wrong is corrected over the same prompts, which then
    // start from what was recorded.
    if (recorded->credited &&
        !prompter_.askYesNo(Texts::returnCorrectCreditQuestion(id, stored(recorded->creditNumber)),
                            Prompter::DefaultAnswer::No))
        return;
    // The prompt offers the recorded credit number, so a correction starts from it. A blank or
    // cancelled answer stops before any other question.
    const QString number = prompter_
                               .input(Texts::returnCreditNumberPrompt(id, stored(recorded->company)),
                                      recorded->creditNumber, {30, false})
                               .value_or(QString())
                               .trimmed();
    if (number.isEmpty())
        return;
    const QDate handedOver = recorded->handedOver;
    QDate date;
    // A correction suggests the recorded credit date, and a first credit suggests today.
    // CreditDateRefusal judges the day against the hand-over day and today.
    if (!askDate(Texts::returnCreditDatePrompt(), recorded->credited ? recorded->creditDate : today_, date,
                 [&](const QDate& day) { return CreditDateRefusal(day, handedOver, today_); }))
        return;
    const Money sheetValue = recorded->totals().value;
    double amount = 0;
    // A correction offers the recorded amount as text, and a first credit starts blank. The sheet
    // value is passed so ReadCreditAmount can judge the amount against it.
    if (!askCreditAmount(Texts::returnCreditAmountPrompt(money(sheetValue)),
                         recorded->credited ? TotalText(recorded->creditAmount) : QString(), sheetValue,
                         amount))
        return;
    // Worked out the same way as creditDifference, from the typed amount. For example, 980 typed
    // on a sheet worth 1000 gives -20 in the status line.
    const Money difference = Money::ofNumber(amount).value_or(Money()) - sheetValue;
    const FileResult done = ledger_.credit(id, number, date, amount, today_);
    if (!done.ok()) {
        prompter_.message(done.error);
        return;
    }
    refresh();
    status_->setText(Texts::returnCreditedDone(id, money(amount), money(difference)));
    if (!done.warning.isEmpty())
        prompter_.message(done.warning);
}

// A credited return cannot be cancelled. Otherwise the user must confirm, and the question
// defaults to No, before ledger_.cancelHandOver is called.
void ReturnsWindow::cancelSelected() {
    const RecordedReturn* recorded = selectedReturn();
    if (!recorded)
        return;
    const qint64 id = recorded->id;
    if (recorded->credited) {
        prompter_.message(Texts::returnCannotCancelCredited(id));
        return;
    }
    const PageTotals totals = recorded->totals();
    if (!prompter_.askYesNo(
            Texts::returnCancelQuestion(id, stored(recorded->company), totals.drugCount, money(totals.value)),
            Prompter::DefaultAnswer::No))
        return;
    const FileResult done = ledger_.cancelHandOver(id);
    if (!done.ok()) {
        prompter_.message(done.error);
        return;
    }
    refresh();
    status_->setText(Texts::returnCancelledDone(id));
    if (!done.warning.isEmpty())
        prompter_.message(done.warning);
}

// An empty result means stop: either the dialog was cancelled, or the chosen path was refused and
// its error already shown.
QString ReturnsWindow::askExportPath(const char* dialogName, const QString& title, const QString& fileName,
                                     const QString& filter) {
    QString path = AskSaveFile(this, QString::fromLatin1(dialogName), title, exportFolder_, fileName, filter);
    if (path.isEmpty())
        return {};
    // Whatever the dialog allowed, no export writes over the program's own files.
    if (const FileResult target = CheckExportTarget(ledger_.dataFolder(), path); !target.ok()) {
        prompter_.message(target.error);
        return {};
    }
    return path;
}

// The file is named after the window's day in yyyy-MM-dd form and holds every recorded return. The
// status line shows the path with the system's separators.
void ReturnsWindow::exportCsv() {
    const QString path =
        askExportPath("ReturnsCsvDialog", Texts::returnsCsvTitle(),
                      QStringLiteral("returns-%1.csv").arg(today_.toString(QStringLiteral("yyyy-MM-dd"))),
                      QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    const FileResult saved = WriteDataFileAtomically(path, ReturnsCsv(ledger_.returns()), WriteRole::Export);
    if (!saved.ok()) {
        prompter_.message(saved.error);
        return;
    }
    status_->setText(Texts::savedIn(shownPath(path)));
}

// The same steps as exportCsv, with one line per recorded row instead of per return.
void ReturnsWindow::exportRowsCsv() {
    const QString path =
        askExportPath("ReturnRowsCsvDialog", Texts::returnRowsCsvTitle(),
                      QStringLiteral("return-rows-%1.csv").arg(today_.toString(QStringLiteral("yyyy-MM-dd"))),
                      QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    const FileResult saved =
        WriteDataFileAtomically(path, ReturnRowsCsv(ledger_.returns()), WriteRole::Export);
    if (!saved.ok()) {
        prompter_.message(saved.error);
        return;
    }
    status_->setText(Texts::savedIn(shownPath(path)));
}

// Writes the selected company's waiting rows as a PDF sheet and does not hand them over; only
// handOverSelected records a return. The single set is put in a vector because
// SupplierSheetsDocument takes a list of sets.
void ReturnsWindow::saveWaitingSheet() {
    const QList<QTableWidgetItem*> selected = companies_->selectedItems();
    if (selected.isEmpty()) {
        prompter_.message(Texts::returnChooseCompany());
        return;
    }
    const QString key = companies_->item(selected.first()->row(), 0)->data(Qt::UserRole).toString();
    const std::vector<SupplierSheetSet> sets = {
        WaitingSheetSet(book_, ledger_.returns(), key, ledger_.batches())};
    if (sets.front().rows.empty()) {
        prompter_.message(Texts::returnsNothingWaiting(stored(sets.front().company)));
        return;
    }
    // The company name goes through SafeFileName before it becomes the suggested file name.
    const QString path = askExportPath("WaitingSheetDialog", Texts::returnWaitingSheetButton(),
                                       SafeFileName(sets.front().company) + QStringLiteral(".pdf"),
                                       QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The heading carries the book's pharmacy name and the window's day.
    const SupplierSheetHeading heading{BookPharmacyName(book_), today_};
    const FileResult saved = SaveSheetDocumentPdf(SupplierSheetsDocument(sets, heading), path);
    if (!saved.ok()) {
        prompter_.message(saved.error);
        return;
    }
    status_->setText(Texts::savedIn(shownPath(path)));
}
