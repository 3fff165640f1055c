#pragma once

#include <QStyledItemDelegate>

class QApplication;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

/// Qt's own texts (the buttons of the boxes, the file dialogs, the print
/// preview) in Arabic, from qtbase_ar.qm in Qt's translations folder or in
/// "translations" beside the program. The application keeps its
/// left-to-right placement of controls, which the translation would flip.
/// Returns false when no translation was found; Qt's texts stay English then.
bool InstallQtArabic(QApplication& app);

/// A widget that shows a text the program writes in Arabic (a label, a
/// button, a menu): its text is a right-to-left paragraph.
void ShowProgramText(QWidget* widget);

/// A menu of the program's Arabic items: laid out right to left; each item
/// drawn as a right-to-left paragraph, so that one with a Latin word ("ملف
/// CSV") reads in Arabic order, and its key column kept off the menu's edge.
/// The items' texts themselves stay as they are.
void ShowProgramMenu(QMenu* menu);

/// Room between a menu's edge and its items' texts and keys, in pixels at
/// 96 dpi.
inline constexpr int ProgramMenuMargin = 6;

/// Makes a label's font smaller, down to 6 points, until its text fits the
/// room inside its frame and margin.
void FitFontToWidth(QLabel* label);

/// A box for a number or an expiry month: it reads left to right, and
/// Arabic-Indic digits become ASCII digits as they are typed, so that
/// "07-2028" typed either way shows its month first. `maxLength` 0 leaves the
/// length free.
void SetUpNumberBox(QLineEdit* box, int maxLength = 0);

/// A box for a stored text (pharmacy, drug name, company): it takes no more
/// than the field stores (`maxLength`; 0 leaves the length free), and it reads in the direction of its first
/// strong letter (TextDirection::OfStoredText) as it is typed.
void SetUpStoredTextBox(QLineEdit* box, int maxLength = 0);

/// Draws each grid cell in the direction of its text (TextDirection::OfStoredText)
/// without changing the column's alignment.
class StoredTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
