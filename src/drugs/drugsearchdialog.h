#pragma once

#include "drugs/drugchoice.h"
#include "drugs/drugsearch.h"
#include "grid/textgrid.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class TextGridModel;
class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

/// The drug search dialog: four search boxes (trade name, price range,
/// company, scientific name) that list matching drugs as the user types, a
/// click that chooses a drug, the quantity and expiry boxes, and OK, which
/// checks them and hands the choice to `store` (the session stores and saves
/// it); the dialog closes when it was stored, or, with "add and next", stays
/// open cleared for the next drug once `next` has reserved its row.
/// Borderless and modal; left through OK, Cancel or Escape. It writes no file.
///
/// By keyboard: the first result is highlighted as soon as there are results;
/// Down and Up in a search box move the highlight, Enter there chooses the
/// highlighted drug and moves on to the quantity; F1 opens the search help.
class DrugSearchDialog : public QDialog {
    Q_OBJECT
public:
    /// Reserves the row for the next drug after one was added; false when
    /// there is none (the user was told), and the dialog then closes.
    using PrepareNextFn = std::function<bool()>;

    DrugSearchDialog(const DrugTable& drugs, Prompter& prompter, StoreDrugChoiceFn store,
                     QWidget* parent = nullptr, PrepareNextFn next = {});

    /// Whether an added drug leaves the dialog open for the next one.
    bool addAndNext() const;
    void setAddAndNext(bool on);

    /// The record number of the chosen drug, or -1.
    int chosenRecord() const { return chosenRecord_; }
    TextGrid& resultGrid() { return grid_; }
    QTableView* resultView() const { return resultView_; }

    /// The adding procedure of OK and of Enter in the expiry box: checks the
    /// inputs and hands the choice on.
    void addChoice();

    /// A pack scanned for the drug to add: its GTIN goes back with the choice,
    /// so that the drug chosen is remembered for it; the expiry from its code
    /// (empty when the code holds none) and the quantity 1 are filled in. The
    /// drug remembered for it (`record`, 0 when none) is listed and chosen.
    void takeScannedPack(const QString& gtin, const QString& expire, int record = 0);

    /// The GTINs remembered for the drug of a record (none: no pack is).
    using KnownPacksFn = std::function<QStringList(int record)>;
    /// Forgets a GTIN after asking; false when it was not forgotten.
    using ForgetPackFn = std::function<bool(const QString& gtin)>;
    /// With these the dialog offers to forget the pack of the chosen drug
    /// (the button "نسيان العبوة", shown while there is one): the scanned
    /// pack when it is remembered for that drug, else each pack remembered
    /// for it, one question each. A forgotten scanned pack is not remembered
    /// again by this dialog's add.
    void setPackCommands(KnownPacksFn known, ForgetPackFn forget);
    /// The button's command.
    void forgetChosenPacks();
    QPushButton* forgetPackButton() const { return forgetPackButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitle();
    void buildSearchBoxes();
    void buildResultGrid();
    void buildChoiceRow();
    void orderTabs();
    QLineEdit* addBox(const char* name, int left, int top, int width, int height, const QFont& font);
    QLabel* addLabel(const char* name, const QString& caption, int left, int top, int width, int height);
    void textSearch(TextSearchField field, const QString& text);
    void priceSearch(const QString& text);
    void highlightFirstResult();
    /// Moves the highlight in the results by `step` rows, within the results.
    void moveHighlight(int step);
    /// Enter in a search box: the highlighted result is chosen, as a click does.
    void chooseHighlighted();
    /// Empties every box and the choice for the next drug.
    void clearForNextDrug();
    void openHelp();
    void chooseRow(const QModelIndex& index);
    void chooseGridRow(int row);
    /// The GTINs the forget button would forget for the chosen drug.
    QStringList forgettablePacks() const;
    void showForgetPack();

    const DrugTable& drugs_;
    Prompter& prompter_;
    StoreDrugChoiceFn store_;
    TextGrid grid_;
    TextGridModel* model_ = nullptr;
    QTableView* resultView_ = nullptr;
    QLineEdit* tradeNameBox_ = nullptr;
    QLineEdit* priceBox_ = nullptr;
    QLineEdit* companyBox_ = nullptr;
    QLineEdit* scientificNameBox_ = nullptr;
    QLineEdit* quantityBox_ = nullptr;
    QLineEdit* expiryBox_ = nullptr;
    QLabel* chosenDrugLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QCheckBox* addAndNextBox_ = nullptr;
    QPushButton* forgetPackButton_ = nullptr;
    KnownPacksFn knownPacks_;
    ForgetPackFn forgetPack_;
    PrepareNextFn next_;
    int chosenRecord_ = -1;
    QString scannedGtin_;
};
