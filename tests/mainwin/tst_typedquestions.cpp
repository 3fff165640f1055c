// Every question that asks a person for a price or a quantity reads the typed
// text whole: adding by hand, editing a cell and the search dialog's quantity.
#include "dialoganswerer.h"
#include "searchdialogfixture.h"
#include "support/scriptedprompter.h"
#include "support/testbook.h"

#include "common/numbertext.h"
#include "common/texts.h"
#include "common/typednumber.h"
#include "session/reportsession.h"
#include "store/pagegrid.h"
#include "ui/textdirection.h"
#include "ui/theme.h"

#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

// Where a number is asked.
enum class Place { HandPrice, HandQuantity, CellPrice, CellQuantity, SearchQuantity };

NumberKind kindAt(Place place) {
    return place == Place::HandPrice || place == Place::CellPrice ? NumberKind::Price : NumberKind::Quantity;
}

const char* nameOf(Place place) {
    switch (place) {
    case Place::HandPrice:
        return "price added by hand";
    case Place::HandQuantity:
        return "quantity added by hand";
    case Place::CellPrice:
        return "price cell edited";
    case Place::CellQuantity:
        return "quantity cell edited";
    case Place::SearchQuantity:
        return "search dialog's quantity";
    }
    return "";
}

// What one place made of a typed text: the number the page stored (0: none),
// the refusal shown (empty: none), and whether the typed text was offered
// again after a refusal.
struct Outcome {
    float stored = 0;
    QString refusal;
    bool typedKept = false;
};

// A book with one drug on page 1; the session's questions answered by script.
struct SessionPlace {
    testbook::DataFolder folder;
    ScriptedPrompter prompter;
    std::unique_ptr<ReportSession> session;

    SessionPlace() {
        ExpirePages book;
        testbook::putRow(book[1], 1,
                         {.name = u"Panorel"_qs, .quantity = 3, .price = 4, .company = u"Acme"_qs});
        if (!folder.writeBook(book))
            qFatal("the test's book cannot be written");
        session = std::make_unique<ReportSession>(folder.path(), prompter);
        if (!session->startUp())
            qFatal("the test's session does not start");
    }
    ExpirePage stored() const {
        ExpirePages book;
        if (!LoadExpirePages(folder.reportPath(), book))
            qFatal("the test's book cannot be read");
        return book[1];
    }
};

// A refused answer comes back once more, and Cancel then ends the add.
Outcome addByHand(Place place, const QString& typed, bool refused) {
    SessionPlace s;
    const bool price = place == Place::HandPrice;
    const QString question = price ? Texts::promptPrice() : Texts::promptQuantity();
    const std::optional<QString> cancel;
    if (price)
        s.prompter.inputs = {u"Second drug"_qs, typed};
    else
        s.prompter.inputs = {u"Second drug"_qs, u"5"_qs, u"7/28"_qs, typed};
    if (refused)
        s.prompter.inputs.push_back(cancel);
    else if (price)
        s.prompter.inputs.insert(s.prompter.inputs.end(), {u"7/28"_qs, u"5"_qs, u"Acme"_qs});
    else
        s.prompter.inputs.push_back(u"Acme"_qs);
    s.session->addByHand();
    Outcome out;
    const qsizetype asked = s.prompter.prompts.indexOf(question);
    if (asked >= 0 && asked + 1 < s.prompter.prompts.size() && s.prompter.prompts.at(asked + 1) != question &&
        s.prompter.prompts.at(asked + 1).endsWith(question)) {
        out.refusal = s.prompter.prompts.at(asked + 1);
        out.typedKept = s.prompter.defaults.at(asked + 1) == typed;
    }
    const ExpirePage page = s.stored();
    if (!page.Names[2].isEmpty())
        out.stored = price ? page.Prices[2] : page.Quantities[2];
    return out;
}

Outcome editCell(Place place, const QString& typed) {
    SessionPlace s;
    const int column = place == Place::CellPrice ? ColPrice : ColQuantity;
    const QString drug = TextDirection::StoredForDisplay(u"Panorel"_qs, Qt::RightToLeft);
    const QString question =
        column == ColPrice ? Texts::editPriceQuestion(drug) : Texts::editQuantityQuestion(drug);
    const QString before = s.session->grid().text(1, column);
    s.session->grid().setCurrentCell(1, column);
    s.prompter.inputs = {typed, std::nullopt};
    s.session->editCurrentCell();
    Outcome out;
    if (s.prompter.prompts.value(0) != question)
        return out; // no question of its own: fails every row
    if (s.prompter.prompts.size() == 2) {
        out.refusal = s.prompter.prompts.at(1);
        out.typedKept = s.prompter.defaults.at(1) == typed;
        if (s.session->grid().text(1, column) != before)
            out.refusal += u" [cell changed]"_qs;
    }
    const float stored = column == ColPrice ? s.stored().Prices[1] : s.stored().Quantities[1];
    if (out.refusal.isEmpty()) {
        out.stored = stored;
        // The cell shows what the page stored.
        if (s.session->grid().text(1, column) != GridNumberText(stored))
            out.refusal = u"cell shows "_qs + s.session->grid().text(1, column);
    } else if (stored != (column == ColPrice ? 4.0f : 3.0f)) {
        out.refusal += u" [stored anyway]"_qs;
    }
    return out;
}

Outcome searchDialogQuantity(const QString& typed) {
    searchdialog::Dialog d;
    if (!d.active)
        return {0, u"the dialog did not open"_qs, false};
    d.choose("tabrix", "", "06-2015");
    d.box("quantityBox")->setText(typed);
    DialogAnswerer answerer;
    answerer.expectMessage();
    QTest::mouseClick(d.child<QPushButton>("okButton"), Qt::LeftButton);
    Outcome out;
    if (answerer.done()) {
        out.refusal = answerer.seenTexts.value(0);
        out.typedKept = d.box("quantityBox")->text() == typed &&
                        d.dialog->focusWidget() == d.box("quantityBox") && d.dialog->isVisible();
    }
    out.stored = d.stored()[2].Names[2].isEmpty() ? 0 : d.stored()[2].Quantities[2];
    return out;
}

Outcome ask(Place place, const QString& typed, bool refused) {
    switch (place) {
    case Place::HandPrice:
    case Place::HandQuantity:
        return addByHand(place, typed, refused);
    case Place::CellPrice:
    case Place::CellQuantity:
        return editCell(place, typed);
    case Place::SearchQuantity:
        return searchDialogQuantity(typed);
    }
    return {};
}

} // namespace

class TestTypedQuestions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Theme::InstallProgramFonts(); }
    void everyQuestion_data();
    void everyQuestion();
};

// A typed text; the price and the quantity it stands for (0: refused); a
// part of every refusal it gets.
void TestTypedQuestions::everyQuestion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("said");
    const auto taken = [](const char* name, const QString& typed, double price, double quantity) {
        QTest::newRow(name) << typed << price << quantity << QString();
    };
    const auto refused = [](const char* name, const QString& typed, const QString& said) {
        QTest::newRow(name) << typed << 0.0 << 0.0 << said;
    };
    taken("plain", u"12.5"_qs, 12.5, 12.5);
    taken("blanks at the ends", u" 7 "_qs, 7, 7);
    taken("arabic-indic digits and separator", u"٢٫٥"_qs, 2.5, 2.5);
    taken("three decimals", u"0.125"_qs, 0.125, 0.125);
    taken("largest quantity", u"100000"_qs, 100000, 100000);
    QTest::newRow("a price, too many packs") << u"500000"_qs << 500000.0 << 0.0 << u"100000"_qs;
    QTest::newRow("largest price") << u"1000000"_qs << 1000000.0 << 0.0 << u"100000"_qs;
    refused("decimal comma", u"12,5"_qs, u"اكتب 12.5"_qs);
    refused("comma of either kind", u"1,250"_qs, u"1.25 أو 1250"_qs);
    refused("two points", u"1.250.5"_qs, u"ليس عددا واحدا"_qs);
    refused("underscore", u"1_000"_qs, u"ليس عددا واحدا"_qs);
    refused("exponent", u"1e308"_qs, u"ليس عددا واحدا"_qs);
    refused("small exponent", u"5E-05"_qs, u"ليس عددا واحدا"_qs);
    refused("hexadecimal", u"&HFFFF"_qs, u"ليس عددا واحدا"_qs);
    refused("number and word", u"12 boxes"_qs, u"ليس عددا واحدا"_qs);
    refused("negative", u"-3"_qs, u"سالب"_qs);
    refused("zero", u"0"_qs, u"أكبر من 0"_qs);
    refused("nothing", QString(), u"لم يكتب شيء"_qs);
    refused("four decimals", u"12.3456"_qs, u"ثلاثة أرقام بعد"_qs);
    refused("above every largest", u"1000001"_qs, u"أكبر مما يقبل"_qs);
    refused("400 nines", QString(400, u'9'), u"أكبر مما يقبل"_qs);
}

// Each place stores the number the text stands for, or shows the reader's
// refusal (what is wrong and an example), offers the typed text again and
// stores nothing.
void TestTypedQuestions::everyQuestion() {
    QFETCH(QString, typed);
    QFETCH(double, price);
    QFETCH(double, quantity);
    QFETCH(QString, said);
    for (const Place place : {Place::HandPrice, Place::HandQuantity, Place::CellPrice, Place::CellQuantity,
                              Place::SearchQuantity}) {
        const NumberKind kind = kindAt(place);
        const double expected = kind == NumberKind::Price ? price : quantity;
        const Outcome got = ask(place, typed, expected == 0);
        const QString where = QString::fromLatin1(nameOf(place));
        if (expected != 0) {
            QVERIFY2(got.refusal.isEmpty(), qPrintable(where + u": "_qs + got.refusal));
            QVERIFY2(got.stored == float(expected),
                     qPrintable(where + u": "_qs + QString::number(got.stored)));
            continue;
        }
        const QString error = ReadTypedNumber(typed, kind).error;
        QVERIFY2(!error.isEmpty(), qPrintable(where));
        QVERIFY2(got.refusal.startsWith(error.trimmed()), qPrintable(where + u": "_qs + got.refusal));
        QVERIFY2(got.refusal.contains(said), qPrintable(where + u": "_qs + got.refusal));
        QVERIFY2(got.typedKept, qPrintable(where));
        QVERIFY2(got.stored == 0, qPrintable(where));
    }
}

QTEST_MAIN(TestTypedQuestions)
#include "tst_typedquestions.moc"
