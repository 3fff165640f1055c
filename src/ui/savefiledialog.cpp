#include "ui/savefiledialog.h"

#include <QDir>
#include <QFileDialog>

QString AskSaveFile(QWidget* parent, const QString& objectName, const QString& title, QString& folder,
                    const QString& fileName, const QString& filter) {
    QFileDialog dialog(parent, title, QDir(folder).filePath(fileName), filter);
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fileName.section(u'.', -1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    folder = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}
