#include "fffds.h"

#include "common/addtarget.h"
#include "common/cleantext.h"
#include "common/digits.h"
#include "common/numbertext.h"
#include "common/numbervalue.h"
#include "drugs/drugsearch.h"
#include "drugs/drugtable.h"
#include "drugs/formstarsearch.h"
#include "drugs/resultgrid.h"
#include "grid/flexgridmodel.h"
#include "mainwin/layoutunits.h"
#include "mainwin/messages.h"
#include "mainwin/prompter.h"
#include "store/expirepage.h"
#include "store/expiretext.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace {

const QColor kDialogColour(0x1B, 0x57, 0xA9);
const QColor kTitleText(0xC0, 0xFF, 0xC0);
const QColor kTitleBack(0x00, 0x00, 0xC0);
const QColor kGridText(0x1F, 0x6A, 0xE7);
const QColor kGridBack(0xFF, 0xFF, 0xC0);

// Result grid columns: record number (fixed), trade name, price, company.
constexpr int kColName = 1;
constexpr int kColPrice = 2;
constexpr int kColCompany = 3;
static_assert(PriceSearchSortColumn == kColName);

QFont makeFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont arabicTransparent(double points, bool bold = true) {
    return makeFont(QStringLiteral("Arabic Transparent"), points, bold);
}

QFont msSansSerif(double points, bool bold) {
    return makeFont(QStringLiteral("MS Sans Serif"), points, bold);
}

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

} // namespace

FFFDS::FFFDS(const DrugTable& drugs, ExpirePages& book, QString reportFile, Prompter& prompter,
             QWidget* parent)
    : QDialog(parent), drugs_(drugs), book_(book), reportFile_(std::move(reportFile)), prompter_(prompter),
      grid_(51, 4) {
    setObjectName(QStringLiteral("FFFDS"));
    // No border and no title bar: the user leaves through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDialogColour);
    setPalette(palette);
    setFixedSize(LayoutRect(0, 0, 11310, 6555).size());

    auto* title = addLabel("Label1", QStringLiteral("ابحث عن الدواء"), 255, 240, 9600, 390);
    title->setFont(arabicTransparent(12));
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    colourLabel(title, kTitleText, kTitleBack);
    auto* help = addLabel("Label4", QStringLiteral("كيف تبحث"), 9855, 240, 1350, 390);
    help->setFont(arabicTransparent(12));
    help->setCursor(Qt::PointingHandCursor);
    colourLabel(help, kTitleText, kTitleBack);
    help->installEventFilter(this);

    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    const QColor faceText = QGuiApplication::palette().color(QPalette::ButtonText);
    colourLabel(addLabel("Label5", QStringLiteral("بحث بالاسم التجاري"), 255, 660, 4395, 285), faceText,
                face);
    colourLabel(addLabel("Label6", QStringLiteral("بحث بالسعر"), 4650, 660, 2205, 285), faceText, face);
    colourLabel(addLabel("Label7", QStringLiteral("بحث بالشركة"), 6825, 660, 2205, 375), faceText, face);
    colourLabel(addLabel("Label8", QStringLiteral("بحث بالاسم العلمي"), 9030, 660, 2190, 315), faceText,
                face);

    text3_ = addBox("Text3", 240, 945, 4425, 450, msSansSerif(12, true));
    textP_ = addBox("TextP", 4620, 945, 2205, 450, msSansSerif(12, true));
    textCo_ = addBox("TextCo", 6810, 945, 2205, 450, msSansSerif(12, true));
    text1_ = addBox("Text1", 9000, 945, 2205, 450, msSansSerif(12, true));
    connect(text3_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::TradeName, text); });
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::ScientificName, text); });
    connect(textCo_, &QLineEdit::textChanged, this,
            [this](const QString& text) { textSearch(TextSearchField::Company, text); });
    connect(textP_, &QLineEdit::textChanged, this, &FFFDS::priceSearch);

    xxx_ = new QTableView(this);
    xxx_->setObjectName(QStringLiteral("XXX"));
    PlaceWidget(xxx_, 240, 1410, 10995, 3705);
    model_ = new FlexGridModel(grid_, xxx_);
    model_->setCellFont(arabicTransparent(11.25));
    model_->setCellForeground(kGridText);
    model_->setCellBackground(kGridBack);
    xxx_->setModel(model_);
    xxx_->setFont(arabicTransparent(11.25));
    xxx_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    xxx_->setSelectionBehavior(QAbstractItemView::SelectRows);
    xxx_->setSelectionMode(QAbstractItemView::SingleSelection);
    xxx_->verticalHeader()->setVisible(false);
    xxx_->verticalHeader()->setMinimumSectionSize(1);
    xxx_->verticalHeader()->setDefaultSectionSize(GridRowHeight(xxx_->font()));
    xxx_->horizontalHeader()->setHighlightSections(false);
    grid_.setColWidth(kColName, 4000);
    grid_.setColWidth(kColPrice, 1000);
    grid_.setColAlignment(kColPrice, FlexGrid::AlignCenterCenter);
    grid_.setColWidth(kColCompany, 4000);
    FollowGridLayout(xxx_, grid_);
    ApplyColumnWidths(xxx_, grid_);
    connect(xxx_, &QTableView::clicked, this, &FFFDS::chooseRow);
    // A click on the header row chooses it, and so no drug.
    connect(xxx_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { chooseGridRow(0); });

    lllDrug_ = addLabel("LllDrug", QString(), 270, 5175, 10950, 450);
    lllDrug_->setFont(msSansSerif(12, false));
    colourLabel(lllDrug_, faceText, face);

    auto* quantityLabel = addLabel("Label2", QStringLiteral("الكمية"), 9840, 5775, 1410, 480);
    auto* expireLabel = addLabel("Label3", QStringLiteral("الصلاحية"), 4140, 5775, 2685, 480);
    for (QLabel* label : {quantityLabel, expireLabel}) {
        label->setFont(arabicTransparent(14.25));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        colourLabel(label, QGuiApplication::palette().color(QPalette::WindowText),
                    QGuiApplication::palette().color(QPalette::Base));
    }
    textQ_ = addBox("TextQ", 6840, 5775, 2985, 480, arabicTransparent(14.25));
    textExpire_ = addBox("TextExpire", 2445, 5775, 1695, 480, arabicTransparent(14.25));
    textQ_->installEventFilter(this);
    textExpire_->installEventFilter(this);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setFont(arabicTransparent(14.25));
    PlaceWidget(ok_, 1620, 5790, 825, 465);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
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

    QWidget::setTabOrder(text3_, textQ_);
    QWidget::setTabOrder(textQ_, textExpire_);
    QWidget::setTabOrder(textExpire_, ok_);
    QWidget::setTabOrder(ok_, xxx_);
    QWidget::setTabOrder(xxx_, cancel_);
    QWidget::setTabOrder(cancel_, textP_);
    QWidget::setTabOrder(textP_, textCo_);
    QWidget::setTabOrder(textCo_, text1_);
    text3_->setFocus();

    CentreOnScreen(this);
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
        grid_.setTextMatrix(1, kColName, PriceSearchHint());
    }
    // At least one row under the header; too few rows to need sorting.
    if (grid_.Rows() < 2)
        grid_.setRows(2);
}

void FFFDS::chooseRow(const QModelIndex& index) {
    if (SetCurrentCellFromIndex(grid_, index))
        chooseGridRow(grid_.Row());
}

void FFFDS::chooseGridRow(int r) {
    lllDrug_->setText(grid_.TextMatrix(r, kColName));
    lllDrug_->setProperty("Tag", QString::number(r));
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
        prompter_.message(Messages::badExpire());
        textExpire_->setFocus();
        return;
    }
    const double quantity = NumberValue(ToAsciiDigits(textQ_->text()));
    // A quantity too small for a single would be stored as 0.
    if (SingleFromNumber(quantity) == 0) {
        prompter_.message(Messages::badQuantity());
        textQ_->setFocus();
        return;
    }
    if (chosenRecord_ < 1) {
        prompter_.message(Messages::noDrugChosen());
        text3_->setFocus();
        return;
    }
    const int pageNo = AddTarget.PageNo;
    const int rowNo = AddTarget.RowNo;
    if (pageNo < 1 || pageNo > ExpirePages::PageCount || rowNo < 1 || rowNo > ExpirePage::RowCount)
        return;

    const DrugRecord& drug = drugs_[chosenRecord_];
    ExpirePage& page = book_[pageNo];
    const ExpirePage before = page;
    page.Names[rowNo].assign(drug.TradeName.text());
    page.Companies[rowNo].assign(drug.Company.text());
    // The price is the one the grid shows for the drug, read back from its text.
    page.Prices[rowNo] = SingleFromNumber(NumberValue(SearchPriceText(drug.Price)));
    page.Quantities[rowNo] = SingleFromNumber(quantity);
    page.Expires[rowNo].assign(NormalizedExpire(expire));
    const FileResult saved = SaveExpirePages(reportFile_, book_);
    if (!saved.ok) {
        page = before; // nothing stored: the book in memory matches the file again
        prompter_.message(saved.error);
        return;
    }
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
