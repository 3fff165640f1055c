// The drug search dialog on the offscreen platform, with its real boxes answered.
#include "dialoganswerer.h"
#include "searchdialogfixture.h"
#include "support/testfiles.h"

#include "common/addtarget.h"
#include "common/texts.h"
#include "common/typednumber.h"
#include "drugs/drugsearchdialog.h"
#include "drugs/drugtable.h"
#include "session/reportsession.h"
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

using searchdialog::Dialog;

class TestDrugSearchDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Theme::InstallProgramFonts(); }
    void layoutAndFocus();
    void searching();
    void addChecksInOrder();
    void addWritesChosenDrug();
    void forgetsThePacksOfTheChosenDrug();
    void keysChooseRow_data();
    void keysChooseRow();
    void choiceSurvivesNewSearch();
    void failedSaveKeepsRowAsUnsavedWork();
    void enterKeys();
    void cancelAndEscape_data();
    void cancelAndEscape();
    void addAndNext();
    void nextDrugInSixteenKeys();
    void helpWindow_data();
    void helpWindow();
};

void TestDrugSearchDialog::layoutAndFocus() {
    Dialog d;
    QVERIFY(d.active);
    QVERIFY(d.dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(d.dialog->isModal());
    QCOMPARE(d.dialog->size(), LayoutRect(0, 0, 11310, 6555).size());
    QCOMPARE(d.box("tradeNameBox")->geometry(), LayoutRect(240, 945, 4425, 450));
    QCOMPARE(d.box("expiryBox")->geometry(), LayoutRect(2445, 5775, 1695, 480));
    QCOMPARE(d.child<QPushButton>("okButton")->text(), QStringLiteral("OK"));
    QCOMPARE(d.child<QPushButton>("cancelButton")->text(), QStringLiteral("Cancel"));
    QCOMPARE(d.child<QLabel>("searchHelpLink")->text(), QStringLiteral("كيف تبحث"));
    QCOMPARE(d.dialog->resultGrid().rowCount(), 51);
    QCOMPARE(d.dialog->resultGrid().columnCount(), 4);
    QCOMPARE(QApplication::focusWidget(), d.box("tradeNameBox"));
    QStringList titles;
    for (int col = 1; col <= 3; ++col)
        titles << d.dialog->resultView()->model()->headerData(col, Qt::Horizontal).toString();
    QCOMPARE(titles, (QStringList{QStringLiteral("الاسم التجاري"), QStringLiteral("السعر"),
                                  QStringLiteral("الشركة")}));

    // Tab goes Text3, TextQ, TextExpire, OK, grid, Cancel, TextP, TextCo, Text1.
    QStringList order;
    QWidget* w = d.box("tradeNameBox");
    for (int i = 0; i < 9; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->objectName().isEmpty())
            w = w->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{QStringLiteral("tradeNameBox"), QStringLiteral("quantityBox"),
                                 QStringLiteral("expiryBox"), QStringLiteral("okButton"),
                                 QStringLiteral("resultGrid"), QStringLiteral("cancelButton"),
                                 QStringLiteral("priceBox"), QStringLiteral("companyBox"),
                                 QStringLiteral("scientificNameBox")}));
}

void TestDrugSearchDialog::searching() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("a"));
    QCOMPARE(d.dialog->resultGrid().rowCount(), 1); // one character lists nothing
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("b"));
    // "ab" anywhere, any case, sorted by name with upper case first.
    QCOMPARE(d.names(),
             (QStringList{QStringLiteral("Kabsol"), QStringLiteral("Tabrix 20mg"),
                          QStringLiteral("Zanoral 150mg 10 fc Tabs"), QStringLiteral("abalon syrup")}));
    QCOMPARE(d.dialog->resultGrid().text(1, 0), QStringLiteral("12"));
    QCOMPARE(d.dialog->resultGrid().text(1, 2), QStringLiteral("0.75"));
    QCOMPARE(d.dialog->resultView()->model()->rowCount(), 4);
    // The first result is highlighted at once.
    QCOMPARE(d.dialog->resultView()->currentIndex().row(), 0);
    QVERIFY(d.dialog->resultView()->selectionModel()->isRowSelected(0));

    // Digits typed on an Arabic keyboard find ASCII digits.
    d.box("tradeNameBox")->setText(QStringLiteral("١٥٠"));
    QCOMPARE(d.names(), QStringList{QStringLiteral("Zanoral 150mg 10 fc Tabs")});
    d.box("tradeNameBox")->setText(QStringLiteral("۲۰mg"));
    QCOMPARE(d.names(), QStringList{QStringLiteral("Tabrix 20mg")});

    d.box("tradeNameBox")->clear();
    QTest::keyClicks(d.box("companyBox"), QStringLiteral("second"));
    QCOMPARE(d.names().size(), 4); // the second company matches; the grid shows the first
    QCOMPARE(d.dialog->resultGrid().text(1, 3), QStringLiteral("Cairo Med"));

    QTest::keyClicks(d.box("priceBox"), QStringLiteral("61"));
    QCOMPARE(d.names(), QStringList{QStringLiteral(" try this '61-64'  ")});
    QVERIFY(!d.dialog->resultView()->selectionModel()->hasSelection()); // the hint is no result
    d.box("priceBox")->insert(QStringLiteral("-٦٤"));
    QCOMPARE(d.names(),
             (QStringList{QStringLiteral("Zanoral 150mg 10 fc Tabs"), QStringLiteral("abalon syrup")}));
    d.box("priceBox")->setText(QStringLiteral("10-5"));
    QCOMPARE(d.dialog->resultGrid().rowCount(), 2);
    QCOMPARE(d.names(), QStringList{QString()});
}

void TestDrugSearchDialog::addChecksInOrder() {
    Dialog d;
    QVERIFY(d.active);
    const QByteArray before = testfiles::readAll(d.reportPath());
    auto clickOk = [&](const QString& expectedMessage, const char* focusAfter) {
        DialogAnswerer answerer;
        answerer.expectMessage();
        QTest::mouseClick(d.child<QPushButton>("okButton"), Qt::LeftButton);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts, QStringList{expectedMessage});
        QCOMPARE(d.dialog->focusWidget(), d.box(focusAfter));
        QVERIFY(d.dialog->isVisible());
    };
    // Both wrong: only the expiry message.
    d.box("expiryBox")->setText(QStringLiteral("13-2015"));
    clickOk(Texts::badExpire(), "expiryBox");
    d.box("expiryBox")->setText(QStringLiteral("06-2015"));
    d.box("quantityBox")->setText(QStringLiteral("boxes"));
    clickOk(ReadTypedNumber(u"boxes", NumberKind::Quantity).error, "quantityBox");
    d.box("quantityBox")->setText(QStringLiteral("12"));
    clickOk(Texts::noDrugChosen(), "tradeNameBox");

    // A click on the header row after a choice leaves no drug chosen.
    d.box("tradeNameBox")->setText(QStringLiteral("tab"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), 3);
    QHeaderView* header = d.dialog->resultView()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QCOMPARE(d.dialog->chosenRecord(), -1);
    clickOk(Texts::noDrugChosen(), "tradeNameBox");

    // A click on the price hint row chooses nothing.
    QTest::keyClicks(d.box("priceBox"), QStringLiteral("6"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), -1);
    clickOk(Texts::noDrugChosen(), "tradeNameBox");

    QCOMPARE(testfiles::readAll(d.reportPath()), before);
}

void TestDrugSearchDialog::addWritesChosenDrug() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("tabrix"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), 3);
    QCOMPARE(d.child<QLabel>("chosenDrugLabel")->text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(QApplication::focusWidget(), d.box("quantityBox"));
    d.box("quantityBox")->setText(QStringLiteral("10"));
    d.box("expiryBox")->setText(QStringLiteral("06-2015"));
    QTest::mouseClick(d.child<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!d.dialog->isVisible());
    const ExpirePages stored = d.stored();
    QCOMPARE(stored[2].Names[1].text(), QStringLiteral("Kept"));
    QCOMPARE(stored[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(stored[2].Companies[2].text(), QStringLiteral("Nile Pharma"));
    QCOMPARE(stored[2].Prices[2], 12.5f);
    QCOMPARE(stored[2].Quantities[2], 10.0f);
    QCOMPARE(stored[2].Expires[2].text(), QStringLiteral("06-2015"));
}

// The forget button shows while the chosen drug has remembered packs: it
// forgets the scanned pack when that is one of them, else each of them; a
// scanned pack forgotten is not remembered again by the add.
void TestDrugSearchDialog::forgetsThePacksOfTheChosenDrug() {
    Dialog d;
    QVERIFY(d.active);
    QStringList remembered{QStringLiteral("04006381333931"), QStringLiteral("05901234123457")};
    QStringList asked;
    d.dialog->setPackCommands([&](int record) { return record == 3 ? remembered : QStringList(); },
                              [&](const QString& gtin) {
                                  asked << gtin;
                                  remembered.removeAll(gtin);
                                  return true;
                              });
    QPushButton* forget = d.dialog->forgetPackButton();
    QVERIFY(!forget->isVisible());
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("kabsol"));
    d.clickRow(1);
    QVERIFY(!forget->isVisible()); // no pack remembered for this one
    d.box("tradeNameBox")->clear();
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("tabrix"));
    d.clickRow(1);
    QVERIFY(forget->isVisible());

    // Scanned: only that pack is forgotten.
    d.dialog->takeScannedPack(QStringLiteral("05901234123457"), QStringLiteral("11-2028"), 3);
    QTest::mouseClick(forget, Qt::LeftButton);
    QCOMPARE(asked, QStringList{QStringLiteral("05901234123457")});
    QVERIFY(forget->isVisible());
    // Not scanned: each pack of the drug.
    remembered << QStringLiteral("09501101530003");
    QTest::mouseClick(forget, Qt::LeftButton);
    QCOMPARE(asked, (QStringList{QStringLiteral("05901234123457"), QStringLiteral("04006381333931"),
                                 QStringLiteral("09501101530003")}));
    QVERIFY(!forget->isVisible());

    // The scanned pack forgotten goes back with no GTIN: the add remembers nothing.
    QTest::mouseClick(d.child<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(d.stored()[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(d.session.knownPackRecord(QStringLiteral("05901234123457")), 0);
}

void TestDrugSearchDialog::keysChooseRow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// A key on the highlighted result row chooses it as a click does.
void TestDrugSearchDialog::keysChooseRow() {
    QFETCH(int, key);
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("ab"));
    QTableView* view = d.dialog->resultView();
    // Reached by the keyboard, the grid highlights its first result; the
    // arrow moves on to the second.
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(d.child<QLabel>("chosenDrugLabel")->text(), d.dialog->resultGrid().text(2, 1));
    QCOMPARE(d.dialog->chosenRecord(), d.dialog->resultGrid().text(2, 0).toInt());
    QCOMPARE(QApplication::focusWidget(), d.box("quantityBox"));
    QVERIFY(d.dialog->isVisible());
}

void TestDrugSearchDialog::choiceSurvivesNewSearch() {
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("kab"));
    d.clickRow(1);
    QCOMPARE(d.dialog->chosenRecord(), 12);
    // A newer search lists other drugs in that row; OK still adds the chosen one.
    d.box("tradeNameBox")->setText(QStringLiteral("zan"));
    QCOMPARE(d.child<QLabel>("chosenDrugLabel")->text(), QStringLiteral("Kabsol"));
    d.box("quantityBox")->setText(QStringLiteral("٢٫٥"));
    d.box("expiryBox")->setText(QStringLiteral("١١-٢٠١٦"));
    d.dialog->addChoice();
    const ExpirePages stored = d.stored();
    QCOMPARE(stored[2].Names[2].text(), QStringLiteral("Kabsol"));
    QCOMPARE(stored[2].Companies[2].text(), QStringLiteral("Cairo Med"));
    QCOMPARE(stored[2].Prices[2], 0.75f);
    QCOMPARE(stored[2].Quantities[2], 2.5f);
    QCOMPARE(stored[2].Expires[2].text(), QStringLiteral("11-2016"));
}

// A save that fails still adds the drug to the page, as unsaved work: the
// message says so and the dialog closes, so OK cannot add it twice.
void TestDrugSearchDialog::failedSaveKeepsRowAsUnsavedWork() {
    Dialog d;
    QVERIFY(d.active);
    d.choose("tabrix", "10", "06-2015");
    // The report file's folder is gone: the session cannot save and says so.
    QVERIFY(QDir(d.dir.filePath(QStringLiteral("Files"))).removeRecursively());
    DialogAnswerer answerer;
    answerer.expectMessage();
    QTest::mouseClick(d.child<QPushButton>("okButton"), Qt::LeftButton);
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QCOMPARE(answerer.seenTexts.size(), 1);
    QVERIFY(answerer.seenTexts.first().contains(QStringLiteral("Expire.Rpt")));
    QVERIFY(answerer.seenTexts.first().endsWith(Texts::addedNotSaved()));
    QVERIFY(!d.dialog->isVisible());
    QCOMPARE(d.session.book()[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));
}

void TestDrugSearchDialog::enterKeys() {
    Dialog d;
    QVERIFY(d.active);
    QLineEdit* search = d.box("tradeNameBox");
    QTest::keyClicks(search, QStringLiteral("tab"));
    QCOMPARE(d.names(),
             (QStringList{QStringLiteral("Tabrix 20mg"), QStringLiteral("Zanoral 150mg 10 fc Tabs")}));
    // Down and Up in the search box move the highlight within the results;
    // Up from the first and Down from the last go nowhere.
    const auto highlighted = [&d] {
        return d.dialog->resultView()->currentIndex().row();
    };
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(highlighted(), 1);
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(highlighted(), 1);
    QTest::keyClick(search, Qt::Key_Up);
    QTest::keyClick(search, Qt::Key_Up);
    QCOMPARE(highlighted(), 0);
    QCOMPARE(search->text(), QStringLiteral("tab"));
    QCOMPARE(d.dialog->chosenRecord(), -1);
    // Enter in the search box chooses the highlighted drug and moves on.
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(d.dialog->isVisible());
    QCOMPARE(d.dialog->chosenRecord(), 9);
    QCOMPARE(QApplication::focusWidget(), d.box("quantityBox"));
    d.clickRow(1);
    QTest::keyClicks(d.box("quantityBox"), QStringLiteral("3"));
    // A quick typist presses the expiry's first digit before letting go of
    // Enter: the digit belongs to the expiry, not to the quantity.
    QTest::keyPress(d.box("quantityBox"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.box("expiryBox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.box("quantityBox")->text(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), d.box("expiryBox"));

    QTest::keyClicks(d.box("expiryBox"), QStringLiteral("3-2015"));
    {
        DialogAnswerer answerer;
        answerer.expectMessage();
        QTest::keyClick(d.box("expiryBox"), Qt::Key_Return);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.seenTexts, QStringList{Texts::badExpire()});
        // The Enter that closed the message box is released in the expiry box:
        // that must not run the adding again.
        QTest::keyRelease(d.box("expiryBox"), Qt::Key_Return);
        QTest::qWait(100);
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }
    d.box("expiryBox")->setText(QStringLiteral("01-2016"));
    QTest::keyClick(d.box("expiryBox"), Qt::Key_Enter);
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(d.stored()[2].Quantities[2], 3.0f);
}

void TestDrugSearchDialog::cancelAndEscape_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Cancel") << false;
}

void TestDrugSearchDialog::cancelAndEscape() {
    QFETCH(bool, byEscape);
    Dialog d;
    QVERIFY(d.active);
    d.choose("tab", "3", "01-2016");
    if (byEscape)
        QTest::keyClick(d.box("quantityBox"), Qt::Key_Escape);
    else
        QTest::mouseClick(d.child<QPushButton>("cancelButton"), Qt::LeftButton);
    QVERIFY(!d.dialog->isVisible());
    QCOMPARE(d.dialog->result(), int(QDialog::Rejected));
    QVERIFY(d.stored()[2].Names[2].isEmpty());
}

// With "add and next" the dialog stays open, cleared, for the next drug on
// the next free row, until the page is full.
void TestDrugSearchDialog::addAndNext() {
    Dialog d;
    QVERIFY(d.active);
    d.dialog->setAddAndNext(true);
    d.choose("tabrix", "3", "7/28");
    QTest::keyClick(d.box("expiryBox"), Qt::Key_Return);
    QVERIFY(d.dialog->isVisible());
    for (const char* box :
         {"tradeNameBox", "priceBox", "companyBox", "scientificNameBox", "quantityBox", "expiryBox"})
        QVERIFY2(d.box(box)->text().isEmpty(), box);
    QCOMPARE(d.child<QLabel>("chosenDrugLabel")->text(), QString());
    QCOMPARE(d.dialog->chosenRecord(), -1);
    QCOMPARE(QApplication::focusWidget(), d.box("tradeNameBox"));
    QCOMPARE(d.stored()[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(d.stored()[2].Expires[2].text(), QStringLiteral("07-2028"));
    QCOMPARE(d.session.grid().text(2, 1), QStringLiteral("Tabrix 20mg")); // the page behind follows

    // The next drug goes to the next row; a full page then closes the dialog.
    for (int r = 4; r <= 50; ++r)
        d.session.book()[2].Names[r].assign(QStringLiteral("Filler"));
    d.choose("kabsol", "1", "08-2027");
    DialogAnswerer answerer;
    answerer.expectMessage();
    QTest::keyClick(d.box("expiryBox"), Qt::Key_Return);
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QCOMPARE(answerer.seenTexts, QStringList{Texts::pageFull()});
    QCOMPARE(d.stored()[2].Names[3].text(), QStringLiteral("Kabsol"));
    QVERIFY(!d.dialog->isVisible());
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
}

// With "add and next" ticked, the next drug takes 16 keys, each sent to the
// box that has the focus: a five-letter search, Enter, a one-digit quantity,
// Enter, a seven-character expiry, Enter.
void TestDrugSearchDialog::nextDrugInSixteenKeys() {
    Dialog d;
    QVERIFY(d.active);
    d.dialog->setAddAndNext(true);
    d.choose("tabrix", "3", "07-2028");
    QTest::keyClick(d.box("expiryBox"), Qt::Key_Return);
    QCOMPARE(d.stored()[2].Names[2].text(), QStringLiteral("Tabrix 20mg"));

    int keys = 0;
    const auto press = [&keys](const QString& typed) {
        for (const QChar c : typed) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (c == u'\n')
                QTest::keyClick(focus, Qt::Key_Return);
            else
                QTest::keyClicks(focus, QString(c));
            ++keys;
        }
    };
    press(QStringLiteral("kabso\n1\n08-2027\n"));
    QCOMPARE(keys, 16);
    const ExpirePages stored = d.stored();
    QCOMPARE(stored[2].Names[3].text(), QStringLiteral("Kabsol"));
    QCOMPARE(stored[2].Quantities[3], 1.0f);
    QCOMPARE(stored[2].Expires[3].text(), QStringLiteral("08-2027"));
    QCOMPARE(QApplication::focusWidget(), d.box("tradeNameBox"));
}

void TestDrugSearchDialog::helpWindow_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("F1") << true;
}

void TestDrugSearchDialog::helpWindow() {
    QFETCH(bool, byKey);
    Dialog d;
    QVERIFY(d.active);
    QTest::keyClicks(d.box("tradeNameBox"), QStringLiteral("tab"));
    DialogAnswerer answerer;
    answerer.expectWindow(QStringLiteral("SearchHelpWindow"));
    if (byKey)
        QTest::keyClick(d.box("tradeNameBox"), Qt::Key_F1);
    else
        QTest::mouseClick(d.child<QLabel>("searchHelpLink"), Qt::LeftButton);
    QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    QCOMPARE(answerer.seenTitles, QStringList{QStringLiteral("Help")});
    QCOMPARE(d.names().size(), 2); // the dialog's state is unchanged
}

QTEST_MAIN(TestDrugSearchDialog)
#include "tst_drugsearchdialog.moc"
