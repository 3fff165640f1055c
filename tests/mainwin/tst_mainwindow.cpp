// The real main window on the offscreen platform, with its real boxes answered.
#include "dialoganswerer.h"
#include "printing/fakeprinterservice.h"
#include "support/typetext.h"

#include "common/about.h"
#include "common/addtarget.h"
#include "common/texts.h"
#include "drugs/drugtable.h"
#include "mainwin/mainwindow.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "store/pagetotals.h"
#include "ui/layoutunits.h"
#include "ui/qtprompter.h"
#include "ui/theme.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Real boxes, except during the start-up: its messages are kept, so that a
// start-up that fails ends the case with its reason instead of a box that
// nobody answers.
struct WindowPrompter : QtPrompter {
    bool starting = true;
    QStringList startMessages;
    void message(const QString& text) override {
        if (starting)
            startMessages << text;
        else
            QtPrompter::message(text);
    }
};

struct Window {
    QTemporaryDir dir;
    WindowPrompter prompter;
    std::unique_ptr<ReportSession> session;
    std::unique_ptr<MainWindow> form;

    explicit Window(const ExpirePages& book, PrinterService* printers = nullptr) {
        QDir(dir.path()).mkpath(QStringLiteral("Files/DBI"));
        QFile marker(dir.filePath(QStringLiteral("Files/1.ver")));
        marker.open(QIODevice::WriteOnly);
        if (!SaveExpirePages(reportPath(), book))
            qFatal("the fixture's report file cannot be written");
        session = std::make_unique<ReportSession>(dir.path(), prompter);
        const bool started = session->startUp();
        prompter.starting = false;
        if (!started)
            return;
        form = std::make_unique<MainWindow>(*session, prompter, ReportSession::windowCaption(), printers);
        prompter.setParent(form.get());
        form->show();
    }

    QString reportPath() const { return dir.filePath(QStringLiteral("Files/Expire.Rpt")); }
    QByteArray startFailure() const {
        return (QStringLiteral("start-up failed: ") + prompter.startMessages.join(u'\n')).toUtf8();
    }

    template <typename T> T* child(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // After a modal box the window needs activating again before keys reach it.
    bool focus(QWidget* widget) const {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }
    QString cell(int row, int col) const { return session->grid().text(row, col); }
    QPoint cellCentre(int row, int col) const {
        QTableView* view = form->gridView();
        return view->visualRect(view->model()->index(row - 1, col)).center();
    }
};

ExpirePages sampleBook() {
    ExpirePages book;
    const char* names[] = {"Bravo", "Alpha", "Charlie"};
    const float prices[] = {5, 50, 7.5f};
    for (int r = 1; r <= 3; ++r) {
        book[1].Names[r].assign(QString::fromLatin1(names[r - 1]));
        book[1].Prices[r] = prices[r - 1];
        book[1].Quantities[r] = 1;
        book[1].Expires[r].assign(QStringLiteral("06-2015"));
        book[1].Companies[r].assign(QStringLiteral("شركة الدواء"));
    }
    book[1].PharmacyName.assign(QStringLiteral("صيدلية النور"));
    return book;
}

// Runs each step on the next modal window that opens, with keys only; a
// modal window that no step expects is closed and recorded as a failure.
class ModalKeys : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;
    QStringList failures;

    explicit ModalKeys(std::deque<Step> steps) : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_ || !modal->isActiveWindow())
                return;
            last_ = modal;
            if (steps_.empty()) {
                failures << QStringLiteral("unexpected modal: ") + modal->objectName() + QStringLiteral(" ") +
                                modal->windowTitle();
                modal->close();
                return;
            }
            const Step step = steps_.front();
            steps_.pop_front();
            step(modal);
        });
        timer_.start(20);
    }
    bool done() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

QWidget* focused() {
    return QApplication::focusWidget();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Theme::InstallProgramFonts(); }
    void layout();
    void addByHandThroughRealBoxes();
    void deleteAndEditWithTheMouse();
    void menuSortAndPages();
    void keyboard();
    void addFromDatabaseCancelled();
    void printAndCloseAsk();
    void keyboardOnlyCycle();
    void aboutBox();
    void returnsFromToolsMenu();
};

void TestMainWindow::layout() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    // The offscreen screen (800 x 600) is smaller than the design: the window
    // is laid out at its fitting scale, every place scaled alike.
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kestor Ex-Report  1    IV =  100[*]"));
    QVERIFY(!w.form->isWindowModified());
    QVERIFY(!w.form->windowIcon().isNull());
    const struct {
        const char* name;
        QString caption;
        QRect place;
    } buttons[] = {
        {"previousPageButton", QStringLiteral("<"), LayoutRect(w.form.get(), 165, 585, 855, 405)},
        {"pageNumberButton", QStringLiteral("1"), LayoutRect(w.form.get(), 1005, 585, 1455, 405)},
        {"nextPageButton", QStringLiteral(">"), LayoutRect(w.form.get(), 2445, 585, 495, 405)},
        {"newPageButton", QStringLiteral("جديد"), LayoutRect(w.form.get(), 2925, 585, 945, 405)},
        {"deleteRowButton", QStringLiteral("حذف دواء"), LayoutRect(w.form.get(), 3855, 585, 4305, 405)},
        {"addByHandButton", QStringLiteral("يدوي"), LayoutRect(w.form.get(), 8145, 585, 2415, 405)},
        {"addFromDatabaseButton", QStringLiteral("من القاعدة"),
         LayoutRect(w.form.get(), 10545, 585, 2310, 405)},
        {"printButton", QStringLiteral("طباعة"), LayoutRect(w.form.get(), 180, 8205, 2040, 435)},
        {"saveButton", QStringLiteral("حفظ التقرير"), LayoutRect(w.form.get(), 2220, 8205, 3240, 435)},
    };
    for (const auto& b : buttons) {
        auto* button = w.child<QPushButton>(b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), b.caption);
        QCOMPARE(button->geometry(), b.place);
        QVERIFY(!button->autoDefault());
    }
    QVERIFY(w.child<QPushButton>("communityButton"));
    // The heading over the add buttons does nothing, so it is no button and takes no focus.
    auto* heading = w.child<QLabel>("addDrugHeading");
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("اضافة دواء"));
    QCOMPARE(heading->geometry(), LayoutRect(w.form.get(), 8145, 180, 4710, 420));
    QCOMPARE(heading->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.child<QLabel>("pharmacyNameCaption")->text(), QStringLiteral("اسم الصيدلية"));
    QCOMPARE(w.child<QLineEdit>("pharmacyNameBox")->text(), QStringLiteral("صيدلية النور"));
    QCOMPARE(w.child<QLabel>("pageDateLabel")->text(), QString()); // never opened as a new page
    QCOMPARE(w.form->gridView()->geometry(), LayoutRect(w.form.get(), 180, 1005, 12675, 7155));
    QCOMPARE(w.form->gridView()->model()->rowCount(), 50);
    QCOMPARE(w.form->gridView()->columnWidth(0), 0);
    // Every column title fits its column in the program's faces, and the
    // columns together keep the grid's designed width.
    {
        QTableView* view = w.form->gridView();
        const QFontMetrics titles(view->model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>());
        int total = 0;
        for (int col = 1; col <= 5; ++col) {
            const QString title = view->model()->headerData(col, Qt::Horizontal).toString();
            QVERIFY2(titles.horizontalAdvance(title) < view->columnWidth(col), qPrintable(title));
            total += view->columnWidth(col);
        }
        const int designed = LayoutUnitsToPixels(w.form.get(), 4600 + 1300 + 1000 + 1000 + 4300);
        QVERIFY2(qAbs(total - designed) <= 5, qPrintable(QStringLiteral("%1 %2").arg(total).arg(designed)));
    }

    QStringList menuItems;
    const auto menus = w.form->menuBar()->actions();
    QCOMPARE(menus.first()->text(), QStringLiteral("ترتيب"));
    for (QAction* a : menus.first()->menu()->actions())
        menuItems << a->text();
    QCOMPARE(menuItems, (QStringList{QStringLiteral("حسب الاسم التجاري"), QStringLiteral("حسب اسم الشركة"),
                                     QStringLiteral("حسب السعر"), QStringLiteral("حسب الكمية"),
                                     QStringLiteral("حسب الصلاحية")}));

    // Resizing the window leaves every control where it was.
    const QRect before = w.child<QPushButton>("saveButton")->geometry();
    w.form->resize(w.form->width() + 200, w.form->height() + 100);
    QCOMPARE(w.child<QPushButton>("saveButton")->geometry(), before);
}

void TestMainWindow::addByHandThroughRealBoxes() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    {
        DialogAnswerer answerer;
        answerer.expectInput(QStringLiteral("Delta tabs"));
        answerer.expectInput(QStringLiteral("12.25"));
        answerer.expectInput(QStringLiteral("03-2017"));
        answerer.expectInput(QStringLiteral("4"));
        answerer.expectInput(QString()); // no company
        w.click("addByHandButton");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seenTexts.first(), QStringLiteral("ادخل الاسم"));
        QCOMPARE(answerer.seenTitles.first(), Texts::applicationTitle());
        QCOMPARE(w.cell(4, 1), QStringLiteral("Delta tabs"));
        QCOMPARE(w.cell(4, 4), QStringLiteral("12.25"));
        // The totals under the grid follow: 5 + 50 + 7.5 from the sample, then 4 x 12.25.
        QCOMPARE(w.child<QLabel>("totalsLabel")->text(),
                 PageTotalsText(PageTotals{4, Money::fromThousandths(7000), Money::fromThousandths(111500)}));
        QCOMPARE(w.form->gridView()->model()->index(3, 1).data().toString(), QStringLiteral("Delta tabs"));
    }

    // A refused answer is asked again in a real box, with its text and why;
    // Cancel then ends the add.
    DialogAnswerer refused;
    refused.expectInput(QStringLiteral("ab"));
    refused.expectInput(QStringLiteral("ab"), false);
    w.click("addByHandButton");
    QVERIFY2(refused.failures.isEmpty(), qPrintable(refused.failures.join(u'\n')));
    QVERIFY(refused.done());
    QCOMPARE(refused.seenTexts.last(), QStringLiteral("اسم الدواء قصير جدا\n\nادخل الاسم"));
    QCOMPARE(refused.seenInputTexts, (QStringList{QString(), QStringLiteral("ab")}));
    QCOMPARE(w.cell(5, 1), QString());
}

void TestMainWindow::deleteAndEditWithTheMouse() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QTableView* view = w.form->gridView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    QCOMPARE(w.session->grid().currentRow(), 1);
    QCOMPARE(w.session->grid().currentColumn(), 1);

    {
        DialogAnswerer answerer;
        answerer.expectQuestion(true);
        w.click("deleteRowButton");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts.size(), 1);
        QVERIFY(answerer.seenTexts.first().contains(QStringLiteral("Bravo")));
        QVERIFY(answerer.seenTexts.first().contains(QStringLiteral("06-2015")));
        QCOMPARE(answerer.seenQuestionDefaults, QStringList{QStringLiteral("No")});
        QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    }

    DialogAnswerer edit;
    edit.expectInput(QStringLiteral("8.50"));
    // A real double-click: a press and release, then the double-click event.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, w.cellCentre(2, 3));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, w.cellCentre(2, 3));
    QVERIFY2(edit.failures.isEmpty(), qPrintable(edit.failures.join(u'\n')));
    QVERIFY(edit.done());
    QCOMPARE(w.cell(2, 3), QStringLiteral("8.5"));
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[1].text(), QStringLiteral("Alpha")); // the deletion was saved with the edit
    QCOMPARE(stored[1].Quantities[2], 8.5f);
}

void TestMainWindow::menuSortAndPages() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    auto* price = w.form->findChild<QAction*>(QStringLiteral("sortByPriceAction"));
    QVERIFY(price);
    price->trigger();
    QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    QCOMPARE(w.cell(3, 4), QStringLiteral("5"));

    // The unsaved sort is asked about before a new page: Escape cancels, the sort stays.
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("Escape"));
        w.click("newPageButton");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seenTexts, QStringList{QStringLiteral("حفظ التغييرات في هذه الصفحة؟")});
    }
    QCOMPARE(w.child<QPushButton>("pageNumberButton")->text(), QStringLiteral("1"));
    QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("discardButton"));
        w.click("newPageButton");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QCOMPARE(w.child<QPushButton>("pageNumberButton")->text(), QStringLiteral("2"));
    QCOMPARE(w.child<QLineEdit>("pharmacyNameBox")->text(), QStringLiteral("صيدلية النور"));
    QVERIFY(!w.child<QLabel>("pageDateLabel")->text().isEmpty());
    // The new page was stored with its date and name: nothing to ask about.
    QVERIFY(!w.form->isWindowModified());
    {
        DialogAnswerer answerer;
        w.click("previousPageButton");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QCOMPARE(w.child<QPushButton>("pageNumberButton")->text(), QStringLiteral("1"));
    QCOMPARE(w.cell(1, 1), QStringLiteral("Bravo")); // the sort was not saved
    ExpirePages stamped;
    QVERIFY(LoadExpirePages(w.reportPath(), stamped).ok());
    QVERIFY(stamped[2].PageDate != 0);

    // The pharmacy name typed into the box is what the save stores; the title
    // marks the page as modified until then.
    QLineEdit* pharmacy = w.child<QLineEdit>("pharmacyNameBox");
    pharmacy->clear();
    QTest::keyClicks(pharmacy, QStringLiteral("New Name"));
    QVERIFY(w.form->isWindowModified());
    w.click("saveButton");
    QVERIFY(!w.form->isWindowModified());
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok());
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("New Name"));
}

// Printing with unsaved changes asks Save or Cancel; closing the window asks
// the three-way question, and Cancel keeps the window open.
void TestMainWindow::printAndCloseAsk() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QLineEdit* pharmacy = w.child<QLineEdit>("pharmacyNameBox");
    pharmacy->clear();
    QTest::keyClicks(pharmacy, QStringLiteral("Typed"));
    {
        DialogAnswerer answerer; // no printer window may follow the cancel
        answerer.expectSaveQuestion(QStringLiteral("cancelButton"), false);
        w.form->findChild<QAction*>(QStringLiteral("printAction"))->trigger();
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
    }
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("cancelButton"));
        QVERIFY(!w.form->close());
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QVERIFY(w.form->isVisible());
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("saveButton"));
        QVERIFY(w.form->close());
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QVERIFY(!w.form->isVisible());
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok());
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("Typed"));
}

void TestMainWindow::keyboard() {
    ExpirePages book = sampleBook();
    book[2].Names[1].assign(QStringLiteral("Page two"));
    Window w(book);
    QVERIFY2(w.form, w.startFailure().constData());
    QCOMPARE(w.session->CurrentPage(), 2);
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTableView* view = w.form->gridView();

    QTest::keyClick(w.form.get(), Qt::Key_PageUp);
    QCOMPARE(w.session->CurrentPage(), 1);
    QTest::keyClick(w.form.get(), Qt::Key_PageDown);
    QCOMPARE(w.session->CurrentPage(), 2);
    QTest::keyClick(w.form.get(), Qt::Key_PageUp);
    // F10 opens the first menu for the keyboard with its first item
    // highlighted (Enter choosing it is tried at the end).
    QTest::keyClick(w.form.get(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(w.form->menuBar()->activeAction(), w.form->menuBar()->actions().first());
    QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->activeAction(),
             w.form->menuBar()->actions().first()->menu()->actions().first());
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QVERIFY(w.focus(view));
    // So does Alt pressed and released alone, and the right-to-left menu
    // opens under its title, not beside it.
    // The window system gives the state before the key; Qt flips the key's own modifier.
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(view, &altDown);
    QApplication::sendEvent(view, &altUp);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QMenuBar* bar = w.form->menuBar();
    QCOMPARE(bar->activeAction(), bar->actions().first());
    const QRect title = bar->actionGeometry(bar->actions().first());
    QCOMPARE(QApplication::activePopupWidget()->pos(), bar->mapToGlobal(title.bottomLeft() + QPoint(0, 1)));
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QVERIFY(w.focus(view));

    // The arrow keys move the current cell; Delete asks about its row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(w.session->grid().currentRow(), 2);
    {
        DialogAnswerer answerer;
        answerer.expectQuestion(false);
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts.size(), 1);
        QVERIFY(answerer.seenTexts.first().contains(QStringLiteral("Alpha")));
    }
    // F2 edits the current cell, and the edit is saved at once.
    QVERIFY(w.focus(view));
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(w.session->grid().currentColumn(), 3);
    {
        DialogAnswerer answerer;
        answerer.expectInput(QStringLiteral("6"));
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
    }
    QCOMPARE(w.cell(2, 3), QStringLiteral("6"));

    // Ctrl+S saves the page with what the pharmacy box holds.
    QLineEdit* pharmacy = w.child<QLineEdit>("pharmacyNameBox");
    QCOMPARE(pharmacy->maxLength(), 20); // what the page keeps
    QVERIFY(w.focus(pharmacy));
    pharmacy->selectAll();
    QTest::keyClicks(pharmacy, QStringLiteral("Keyboard"));
    QTest::keyClick(pharmacy, Qt::Key_Delete); // deletes text in the box, asks nothing
    QTest::keyClick(pharmacy, Qt::Key_S, Qt::ControlModifier);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok());
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("Keyboard"));
    QCOMPARE(stored[1].Quantities[2], 6.0f);

    // F10 then Enter chooses the first menu's first item.
    QVERIFY(w.focus(view));
    QAction* first = w.form->menuBar()->actions().first()->menu()->actions().first();
    QSignalSpy chosen(first, &QAction::triggered);
    QTest::keyClick(w.form.get(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestMainWindow::addFromDatabaseCancelled() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QTest::mouseClick(w.form->gridView()->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    {
        DialogAnswerer answerer;
        answerer.expectQuestion(true);
        w.click("deleteRowButton");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    // The unsaved deletion is asked about first and dropped; the search dialog
    // opens on the first free row, and closing it without a drug shows the stored page again.
    DialogAnswerer answerer;
    answerer.expectSaveQuestion(QStringLiteral("discardButton"));
    answerer.expectWindow(QStringLiteral("drugSearchDialog"));
    w.click("addFromDatabaseButton");
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QVERIFY(answerer.done());
    QCOMPARE(w.session->addTarget().PageNo, 1);
    QCOMPARE(w.session->addTarget().RowNo, 4);
    QCOMPARE(w.cell(1, 1), QStringLiteral("Bravo"));
}

// Search, choose, quantity, expiry, add, save, print and the printer choice,
// with key events alone.
void TestMainWindow::keyboardOnlyCycle() {
    FakePrinterService printers;
    printers.names = {QStringLiteral("ex-keys-a"), QStringLiteral("ex-keys-b")};
    printers.defaultName = QStringLiteral("ex-keys-b");
    Window w(sampleBook(), &printers);
    QVERIFY2(w.form, w.startFailure().constData());
    DrugRecord& drug = w.session->drugs()[5];
    drug.TradeName.assign(QStringLiteral("Tabrix 20mg"));
    drug.Company.assign(QStringLiteral("Nile Pharma"));
    drug.Price = 12.5f;
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));

    QStringList seen;
    int pressed = 1; // Ctrl+F
    ModalKeys keys({
        [&seen, &pressed](QWidget* search) {
            seen << search->objectName();
            // The search, Enter on the highlighted first result, the quantity,
            // Enter, the expiry, Enter: one key each, nothing else.
            const QString typed[] = {u"tabri"_qs, u"\n"_qs, u"٣"_qs, u"\n"_qs, u"٠٧/٢٠٢٨"_qs, u"\n"_qs};
            for (const QString& part : typed) {
                pressed += int(part.size());
                if (part == u"\n")
                    QTest::keyClick(focused(), Qt::Key_Return);
                else
                    TypeText(focused(), part);
                if (part.startsWith(u't') || part == u"٣")
                    seen << focused()->objectName();
                else if (part.size() == 7)
                    seen << qobject_cast<QLineEdit*>(focused())->text();
            }
        },
        // The current printer is highlighted; Up moves to the other one, Enter prints there.
        [&seen](QWidget* printerChoice) {
            seen << printerChoice->windowTitle();
            QTest::keyClick(focused(), Qt::Key_Up);
            QTest::keyClick(focused(), Qt::Key_Return);
        },
        // No such queue on this machine: the failure is told, and Enter closes the box.
        [&seen](QWidget* box) {
            seen << box->objectName();
            QTest::keyClick(box, Qt::Key_Return);
        },
    });
    QTest::keyClick(w.form.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(w.cell(4, ColName), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(w.cell(4, ColQuantity), QStringLiteral("3"));
    QCOMPARE(w.cell(4, ColExpire), QStringLiteral("07-2028"));
    QCOMPARE(pressed, 17); // as README counts the first drug

    // The window manager gives the window back its activation after a dialog.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[4].text(), QStringLiteral("Tabrix 20mg"));

    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(keys.done());
    QVERIFY2(keys.failures.isEmpty(), qPrintable(keys.failures.join(u'\n')));
    QCOMPARE(seen, (QStringList{QStringLiteral("drugSearchDialog"), QStringLiteral("tradeNameBox"),
                                QStringLiteral("quantityBox"), QStringLiteral("07/2028"),
                                Texts::choosePrinterTitle(), QStringLiteral("messageBox")}));
    QCOMPARE(printers.selected, QStringList{QStringLiteral("ex-keys-a")});
}

// Help, About: the menu item shows the About text in a box.
void TestMainWindow::aboutBox() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QCOMPARE(w.form->menuBar()->actions().last()->text(), QStringLiteral("مساعدة"));
    auto* about = w.form->findChild<QAction*>(QStringLiteral("aboutAction"));
    QVERIFY(about);
    DialogAnswerer answerer;
    answerer.expectMessage();
    about->trigger();
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QVERIFY(answerer.done());
    QCOMPARE(answerer.seenTexts, QStringList{AboutText()});
}

// Tools, returns: the main window itself opens the record of returns and
// its window, over the book as saved.
void TestMainWindow::returnsFromToolsMenu() {
#ifdef EXREPORT_RETURNS_RECORD
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    auto* returns = w.form->findChild<QAction*>(QStringLiteral("returnsAction"));
    QVERIFY(returns);
    QCOMPARE(returns->text(), Texts::returnsWindowTitle());
    DialogAnswerer answerer;
    answerer.expectWindow(QStringLiteral("ReturnsWindow"));
    returns->trigger();
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QVERIFY(answerer.done());
    QVERIFY(QFile::exists(w.dir.filePath(QStringLiteral("Files/returns.db"))));
#else
    QSKIP("a build without the record of returns");
#endif
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
