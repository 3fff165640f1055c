#include "mainwin/mainwindow.h"

#include "common/texts.h"
#include "drugs/drugsearchdialog.h"
#include "grid/textgridmodel.h"
#include "mainwin/appicon.h"
#include "mainwin/menubarkeys.h"
#include "printing/printcommand.h"
#include "printing/qtprinterservice.h"
#include "printing/reportprinting.h"
#include "session/datafolderstart.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagetotals.h"
#include "ui/gridview.h"
#include "ui/layoutscale.h"
#include "ui/layoutunits.h"
#include "ui/prompter.h"
#include "ui/scankeys.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"
#include "ui/windowfit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

namespace {

// How often an idle window checks that its lock still holds, in milliseconds.
constexpr int LockCheckInterval = 5000;

} // namespace

MainWindow::MainWindow(ReportSession& session, Prompter& prompter, const QString& caption,
                       PrinterService* printers, QWidget* parent)
    : QMainWindow(parent), session_(session), prompter_(prompter),
      printers_(printers ? *printers : QtPrinterService::processWide()) {
    setObjectName(QStringLiteral("mainWindow"));
    // The usual modified mark shows while the page on show differs from the file.
    setWindowTitle(caption + QStringLiteral("[*]"));
    setWindowIcon(AppIcon());
    // A sizable border without a maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The controls stand where the layout puts them, left to right; Arabic
    // texts still run right to left inside each control.
    setLayoutDirection(Qt::LeftToRight);
    // On a small or scaled screen the whole window shrinks evenly to fit.
    const int bars = 2 * (fontMetrics().height() + 12);
    SetLayoutScale(this, ScaleToFit(QSize(LayoutUnitsToPixels(13035), LayoutUnitsToPixels(8790) + bars) +
                                        EstimatedFrame(),
                                    QGuiApplication::primaryScreen()));

    buildCentralArea();
    buildPageButtons();
    buildGrid();
    buildPageFooter();
    new MenuBarKeys(this);
    // A scanner's burst of keys adds the pack's row, whichever control has the focus.
    new ScanKeys(this, [this](const QString& scanned) { addScannedPack(scanned); });
    new MainMenus(this, reportGrid_, session_, *this, prompter_, printers_);
    buildTotalsLine();
    ScaleFontsToLayout(this);
    fitClientArea();

    connect(&session_, &ReportSession::pageShown, this, &MainWindow::refreshPage);
    connect(&session_, &ReportSession::bookSaved, this, &MainWindow::refreshModifiedMark);
    connect(&session_.grid(), &TextGrid::layoutReset, this, &MainWindow::refreshModifiedMark);
    connect(&session_.grid(), &TextGrid::cellChanged, this, &MainWindow::refreshModifiedMark);
    // The lock's file may be removed or replaced while the program runs.
    auto* lockCheck = new QTimer(this);
    lockCheck->setInterval(LockCheckInterval);
    connect(lockCheck, &QTimer::timeout, this, [this] { session_.confirmLock(); });
    lockCheck->start();
    refreshPage();
    CentreOnScreen(this);
}

void MainWindow::buildCentralArea() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    central->setAutoFillBackground(true);
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, Theme::WindowBlue);
    central->setPalette(palette);
    setCentralWidget(central);
}

void MainWindow::buildPageButtons() {
    auto* community = placeButton("communityButton", Texts::communityCaption(), 165, 180, 7995, 420);
    connect(community, &QPushButton::clicked, this, [this] { session_.showCommunity(); });
    // A heading over the two add buttons: it does nothing, so it is no button.
    auto* heading = new QLabel(Texts::addDrugCaption(), centralWidget());
    heading->setObjectName(QStringLiteral("addDrugHeading"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    ShowProgramText(heading);
    PlaceWidget(heading, 8145, 180, 4710, 420);

    auto* previous = placeButton("previousPageButton", QStringLiteral("<"), 165, 585, 855, 405);
    connect(previous, &QPushButton::clicked, this, [this] { session_.previousPage(); });
    pageNumberButton_ = placeButton("pageNumberButton", QStringLiteral("1"), 1005, 585, 1455, 405);
    auto* next = placeButton("nextPageButton", QStringLiteral(">"), 2445, 585, 495, 405);
    connect(next, &QPushButton::clicked, this, [this] { session_.nextPage(); });
    auto* newPage = placeButton("newPageButton", Texts::newPageCaption(), 2925, 585, 945, 405);
    connect(newPage, &QPushButton::clicked, this, [this] { session_.newPage(); });
    auto* remove = placeButton("deleteRowButton", Texts::deleteDrugCaption(), 3855, 585, 4305, 405);
    connect(remove, &QPushButton::clicked, this, [this] { session_.deleteCurrentRow(); });
    auto* byHand = placeButton("addByHandButton", Texts::byHandCaption(), 8145, 585, 2415, 405);
    connect(byHand, &QPushButton::clicked, this, [this] { session_.addByHand(); });
    auto* fromBase =
        placeButton("addFromDatabaseButton", Texts::fromDatabaseCaption(), 10545, 585, 2310, 405);
    connect(fromBase, &QPushButton::clicked, this, &MainWindow::addFromDatabase);
}

void MainWindow::buildGrid() {
    reportGrid_ = new QTableView(centralWidget());
    reportGrid_->setObjectName(QStringLiteral("reportGrid"));
    PlaceWidget(reportGrid_, 180, 1005, 12675, 7155);
    model_ = new TextGridModel(session_.grid(), reportGrid_);
    SetUpGridView(
        reportGrid_, model_,
        {Theme::ProgramFont(12), Theme::CellGreen, Theme::CellYellow, QAbstractItemView::SelectItems});
    connect(reportGrid_, &QTableView::clicked, this, &MainWindow::syncCurrentCell);
    connect(reportGrid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        syncCurrentCell(index);
        session_.editCurrentCell();
    });
    connect(reportGrid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { syncCurrentCell(index); });
}

void MainWindow::buildPageFooter() {
    QWidget* central = centralWidget();
    auto* print = placeButton("printButton", Texts::printCaption(), 180, 8205, 2040, 435);
    connect(print, &QPushButton::clicked, this, &MainWindow::printPage);
    auto* save = placeButton("saveButton", Texts::saveReportCaption(), 2220, 8205, 3240, 435);
    connect(save, &QPushButton::clicked, this, [this] { session_.savePage(); });

    pageDateLabel_ = new QLabel(central);
    pageDateLabel_->setObjectName(QStringLiteral("pageDateLabel"));
    pageDateLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageDateLabel_->setAutoFillBackground(true);
    pageDateLabel_->setAlignment(Qt::AlignCenter);
    // The date keeps off the panel's sunken borders.
    pageDateLabel_->setMargin(3);
    PlaceWidget(pageDateLabel_, 5865, 8220, 1815, 405);

    pharmacyNameBox_ = new QLineEdit(central);
    pharmacyNameBox_->setObjectName(QStringLiteral("pharmacyNameBox"));
    PlaceWidget(pharmacyNameBox_, 7680, 8220, 3735, 405);
    // What the box shows is what the page keeps.
    SetUpStoredTextBox(pharmacyNameBox_, int(decltype(ExpirePage::PharmacyName)::width));
    connect(pharmacyNameBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_.setPharmacyText(text);
        refreshModifiedMark();
    });

    auto* label1 = new QLabel(Texts::pharmacyNameCaption(), central);
    label1->setObjectName(QStringLiteral("pharmacyNameCaption"));
    label1->setFont(Theme::ProgramFont(9.75, true));
    label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label1->setAutoFillBackground(true);
    label1->setAlignment(Qt::AlignCenter);
    ShowProgramText(label1);
    PlaceWidget(label1, 11430, 8220, 1440, 405);
}

void MainWindow::buildTotalsLine() {
    // Under the grid: how many drugs the page holds and what they add up to,
    // following the grid as it changes (unsaved changes included).
    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("totalsLabel"));
    totals_->setContentsMargins(8, 0, 8, 0);
    ShowProgramText(totals_);
    statusBar()->addWidget(totals_, 1);
    auto* dataFolder =
        new QLabel(Texts::dataFolderInUse(QDir::toNativeSeparators(session_.appFolder())), this);
    dataFolder->setObjectName(QStringLiteral("dataFolderLabel"));
    dataFolder->setContentsMargins(8, 0, 8, 0);
    statusBar()->addPermanentWidget(dataFolder);
    statusBar()->setSizeGripEnabled(false);
    connect(&session_.grid(), &TextGrid::layoutReset, this, &MainWindow::refreshTotals);
    connect(&session_.grid(), &TextGrid::cellChanged, this, &MainWindow::refreshTotals);
    refreshTotals();
}

void MainWindow::fitClientArea() {
    // The window keeps every control in view: the client area holds the
    // controls' extent (they end at 12870 x 8640 layout units) with a margin.
    const QSize client(LayoutUnitsToPixels(this, 13035), LayoutUnitsToPixels(this, 8790));
    centralWidget()->setMinimumSize(client);
    resize(client.width(),
           client.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

QPushButton* MainWindow::placeButton(const char* name, const QString& caption, int left, int top, int width,
                                     int height) {
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // Arabic captions read right to left; "<" and ">" stay as they point.
    if (TextDirection::OfStoredText(caption) == Qt::RightToLeft)
        ShowProgramText(button);
    PlaceWidget(button, left, top, width, height);
    return button;
}

void MainWindow::updateDrugDatabase(const QString& csvPath) {
    // Shown only when reading the list takes longer than a second.
    QProgressDialog progress(Texts::readingDrugList(), QString(), 0, 1000, this);
    progress.setObjectName(QStringLiteral("drugListProgress"));
    progress.setWindowTitle(Texts::applicationTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(1000);
    progress.setValue(0);
    session_.updateDrugDatabase(csvPath, [&progress](qint64 done, qint64 total) {
        // The whole list read (also a cut-short one) closes the box.
        progress.setValue(total > 0 && done < total ? static_cast<int>(done * 1000 / total) : 1000);
    });
}

void MainWindow::openOtherDataFolder() {
    const QString picked =
        QFileDialog::getExistingDirectory(this, Texts::chooseDataFolder(), session_.appFolder());
    if (picked.isEmpty())
        return;
    // Asked before the other copy starts: Cancel must leave this one alone.
    if (!session_.confirmLeavePage())
        return;
    const QString folder = SwitchToDataFolder(picked, session_.appFolder(),
                                              FindSampleData(QCoreApplication::applicationDirPath()),
                                              UserSettingsFile(), prompter_);
    if (folder.isEmpty())
        return;
    // A fresh start on the chosen folder takes its lock, loads its files and
    // opens its start page; this copy lets go of the folder it had.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--data"), folder})) {
        prompter_.message(Texts::cannotOpenDataFolder(QDir::toNativeSeparators(folder)));
        return;
    }
    close();
}

void MainWindow::addFromDatabase() {
    session_.addFromDatabase([this] { runSearchDialog(); });
}

void MainWindow::addScannedPack(const QString& scanned) {
    session_.addScannedPack(
        scanned, [this](const QString& gtin, const QString& expire) { runSearchDialog(gtin, expire); });
}

void MainWindow::runSearchDialog(const QString& gtin, const QString& expire) {
    DrugSearchDialog search(
        session_.drugs(), prompter_,
        [this](const DrugChoice& choice) { return session_.addChosenDrug(choice); }, this,
        [this] { return session_.reserveNextRow(); });
    new ScanKeys(&search, [this, &search](const QString& scanned) {
        if (const std::optional<PackCode> pack = session_.readScan(scanned);
            pack && session_.confirmSerialNotKept(*pack))
            search.takeScannedPack(pack->gtin, pack->expire, session_.knownPackRecord(pack->gtin));
    });
    search.setPackCommands([this](int record) { return session_.knownPacksOf(record); },
                           [this](const QString& packGtin) { return session_.forgetPack(packGtin); });
    if (!gtin.isEmpty())
        search.takeScannedPack(gtin, expire);
    // "Add and next" stays as the user left it last time.
    search.setAddAndNext(addAndNext_);
    search.exec();
    addAndNext_ = search.addAndNext();
}

void MainWindow::previewPage() {
    if (!session_.confirmSavedForOutput())
        return;
    const ExpirePage page = session_.savedPage(session_.CurrentPage());
    QPrinter printer(QPrinter::HighResolution);
    const SheetPlacement placement = SetUpSheetPrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(Texts::previewTitle(session_.CurrentPage()));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&page, placement](QPrinter* target) {
        PaintReportSheet(*target, target->resolution(), placement, page, QDate::currentDate());
    });
    FitPreviewToScreen(&preview);
    preview.exec();
}

void MainWindow::printPage() {
    if (!session_.confirmSavedForOutput())
        return;
    RunPrintCommand(session_.grid(), session_.savedPage(session_.CurrentPage()), printers_, this, prompter_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (session_.confirmLeavePage())
        event->accept();
    else
        event->ignore();
}

void MainWindow::refreshTotals() {
    totals_->setText(PageTotalsText(GridPageTotals(session_.grid())));
}

void MainWindow::refreshPage() {
    pageNumberButton_->setText(QString::number(session_.CurrentPage()));
    pageDateLabel_->setText(session_.pageDateText());
    FitFontToWidth(pageDateLabel_);
    pharmacyNameBox_->setText(session_.pharmacyText());
    refreshModifiedMark();
}

void MainWindow::refreshModifiedMark() {
    setWindowModified(session_.pageHasUnsavedChanges());
}

void MainWindow::syncCurrentCell(const QModelIndex& index) {
    SetCurrentCellFromIndex(session_.grid(), index);
}
