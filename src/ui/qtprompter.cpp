#include "qtprompter.h"

#include "ui/texts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box stands over the modal dialog that asked for it, else over the main window.
QWidget* boxParent(QWidget* fallback) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : fallback;
}

} // namespace

void QtPrompter::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, boxParent(parent_));
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

bool QtPrompter::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Prompter::SaveChoice QtPrompter::askSave(const QString& text, bool offerDiscard) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("saveQuestionBox"));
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

QString QtPrompter::input(const QString& prompt, const QString& defaultText) {
    QInputDialog dialog(boxParent(parent_));
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(ApplicationTitle());
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
