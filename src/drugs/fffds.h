#pragma once

#include "drugs/drugchoice.h"
#include "drugs/drugsearch.h"
#include "grid/flexgrid.h"

#include <QDialog>

class FlexGridModel;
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
class FFFDS : public QDialog {
    Q_OBJECT
public:
    FFFDS(const DrugTable& drugs, Prompter& prompter, StoreDrugChoiceFn store, QWidget* parent = nullptr);

    /// The record number of the chosen drug, or -1.
    int chosenRecord() const { return chosenRecord_; }
    FlexGrid& resultGrid() { return grid_; }
    QTableView* resultView() const { return xxx_; }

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
    FlexGrid grid_;
    FlexGridModel* model_ = nullptr;
    QTableView* xxx_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* textP_ = nullptr;
    QLineEdit* textCo_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* textQ_ = nullptr;
    QLineEdit* textExpire_ = nullptr;
    QLabel* lllDrug_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int chosenRecord_ = -1;
    // Enter acts on its release, and only when its press came to the same box:
    // the release of the Enter that closed a message box must not act again.
    QObject* enterPressedIn_ = nullptr;
};
