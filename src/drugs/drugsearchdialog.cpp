#include "drugsearchdialog.h"

#include "common/digits.h"
#include "common/texts.h"
#include "common/typednumber.h"
#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"
#include "drugs/resultgrid.h"
#include "drugs/searchhelpwindow.h"
#include "grid/textgridmodel.h"
#include "store/expirepage.h"
#include "store/rowinput.h"
#include "ui/gridview.h"
#include "ui/layoutscale.h"
#include "ui/layoutunits.h"
#include "ui/prompter.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"
#include "ui/windowfit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

namespace {

const QColor kTitleBack(0x00, 0x00, 0xC0);

// Result grid columns: record number (fixed), trade name, price, company.
constexpr int kColName = 1;
constexpr int kColPrice = 2;
constexpr int kColCompany = 3;
static_assert(PriceSearchSortColumn == kColName);

void colourLabel(QLabel* label, const QColor& text, const QColor& back) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, back);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

QColor buttonFace() {
    return QGuiApplication::palette().color(QPalette::Button);
}

QColor buttonText() {
    return QGuiApplication::palette().color(QPalette::ButtonText);
}

} // namespace

DrugSearchDialog::DrugSearchDialog(const DrugTable& drugs, Prompter& prompter, StoreDrugChoiceFn store,
                                   QWidget* parent, PrepareNextFn next)
    : QDialog(parent), drugs_(drugs), prompter_(prompter), store_(std::move(store)), grid_(51, 4),
      next_(std::move(next)) {
    setObjectName(QStringLiteral("drugSearchDialog"));
    // No border and no title bar: the user leaves through OK, Cancel or Escape.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::DialogBlue);
    setPalette(palette);
    // Shrunk evenly, fonts too, where the screen is smaller than the design.
    SetLayoutScale(this, ScaleToFit(LayoutRect(0, 0, 11310, 6555).size(), QGuiApplication::primaryScreen()));
    setFixedSize(LayoutRect(this, 0, 0, 11310, 6555).size());

    buildTitle();
    buildSearchBoxes();
    buildResultGrid();
    buildChoiceRow();
    orderTabs();
    ScaleFontsToLayout(this);
    tradeNameBox_->setFocus();
    CentreOnScreen(this);
}

void DrugSearchDialog::buildTitle() {
    auto* title = addLabel("searchTitle", Texts::searchTitle(), 255, 240, 9600, 390);
    title->setFont(Theme::ProgramFont(12));
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    colourLabel(title, Theme::TitleGreen, kTitleBack);
    auto* help = addLabel("searchHelpLink", Texts::howToSearch(), 9855, 240, 1350, 390);
    help->setFont(Theme::ProgramFont(12));
    help->setCursor(Qt::PointingHandCursor);
    colourLabel(help, Theme::TitleGreen, kTitleBack);
    help->installEventFilter(this);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, &DrugSearchDialog::openHelp);
}

void DrugSearchDialog::buildSearchBoxes() {
    colourLabel(addLabel("tradeNameCaption", Texts::searchByTradeName(), 255, 660, 4395, 285), buttonText(),
                buttonFace());
    colourLabel(addLabel("priceCaption", Texts::searchByPrice(), 4650, 660, 2205, 285), buttonText(),
                buttonFace());
    colourLabel(addLabel("companyCaption", Texts::searchByCompany(), 6825, 660, 2205, 375), buttonText(),
                buttonFace());
    colourLabel(addLabel("scientificNameCaption", Texts::searchByScientificName(), 9030, 660, 2190, 315),
                buttonText(), buttonFace());

    const QFont font = Theme::ProgramFont(12, true);
    tradeNameBox_ = addBox("tradeNameBox", 240, 945, 4425, 450, font);
    priceBox_ = addBox("priceBox", 4620, 945, 2205, 450, font);
    companyBox_ = addBox("companyBox", 6810, 945, 2205, 450, font);
    scientificNameBox_ = addBox("scientificNameBox", 9000, 945, 2205, 450, font);
    for (QLineEdit* box : {tradeNameBox_, companyBox_, scientificNameBox_})
        SetUpStoredTextBox(box);
    SetUpNumberBox(priceBox_);
    connect(tradeNameBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::TradeName, text); });
    connect(scientificNameBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::ScientificName, text); });
    connect(companyBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::Company, text); });
    connect(priceBox_, &QLineEdit::textChanged, this, &DrugSearchDialog::priceSearch);
    // The arrows and Enter in a search box work the results.
    for (QLineEdit* box : {tradeNameBox_, priceBox_, companyBox_, scientificNameBox_})
        box->installEventFilter(this);
}

void DrugSearchDialog::buildResultGrid() {
    resultView_ = new QTableView(this);
    resultView_->setObjectName(QStringLiteral("resultGrid"));
    PlaceWidget(resultView_, 240, 1410, 10995, 3705);
    model_ = new TextGridModel(grid_, resultView_);
    SetUpGridView(
        resultView_, model_,
        {Theme::ProgramFont(11.25), Theme::ListBlue, Theme::CellYellow, QAbstractItemView::SelectRows});
    grid_.setColumnWidth(kColName, 4000);
    grid_.setColumnWidth(kColPrice, 1000);
    grid_.setColumnAlignment(kColPrice, TextGrid::AlignCenterCenter);
    grid_.setColumnWidth(kColCompany, 4000);
    const QStringList titles = Texts::searchResultColumns();
    for (int col = kColName; col <= kColCompany; ++col)
        grid_.setText(0, col, titles.value(col - kColName));
    connect(resultView_, &QTableView::clicked, this, &DrugSearchDialog::chooseRow);
    // Enter and Space on the highlighted row choose it as a click does.
    resultView_->installEventFilter(this);
    // A click on the header row chooses it, and so no drug.
    connect(resultView_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { chooseGridRow(0); });
}

void DrugSearchDialog::buildChoiceRow() {
    chosenDrugLabel_ = addLabel("chosenDrugLabel", QString(), 270, 5175, 10950, 450);
    chosenDrugLabel_->setFont(Theme::ProgramFont(12, false));
    colourLabel(chosenDrugLabel_, buttonText(), buttonFace());

    auto* quantityLabel = addLabel("quantityCaption", Texts::quantityCaption(), 9840, 5775, 1410, 480);
    auto* expireLabel = addLabel("expiryCaption", Texts::expireCaption(), 4140, 5775, 2685, 480);
    for (QLabel* label : {quantityLabel, expireLabel}) {
        label->setFont(Theme::ProgramFont(14.25));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        colourLabel(label, QGuiApplication::palette().color(QPalette::WindowText),
                    QGuiApplication::palette().color(QPalette::Base));
    }
    quantityBox_ = addBox("quantityBox", 6840, 5775, 2985, 480, Theme::ProgramFont(14.25));
    expiryBox_ = addBox("expiryBox", 2445, 5775, 1695, 480, Theme::ProgramFont(14.25));
    SetUpNumberBox(quantityBox_);
    SetUpNumberBox(expiryBox_, int(decltype(ExpirePage::Expires)::value_type::width));
    quantityBox_->installEventFilter(this);
    expiryBox_->installEventFilter(this);

    okButton_ = new QPushButton(Texts::ok(), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setFont(Theme::ProgramFont(14.25));
    PlaceWidget(okButton_, 1620, 5790, 825, 465);
    cancelButton_ = new QPushButton(Texts::cancel(), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    PlaceWidget(cancelButton_, 285, 5790, 1350, 465);
    // Neither button is a default or cancel button: Enter and Escape in the
    // other controls must not press them.
    for (QPushButton* b : {okButton_, cancelButton_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(okButton_, &QPushButton::clicked, this, &DrugSearchDialog::addChoice);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // Under the search boxes' row, where the chosen drug's line leaves room.
    addAndNextBox_ = new QCheckBox(Texts::addAndNext(), this);
    addAndNextBox_->setObjectName(QStringLiteral("addAndNextBox"));
    ShowProgramText(addAndNextBox_);
    QPalette palette = addAndNextBox_->palette();
    palette.setColor(QPalette::WindowText, Theme::TitleGreen);
    addAndNextBox_->setPalette(palette);
    PlaceWidget(addAndNextBox_, 285, 6270, 4000, 270);

    // Beside it, while the chosen drug has a remembered pack.
    forgetPackButton_ = new QPushButton(Texts::forgetPackButton(), this);
    forgetPackButton_->setObjectName(QStringLiteral("forgetPackButton"));
    forgetPackButton_->setAutoDefault(false);
    PlaceWidget(forgetPackButton_, 4400, 6240, 2400, 300);
    forgetPackButton_->hide();
    connect(forgetPackButton_, &QPushButton::clicked, this, &DrugSearchDialog::forgetChosenPacks);
}

void DrugSearchDialog::setPackCommands(KnownPacksFn known, ForgetPackFn forget) {
    knownPacks_ = std::move(known);
    forgetPack_ = std::move(forget);
    showForgetPack();
}

QStringList DrugSearchDialog::forgettablePacks() const {
    if (!knownPacks_ || !forgetPack_ || chosenRecord_ < 1)
        return {};
    QStringList known = knownPacks_(chosenRecord_);
    if (!scannedGtin_.isEmpty() && known.contains(scannedGtin_))
        return {scannedGtin_};
    return known;
}

void DrugSearchDialog::showForgetPack() {
    forgetPackButton_->setVisible(!forgettablePacks().isEmpty());
}

void DrugSearchDialog::forgetChosenPacks() {
    for (const QString& gtin : forgettablePacks())
        if (forgetPack_(gtin) && gtin == scannedGtin_)
            scannedGtin_.clear();
    showForgetPack();
}

bool DrugSearchDialog::addAndNext() const {
    return addAndNextBox_->isChecked();
}

void DrugSearchDialog::setAddAndNext(bool on) {
    addAndNextBox_->setChecked(on);
}

void DrugSearchDialog::orderTabs() {
    QWidget::setTabOrder(tradeNameBox_, quantityBox_);
    QWidget::setTabOrder(quantityBox_, expiryBox_);
    QWidget::setTabOrder(expiryBox_, okButton_);
    QWidget::setTabOrder(okButton_, resultView_);
    QWidget::setTabOrder(resultView_, cancelButton_);
    QWidget::setTabOrder(cancelButton_, priceBox_);
    QWidget::setTabOrder(priceBox_, companyBox_);
    QWidget::setTabOrder(companyBox_, scientificNameBox_);
    QWidget::setTabOrder(scientificNameBox_, addAndNextBox_);
}

QLineEdit* DrugSearchDialog::addBox(const char* name, int left, int top, int width, int height,
                                    const QFont& font) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    PlaceWidget(box, left, top, width, height);
    return box;
}

QLabel* DrugSearchDialog::addLabel(const char* name, const QString& caption, int left, int top, int width,
                                   int height) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    ShowProgramText(label);
    PlaceWidget(label, left, top, width, height);
    return label;
}

void DrugSearchDialog::textSearch(TextSearchField field, const QString& text) {
    grid_.setRowCount(1);
    if (text.size() < MinimumSearchTextLength)
        return;
    // Digits typed on an Arabic keyboard find the names written with ASCII digits.
    ShowSearchResults(grid_, drugs_, SearchDrugsByText(drugs_, field, ToAsciiDigits(text)),
                      TextSearchSortColumn(field));
    highlightFirstResult();
}

void DrugSearchDialog::priceSearch(const QString& text) {
    const std::optional<PriceRange> range = ParsePriceRange(ToAsciiDigits(text));
    grid_.setRowCount(1);
    if (range) {
        ShowSearchResults(grid_, drugs_, SearchDrugsByPrice(drugs_, *range), PriceSearchSortColumn);
    } else {
        grid_.insertRow(QString(), 1);
        grid_.setText(1, kColName, Texts::priceSearchHint());
    }
    // At least one row under the header; too few rows to need sorting.
    if (grid_.rowCount() < 2)
        grid_.setRowCount(2);
    highlightFirstResult();
}

// The first result is highlighted as soon as there are results, so that
// Enter chooses it and the arrows start from it. A row without a drug (the
// price hint, an empty row) is no result.
void DrugSearchDialog::highlightFirstResult() {
    if (model_->rowCount() == 0 || grid_.text(1, 0).isEmpty()) {
        resultView_->selectionModel()->clearSelection();
        return;
    }
    resultView_->selectionModel()->setCurrentIndex(
        model_->index(0, kColName), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DrugSearchDialog::moveHighlight(int step) {
    const QModelIndex current = resultView_->currentIndex();
    if (!current.isValid() || !resultView_->selectionModel()->isRowSelected(current.row()))
        return;
    const int row = current.row() + step;
    // The results end where the rows without a drug begin.
    if (row < 0 || row >= model_->rowCount() || grid_.text(row + 1, 0).isEmpty())
        return;
    const QModelIndex next = model_->index(row, kColName);
    resultView_->selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    resultView_->scrollTo(next);
}

void DrugSearchDialog::chooseHighlighted() {
    const QModelIndex current = resultView_->currentIndex();
    if (current.isValid() && resultView_->selectionModel()->isRowSelected(current.row()) &&
        !grid_.text(current.row() + 1, 0).isEmpty())
        chooseRow(current);
}

void DrugSearchDialog::clearForNextDrug() {
    for (QLineEdit* box :
         {tradeNameBox_, priceBox_, companyBox_, scientificNameBox_, quantityBox_, expiryBox_})
        box->clear();
    grid_.setRowCount(1);
    grid_.setRowCount(51);
    chosenDrugLabel_->clear();
    chosenRecord_ = -1;
    scannedGtin_.clear();
    showForgetPack();
    tradeNameBox_->setFocus();
}

void DrugSearchDialog::takeScannedPack(const QString& gtin, const QString& expire, int record) {
    scannedGtin_ = gtin;
    expiryBox_->setText(expire);
    quantityBox_->setText(QStringLiteral("1"));
    if (record < 1 || record > DrugTable::EntryCount) {
        // Found by the search as any drug; the pack's drug is then remembered.
        chosenRecord_ = -1;
        chosenDrugLabel_->clear();
        showForgetPack();
        tradeNameBox_->setFocus();
        return;
    }
    grid_.setRowCount(1);
    ShowSearchResults(grid_, drugs_, {record}, kColName);
    highlightFirstResult();
    chooseGridRow(1);
    if (expire.isEmpty())
        expiryBox_->setFocus();
    else
        quantityBox_->selectAll();
}

void DrugSearchDialog::openHelp() {
    SearchHelpWindow help(this);
    help.exec();
}

void DrugSearchDialog::chooseRow(const QModelIndex& index) {
    if (SetCurrentCellFromIndex(grid_, index))
        chooseGridRow(grid_.currentRow());
}

void DrugSearchDialog::chooseGridRow(int r) {
    chosenDrugLabel_->setText(grid_.text(r, kColName));
    chosenDrugLabel_->setLayoutDirection(TextDirection::OfStoredText(chosenDrugLabel_->text()));
    // The choice is the drug itself, by its record number, so that OK after a
    // newer search still adds this drug. Rows without a record (empty rows, the
    // price hint) choose nothing.
    bool ok = false;
    const int record = grid_.text(r, 0).toInt(&ok);
    chosenRecord_ = ok && record >= 1 && record <= DrugTable::EntryCount ? record : -1;
    showForgetPack();
    quantityBox_->setFocus();
}

void DrugSearchDialog::addChoice() {
    const std::optional<QString> expire = ExpireFromInput(expiryBox_->text());
    if (!expire) {
        prompter_.message(Texts::badExpire());
        expiryBox_->setFocus();
        return;
    }
    // The whole text must be the quantity: "1,5" or "12 boxes" is refused
    // with what is wrong, the box keeping what was typed.
    const TypedNumber quantity = ReadTypedNumber(quantityBox_->text(), NumberKind::Quantity);
    if (!quantity) {
        prompter_.message(quantity.error);
        quantityBox_->setFocus();
        return;
    }
    if (chosenRecord_ < 1) {
        prompter_.message(Texts::noDrugChosen());
        tradeNameBox_->setFocus();
        return;
    }
    if (!store_ || !store_({chosenRecord_, quantity.value, *expire, scannedGtin_}))
        return;
    if (addAndNext() && next_ && next_())
        clearForNextDrug();
    else
        accept();
}

void DrugSearchDialog::keyPressEvent(QKeyEvent* event) {
    // Enter presses no button here; Escape cancels, as Cancel does.
    if (isEnter(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool DrugSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        watched->objectName() == QStringLiteral("searchHelpLink")) {
        openHelp();
        return true;
    }
    const bool searchBox = watched == tradeNameBox_ || watched == priceBox_ || watched == companyBox_ ||
                           watched == scientificNameBox_;
    if (searchBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            moveHighlight(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
        if (isEnter(key)) {
            chooseHighlighted();
            return true;
        }
    }
    if (watched == resultView_ && event->type() == QEvent::FocusIn &&
        !resultView_->selectionModel()->hasSelection())
        highlightFirstResult();
    if (watched == resultView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = resultView_->currentIndex();
        if ((isEnter(key) || key->key() == Qt::Key_Space) && current.isValid() &&
            resultView_->selectionModel()->isRowSelected(current.row())) {
            chooseRow(current);
            return true;
        }
    }
    // Enter acts on its press, as the keys typed next do: a quick typist
    // presses the next digit before letting go of Enter, and that digit
    // belongs in the next box. The release of an Enter pressed elsewhere (the
    // one that chose the drug or closed a message box) does nothing.
    if ((watched == quantityBox_ || watched == expiryBox_) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            if (key->isAutoRepeat())
                return true;
            if (watched == quantityBox_)
                expiryBox_->setFocus();
            else
                addChoice();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
