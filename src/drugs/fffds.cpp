#include "fffds.h"

#include "common/digits.h"
#include "common/numbervalue.h"
#include "common/texts.h"
#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"
#include "drugs/formstarsearch.h"
#include "drugs/resultgrid.h"
#include "grid/flexgridmodel.h"
#include "store/expirepage.h"
#include "store/expiretext.h"
#include "ui/gridview.h"
#include "ui/layoutunits.h"
#include "ui/prompter.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

FFFDS::FFFDS(const DrugTable& drugs, Prompter& prompter, StoreDrugChoiceFn store, QWidget* parent)
    : QDialog(parent), drugs_(drugs), prompter_(prompter), store_(std::move(store)), grid_(51, 4) {
    setObjectName(QStringLiteral("FFFDS"));
    // No border and no title bar: the user leaves through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::DialogBlue);
    setPalette(palette);
    setFixedSize(LayoutRect(0, 0, 11310, 6555).size());

    buildTitle();
    buildSearchBoxes();
    buildResultGrid();
    buildChoiceRow();
    orderTabs();
    text3_->setFocus();
    CentreOnScreen(this);
}

void FFFDS::buildTitle() {
    auto* title = addLabel("Label1", Texts::searchTitle(), 255, 240, 9600, 390);
    title->setFont(Theme::ArabicTransparent(12));
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    colourLabel(title, Theme::TitleGreen, kTitleBack);
    auto* help = addLabel("Label4", Texts::howToSearch(), 9855, 240, 1350, 390);
    help->setFont(Theme::ArabicTransparent(12));
    help->setCursor(Qt::PointingHandCursor);
    colourLabel(help, Theme::TitleGreen, kTitleBack);
    help->installEventFilter(this);
}

void FFFDS::buildSearchBoxes() {
    colourLabel(addLabel("Label5", Texts::searchByTradeName(), 255, 660, 4395, 285), buttonText(),
                buttonFace());
    colourLabel(addLabel("Label6", Texts::searchByPrice(), 4650, 660, 2205, 285), buttonText(), buttonFace());
    colourLabel(addLabel("Label7", Texts::searchByCompany(), 6825, 660, 2205, 375), buttonText(),
                buttonFace());
    colourLabel(addLabel("Label8", Texts::searchByScientificName(), 9030, 660, 2190, 315), buttonText(),
                buttonFace());

    const QFont font = Theme::MsSansSerif(12, true);
    text3_ = addBox("Text3", 240, 945, 4425, 450, font);
    textP_ = addBox("TextP", 4620, 945, 2205, 450, font);
    textCo_ = addBox("TextCo", 6810, 945, 2205, 450, font);
    text1_ = addBox("Text1", 9000, 945, 2205, 450, font);
    for (QLineEdit* box : {text3_, textCo_, text1_})
        SetUpStoredTextBox(box);
    SetUpNumberBox(textP_);
    connect(text3_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::TradeName, text); });
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::ScientificName, text); });
    connect(textCo_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::Company, text); });
    connect(textP_, &QLineEdit::textChanged, this, &FFFDS::priceSearch);
}

void FFFDS::buildResultGrid() {
    xxx_ = new QTableView(this);
    xxx_->setObjectName(QStringLiteral("XXX"));
    PlaceWidget(xxx_, 240, 1410, 10995, 3705);
    model_ = new FlexGridModel(grid_, xxx_);
    SetUpGridView(
        xxx_, model_,
        {Theme::ArabicTransparent(11.25), Theme::ListBlue, Theme::CellYellow, QAbstractItemView::SelectRows});
    grid_.setColWidth(kColName, 4000);
    grid_.setColWidth(kColPrice, 1000);
    grid_.setColAlignment(kColPrice, FlexGrid::AlignCenterCenter);
    grid_.setColWidth(kColCompany, 4000);
    connect(xxx_, &QTableView::clicked, this, &FFFDS::chooseRow);
    // Enter and Space on the highlighted row choose it as a click does.
    xxx_->installEventFilter(this);
    // A click on the header row chooses it, and so no drug.
    connect(xxx_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { chooseGridRow(0); });
}

void FFFDS::buildChoiceRow() {
    lllDrug_ = addLabel("LllDrug", QString(), 270, 5175, 10950, 450);
    lllDrug_->setFont(Theme::MsSansSerif(12, false));
    colourLabel(lllDrug_, buttonText(), buttonFace());

    auto* quantityLabel = addLabel("Label2", Texts::quantityCaption(), 9840, 5775, 1410, 480);
    auto* expireLabel = addLabel("Label3", Texts::expireCaption(), 4140, 5775, 2685, 480);
    for (QLabel* label : {quantityLabel, expireLabel}) {
        label->setFont(Theme::ArabicTransparent(14.25));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        colourLabel(label, QGuiApplication::palette().color(QPalette::WindowText),
                    QGuiApplication::palette().color(QPalette::Base));
    }
    textQ_ = addBox("TextQ", 6840, 5775, 2985, 480, Theme::ArabicTransparent(14.25));
    textExpire_ = addBox("TextExpire", 2445, 5775, 1695, 480, Theme::ArabicTransparent(14.25));
    SetUpNumberBox(textQ_);
    SetUpNumberBox(textExpire_, int(decltype(ExpirePage::Expires)::value_type::width));
    textQ_->installEventFilter(this);
    textExpire_->installEventFilter(this);

    ok_ = new QPushButton(Texts::ok(), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setFont(Theme::ArabicTransparent(14.25));
    PlaceWidget(ok_, 1620, 5790, 825, 465);
    cancel_ = new QPushButton(Texts::cancel(), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    PlaceWidget(cancel_, 285, 5790, 1350, 465);
    // Neither button is a default or cancel button: Enter and Escape in the
    // other controls must not press them.
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ok_, &QPushButton::clicked, this, &FFFDS::addChosenDrug);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FFFDS::orderTabs() {
    QWidget::setTabOrder(text3_, textQ_);
    QWidget::setTabOrder(textQ_, textExpire_);
    QWidget::setTabOrder(textExpire_, ok_);
    QWidget::setTabOrder(ok_, xxx_);
    QWidget::setTabOrder(xxx_, cancel_);
    QWidget::setTabOrder(cancel_, textP_);
    QWidget::setTabOrder(textP_, textCo_);
    QWidget::setTabOrder(textCo_, text1_);
}

QLineEdit* FFFDS::addBox(const char* name, int left, int top, int width, int height, const QFont& font) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    PlaceWidget(box, left, top, width, height);
    return box;
}

QLabel* FFFDS::addLabel(const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    ShowProgramText(label);
    PlaceWidget(label, left, top, width, height);
    return label;
}

void FFFDS::textSearch(TextSearchField field, const QString& text) {
    grid_.setRows(1);
    if (text.size() < MinimumSearchTextLength)
        return;
    ShowSearchResults(grid_, drugs_, SearchDrugsByText(drugs_, field, text), TextSearchSortColumn(field));
}

void FFFDS::priceSearch(const QString& text) {
    const std::optional<PriceRange> range = ParsePriceRange(ToAsciiDigits(text));
    grid_.setRows(1);
    if (range) {
        ShowSearchResults(grid_, drugs_, SearchDrugsByPrice(drugs_, *range), PriceSearchSortColumn);
    } else {
        grid_.AddItem(QString(), 1);
        grid_.setTextMatrix(1, kColName, Texts::priceSearchHint());
    }
    // At least one row under the header; too few rows to need sorting.
    if (grid_.Rows() < 2)
        grid_.setRows(2);
}

// The grid reached with the keyboard shows the first result highlighted, so
// that Enter chooses it and the arrows start from it.
void FFFDS::highlightFirstResult() {
    if (xxx_->selectionModel()->hasSelection() || model_->rowCount() == 0)
        return;
    xxx_->selectionModel()->setCurrentIndex(model_->index(0, kColName),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FFFDS::chooseRow(const QModelIndex& index) {
    if (SetCurrentCellFromIndex(grid_, index))
        chooseGridRow(grid_.Row());
}

void FFFDS::chooseGridRow(int r) {
    lllDrug_->setText(grid_.TextMatrix(r, kColName));
    lllDrug_->setLayoutDirection(TextDirection::OfStoredText(lllDrug_->text()));
    // The choice is the drug itself, by its record number, so that OK after a
    // newer search still adds this drug. Rows without a record (empty rows, the
    // price hint) choose nothing.
    bool ok = false;
    const int record = grid_.TextMatrix(r, 0).toInt(&ok);
    chosenRecord_ = ok && record >= 1 && record <= DrugTable::EntryCount ? record : -1;
    textQ_->setFocus();
}

void FFFDS::addChosenDrug() {
    // Numbers may be typed with Arabic-Indic digits; they are read and stored as ASCII.
    const QString expire = ToAsciiDigits(textExpire_->text());
    if (!IsValidExpire(expire)) {
        prompter_.message(Texts::badExpire());
        textExpire_->setFocus();
        return;
    }
    const double quantity = NumberValue(ToAsciiDigits(textQ_->text()));
    // A quantity too small for a single would be stored as 0.
    if (SingleFromNumber(quantity) == 0) {
        prompter_.message(Texts::badQuantity());
        textQ_->setFocus();
        return;
    }
    if (chosenRecord_ < 1) {
        prompter_.message(Texts::noDrugChosen());
        text3_->setFocus();
        return;
    }
    if (store_ && store_({chosenRecord_, quantity, NormalizedExpire(expire)}))
        accept();
}

void FFFDS::keyPressEvent(QKeyEvent* event) {
    // Escape does not cancel and Enter does not press a button here.
    if (event->key() == Qt::Key_Escape || isEnter(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FFFDS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QStringLiteral("Label4")) {
        FormStarSearch help(this);
        help.exec();
        return true;
    }
    if (watched == xxx_ && event->type() == QEvent::FocusIn)
        highlightFirstResult();
    if (watched == xxx_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = xxx_->currentIndex();
        if ((isEnter(key) || key->key() == Qt::Key_Space) && current.isValid() &&
            xxx_->selectionModel()->isRowSelected(current.row())) {
            chooseRow(current);
            return true;
        }
    }
    if ((watched == textQ_ || watched == textExpire_) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(key) || key->isAutoRepeat())
            return QDialog::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress) {
            enterPressedIn_ = watched;
            return QDialog::eventFilter(watched, event);
        }
        if (enterPressedIn_ != watched)
            return QDialog::eventFilter(watched, event);
        enterPressedIn_ = nullptr;
        if (watched == textQ_)
            textExpire_->setFocus();
        else
            addChosenDrug();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
