// Packs scanned at the counter, through ReportSession with scripted boxes.
#include "support/scriptedprompter.h"
#include "support/testbook.h"

#include "barcode/packcode.h"
#include "barcode/scannersettings.h"
#include "common/texts.h"
#include "drugs/drugtable.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "ui/textdirection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testbook::putRow;

const QDate Today(2026, 12, 14);
// GS1 element strings as a scanner sends them: a symbology identifier, the
// GTIN, the expiry (day 00: the month's end), a batch and a serial.
// Another box of the same pack has its own serial: Gs1Pack + u'2' ends the
// serial with a digit more.
const QString Gs1Pack = QStringLiteral("]d2010400638133393117281100") + QChar(GroupSeparator) +
                        QStringLiteral("10AB12") + QChar(GroupSeparator) + QStringLiteral("21X9");
const QString Gs1Gtin = QStringLiteral("04006381333931");
// Another pack of the same drug: its own expiry, batch and serial.
const QString Gs1Other = QStringLiteral("010400638133393117290531") + QChar(GroupSeparator) +
                         QStringLiteral("10CD34") + QChar(GroupSeparator) + QStringLiteral("21Y7");
// An older pack: an EAN-13 without expiry.
const QString Ean13Pack = QStringLiteral("5901234123457");
const QString Ean13Gtin = QStringLiteral("05901234123457");

struct Fixture : testbook::DataFolder {
    ScriptedPrompter prompter;
    std::unique_ptr<ReportSession> session;

    Fixture() {
        ExpirePages book;
        putRow(book[1], 1, {.name = QStringLiteral("Already here"), .company = QStringLiteral("Co")});
        if (!writeBook(book))
            qFatal("the test's book cannot be written");
        session = std::make_unique<ReportSession>(path(), prompter);
        if (!session->startUp())
            qFatal("the test's session does not start");
        putDrug(7, QStringLiteral("Tabrix 20mg"), QStringLiteral("Nile Pharma"), 12.5f);
        putDrug(9, QStringLiteral("Brufen 400"), QStringLiteral("شركة النور"), 4.25f);
    }

    void putDrug(int record, const QString& name, const QString& company, float price) {
        DrugRecord& drug = session->drugs()[record];
        drug.TradeName.assign(name);
        drug.Company.assign(company);
        drug.Price = price;
    }

    // Scans `code`; a pack not known opens the "search dialog", which picks `record`.
    QStringList scan(const QString& code, int record = 0) {
        QStringList searches;
        session->addScannedPack(
            code,
            [&](const QString& gtin, const QString& expire) {
                searches << gtin + u' ' + expire;
                if (record != 0)
                    QVERIFY(session->addChosenDrug(
                        {.record = record,
                         .quantity = 1,
                         .expire = expire.isEmpty() ? QStringLiteral("05-2027") : expire,
                         .gtin = gtin}));
            },
            Today);
        return searches;
    }

    ExpirePage stored() const {
        ExpirePages book;
        if (!LoadExpirePages(reportPath(), book).ok())
            qFatal("the test's book cannot be read");
        return book[1];
    }
};

} // namespace

class TestPackScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first scan of a pack opens the search with the code's expiry; the
    // drug chosen is remembered, so the next scan of it is one key: Enter on
    // the quantity 1 offered.
    void unknownPackThenKnown() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        QCOMPARE(f.stored().Names[2].text(), QStringLiteral("Tabrix 20mg"));
        QVERIFY(f.prompter.prompts.isEmpty());

        f.prompter.inputs = {QStringLiteral("1"), QStringLiteral("3")};
        QCOMPARE(f.scan(Gs1Pack + u'2'), QStringList{});
        QCOMPARE(f.prompter.prompts,
                 QStringList{Texts::scanQuantityPrompt(
                     TextDirection::StoredForDisplay(QStringLiteral("Tabrix 20mg"), Qt::RightToLeft),
                     QStringLiteral("11-2028"))});
        QCOMPARE(f.prompter.defaults, QStringList{QStringLiteral("1")});
        // The same pack scanned without its symbology identifier, several boxes of it.
        QCOMPARE(f.scan((Gs1Pack + u'3').mid(3)), QStringList{});
        const ExpirePage page = f.stored();
        for (int row : {3, 4}) {
            QCOMPARE(page.Names[row].text(), QStringLiteral("Tabrix 20mg"));
            QCOMPARE(page.Companies[row].text(), QStringLiteral("Nile Pharma"));
            QCOMPARE(page.Expires[row].text(), QStringLiteral("11-2028"));
            QCOMPARE(page.Prices[row], 12.5f);
        }
        QCOMPARE(page.Quantities[3], 1.0f);
        QCOMPARE(page.Quantities[4], 3.0f);
        QCOMPARE(f.session->grid().text(4, ColName), QStringLiteral("Tabrix 20mg"));
        QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.messages.join(u'\n')));
        QVERIFY(f.prompter.unexpected.isEmpty());

        // Remembered in the data folder, not in the session: a new run knows it.
        f.session.reset();
        ReportSession again(f.path(), f.prompter);
        QVERIFY(again.startUp());
        again.drugs()[7] = DrugRecord{};
        QCOMPARE(again.knownPackRecord(Gs1Gtin), 0);
        again.drugs()[7].TradeName.assign(QStringLiteral("Tabrix 20mg"));
        again.drugs()[7].Company.assign(QStringLiteral("Nile Pharma"));
        QCOMPARE(again.knownPackRecord(Gs1Gtin), 7);
    }

    // An EAN-13 carries no expiry: a known one asks for the expiry, then the quantity.
    void packWithoutExpiryAsksIt() {
        Fixture f;
        QCOMPARE(f.scan(Ean13Pack, 9), QStringList{Ean13Gtin + u' '});
        f.prompter.inputs = {QStringLiteral("13/2027"), QStringLiteral("3/27"), QStringLiteral("1")};
        // Three boxes: the expiry, again after a slip, and the quantity.
        QCOMPARE(f.scan(Ean13Pack), QStringList{});
        QCOMPARE(f.prompter.prompts.size(), 3);
        QCOMPARE(f.prompter.formats.at(0).maxLength, 7);
        QCOMPARE(f.prompter.prompts.at(0), Texts::scanExpirePrompt(TextDirection::StoredForDisplay(
                                               QStringLiteral("Brufen 400"), Qt::RightToLeft)));
        // Asked again with the slip in the box.
        QCOMPARE(f.prompter.prompts.at(1),
                 Texts::answerRefused(Texts::badExpire(), f.prompter.prompts.at(0)));
        QCOMPARE(f.prompter.defaults.at(1), QStringLiteral("13/2027"));
        QCOMPARE(f.prompter.prompts.at(2),
                 Texts::scanQuantityPrompt(
                     TextDirection::StoredForDisplay(QStringLiteral("Brufen 400"), Qt::RightToLeft),
                     QStringLiteral("03-2027")));
        const ExpirePage page = f.stored();
        QCOMPARE(page.Names[3].text(), QStringLiteral("Brufen 400"));
        QCOMPARE(page.Expires[3].text(), QStringLiteral("03-2027"));
        QCOMPARE(page.Prices[3], 4.25f);
        QCOMPARE(page.Quantities[3], 1.0f);
    }

    // What stops a scan before or after its questions: nothing is written.
    void refusedAndCancelledScansWriteNothing() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        const QByteArray before = f.reportBytes();

        // A wrong check digit is told with the reader's message.
        QString wrong = Gs1Pack;
        wrong[17] = wrong[17] == u'1' ? u'2' : u'1';
        QCOMPARE(f.scan(wrong), QStringList{});
        const PackCodeResult read = ReadPackCode(wrong, Today);
        QVERIFY(!read.ok());
        QCOMPARE(f.prompter.messages, QStringList{read.error});

        // Cancel on the quantity: no row.
        f.prompter.inputs = {std::nullopt};
        QCOMPARE(f.scan(Gs1Pack + u'2'), QStringList{});
        // The search dialog left without a choice: no row, nothing remembered.
        QCOMPARE(f.scan(Ean13Pack), QStringList{Ean13Gtin + u' '});
        QCOMPARE(f.session->knownPackRecord(Ean13Gtin), 0);
        QCOMPARE(f.reportBytes(), before);

        // A full page is told before anything is asked.
        for (int row = 3; row <= ExpirePage::RowCount; ++row)
            f.session->grid().setText(row, ColName, QStringLiteral("Filler %1").arg(row));
        QVERIFY(f.session->savePage());
        f.prompter.messages.clear();
        QCOMPARE(f.scan(Gs1Pack + u'3'), QStringList{});
        QCOMPARE(f.prompter.messages, QStringList{Texts::pageFull()});
        QVERIFY(f.prompter.unexpected.isEmpty());
    }

    // After a drug list update the remembered drug is found under its new
    // record; one the list no longer has is searched for again.
    void drugMovedOrGone() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        f.session->drugs()[7] = DrugRecord{};
        f.putDrug(300, QStringLiteral("Tabrix 20mg"), QStringLiteral("Nile Pharma"), 13.0f);
        QCOMPARE(f.session->knownPackRecord(Gs1Gtin), 300);
        f.prompter.inputs = {QStringLiteral("1")};
        QCOMPARE(f.scan(Gs1Pack + u'2'), QStringList{});
        QCOMPARE(f.stored().Prices[3], 13.0f); // today's price
        f.session->drugs()[300] = DrugRecord{};
        QCOMPARE(f.scan(Gs1Pack + u'3'), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
    }

    // The separator's substitute set by hand: a character GS1 data may hold
    // is refused with why and asked again; the one taken is read at once and
    // kept for the next start; an empty answer sets none.
    void separatorSubstituteIsSetAndKept() {
        Fixture f;
        const QString ini = QDir(f.path()).filePath(QStringLiteral("ex-report.ini"));
        QString withTilde = Gs1Pack;
        withTilde.replace(QChar(GroupSeparator), u'~');
        // Without the setting the tilde is no separator: the scan is refused.
        QCOMPARE(f.scan(withTilde, 7), QStringList{});
        QCOMPARE(f.prompter.messages.size(), 1);

        f.prompter.inputs = {QStringLiteral("A"), QStringLiteral("~")};
        QVERIFY(f.session->chooseSeparatorSubstitute(ini));
        QCOMPARE(f.prompter.prompts.size(), 2);
        QVERIFY2(f.prompter.prompts.last().contains(Texts::separatorSubstituteRefused(QStringLiteral("A"))),
                 qPrintable(f.prompter.prompts.last()));
        QCOMPARE(f.session->separatorSubstitute(), QChar(u'~'));
        QCOMPARE(RememberedSeparatorSubstitute(ini), QChar(u'~'));
        QCOMPARE(f.scan(withTilde, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        QCOMPARE(f.stored().Names[2].text(), QStringLiteral("Tabrix 20mg"));

        // The one in use is offered; an empty answer sets none, kept as none.
        f.prompter.inputs = {QString()};
        QVERIFY(f.session->chooseSeparatorSubstitute(ini));
        QCOMPARE(f.prompter.defaults.last(), QStringLiteral("~"));
        QVERIFY(f.session->separatorSubstitute().isNull());
        QVERIFY(RememberedSeparatorSubstitute(ini).isNull());
        // Cancel changes nothing.
        f.session->useSeparatorSubstitute(u'^');
        f.prompter.inputs = {std::nullopt};
        QVERIFY(!f.session->chooseSeparatorSubstitute(ini));
        QCOMPARE(f.session->separatorSubstitute(), QChar(u'^'));
        QVERIFY(RememberedSeparatorSubstitute(ini).isNull());
        QVERIFY(f.prompter.unexpected.isEmpty());
    }

    // What a settings file holds that is no usable substitute is not used.
    void unusableKeptSubstituteIsNone() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("ex-report.ini"));
        for (const QChar c : {QChar(u'~'), QChar(u'5'), QChar(u'-'), QChar(u'a')}) {
            QVERIFY(RememberSeparatorSubstitute(ini, c).ok());
            QCOMPARE(RememberedSeparatorSubstitute(ini), c == u'~' ? c : QChar());
        }
    }

#ifdef EXREPORT_RETURNS_RECORD
    // A remembered pack is forgotten after a question whose default is No.
    void forgetsAPackAfterAsking() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        QCOMPARE(f.scan(Ean13Pack, 7), QStringList{Ean13Gtin + u' '});
        QCOMPARE(f.session->knownPacksOf(7), (QStringList{Gs1Gtin, Ean13Gtin}));
        QCOMPARE(f.session->knownPacksOf(9), QStringList{});
        f.prompter.answers = {false};
        QVERIFY(!f.session->forgetPack(Gs1Gtin));
        QCOMPARE(f.session->knownPackRecord(Gs1Gtin), 7);
        f.prompter.answers = {true};
        QVERIFY(f.session->forgetPack(Gs1Gtin));
        QCOMPARE(f.session->knownPackRecord(Gs1Gtin), 0);
        QCOMPARE(f.session->knownPacksOf(7), QStringList{Ean13Gtin});
        QCOMPARE(f.prompter.questions.size(), 2);
        QCOMPARE(f.prompter.questionDefaults.back(), Prompter::DefaultAnswer::No);
        QVERIFY2(f.prompter.questions.last().contains(Gs1Gtin), qPrintable(f.prompter.questions.last()));
        QVERIFY2(f.prompter.questions.last().contains(QStringLiteral("Tabrix 20mg")),
                 qPrintable(f.prompter.questions.last()));
        // A pack not remembered is not asked about.
        QVERIFY(!f.session->forgetPack(Gs1Gtin));
        QCOMPARE(f.prompter.questions.size(), 2);
    }

    // A catalogue that cannot be used is told; the pack is searched for and
    // its row added all the same.
    void unusableCatalogueIsTold() {
        Fixture f;
        QVERIFY(QDir(f.path()).mkpath(QStringLiteral("Files/packs.db")));
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        QCOMPARE(f.stored().Names[2].text(), QStringLiteral("Tabrix 20mg"));
        QCOMPARE(f.prompter.messages.size(), 2); // on looking up, and on remembering
        for (const QString& message : f.prompter.messages)
            QVERIFY2(message.contains(QStringLiteral("فهرس العبوات")), qPrintable(message));
    }

    // A scanned pack's batch and serial stay beside its row, whether the
    // search found its drug or the pack was known; the row edited, they go at
    // the save and do not come back with the row typed back as it was.
    void batchesStayBesideTheirRows() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        f.prompter.inputs = {QStringLiteral("2")};
        QCOMPARE(f.scan(Gs1Other), QStringList{});
        // A pack without batch or serial keeps nothing.
        QCOMPARE(f.scan(Ean13Pack, 9), QStringList{Ean13Gtin + u' '});
        RowBatches batches = f.session->savedBookBatches();
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches.value(RowSpot(1, 2)), QStringLiteral("AB12"));
        QCOMPARE(batches.value(RowSpot(1, 3)), QStringLiteral("CD34"));
        QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.messages.join(u'\n')));

        // Sorted, the rows keep their batches where they went.
        const auto expiryOfBatch = [&f] {
            QStringList seen;
            const ExpirePage page = f.stored();
            const RowBatches now = f.session->savedBookBatches();
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                seen << it.value() + u' ' + page.Expires[it.key() & 0xFFu].text();
            seen.sort();
            return seen;
        };
        const QStringList both{QStringLiteral("AB12 11-2028"), QStringLiteral("CD34 05-2029")};
        f.session->sortByQuantity(); // the quantity 2 first
        QVERIFY(f.session->savePage());
        QCOMPARE(f.stored().Quantities[1], 2.0f);
        QCOMPARE(expiryOfBatch(), both);
        QCOMPARE(f.session->savedBookBatches().value(RowSpot(1, 1)), QStringLiteral("CD34"));
        f.session->sortByExpire();
        QVERIFY(f.session->savePage());
        QCOMPARE(expiryOfBatch(), both);

        // Edited and saved: gone; typed back: still gone.
        const int cd34 = static_cast<int>(f.session->savedBookBatches().key(QStringLiteral("CD34")) & 0xFFu);
        f.session->grid().setText(cd34, ColQuantity, QStringLiteral("5"));
        QVERIFY(f.session->savePage());
        QCOMPARE(expiryOfBatch(), QStringList{QStringLiteral("AB12 11-2028")});
        f.session->grid().setText(cd34, ColQuantity, QStringLiteral("2"));
        QVERIFY(f.session->savePage());
        QCOMPARE(expiryOfBatch(), QStringList{QStringLiteral("AB12 11-2028")});
        // Kept in the data folder: a new run finds the one left.
        f.session.reset();
        ReportSession again(f.path(), f.prompter);
        QVERIFY(again.startUp());
        QCOMPARE(again.savedBookBatches().size(), 1);
        QVERIFY(f.prompter.unexpected.isEmpty());
    }

    // A pack whose serial is kept for a row of the book is asked about,
    // naming the page and row; No, the default, adds nothing. Once that row
    // is changed, the serial is free again.
    void serialScannedTwiceIsAsked() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 7), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        const QByteArray before = f.reportBytes();
        const QString question = Texts::serialScannedAgainQuestion(
            1, 2, TextDirection::StoredForDisplay(QStringLiteral("Tabrix 20mg"), Qt::RightToLeft),
            QStringLiteral("X9"));

        f.prompter.answers = {false};
        QCOMPARE(f.scan(Gs1Pack), QStringList{});
        QCOMPARE(f.prompter.questions, QStringList{question});
        QCOMPARE(f.prompter.questionDefaults,
                 std::vector<Prompter::DefaultAnswer>{Prompter::DefaultAnswer::No});
        QVERIFY(f.prompter.prompts.isEmpty()); // no quantity asked
        QCOMPARE(f.reportBytes(), before);

        // Another serial of the drug is not asked about.
        f.prompter.inputs = {QStringLiteral("1")};
        QCOMPARE(f.scan(Gs1Other), QStringList{});
        QCOMPARE(f.prompter.questions.size(), 1);

        // Yes adds the same pack again.
        f.prompter.answers = {true};
        f.prompter.inputs = {QStringLiteral("1")};
        QCOMPARE(f.scan(Gs1Pack), QStringList{});
        QCOMPARE(f.prompter.questions.size(), 2);
        QCOMPARE(f.stored().Names[4].text(), QStringLiteral("Tabrix 20mg"));
        QCOMPARE(f.stored().Expires[4].text(), QStringLiteral("11-2028"));

        // Both rows of that serial changed: scanned again, it is not asked about.
        f.session->grid().setText(2, ColQuantity, QStringLiteral("4"));
        f.session->grid().setText(4, ColQuantity, QStringLiteral("4"));
        QVERIFY(f.session->savePage());
        f.prompter.inputs = {QStringLiteral("1")};
        QCOMPARE(f.scan(Gs1Pack), QStringList{});
        QCOMPARE(f.prompter.questions.size(), 2);
        QCOMPARE(f.stored().Names[5].text(), QStringLiteral("Tabrix 20mg"));
        QVERIFY(f.prompter.unexpected.isEmpty());
    }

    // The drug list's barcode column fills the catalogue ahead of the first
    // scan, replacing what was remembered for its codes; codes that are no
    // GTIN are named in the update's message. A catalogue that cannot take
    // them leaves the update standing, and says so.
    void drugListFillsTheCatalogue() {
        Fixture f;
        QCOMPARE(f.scan(Gs1Pack, 9), QStringList{Gs1Gtin + QStringLiteral(" 11-2028")});
        const auto update = [&f](const QByteArray& csv) {
            const QString list = QDir(f.path()).filePath(QStringLiteral("list.csv"));
            QFile file(list);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(csv) != csv.size())
                qFatal("the test's list cannot be written");
            file.close();
            f.prompter.messages.clear();
            f.prompter.answers = {true};
            return f.session->updateDrugDatabase(list, {});
        };
        QVERIFY(update("trade_name,company,price,GTIN\n"
                       "Tabrix 20mg,Nile Pharma,12.5,4006381333931|12345\n"
                       "Brufen 400,Abbott,4.25,5901234123457\n"));
        QCOMPARE(f.prompter.messages.size(), 1);
        const QString told = f.prompter.messages.last();
        QVERIFY2(told.startsWith(Texts::drugUpdateDone(2)), qPrintable(told));
        QVERIFY2(told.contains(Texts::packCodesKept(2)), qPrintable(told));
        QVERIFY2(told.contains(Texts::skippedPackCode(2, QStringLiteral("12345"), false)), qPrintable(told));
        QCOMPARE(f.session->knownPackRecord(Gs1Gtin), 1);
        QCOMPARE(f.session->knownPackRecord(Ean13Gtin), 2);
        // The next scan of the GTIN (another pack of it) needs no search now.
        f.prompter.inputs = {QStringLiteral("1")};
        QCOMPARE(f.scan(Gs1Other), QStringList{});
        QCOMPARE(f.stored().Names[3].text(), QStringLiteral("Tabrix 20mg"));
        QVERIFY(f.prompter.unexpected.isEmpty());

        // A list without the column: the message of an update as ever, the catalogue as it was.
        QVERIFY(update("trade_name,company,price\nBrufen 400,Abbott,4.25\nTabrix 20mg,Nile Pharma,12.5\n"));
        QCOMPARE(f.prompter.messages, QStringList{Texts::drugUpdateDone(2)});
        QCOMPARE(f.session->knownPackRecord(Gs1Gtin), 2);

        // The catalogue cannot be opened: the drugs are updated all the same.
        f.session.reset();
        QVERIFY(QFile::remove(QDir(f.path()).filePath(QStringLiteral("Files/packs.db"))));
        QVERIFY(QDir(f.path()).mkpath(QStringLiteral("Files/packs.db")));
        f.session = std::make_unique<ReportSession>(f.path(), f.prompter);
        QVERIFY(f.session->startUp());
        QVERIFY(update("trade_name,company,price,barcode\nBrufen 400,Abbott,4.25,5901234123457\n"));
        QCOMPARE(f.session->drugs()[1].TradeName.text(), QStringLiteral("Brufen 400"));
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY2(f.prompter.messages.last().startsWith(Texts::drugUpdateDone(1)),
                 qPrintable(f.prompter.messages.last()));
        QVERIFY2(f.prompter.messages.last().contains(Texts::packCodesNotKept(QString()).left(20)),
                 qPrintable(f.prompter.messages.last()));
    }
#endif
};

QTEST_GUILESS_MAIN(TestPackScan)
#include "tst_packscan.moc"
