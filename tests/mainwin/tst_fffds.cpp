// The drug search dialog on the offscreen platform, with its real boxes answered.
#include "dialoganswerer.h"
#include "support/testfiles.h"

#include "common/addtarget.h"
#include "common/texts.h"
#include "drugs/drugtable.h"
#include "drugs/fffds.h"
#include "mainwin/reportsession.h"
#include "store/expirepage.h"
#include "ui/layoutunits.h"
#include "ui/qtprompter.h"
#include "ui/theme.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One sample drug: the record number it is stored under, its trade name, its company and its
// price. It is used only to fill the table in sampleDrugs.
struct Drug {
    int record;
    const char* trade;
    const char* company;
    float price;
};

// Builds a table whose records 3, 7, 9 and 12 hold the four sample drugs; every other record is
// left as DrugTable makes it. Each sample gets the scientific name "generic" and the second
// company "Second Source", so a company search for "second" matches all four.
std::unique_ptr<DrugTable> sampleDrugs() {
    auto table = std::make_unique<DrugTable>();
    // These record numbers are what chosenRecord reports: Tabrix is 3 and Kabsol is 12. The prices
    // 61 and 64 are the two ends that the price-range search in searching finds.
    const Drug drugs[] = {
        {3, "Tabrix 20mg", "Nile Pharma", 12.5f},
        {7, "abalon syrup", "Delta Labs", 61.0f},
        {9, "Zanoral 150mg 10 fc Tabs", "Nile Pharma", 64.0f},
        {12, "Kabsol", "Cairo Med", 0.75f},
    };
    for (const Drug& d : drugs) {
        // Indexes the table by record number and fills that record in place.
        DrugRecord& r = (*table)[d.record];
        r.TradeName.assign(QString::fromLatin1(d.trade));
        r.ScientificName.assign(QStringLiteral("generic"));
        r.Company.assign(QString::fromLatin1(d.company));
        r.SecondCompany.assign(QStringLiteral("Second Source"));
        r.Price = d.price;
    }
    return table;
}

// The dialog as the main window opens it: over the session's drug table,
// handing its choice to the session, which stores it in the reserved row.
struct Dialog {
    QTemporaryDir dir;
    QtPrompter prompter;
    ReportSession session{dir.path(), prompter};
    std::unique_ptr<FFFDS> dialog;
    // Set by the constructor from the window-activation wait; every test checks it first, because
    // the key, click and focus checks need an active window.
    bool active = false;

    Dialog() {
        // The Files folder must exist before SaveExpirePages writes Expire.Rpt into it.
        // failedSaveKeepsRowAsUnsavedWork later removes this folder to make saving fail.
        QDir(dir.path()).mkpath(QStringLiteral("Files"));
        // Copies the sample table into the session; the unique_ptr returned by sampleDrugs is
        // freed at the end of the statement.
        session.drugs() = *sampleDrugs();
        session.book() = ExpirePages{}; // the session's book is empty until a start-up loads it
        // A name in row 1 of page 2 lets addWritesChosenDrug check that adding into row 2 leaves
        // the row beside it untouched.
        session.book()[2].Names[1].assign(QStringLiteral("Kept"));
        // Writes the starting book to disk, so stored() and the byte snapshot in addChecksInOrder
        // have a file to read.
        SaveExpirePages(reportPath(), session.book());
        // AddTarget is global, so each fixture sets it again to page 2, row 2. That is where every
        // test looks for the added drug.
        AddTarget.PageNo = 2;
        AddTarget.RowNo = 2;
        // The callback hands each DrugChoice to session.addChosenDrug and returns its result. It
        // captures this, so the fixture must outlive any call the dialog makes to it.
        dialog = std::make_unique<FFFDS>(session.drugs(), prompter, [this](const DrugChoice& choice) {
            return session.addChosenDrug(choice);
        });
        prompter.setParent(dialog.get());
        dialog->show();
        // qWaitForWindowActive returns false if the window is not active within its default
        // timeout.
        active = QTest::qWaitForWindowActive(dialog.get());
    }
    // The report file saved by the constructor and read back by stored().
    QString reportPath() const { return dir.filePath(QStringLiteral("Files/Expire.Rpt")); }
    // findChild searches all descendants by object name and yields null when no widget of type T
    // has that name.
    template <typename T> T* child(const char* name) const {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    // Reads column 1 of every grid row from row 1 on, skipping row 0. A grid of 1 row gives an
    // empty list; a grid of 2 rows whose row 1 is blank gives one empty string, as searching
    // expects for "10-5".
    QStringList names() const {
        QStringList out;
        for (int r = 1; r < dialog->resultGrid().Rows(); ++r)
            out << dialog->resultGrid().TextMatrix(r, 1);
        return out;
    }
    // Grid rows count from 1 but model rows from 0, so clickRow(1) clicks the centre of column 1
    // in model row 0.
    void clickRow(int row) const {
        QTableView* view = dialog->resultView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row - 1, 1)).center());
    }
    // Searches by trade name, clicks the first result and fills in quantity and expiry.
    void choose(const char* name, const char* quantity, const char* expire) const {
        // Types one character at a time, so the search reruns after each key, as it does for a
        // user.
        QTest::keyClicks(box("Text3"), QString::fromLatin1(name));
        clickRow(1);
        // setText fills the box directly, without key events.
        box("TextQ")->setText(QString::fromLatin1(quantity));
        box("TextExpire")->setText(QString::fromLatin1(expire));
    }
    // Loads the book from disk, so the tests check what reached the file rather than the session's
    // memory.
    ExpirePages stored() const {
        ExpirePages out;
        LoadExpirePages(reportPath(), out);
        return out;
    }
};

} // namespace

// Each test slot builds its own Dialog, with its own folder, session and dialog.
class TestFFFDS : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test.
    void initTestCase() { Theme::InstallProgramFonts(); }
    void layoutAndFocus();
    void searching();
    void addChecksInOrder();
    void addWritesChosenDrug();
    // Supplies one key per row; keysChooseRow runs once for each row.
    void keysChooseRow_data();
    void keysChooseRow();
    void choiceSurvivesNewSearch();
    void failedSaveKeepsRowAsUnsavedWork();
    void enterKeys();
    void cancelAndEscape();
    void helpWindow();
};

void TestFFFDS::layoutAndFocus() {
    Dialog d;
    QVERIFY(d.active);
    QVERIFY(d.dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(d.dialog->isModal());
    QCOMPARE(d.dialog->size(), LayoutRect(0, 0, 11310, 6555).size());
    QCOMPARE(d.box("Text3")->geometry(), LayoutRect(240, 945, 4425, 450));
    QCOMPARE(d.box("TextExpire")->geometry(), LayoutRect(2445, 5775, 1695, 480));
    QCOMPARE(d.child<QPushButton>("Command1")->text(), QStringLiteral("OK"));
    QCOMPARE(d.child<QPushButton>("Command2")->text(), QStringLiteral("Cancel"));
    QCOMPARE(d.child<QLabel>("Label4")->text(), QStringLiteral("كيف تبحث"));
    QCOMPARE(d.dialog->resultGrid().Rows(), 51);
    QCOMPARE(d.dialog->resultGrid().Cols(), 4);
    QCOMPARE(QApplication::focusWidget(), d.box("Text3"));

    // Tab goes Text3, TextQ, TextExpire, OK, grid, Cancel, TextP, TextCo, Text1.
    QStringList order;
    // Starts from Text3 and records nine object names along the focus chain.
    QWidget* w = d.box("Text3");
    for (int i = 0; i < 9; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        // Steps past widgets that take no focus, are hidden or have no object name, so only the
        // named boxes, buttons and grid are counted.
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->objectName().isEmpty())
            w = w->nextInFocusChain();
    }
    QCOMPARE(order,
             (QStringList{QStringLiteral("Text3"), QStringLiteral("TextQ"), QStringLiteral("TextExpire"),
                          QStringLiteral("Command1"), QStringLiteral("XXX"), QStringLiteral("Command2"),
                          QStringLiteral("TextP"), QStringLiteral("TextCo"), QStringLiteral("Text1")}));
}

void TestFFFDS::searching() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("Text3"), QStringLiteral("a"));
    // With one character in the box only the header row is left.
    QCOMPARE(d.dialog->resultGrid().Rows(), 1); // one character lists nothing
    QTest::keyClicks(d.box("Text3"), QStringLiteral("b"));
    // "ab" anywhere, any case, sorted by name with upper case first.
    QCOMPARE(d.names(),
             (QStringList{QStringLiteral("Kabsol"), QStringLiteral("Tabrix 20mg"),
                          QStringLiteral("Zanoral 150mg 10 fc Tabs"), QStringLiteral("abalon syrup")}));
    // Row 1 is Kabsol: column 0 holds its record, 12, and column 2 its price, 0.75.
    QCOMPARE(d.dialog->resultGrid().TextMatrix(1, 0), QStringLiteral("12"));
    QCOMPARE(d.dialog->resultGrid().TextMatrix(1, 2), QStringLiteral("0.75"));
    QCOMPARE(d.dialog->resultView()->model()->rowCount(), 4);

    // Text3 is cleared first, so only the company filter applies next.
    d.box("Text3")->clear();
    QTest::keyClicks(d.box("TextCo"), QStringLiteral("second"));
    QCOMPARE(d.names().size(), 4); // the second company matches; the grid shows the first
    QCOMPARE(d.dialog->resultGrid().TextMatrix(1, 3), QStringLiteral("Cairo Med"));

    // "61" alone shows a hint row instead of results.
    QTest::keyClicks(d.box("TextP"), QStringLiteral("61"));
    QCOMPARE(d.names(), QStringList{QStringLiteral(" try this '61-64'  ")});
    // Appends "-" and 64 in Arabic-Indic digits. The range 61-64 finds both abalon (61) and
    // Zanoral (64), so both ends count.
    d.box("TextP")->insert(QStringLiteral("-٦٤"));
    QCOMPARE(d.names(),
             (QStringList{QStringLiteral("Zanoral 150mg 10 fc Tabs"), QStringLiteral("abalon syrup")}));
    d.box("TextP")->setText(QStringLiteral("10-5"));
    // A range whose low end is above its high end leaves the header and one blank row.
    QCOMPARE(d.dialog->resultGrid().Rows(), 2);
    QCOMPARE(d.names(), QStringList{QString()});
}

void TestFFFDS::addChecksInOrder() {
    Dialog d;
    QVERIFY(d.active);
    // A byte snapshot of the report, to prove that no rejected OK wrote anything.
    const QByteArray before = testfiles::readAll(d.reportPath());
    auto clickOk = [&](const QString& expectedMessage, const char* focusAfter) {
        // A new answerer for each click; it is set up before the click that opens the message box.
        DialogAnswerer answerer;
        answerer.expectMessage();
        QTest::mouseClick(d.child<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts, QStringList{expectedMessage});
        QCOMPARE(d.dialog->focusWidget(), d.box(focusAfter));
        QVERIFY(d.dialog->isVisible());
    };
    // Both wrong: only the expiry message.
    d.box("TextExpire")->setText(QStringLiteral("6-2015"));
    // The expiry is checked before the quantity, so a bad expiry alone is reported and gets the
    // focus.
    clickOk(Texts::badExpire(), "TextExpire");
    d.box("TextExpire")->setText(QStringLiteral("06-2015"));
    d.box("TextQ")->setText(QStringLiteral("boxes"));
    clickOk(Texts::badQuantity(), "TextQ");
    d.box("TextQ")->setText(QStringLiteral("12 boxes"));
    clickOk(Texts::noDrugChosen(), "Text3");

    // A click on the header row after a choice leaves no drug chosen.
    d.box("Text3")->setText(QStringLiteral("tab"));
    d.clickRow(1);
    // For "tab", row 1 is Tabrix, record 3.
    QCOMPARE(d.dialog->chosenRecord(), 3);
    QHeaderView* header = d.dialog->resultView()->horizontalHeader();
    // Clicks 5 pixels into header section 1, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QCOMPARE(d.dialog->chosenRecord(), -1);
    clickOk(Texts::noDrugChosen(), "Text3");

    // A click on the price hint row chooses nothing.
    QTest::keyClicks(d.box("TextP"), QStringLiteral("6"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), -1);
    clickOk(Texts::noDrugChosen(), "Text3");

    // The file must match the snapshot byte for byte after all three rejected clicks.
    QCOMPARE(testfiles::readAll(d.reportPath()), before);
}

void TestFFFDS::addWritesChosenDrug() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("Text3"), QStringLiteral("tabrix"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), 3);
    // Choosing a row shows its trade name in LllDrug and moves the focus to TextQ.
    QCOMPARE(d.child<QLabel>("LllDrug")->text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(QApplication::focusWidget(), d.box("TextQ"));
    d.box("TextQ")->setText(QStringLiteral("10"));
    d.box("TextExpire")->setText(QStringLiteral("06-2015"));
    QTest::mouseClick(d.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!d.dialog->isVisible());
    const ExpirePages stored = d.stored();
    // Row 1 of page 2 still holds "Kept" after the add into row 2.
    QCOMPARE(stored[2].Names[1].text(), QStringLiteral("Kept"));
    QCOMPARE(stored[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(stored[2].Companies[2].text(), QStringLiteral("Nile Pharma"));
    QCOMPARE(stored[2].Prices[2], 12.5f);
    QCOMPARE(stored[2].Quantities[2], 10.0f);
    QCOMPARE(stored[2].Expires[2].text(), QStringLiteral("06-2015"));
}

void TestFFFDS::keysChooseRow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// A key on the highlighted result row chooses it as a click does.
void TestFFFDS::keysChooseRow() {
    QFETCH(int, key);
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("Text3"), QStringLiteral("ab"));
    QTableView* view = d.dialog->resultView();
    // Reached by the keyboard, the grid highlights its first result; the
    // arrow moves on to the second.
    view->setFocus();
    // The focus arrives through events, so QTRY_VERIFY keeps polling until it does.
    QTRY_VERIFY(view->hasFocus());
    // For "ab" the results are Kabsol, Tabrix, Zanoral, abalon. Down moves from grid row 1 to row
    // 2, and the checks read the expected name and record from that row.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(d.child<QLabel>("LllDrug")->text(), d.dialog->resultGrid().TextMatrix(2, 1));
    QCOMPARE(d.dialog->chosenRecord(), d.dialog->resultGrid().TextMatrix(2, 0).toInt());
    QCOMPARE(QApplication::focusWidget(), d.box("TextQ"));
    QVERIFY(d.dialog->isVisible());
}

void TestFFFDS::choiceSurvivesNewSearch() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("Text3"), QStringLiteral("kab"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), 12);
    // A newer search lists other drugs in that row; OK still adds the chosen one.
    d.box("Text3")->setText(QStringLiteral("zan"));
    QCOMPARE(d.child<QLabel>("LllDrug")->text(), QStringLiteral("Kabsol"));
    // Arabic-Indic digits and the Arabic decimal separator, which the stored value shows as 2.5.
    d.box("TextQ")->setText(QStringLiteral("٢٫٥"));
    // Stored with ASCII digits, as "11-2016".
    d.box("TextExpire")->setText(QStringLiteral("١١-٢٠١٦"));
    // Calls the add directly rather than clicking OK.
    d.dialog->addChosenDrug();
    const ExpirePages stored = d.stored();
    QCOMPARE(stored[2].Names[2].text(), QStringLiteral("Kabsol"));
    QCOMPARE(stored[2].Companies[2].text(), QStringLiteral("Cairo Med"));
    QCOMPARE(stored[2].Prices[2], 0.75f);
    QCOMPARE(stored[2].Quantities[2], 2.5f);
    QCOMPARE(stored[2].Expires[2].text(), QStringLiteral("11-2016"));
}

// A save that fails still adds the drug to the page, as unsaved work: the
// message says so and the dialog closes, so OK cannot add it twice.
void TestFFFDS::failedSaveKeepsRowAsUnsavedWork() {
    Dialog d;
    QVERIFY(d.active);
    d.choose("tabrix", "10", "06-2015");
    // The report file's folder is gone: the session cannot save and says so.
    QVERIFY(QDir(d.dir.filePath(QStringLiteral("Files"))).removeRecursively());
    DialogAnswerer answerer;
    answerer.expectMessage();
    QTest::mouseClick(d.child<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QCOMPARE(answerer.seenTexts.size(), 1);
    // The one message names the report file and ends with Texts::addedNotSaved().
    QVERIFY(answerer.seenTexts.first().contains(QStringLiteral("Expire.Rpt")));
    QVERIFY(answerer.seenTexts.first().endsWith(Texts::addedNotSaved()));
    QVERIFY(!d.dialog->isVisible());
    // The session's book in memory holds the row even though the file could not be written.
    QCOMPARE(d.session.book()[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));
}

void TestFFFDS::enterKeys() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("Text3"), QStringLiteral("tab"));
    // The dialog stays open after Enter in the search box.
    QTest::keyClick(d.box("Text3"), Qt::Key_Return); // Enter in a search box presses no button
    QVERIFY(d.dialog->isVisible());
    d.clickRow(1);
    QTest::keyClicks(d.box("TextQ"), QStringLiteral("3"));
    // Enter in TextQ moves the focus on to TextExpire.
    QTest::keyClick(d.box("TextQ"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.box("TextExpire"));

    // Month 13 makes the expiry invalid, so the add is refused with a message.
    QTest::keyClicks(d.box("TextExpire"), QStringLiteral("13-2015"));
    {
        DialogAnswerer answerer;
        answerer.expectMessage();
        QTest::keyClick(d.box("TextExpire"), Qt::Key_Return);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts, QStringList{Texts::badExpire()});
        // The Enter that closed the message box is released in the expiry box:
        // that must not run the adding again.
        QTest::keyRelease(d.box("TextExpire"), Qt::Key_Return);
        // Lets pending events run, so a second add caused by the key release would show up as an
        // unexpected message box.
        QTest::qWait(100);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    d.box("TextExpire")->setText(QStringLiteral("01-2016"));
    // Key_Enter adds just as Return does; the quantity 3 typed earlier reaches the file.
    QTest::keyClick(d.box("TextExpire"), Qt::Key_Enter);
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(d.stored()[2].Quantities[2], 3.0f);
}

void TestFFFDS::cancelAndEscape() {
    Dialog d;
    QVERIFY(d.active);
    d.choose("tab", "3", "01-2016");
    // Escape in TextQ leaves the dialog open.
    QTest::keyClick(d.box("TextQ"), Qt::Key_Escape);
    QVERIFY(d.dialog->isVisible());
    // Cancel closes the dialog with result Rejected.
    QTest::mouseClick(d.child<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!d.dialog->isVisible());
    QCOMPARE(d.dialog->result(), int(QDialog::Rejected));
    // Row 2 of page 2 is still empty in the file.
    QVERIFY(d.stored()[2].Names[2].isEmpty());
}

void TestFFFDS::helpWindow() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("Text3"), QStringLiteral("tab"));
    DialogAnswerer answerer;
    // The help window is expected by its object name, and the checks then read its title.
    answerer.expectWindow(QStringLiteral("FormStarSearch"));
    QTest::mouseClick(d.child<QLabel>("Label4"), Qt::LeftButton);
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QCOMPARE(answerer.seenTitles, QStringList{QStringLiteral("Help")});
    // "tab" still lists two results after the help window.
    QCOMPARE(d.names().size(), 2); // the dialog's state is unchanged
}

// QTEST_MAIN makes the main() that runs every private slot of TestFFFDS.
QTEST_MAIN(TestFFFDS)
#include "tst_fffds.moc"
