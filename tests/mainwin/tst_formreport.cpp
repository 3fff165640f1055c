// The real main window on the offscreen platform, with its real boxes answered.
#include "dialoganswerer.h"
#include "printing/fakeprinterservice.h"
#include "support/typetext.h"

#include "common/about.h"
#include "common/addtarget.h"
#include "common/texts.h"
#include "drugs/drugtable.h"
#include "mainwin/formreport.h"
#include "mainwin/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "store/pagetotals.h"
#include "ui/layoutunits.h"
#include "ui/qtprompter.h"
#include "ui/theme.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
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
    std::unique_ptr<FormReport> form;

    explicit Window(const ExpirePages& book, PrinterService* printers = nullptr) {
        QDir(dir.path()).mkpath(QStringLiteral("Files/DBI"));
        QFile marker(dir.filePath(QStringLiteral("Files/1.ver")));
        marker.open(QIODevice::WriteOnly);
        SaveExpirePages(reportPath(), book);
        session = std::make_unique<ReportSession>(dir.path(), prompter);
        const bool started = session->startUp();
        prompter.starting = false;
        if (!started)
            return;
        form = std::make_unique<FormReport>(*session, prompter, ReportSession::windowCaption(), printers);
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
    QString cell(int row, int col) const { return session->grid().TextMatrix(row, col); }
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

class TestFormReport : public QObject {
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
};

void TestFormReport::layout() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kestor Ex-Report  1    IV =  100"));
    QVERIFY(!w.form->windowIcon().isNull());
    const struct {
        const char* name;
        QString caption;
        QRect place;
    } buttons[] = {
        {"Command7", QStringLiteral("اضافة دواء"), LayoutRect(8145, 180, 4710, 420)},
        {"Command3", QStringLiteral("<"), LayoutRect(165, 585, 855, 405)},
        {"LLL", QStringLiteral("1"), LayoutRect(1005, 585, 1455, 405)},
        {"Command2", QStringLiteral(">"), LayoutRect(2445, 585, 495, 405)},
        {"Command4", QStringLiteral("جديد"), LayoutRect(2925, 585, 945, 405)},
        {"Command6", QStringLiteral("حذف دواء"), LayoutRect(3855, 585, 4305, 405)},
        {"Command8", QStringLiteral("يدوي"), LayoutRect(8145, 585, 2415, 405)},
        {"Command1", QStringLiteral("من القاعدة"), LayoutRect(10545, 585, 2310, 405)},
        {"Command9", QStringLiteral("طباعة"), LayoutRect(180, 8205, 2040, 435)},
        {"Command5", QStringLiteral("حفظ التقرير"), LayoutRect(2220, 8205, 3240, 435)},
    };
    for (const auto& b : buttons) {
        auto* button = w.child<QPushButton>(b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), b.caption);
        QCOMPARE(button->geometry(), b.place);
        QVERIFY(!button->autoDefault());
    }
    QVERIFY(w.child<QPushButton>("Command10"));
    QCOMPARE(w.child<QLabel>("Label1")->text(), QStringLiteral("اسم الصيدلية"));
    QCOMPARE(w.child<QLineEdit>("Textpharmacy")->text(), QStringLiteral("صيدلية النور"));
    QCOMPARE(w.child<QLabel>("LLLdate")->text(), QStringLiteral("1899-12-30   00:00:00"));
    QCOMPARE(w.form->gridView()->geometry(), LayoutRect(180, 1005, 12675, 7155));
    QCOMPARE(w.form->gridView()->model()->rowCount(), 50);
    QCOMPARE(w.form->gridView()->columnWidth(0), 0);
    QCOMPARE(w.form->gridView()->columnWidth(1), LayoutUnitsToPixels(4600));

    QStringList menuItems;
    const auto menus = w.form->menuBar()->actions();
    QCOMPARE(menus.first()->text(), QStringLiteral("ترتيب"));
    for (QAction* a : menus.first()->menu()->actions())
        menuItems << a->text();
    QCOMPARE(menuItems, (QStringList{QStringLiteral("خسب الاسم التجاري"), QStringLiteral("حسب اسم الشركة"),
                                     QStringLiteral("حسب السعر"), QStringLiteral("حسب الكمية"),
                                     QStringLiteral("حسب الصلاحية")}));

    // Resizing the window leaves every control where it was.
    const QRect before = w.child<QPushButton>("Command5")->geometry();
    w.form->resize(w.form->width() + 200, w.form->height() + 100);
    QCOMPARE(w.child<QPushButton>("Command5")->geometry(), before);
}

void TestFormReport::addByHandThroughRealBoxes() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    {
        DialogAnswerer answerer;
        answerer.expectInput(QStringLiteral("Delta tabs"));
        answerer.expectInput(QStringLiteral("12.25"));
        answerer.expectInput(QStringLiteral("03-2017"));
        answerer.expectInput(QStringLiteral("4"));
        answerer.expectInput(QString(), false); // Cancel at the company: stored without one
        w.click("Command8");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seenTexts.first(), QStringLiteral("ادخل الاسم"));
        QCOMPARE(answerer.seenTitles.first(), Texts::applicationTitle());
        QCOMPARE(w.cell(4, 1), QStringLiteral("Delta tabs"));
        QCOMPARE(w.cell(4, 4), QStringLiteral("12.25"));
        // The totals under the grid follow: 5 + 50 + 7.5 from the sample, then 4 x 12.25.
        QCOMPARE(w.child<QLabel>("Totals")->text(),
                 PageTotalsText(PageTotals{4, 7, 5 + 50 + 7.5 + 4 * 12.25}));
        QCOMPARE(w.form->gridView()->model()->index(3, 1).data().toString(), QStringLiteral("Delta tabs"));
    }

    // A refused answer shows its message in a real box.
    DialogAnswerer refused;
    refused.expectInput(QStringLiteral("ab"));
    refused.expectMessage();
    w.click("Command8");
    QVERIFY2(refused.failures.isEmpty(), qPrintable(refused.failures.join(u'\n')));
    QCOMPARE(refused.seenTexts.last(), QStringLiteral("اسم الدواء قصير جدا"));
}

void TestFormReport::deleteAndEditWithTheMouse() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QTableView* view = w.form->gridView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    QCOMPARE(w.session->grid().Row(), 1);
    QCOMPARE(w.session->grid().Col(), 1);

    {
        DialogAnswerer answerer;
        answerer.expectQuestion(true);
        w.click("Command6");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts, QStringList{QStringLiteral("       Bravo")});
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
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok);
    QCOMPARE(stored[1].Names[1].text(), QStringLiteral("Alpha")); // the deletion was saved with the edit
    QCOMPARE(stored[1].Quantities[2], 8.5f);
}

void TestFormReport::menuSortAndPages() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    auto* price = w.form->findChild<QAction*>(QStringLiteral("mnu_Arrange_Price"));
    QVERIFY(price);
    price->trigger();
    QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    QCOMPARE(w.cell(3, 4), QStringLiteral("5"));

    // The unsaved sort is asked about before a new page: Escape cancels, the sort stays.
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("Escape"));
        w.click("Command4");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seenTexts, QStringList{QStringLiteral("حفظ التغييرات في هذه الصفحة؟")});
    }
    QCOMPARE(w.child<QPushButton>("LLL")->text(), QStringLiteral("1"));
    QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("discardButton"));
        w.click("Command4");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QCOMPARE(w.child<QPushButton>("LLL")->text(), QStringLiteral("2"));
    QCOMPARE(w.child<QLineEdit>("Textpharmacy")->text(), QStringLiteral("صيدلية النور"));
    QVERIFY(w.child<QLabel>("LLLdate")->text() != QStringLiteral("1899-12-30   00:00:00"));
    // The new page's date stamp is asked about too; Enter saves it (Save is the default).
    {
        DialogAnswerer answerer;
        answerer.expectSaveQuestion(QStringLiteral("Return"));
        w.click("Command3");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
    }
    QCOMPARE(w.child<QPushButton>("LLL")->text(), QStringLiteral("1"));
    QCOMPARE(w.cell(1, 1), QStringLiteral("Bravo")); // the sort was not saved
    ExpirePages stamped;
    QVERIFY(LoadExpirePages(w.reportPath(), stamped).ok);
    QVERIFY(stamped[2].PageDate != 0);

    // The pharmacy name typed into the box is what the save stores.
    QLineEdit* pharmacy = w.child<QLineEdit>("Textpharmacy");
    pharmacy->clear();
    QTest::keyClicks(pharmacy, QStringLiteral("New Name"));
    w.click("Command5");
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok);
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("New Name"));
}

// Printing with unsaved changes asks Save or Cancel; closing the window asks
// the three-way question, and Cancel keeps the window open.
void TestFormReport::printAndCloseAsk() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QLineEdit* pharmacy = w.child<QLineEdit>("Textpharmacy");
    pharmacy->clear();
    QTest::keyClicks(pharmacy, QStringLiteral("Typed"));
    {
        DialogAnswerer answerer; // no printer window may follow the cancel
        answerer.expectSaveQuestion(QStringLiteral("cancelButton"), false);
        w.form->findChild<QAction*>(QStringLiteral("mnu_Print"))->trigger();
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
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok);
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("Typed"));
}

void TestFormReport::keyboard() {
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

    // The arrow keys move the current cell; Delete asks about its row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(w.session->grid().Row(), 2);
    {
        DialogAnswerer answerer;
        answerer.expectQuestion(false);
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts, QStringList{QStringLiteral("       Alpha")});
    }
    // F2 edits the current cell, and the edit is saved at once.
    QVERIFY(w.focus(view));
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(w.session->grid().Col(), 3);
    {
        DialogAnswerer answerer;
        answerer.expectInput(QStringLiteral("6"));
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QVERIFY(answerer.done());
    }
    QCOMPARE(w.cell(2, 3), QStringLiteral("6"));

    // Ctrl+S saves the page with what the pharmacy box holds.
    QLineEdit* pharmacy = w.child<QLineEdit>("Textpharmacy");
    QCOMPARE(pharmacy->maxLength(), 20); // what the page keeps
    QVERIFY(w.focus(pharmacy));
    pharmacy->selectAll();
    QTest::keyClicks(pharmacy, QStringLiteral("Keyboard"));
    QTest::keyClick(pharmacy, Qt::Key_Delete); // deletes text in the box, asks nothing
    QTest::keyClick(pharmacy, Qt::Key_S, Qt::ControlModifier);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok);
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("Keyboard"));
    QCOMPARE(stored[1].Quantities[2], 6.0f);
}

void TestFormReport::addFromDatabaseCancelled() {
    Window w(sampleBook());
    QVERIFY2(w.form, w.startFailure().constData());
    QTest::mouseClick(w.form->gridView()->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    {
        DialogAnswerer answerer;
        answerer.expectQuestion(true);
        w.click("Command6");
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    QCOMPARE(w.cell(1, 1), QStringLiteral("Alpha"));
    // The unsaved deletion is asked about first and dropped; the search dialog
    // opens on the first free row, and closing it without a drug shows the stored page again.
    DialogAnswerer answerer;
    answerer.expectSaveQuestion(QStringLiteral("discardButton"));
    answerer.expectWindow(QStringLiteral("FFFDS"));
    w.click("Command1");
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QVERIFY(answerer.done());
    QCOMPARE(AddTarget.PageNo, 1);
    QCOMPARE(AddTarget.RowNo, 4);
    QCOMPARE(w.cell(1, 1), QStringLiteral("Bravo"));
}

// Search, choose, quantity, expiry, add, save, print and the printer choice,
// with key events alone.
void TestFormReport::keyboardOnlyCycle() {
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
    ModalKeys keys({
        [&seen](QWidget* search) {
            seen << search->objectName();
            QTest::keyClicks(focused(), QStringLiteral("tabr"));
            // Tab reaches the result grid, the arrow highlights the drug and
            // Enter chooses it: the quantity box has the focus then.
            for (int i = 0; i < 4 && !qobject_cast<QTableView*>(focused()); ++i)
                QTest::keyClick(focused(), Qt::Key_Tab);
            seen << focused()->objectName();
            QTest::keyClick(focused(), Qt::Key_Down);
            QTest::keyClick(focused(), Qt::Key_Return);
            seen << focused()->objectName();
            TypeText(focused(), QStringLiteral("٣"));
            QTest::keyClick(focused(), Qt::Key_Return);
            TypeText(focused(), QStringLiteral("٠٧-٢٠٢٨"));
            seen << qobject_cast<QLineEdit*>(focused())->text();
            QTest::keyClick(focused(), Qt::Key_Return);
        },
        [&seen](QWidget* printerChoice) {
            seen << printerChoice->windowTitle();
            QTest::keyClick(focused(), Qt::Key_Down);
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

    // The window manager gives the window back its activation after a dialog.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_S, Qt::ControlModifier);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(w.reportPath(), stored).ok);
    QCOMPARE(stored[1].Names[4].text(), QStringLiteral("Tabrix 20mg"));

    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(keys.done());
    QVERIFY2(keys.failures.isEmpty(), qPrintable(keys.failures.join(u'\n')));
    QCOMPARE(seen, (QStringList{QStringLiteral("FFFDS"), QStringLiteral("XXX"), QStringLiteral("TextQ"),
                                QStringLiteral("07-2028"), Texts::choosePrinterTitle(),
                                QStringLiteral("messageBox")}));
    QCOMPARE(printers.selected, QStringList{QStringLiteral("ex-keys-a")});
}

// Help, About: the menu item shows the About text in a box.
void TestFormReport::aboutBox() {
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

QTEST_MAIN(TestFormReport)
#include "tst_formreport.moc"
