// Qt's Arabic texts and the direction of the texts the windows show.
#include "support/typetext.h"
#include "ui/qtprompter.h"
#include "ui/textdirection.h"
#include "ui/textwidgets.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace {

bool HasArabicLetter(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            return true;
    return false;
}

// Where a character of `text` lands on a left-to-right line, in pixels.
qreal XOf(const QString& text, qsizetype index) {
    QTextLayout layout(text, Theme::ProgramFont(12));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.cursorToX(index);
}

} // namespace

class TestTextWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void interfaceInProgramFaces();
    void boxesInArabic();
    void embeddedTextReadsInItsOrder();
    void menuItemsReadRightToLeft();
    void numberBox();
    void storedTextBox();
};

void TestTextWidgets::initTestCase() {
    Theme::InstallProgramFonts();
    QVERIFY2(InstallQtArabic(*qApp), "qtbase_ar.qm not found (qt6-translations-l10n)");
    // The windows keep their left-to-right placement.
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

// What asks for no face of its own (the menu bar, a menu, a button, the
// status line, a message box) is drawn in the program's faces, not in the
// system's dialog font.
void TestTextWidgets::interfaceInProgramFaces() {
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("أدوات"));
    auto* button = new QPushButton(QStringLiteral("حفظ"), &window);
    window.statusBar()->showMessage(QStringLiteral("Files"));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ex-report"), QStringLiteral("رسالة"));
    const QList<QWidget*> widgets = {
        window.menuBar(),   menu, button,
        window.statusBar(), &box, box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))};
    for (QWidget* widget : widgets) {
        QVERIFY(widget);
        const QFontInfo face(widget->font());
        QVERIFY2(face.family() == QStringLiteral("Noto Sans Arabic"),
                 qPrintable(QString::fromLatin1(widget->metaObject()->className()) + u' ' + face.family()));
        QCOMPARE(face.pointSizeF(), 9.0);
    }
}

void TestTextWidgets::boxesInArabic() {
    QStringList buttons;
    bool labelRightToLeft = false;
    int width = 0, titleWidth = 0;
    QTimer::singleShot(50, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        labelRightToLeft = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->isRightToLeft();
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::No)->click();
    });
    QtPrompter prompter;
    QVERIFY(!prompter.askYesNo(QStringLiteral("حذف؟")));
    QCOMPARE(buttons.size(), 2);
    for (const QString& text : buttons)
        QVERIFY2(HasArabicLetter(text), qPrintable(text));
    QVERIFY(labelRightToLeft);
    // A two-letter question still leaves room for the whole title.
    QVERIFY2(width > titleWidth + 100, qPrintable(QStringLiteral("%1 %2").arg(width).arg(titleWidth)));
}

void TestTextWidgets::embeddedTextReadsInItsOrder() {
    // On a left-to-right line, "02 ابتث" alone shows its number at the left;
    // embedded as a right-to-left paragraph the number stands at the right.
    const QString name = QStringLiteral("02 ابتث");
    QVERIFY(XOf(name, 0) < XOf(name, 3));
    const QString shown = TextDirection::StoredForDisplay(name);
    QCOMPARE(shown.indexOf(name), 1);
    QVERIFY(XOf(shown, 1) > XOf(shown, 4));
}

// A menu item stands at the menu's right, where an Arabic reader begins; one
// that mixes Arabic with a Latin word ("ملف CSV") reads in Arabic order, the
// Latin word last, at the left; its key column stands off the menu's edge;
// and the item's text stays as the catalogue has it.
void TestTextWidgets::menuItemsReadRightToLeft() {
    const QString arabic = QStringLiteral("تصدير الصفحة إلى ملف");
    const QString item = arabic + QStringLiteral(" CSV");
    const auto picture = [](const QString& text) {
        QMenu menu;
        ShowProgramMenu(&menu);
        [&menu] {
            QVERIFY(menu.isRightToLeft());
            QVERIFY(menu.style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, &menu) >= ProgramMenuMargin);
        }();
        menu.addAction(text)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        menu.ensurePolished();
        menu.adjustSize();
        [&menu, &text] {
            QCOMPARE(menu.actions().first()->text(), text);
        }();
        return menu.grab().toImage();
    };
    const QImage withLatin = picture(item);
    const QImage arabicOnly = picture(arabic);
    QCOMPARE(withLatin.height(), arabicOnly.height());
    // Columns counted from each menu's right edge, where the items begin.
    const auto fromRight = [](const QImage& image, int d, int y) {
        return image.pixel(image.width() - 1 - d, y);
    };
    const int width = std::min(withLatin.width(), arabicOnly.width());
    int inkFromRight = -1; // the Arabic item's first letter
    int sameFromRight = 0; // columns from the right drawn alike in both
    for (int d = 0; d < width && inkFromRight < 0; ++d)
        for (int y = 0; y < arabicOnly.height(); ++y)
            if (qGray(fromRight(arabicOnly, d, y)) < 128)
                inkFromRight = d;
    for (int d = 0; d < width; ++d) {
        bool same = true;
        for (int y = 0; y < arabicOnly.height(); ++y)
            same = same && fromRight(withLatin, d, y) == fromRight(arabicOnly, d, y);
        if (!same)
            break;
        sameFromRight = d + 1;
    }
    // The item begins near the menu's right edge, not at its left.
    QVERIFY(inkFromRight >= 0);
    QVERIFY2(inkFromRight < arabicOnly.width() / 4, qPrintable(QString::number(inkFromRight)));
    // "CSV" came at the item's end, at the left: the Arabic words stand where
    // they stood without it (drawn bare, "CSV" would come first, at the right).
    QVERIFY2(sameFromRight > inkFromRight + 60,
             qPrintable(QStringLiteral("%1 %2").arg(sameFromRight).arg(inkFromRight)));
}

void TestTextWidgets::numberBox() {
    QLineEdit box;
    box.setLayoutDirection(Qt::RightToLeft);
    SetUpNumberBox(&box, 7);
    QVERIFY(!box.isRightToLeft());
    TypeText(&box, QStringLiteral("٠٧-٢٠٢٨٩"));
    QCOMPARE(box.text(), QStringLiteral("07-2028"));
    box.clear();
    TypeText(&box, QStringLiteral("1٢"));
    QTest::keyClick(&box, Qt::Key_Left);
    TypeText(&box, QStringLiteral("٥"));
    QCOMPARE(box.text(), QStringLiteral("152"));
    QCOMPARE(box.cursorPosition(), 2);
}

void TestTextWidgets::storedTextBox() {
    QLineEdit box;
    SetUpStoredTextBox(&box, 20);
    TypeText(&box, QStringLiteral("صيدلية النور الكبرى بالمعادي"));
    QCOMPARE(box.text(), QStringLiteral("صيدلية النور الكبرى "));
    QVERIFY(box.isRightToLeft());
    box.setText(QStringLiteral("12 Nile Pharmacy"));
    QVERIFY(!box.isRightToLeft());
}

QTEST_MAIN(TestTextWidgets)
#include "tst_textwidgets.moc"
