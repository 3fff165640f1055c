#include "qtprompter.h"

#include "common/texts.h"
#include "ui/textwidgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box stands over the modal dialog that asked for it, else over the main window.
QWidget* boxParent(QWidget* fallback) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : fallback;
}

// Room for the title, the window menu and the title bar's buttons: a box as
// narrow as a short message would show its title cut.
int TitleRoom(const QWidget* box) {
    return box->fontMetrics().horizontalAdvance(box->windowTitle()) + 200;
}

// The program's messages are Arabic paragraphs; the buttons keep their places.
void PrepareMessageBox(QMessageBox& box) {
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        ShowProgramText(label);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleRoom(&box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void QtPrompter::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Texts::applicationTitle(), text, QMessageBox::Ok,
                    boxParent(parent_));
    box.setObjectName(QStringLiteral("messageBox"));
    PrepareMessageBox(box);
    box.exec();
}

bool QtPrompter::askYesNo(const QString& text, DefaultAnswer defaultAnswer) {
    QMessageBox box(QMessageBox::NoIcon, Texts::applicationTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setObjectName(QStringLiteral("questionBox"));
    PrepareMessageBox(box);
    // Read from the right, as the save question: Yes first.
    box.setLayoutDirection(Qt::RightToLeft);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Prompter::SaveChoice QtPrompter::askSave(const QString& text, bool offerDiscard) {
    QMessageBox box(QMessageBox::NoIcon, Texts::applicationTitle(), text, QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("saveQuestionBox"));
    PrepareMessageBox(box);
    // Read from the right: Save first, Cancel last.
    box.setLayoutDirection(Qt::RightToLeft);
    QPushButton* save = box.addButton(Texts::saveButton(), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    QPushButton* discard = nullptr;
    if (offerDiscard) {
        discard = box.addButton(Texts::discardButton(), QMessageBox::DestructiveRole);
        discard->setObjectName(QStringLiteral("discardButton"));
    }
    QPushButton* cancel = box.addButton(Texts::cancelButton(), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (discard && box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& defaultText,
                                         InputFormat format) {
    QInputDialog dialog(boxParent(parent_));
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(Texts::applicationTitle());
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Read from the right: the question, then OK before Cancel.
    dialog.setLayoutDirection(Qt::RightToLeft);
    if (auto* label = dialog.findChild<QLabel*>())
        ShowProgramText(label);
    if (auto* box = dialog.findChild<QLineEdit*>()) {
        if (format.number)
            SetUpNumberBox(box, format.maxLength);
        else
            SetUpStoredTextBox(box, format.maxLength);
        // The box's own layout sets the dialog's size; a wide text box widens it.
        box->setMinimumWidth(TitleRoom(&dialog));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
