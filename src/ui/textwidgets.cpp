#include "ui/textwidgets.h"

#include "common/digits.h"
#include "ui/textdirection.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTranslator>

#include <algorithm>

namespace {

// The application's style for the program's menus, with their items drawn
// right to left and a margin beside the keys. Qt lays a menu item's text out
// left to right whatever the menu's direction, which puts a Latin word at the
// end of an Arabic item first.
class ProgramMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_MenuHMargin)
            return std::max(value, ProgramMenuMargin);
        return value;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem shown = *item;
                // The item's text and its key, after a tab: only the text is Arabic.
                const qsizetype tab = shown.text.indexOf(u'\t');
                const QString text = tab < 0 ? shown.text : shown.text.left(tab);
                const QString keys = tab < 0 ? QString() : shown.text.mid(tab);
                shown.text = TextDirection::Embedded(text, Qt::RightToLeft) + keys;
                // The item's text is aligned "left" as the painter's direction
                // reads it: from the right, as the menu is laid out.
                const Qt::LayoutDirection before = painter->layoutDirection();
                painter->setLayoutDirection(shown.direction);
                QProxyStyle::drawControl(element, &shown, painter, widget);
                painter->setLayoutDirection(before);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* programMenuStyle() {
    // One for every menu, made from the application's style when the first
    // menu is set up, and gone with the application.
    static QPointer<ProgramMenuStyle> style;
    if (!style) {
        style = new ProgramMenuStyle(QApplication::style()->name());
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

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

void ShowProgramMenu(QMenu* menu) {
    ShowProgramText(menu);
    menu->setStyle(programMenuStyle());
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
