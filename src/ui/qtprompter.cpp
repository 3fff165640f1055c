#include "qtprompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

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
