#pragma once

#include "drugs/drugchoice.h"
#include "drugs/drugsearch.h"
#include "grid/textgrid.h"

#include <QDialog>

class TextGridModel;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

/// The drug search dialog: four search boxes (trade name, price range,
/// company, scientific name) that list matching drugs as the user types, a
/// click that chooses a drug, the quantity and expiry boxes, and OK, which
/// checks them and hands the choice to `store` (the session stores and saves
/// it); the dialog closes when it was stored. Borderless and modal; left
/// through OK or Cancel only. It writes no file.
class DrugSearchDialog : public QDialog {
    Q_OBJECT
public:
    DrugSearchDialog(const DrugTable& drugs, Prompter& prompter, StoreDrugChoiceFn store,
                     QWidget* parent = nullptr);

    /// The record number of the chosen drug, or -1.
    int chosenRecord() const { return chosenRecord_; }
    TextGrid& resultGrid() { return grid_; }
    QTableView* resultView() const { return resultView_; }

    /// The adding procedure of OK and of Enter in the expiry box: checks the
    /// inputs and hands the choice on.
    void addChosenDrug();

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
    void chooseRow(const QModelIndex& index);
    void chooseGridRow(int row);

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
    int chosenRecord_ = -1;
    // Enter acts on its release, and only when its press came to the same box:
    // the release of the Enter that closed a message box must not act again.
    QObject* enterPressedIn_ = nullptr;
};
