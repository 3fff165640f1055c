#include "ui/textwidgets.h"

#include "common/digits.h"
#include "ui/textdirection.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTranslator>

bool InstallQtArabic(QApplication& app) {
    // Set before the translation arrives: the Arabic texts would make Qt
    // mirror every window.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    auto* translator = new QTranslator(&app);
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_ar"), folder)) {
            QCoreApplication::installTranslator(translator);
            QApplication::setLayoutDirection(Qt::LeftToRight);
            return true;
        }
    }
    delete translator;
    return false;
}

void ShowProgramText(QWidget* widget) {
    widget->setLayoutDirection(Qt::RightToLeft);
}

void FitFontToWidth(QLabel* label) {
    QFont font = label->parentWidget() ? label->parentWidget()->font() : QApplication::font();
    const int room = label->contentsRect().width() - 2 * label->margin();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

void SetUpNumberBox(QLineEdit* box, int maxLength) {
    box->setLayoutDirection(Qt::LeftToRight);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString ascii = ToAsciiDigits(text);
        if (ascii == text)
            return;
        // One character for one, so the cursor stays where it was.
        const int cursor = box->cursorPosition();
        box->setText(ascii);
        box->setCursorPosition(cursor);
    });
}

void SetUpStoredTextBox(QLineEdit* box, int maxLength) {
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    const auto follow = [box](const QString& text) {
        box->setLayoutDirection(TextDirection::OfStoredText(text));
    };
    QObject::connect(box, &QLineEdit::textChanged, box, follow);
    follow(box->text());
}

void StoredTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = TextDirection::StoredForDisplay(option->text, option->direction);
}
