// The main window's commands, driven through ReportSession with scripted boxes.
#include "support/scriptedprompter.h"
#include "support/testbook.h"
#include "support/testfiles.h"

#include "common/addtarget.h"
#include "common/datafolderlock.h"
#include "common/dateserial.h"
#include "common/texts.h"
#include "common/typednumber.h"
#include "drugs/drugtable.h"
#include "session/reportsession.h"
#include "store/dailybackup.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "ui/textdirection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

using testbook::putRow;

// A program folder with the marker and a report book whose pages 1..used
// hold `rowsPerPage` drugs each.
struct Fixture : testbook::DataFolder {
    // Every session a test makes on this fixture uses this prompter. Its recorded messages,
    // questions and prompts and its queued answers therefore carry over from one session to the
    // next, unless a test gives a session a prompter of its own.
    ScriptedPrompter prompter;

    // QVERIFY returns from this helper when the write fails. The failure is recorded, but the
    // calling test goes on with whatever the folder then holds.
    void writeBook(const ExpirePages& book) { QVERIFY(DataFolder::writeBook(book)); }

    // A non-empty folder in the report file's place: no save can rename over it.
    void blockSaves() {
        // The report is moved aside first. mkpath below then makes a folder at the report's own
        // path. The "blocker" entry keeps that folder non-empty, so a save cannot replace it.
        QVERIFY(QFile::rename(reportPath(), reportPath() + QStringLiteral(".kept")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Files/Expire.Rpt/blocker")));
    }
    // The steps run in reverse order. The blocking folder goes first, then the kept file comes
    // back. The book on disk then has exactly the bytes it had when blockSaves ran, so any save
    // that failed in between left no trace.
    void unblockSaves() {
        QVERIFY(QDir(reportPath()).removeRecursively());
        QVERIFY(QFile::rename(reportPath() + QStringLiteral(".kept"), reportPath()));
    }

    // A file where the backup folder should be: no daily copy can be made.
    void blockBackups() { QVERIFY(testfiles::writeAll(dir.filePath(QStringLiteral("Files/Backup")), {})); }
};

// Each listed page gets one drug, "Drug p" from company "Co", in row 1, and the pharmacy name
// "Pharmacy p". Pages not listed are left as ExpirePages builds them. For example, {2, 3} fills
// pages 2 and 3 and leaves page 1 without rows.
ExpirePages bookWithPages(const QList<int>& pagesInUse) {
    ExpirePages book;
    for (int p : pagesInUse) {
        putRow(book[p], 1, {.name = QStringLiteral("Drug %1").arg(p), .company = QStringLiteral("Co")});
        book[p].PharmacyName.assign(QStringLiteral("Pharmacy %1").arg(p));
    }
    return book;
}

// Both ends are included: range(1, 3) gives {1, 2, 3}. A start past the end gives an empty list.
QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

} // namespace

// Each private slot is one test case. A slot ending in _data fills the table that QFETCH reads in
// the slot of the same name without that ending.
class TestReportSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startPage_data();
    void startPage();
    void startRefusesWithoutMarker();
    void startRefusesSecondCopy();
    void startTakesOverLockOfDeadCopy();
    void startAsksBeforeTakingLockOfAnotherComputer();
    void startNamesLockThatIsNoFile();
    void startStopsOnUnreadableFile_data();
    void startStopsOnUnreadableFile();
    void startNamesCutFiles_data();
    void startNamesCutFiles();
    void caption();
    void navigation();
    void newPage();
    void newPageKeepsItsDate();
    void newPageWhenBookFull();
    void addByHandRefusals_data();
    void addByHandRefusals();
    void addByHandStoresAfterRefusals();
    void addByHandStores();
    void addByHandFullPage();
    void failedAddThenSave_data();
    void failedAddThenSave();
    void droppedAddIsNotSavedLater();
    void whatCountsAsChange_data();
    void whatCountsAsChange();
    void savingTheNameKeepsEveryRow();
    void exportsRefuseOwnFiles_data();
    void exportsRefuseOwnFiles();
    void savesStopWhileAnotherCopyHoldsTheLock();
    void leavingQuestion_data();
    void leavingQuestion();
    void outputQuestion_data();
    void outputQuestion();
    void drugWithoutNameRefused();
    void editCell_data();
    void editCell();
    void editEmptyRowAsksNothing();
    void deleteRow();
    void deleteThenEditStoresDeletion();
    void savePharmacyName();
    void saveFailureKeepsWork();
    void backupFailureIsToldOnce();
    void addFromDatabaseStoresAsShown();
    void sortMenus();
    void drugDatabaseUpdate();
    void csvExports();
    void bookExportIsTheFile();
    void pageFileExport();
};

// The start page is the last page before the first empty one, not the highest page in use. In "gap
// at page 4", pages 1-3 and 5-9 hold drugs and start-up lands on 3. An empty report, or one whose
// page 1 is empty, starts on page 1.
void TestReportSession::startPage_data() {
    QTest::addColumn<QList<int>>("inUse");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty report") << QList<int>{} << 1;
    QTest::newRow("pages 1-7") << range(1, 7) << 7;
    QTest::newRow("page 1 empty, 2-5 in use") << range(2, 5) << 1;
    QTest::newRow("gap at page 4") << (range(1, 3) + range(5, 9)) << 3;
    QTest::newRow("all 500 in use") << range(1, 500) << 500;
}

void TestReportSession::startPage() {
    QFETCH(QList<int>, inUse);
    QFETCH(int, expected);
    Fixture f;
    // With no pages in use nothing is written here, so the report file on disk is whatever
    // start-up makes of it.
    if (!inUse.isEmpty())
        f.writeBook(bookWithPages(inUse));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    QCOMPARE(session.CurrentPage(), expected);
    QVERIFY(f.prompter.messages.isEmpty());
    // There are 51 rows: header row 0 and rows 1 to 50, the 50 rows that addByHandFullPage fills.
    // There are 6 columns, and column 0 has zero width.
    QCOMPARE(session.grid().rowCount(), 51);
    QCOMPARE(session.grid().columnCount(), 6);
    QCOMPARE(session.grid().text(0, 3), QStringLiteral("Quantity"));
    QCOMPARE(session.grid().columnWidth(0), 0);
    QCOMPARE(session.grid().columnAlignment(2), int(TextGrid::AlignCenterCenter));
    // Page content is checked only when the start page is one that was written. In "page 1 empty,
    // 2-5 in use" the start page 1 holds nothing.
    if (!inUse.isEmpty() && inUse.contains(expected)) {
        QCOMPARE(session.grid().text(1, 1), QStringLiteral("Drug %1").arg(expected));
        QCOMPARE(session.pharmacyText(), QStringLiteral("Pharmacy %1").arg(expected));
    }
    if (inUse.isEmpty()) {
        QCOMPARE(session.pageDateText(), QString());   // never opened as a new page
        QCOMPARE(QFileInfo(f.reportPath()).size(), 0); // created empty, not written
    }
}

void TestReportSession::startRefusesWithoutMarker() {
    Fixture f;
    // Without the Files/1.ver marker the folder is refused as incompatible before anything else
    // happens.
    QFile::remove(f.dir.filePath(QStringLiteral("Files/1.ver")));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(!session.startUp());
    QCOMPARE(f.prompter.messages, QStringList{Texts::incompatibleData()});
    // Nothing was created: no report file, no lock.
    QCOMPARE(QDir(f.dir.filePath(QStringLiteral("Files"))).entryList(QDir::Files), QStringList{});
}

// The first session stays alive for the whole test, so the second start-up finds its hold on the
// folder.
void TestReportSession::startRefusesSecondCopy() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    const QByteArray before = f.reportBytes();
    ReportSession first(f.dir.path(), f.prompter);
    QVERIFY(first.startUp());

    // The second session gets its own prompter. Its refusal message is then checked apart from
    // anything the first session said.
    ScriptedPrompter secondPrompter;
    ReportSession second(f.dir.path(), secondPrompter);
    QVERIFY(!second.startUp());
    QCOMPARE(secondPrompter.messages, QStringList{Texts::alreadyRunning()});
    // The refused second start wrote nothing into the report.
    QCOMPARE(f.reportBytes(), before);
}

// A stale lock from this very computer is written by hand. It carries a finished process's id,
// this application's name, this host's name, machine id and boot id, one per line. Only the dead
// process marks it as stale.
void TestReportSession::startTakesOverLockOfDeadCopy() {
    Fixture f;
    // The lock a copy left when it died: its process is gone.
    QProcess gone;
#ifdef Q_OS_WIN
    // A process that exits at once. waitForFinished makes sure it has ended before its id goes
    // into the lock.
    gone.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    gone.start(QStringLiteral("true"), {});
#endif
    QVERIFY(gone.waitForFinished());
    QFile lock(f.dir.filePath(QStringLiteral("Files/ex-report.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(gone.processId()) + '\n' + QCoreApplication::applicationName().toUtf8() +
               '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
               QSysInfo::bootUniqueId() + '\n');
    lock.close();

    {
        // This session lives only inside the braces, so it is gone before the lock file is
        // overwritten and the next session starts.
        ReportSession session(f.dir.path(), f.prompter);
        QVERIFY(session.startUp());
        QVERIFY(f.prompter.messages.isEmpty());
    }
    // A lock file that cannot be read as a lock (damaged) does not block either.
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Opening WriteOnly truncated the file, so the lock now holds only this text and no lock
    // fields.
    lock.write("garbage");
    lock.close();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    QVERIFY(f.prompter.messages.isEmpty());
}

// A shared data folder: the lock names another computer, whose copy cannot be
// checked from here. "Still open there?" Yes ends the start and touches
// nothing; No takes the lock.
void TestReportSession::startAsksBeforeTakingLockOfAnotherComputer() {
    Fixture f;
    const QString lockPath = f.dir.filePath(QStringLiteral("Files/ex-report.lock"));
    // The machine id and boot id here differ from this computer's. The lock then names a copy on
    // another computer whose process cannot be checked from here.
    const QByteArray other = "4242\nex-report\nPHARMACY-PC2\nanother-machine\nanother-boot\n";
    QVERIFY(testfiles::writeAll(lockPath, other));
    {
        // True answers the "still open there?" question with Yes. The start ends, and the lock
        // file keeps its bytes.
        f.prompter.answers = {true};
        ReportSession session(f.dir.path(), f.prompter);
        QVERIFY(!session.startUp());
        QCOMPARE(f.prompter.questions,
                 QStringList{Texts::lockedByOtherComputer(Texts::namedComputer(u"PHARMACY-PC2"_qs),
                                                          QDir::toNativeSeparators(lockPath))});
        QVERIFY(f.prompter.questions.first().contains(u"PHARMACY-PC2"_qs));
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(testfiles::readAll(lockPath), other);
    }
    // No lets this session take the lock. The file is rewritten to begin with this process's id.
    f.prompter.answers = {false};
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    QVERIFY(f.prompter.messages.isEmpty());
    // Only the first line is checked: this process's id followed by a newline.
    QVERIFY(testfiles::readAll(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid()) +
                                                    '\n'));
}

void TestReportSession::startNamesLockThatIsNoFile() {
    Fixture f;
    const QString lockPath = f.dir.filePath(QStringLiteral("Files/ex-report.lock"));
    // A directory is made at the lock's path, so no lock file can be opened there. Start-up
    // refuses and the message names the path.
    QVERIFY(QDir().mkpath(lockPath));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(!session.startUp());
    QCOMPARE(f.prompter.messages, QStringList{Texts::lockNotAFile(QDir::toNativeSeparators(lockPath))});
    QVERIFY(f.prompter.messages.first().contains(QDir::toNativeSeparators(lockPath)));
}

// Each row puts a folder in place of one data file that start-up must read: the report, the drug
// database or the classification list.
void TestReportSession::startStopsOnUnreadableFile_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("report") << QStringLiteral("Files/Expire.Rpt");
    QTest::newRow("drug database") << QStringLiteral("Files/DBI/DEB.Dll");
    QTest::newRow("classification list") << QStringLiteral("Files/DBI/OrbLists.5F100");
}

void TestReportSession::startStopsOnUnreadableFile() {
    QFETCH(QString, file);
    Fixture f;
    // When the report itself is the blocked file, no book is written and its bytes are not
    // compared afterwards, because that path becomes a folder.
    const bool report = file.endsWith(QStringLiteral("Expire.Rpt"));
    if (!report)
        f.writeBook(bookWithPages({1}));
    // The bytes are taken before the folder is made. For the report row, the report path is a
    // folder from then on.
    const QByteArray before = f.reportBytes();
    // A folder where the data file should be: it cannot be read, and the
    // start-up must stop before anything could write over the report.
    QVERIFY(QDir(f.dir.path()).mkpath(file));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(!session.startUp());
    // Exactly one message, and it names the unreadable file by its file name.
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.first().contains(QFileInfo(file).fileName()));
    // Start-up left the folder in place: it did not delete it or write a file over it.
    QVERIFY(QFileInfo(f.dir.filePath(file)).isDir());
    if (!report)
        QCOMPARE(f.reportBytes(), before);
}

// Sizes are given as whole records plus or minus a remainder. 3 records plus 100 bytes cuts inside
// page 4 and is told. Exactly 3 whole records is not told. A book running 7 bytes past
// ExpirePages::FileSize is not told either. For the drug database, 2 records less one byte is told
// and 2 whole records is not.
void TestReportSession::startNamesCutFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("told");
    const QString book = QStringLiteral("Files/Expire.Rpt");
    const QString drugs = QStringLiteral("Files/DBI/DEB.Dll");
    QTest::newRow("book of three whole pages") << book << 3 * ExpirePages::RecordSize << false;
    QTest::newRow("book cut inside page 4") << book << 3 * ExpirePages::RecordSize + 100 << true;
    QTest::newRow("book longer than 500 pages") << book << ExpirePages::FileSize + 7 << false;
    QTest::newRow("drug database of whole records") << drugs << 2 * DrugTable::RecordSize << false;
    QTest::newRow("drug database cut inside a record") << drugs << 2 * DrugTable::RecordSize - 1 << true;
}

// A file cut inside a record is still read as the rules say, but the user
// hears of it, and nothing is written until a save.
void TestReportSession::startNamesCutFiles() {
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(bool, told);
    Fixture f;
    f.writeBook(bookWithPages({1, 2}));
    QByteArray bytes = testfiles::readAll(f.dir.filePath(file));
    // resize cuts the file when it shrinks. When it grows, resize pads with blanks, byte 0x20.
    bytes.resize(size, '\x20');
    QVERIFY(testfiles::writeAll(f.dir.filePath(file), bytes));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // One message when the cut is told, none otherwise.
    QCOMPARE(f.prompter.messages.size(), told ? 1 : 0);
    if (told) {
        // The message carries the file's size as a decimal number. QVERIFY2 prints the whole
        // message if it does not.
        QVERIFY2(f.prompter.messages.first().contains(QString::number(size)),
                 qPrintable(f.prompter.messages.first()));
        QVERIFY(f.prompter.messages.first().contains(QFileInfo(file).fileName()));
    }
    // Start-up read the cut file but wrote nothing back: the bytes on disk are the ones written
    // above.
    QCOMPARE(testfiles::readAll(f.dir.filePath(file)), bytes);
}

void TestReportSession::caption() {
    // The caption is a fixed text, checked character for character, spaces included.
    QCOMPARE(ReportSession::windowCaption(), QStringLiteral("Kestor Ex-Report  1    IV =  100"));
}

// Twelve pages in use, so start-up lands on the last one, 12.
void TestReportSession::navigation() {
    Fixture f;
    f.writeBook(bookWithPages(range(1, 12)));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    QCOMPARE(session.CurrentPage(), 12);
    session.nextPage(); // at the last page in use: nothing
    QCOMPARE(session.CurrentPage(), 12);
    // Eleven steps back from page 12 reach page 1. One more step back at page 1 stays put.
    for (int i = 0; i < 11; ++i)
        session.previousPage();
    QCOMPARE(session.CurrentPage(), 1);
    session.previousPage();
    QCOMPARE(session.CurrentPage(), 1);
    session.nextPage();
    QCOMPARE(session.CurrentPage(), 2);
    QCOMPARE(session.grid().text(1, 1), QStringLiteral("Drug 2"));

    // A row deleted and then not saved on leaving comes back after moving away and back.
    session.grid().setCurrentCell(1, 1);
    // Yes to the delete question removes the row from the page on show.
    f.prompter.answers = {true};
    session.deleteCurrentRow();
    QCOMPARE(session.grid().text(1, 1), QString());
    // Discard answers the leaving question that nextPage asks because row 1 of page 2 was deleted.
    // Moving on to 3 and back to 2 then loads page 2 as stored.
    f.prompter.saveAnswers = {Prompter::SaveChoice::Discard};
    session.nextPage();
    session.previousPage();
    QCOMPARE(session.grid().text(1, 1), QStringLiteral("Drug 2"));
    // Only one question was asked. The move back from page 3 asks nothing, because page 3 was
    // unchanged.
    QCOMPARE(f.prompter.saveQuestions.size(), 1);
    QVERIFY(f.prompter.unexpected.isEmpty());
}

// Pages 1-4 are in use. The new page is made from page 2, so the test can show that it goes to the
// first empty page, 5, not to the page after the one on show.
void TestReportSession::newPage() {
    Fixture f;
    f.writeBook(bookWithPages(range(1, 4)));
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    session.previousPage();
    session.previousPage();
    QCOMPARE(session.CurrentPage(), 2);

    // The date serial is read before the new page is made. The page's stamp may then be compared
    // against it.
    const double start = CurrentDateSerial();
    int saves = 0;
    // The lambda counts each bookSaved signal. It holds saves by reference, which lives until the
    // end of this test, as the session does.
    connect(&session, &ReportSession::bookSaved, this, [&saves] { ++saves; });
    session.newPage();
    QCOMPARE(session.CurrentPage(), 5);
    // The new page takes its pharmacy name from page 4, the last page in use, not from page 2,
    // which was on show.
    QCOMPARE(session.pharmacyText(), QStringLiteral("Pharmacy 4"));
    // The stamp may fall before the start by at most 1/86400. This allows for rounding in the date
    // serial.
    QVERIFY(session.book()[5].PageDate >= start - 1.0 / 86400);
    QCOMPARE(session.pageDateText(), PageDateText(session.book()[5].PageDate));
    // The page's date and name are stored with it at once, in one save, and
    // the page stays empty: it is no unsaved work.
    QCOMPARE(saves, 1);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[5].PageDate, session.book()[5].PageDate);
    QCOMPARE(stored[5].PharmacyName.text(), QStringLiteral("Pharmacy 4"));
    // The stamped page still counts as empty in the file, because it has no drug rows.
    QCOMPARE(FindFirstEmptyPage(stored), 5);
    QVERIFY(!session.pageHasUnsavedChanges());

    session.nextPage(); // the new page is the last one in use
    QCOMPARE(session.CurrentPage(), 5);
    session.previousPage(); // nothing to ask about
    QCOMPARE(session.CurrentPage(), 4);
    QVERIFY(f.prompter.saveQuestions.isEmpty());
    session.nextPage();
    QCOMPARE(session.CurrentPage(), 5);
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(f.prompter.unexpected.isEmpty());
    // The stamp's single save changed the file.
    QVERIFY(f.reportBytes() != before);
}

// A page opened as a new page and given no drug keeps its date and pharmacy
// name: after a restart Page Down reaches it from the page before, and the
// new-page command shows it again as it is, writing nothing.
void TestReportSession::newPageKeepsItsDate() {
    Fixture f;
    ExpirePages book = bookWithPages(range(1, 4));
    // Page 5 gets a date and a name but no drug, as if a new page had been opened on it earlier.
    const double opened = 45000.25; // long before today
    book[5].PageDate = opened;
    book[5].PharmacyName.assign(u"Opened with"_qs);
    f.writeBook(book);
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Start-up stops at page 4, because page 5 holds no drug.
    QCOMPARE(session.CurrentPage(), 4);
    int saves = 0;
    connect(&session, &ReportSession::bookSaved, this, [&saves] { ++saves; });

    // Page Down from 4 still reaches the stamped page 5 and shows its stored date and name.
    session.nextPage();
    QCOMPARE(session.CurrentPage(), 5);
    QCOMPARE(session.pharmacyText(), u"Opened with"_qs);
    QCOMPARE(session.pageDateText(), PageDateText(opened));
    session.nextPage(); // page 6 was never opened
    QCOMPARE(session.CurrentPage(), 5);

    // The new-page command is tried from page 5 itself and from page 2. Both times it lands on
    // page 5 and keeps the old stamp instead of writing today's.
    for (const int from : {5, 2}) {
        while (session.CurrentPage() > from)
            session.previousPage();
        session.newPage();
        QCOMPARE(session.CurrentPage(), 5);
        QCOMPARE(session.book()[5].PageDate, opened);
        QCOMPARE(session.pharmacyText(), u"Opened with"_qs);
        QCOMPARE(session.pageDateText(), PageDateText(opened));
    }
    // Neither new-page command saved anything, and the file is unchanged.
    QCOMPARE(saves, 0);
    QCOMPARE(f.reportBytes(), before);
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(f.prompter.unexpected.isEmpty());
}

void TestReportSession::newPageWhenBookFull() {
    Fixture f;
    f.writeBook(bookWithPages(range(1, 500)));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Page 499 is left first, so the test can show that the refused new page moves nowhere.
    session.previousPage();
    // All 500 pages hold drugs, so there is no empty page to open. The bookFull message is shown
    // and the page on show stays 499.
    session.newPage();
    QCOMPARE(f.prompter.messages, QStringList{Texts::bookFull()});
    QCOMPARE(session.CurrentPage(), 499);
    // No empty page: the last page is the end.
    session.nextPage();
    QCOMPARE(session.CurrentPage(), 500);
    session.nextPage();
    QCOMPARE(session.CurrentPage(), 500);
}

// In the answers, "<cancel>" presses Cancel; every other text is typed and OK pressed.
void TestReportSession::addByHandRefusals_data() {
    // answers are what the scripted boxes receive. prompts are the questions the boxes must show.
    // defaults are the texts those boxes must open with.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("defaults");
    const QString cancel = QStringLiteral("<cancel>");
    const QString name = QStringLiteral("Panorel");
    const QStringList fiveQuestions{Texts::promptName(), Texts::promptPrice(), Texts::promptExpire(),
                                    Texts::promptQuantity(), Texts::promptCompany()};
    // questions(n) gives the first n of the five add questions, in the order name, price, expiry,
    // quantity, company.
    const auto questions = [&](int count) {
        return fiveQuestions.mid(0, count);
    };
    // empties(n) gives n empty defaults, for boxes that open with nothing typed.
    const auto empties = [](int count) {
        return QStringList(count, QString());
    };

    // Cancel at the first box ends the add after one question.
    QTest::newRow("cancel at name") << QStringList{cancel} << questions(1) << empties(1);
    // "abc" is refused as too short. The name box is asked again with the reason above the
    // question and "abc" already typed in it. Cancel then ends the add.
    QTest::newRow("short name asked again")
        << QStringList{QStringLiteral("abc"), cancel}
        << QStringList{Texts::promptName(), Texts::answerRefused(Texts::nameTooShort(), Texts::promptName())}
        << QStringList{QString(), QStringLiteral("abc")};
    // An empty name is refused for the same reason, and its box opens again empty.
    QTest::newRow("empty name asked again")
        << QStringList{QString(), cancel}
        << QStringList{Texts::promptName(), Texts::answerRefused(Texts::nameTooShort(), Texts::promptName())}
        << empties(2);
    // Greek letters are refused as text the report file cannot store. The next box opens with the
    // refused text in it.
    QTest::newRow("name the file cannot keep")
        << QStringList{QStringLiteral("Ωμέγα tabs"), cancel}
        << QStringList{Texts::promptName(),
                       Texts::answerRefused(Texts::unstorableAnswer(), Texts::promptName())}
        << QStringList{QString(), QStringLiteral("Ωμέγα tabs")};
    // The price box comes second: Cancel there stops after two questions.
    QTest::newRow("cancel at price") << QStringList{name, cancel} << questions(2) << empties(2);
    // The refusal reason is whatever ReadTypedNumber gives for "abc" read as a price, so this row
    // follows that function's wording.
    QTest::newRow("letters as price asked again")
        << QStringList{name, QStringLiteral("abc"), cancel}
        << questions(2) + QStringList{Texts::answerRefused(ReadTypedNumber(u"abc", NumberKind::Price).error,
                                                           Texts::promptPrice())}
        << empties(2) + QStringList{QStringLiteral("abc")};
    // Month 13 is refused with badExpire, and the expiry box is asked again with "13-2015" in it.
    QTest::newRow("month 13 asked again")
        << QStringList{name, QStringLiteral("5"), QStringLiteral("13-2015"), cancel}
        << questions(3) + QStringList{Texts::answerRefused(Texts::badExpire(), Texts::promptExpire())}
        << empties(3) + QStringList{QStringLiteral("13-2015")};
    // A quantity of 0 is refused with ReadTypedNumber's reason for a zero quantity.
    QTest::newRow("zero quantity asked again")
        << QStringList{name, QStringLiteral("5"), QStringLiteral("7/28"), QStringLiteral("0"), cancel}
        << questions(4) + QStringList{Texts::answerRefused(ReadTypedNumber(u"0", NumberKind::Quantity).error,
                                                           Texts::promptQuantity())}
        << empties(4) + QStringList{QStringLiteral("0")};
    // All five boxes are asked. Cancel at the last one still stores nothing.
    QTest::newRow("cancel at company")
        << QStringList{name, QStringLiteral("5"), QStringLiteral("7/28"), QStringLiteral("2"), cancel}
        << questions(5) << empties(5);
}

// A refused answer is asked again with its text in the box and the reason
// above the question; only Cancel ends the add, and then nothing is stored.
void TestReportSession::addByHandRefusals() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, defaults);
    Fixture f;
    ExpirePages book = bookWithPages({1});
    // Rows 1 and 2 are in use, so the add targets row 3.
    putRow(book[1], 2, {.name = QStringLiteral("Second"), .company = QStringLiteral("Co")});
    f.writeBook(book);
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());

    // "<cancel>" is queued as an empty optional, meaning Cancel. Every other text is queued as
    // typed.
    for (const QString& a : answers)
        f.prompter.inputs.push_back(a == u"<cancel>" ? std::nullopt : std::optional<QString>(a));
    session.addByHand();
    QCOMPARE(f.prompter.prompts, prompts);
    QCOMPARE(f.prompter.defaults, defaults);
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(f.prompter.unexpected.isEmpty());
    QCOMPARE(f.reportBytes(), before);
    // After any refusal and the final Cancel, row 3 stays empty in memory and in the grid. The
    // page has no unsaved work, and the add target still points at page 1, row 3.
    QVERIFY(session.book()[1].Names[3].isEmpty());
    QCOMPARE(session.grid().text(3, 1), QString());
    QVERIFY(!session.pageHasUnsavedChanges());
    QCOMPARE(session.addTarget().PageNo, 1);
    QCOMPARE(session.addTarget().RowNo, 3);
}

// Only row 1 is in use, so the add lands on row 2.
void TestReportSession::addByHandStoresAfterRefusals() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Each wrong answer is mended in the box it came back in.
    f.prompter.inputs = {QStringLiteral("ab"),   QStringLiteral("Panorel 500"), QString(),
                         QStringLiteral("12.5"), QStringLiteral("6/2028"),      QStringLiteral("x"),
                         QStringLiteral("٣"),    QStringLiteral("Acme")};
    // The eight boxes are, in order: name "ab" (refused), name "Panorel 500", price empty
    // (refused), price "12.5", expiry "6/2028", quantity "x" (refused), quantity given as an
    // Arabic-Indic three, and company "Acme".
    session.addByHand();
    // Each box asked again opens with the refused text: "ab" in the second box and "x" in the
    // seventh. The fourth box, the price asked again, opens with the empty text that was refused.
    QCOMPARE(f.prompter.defaults, (QStringList{QString(), QStringLiteral("ab"), QString(), QString(),
                                               QString(), QString(), QStringLiteral("x"), QString()}));
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(f.prompter.unexpected.isEmpty());
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[2].text(), QStringLiteral("Panorel 500"));
    QCOMPARE(stored[1].Prices[2], 12.5f);
    // "6/2028" is stored in the MM-YYYY form as "06-2028".
    QCOMPARE(stored[1].Expires[2].text(), QStringLiteral("06-2028"));
    // The Arabic-Indic digit is read as 3 and stored as the number 3.
    QCOMPARE(stored[1].Quantities[2], 3.0f);
    QCOMPARE(stored[1].Companies[2].text(), QStringLiteral("Acme"));
}

// Rows 1, 2 and 4 are filled, leaving row 3 as a gap. The first add lands in that gap.
void TestReportSession::addByHandStores() {
    Fixture f;
    ExpirePages book;
    putRow(book[1], 1, {.name = QStringLiteral("One"), .company = QStringLiteral("Co")});
    putRow(book[1], 2, {.name = QStringLiteral("Two"), .company = QStringLiteral("Co")});
    putRow(book[1], 4, {.name = QStringLiteral("Four"), .company = QStringLiteral("Co")});
    f.writeBook(book);
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());

    // "   x" has four characters with its blanks and is taken. addByHandRefusals shows "abc",
    // three characters, refused as too short. The name is stored trimmed, as "x". The empty
    // company at the end is taken and stored empty.
    f.prompter.inputs = {QStringLiteral("   x"), QStringLiteral("12"), QStringLiteral("06-2015"),
                         QStringLiteral("5"), QString()};
    session.addByHand();
    QCOMPARE(f.prompter.messages, QStringList{});
    QCOMPARE(f.prompter.prompts,
             (QStringList{Texts::promptName(), Texts::promptPrice(), Texts::promptExpire(),
                          Texts::promptQuantity(), Texts::promptCompany()}));
    // Each box takes what its field keeps; numbers and the expiry read left to right.
    QStringList formats;
    // Each box's format is turned into "maxLength kind". The whole list can then be compared in
    // one step.
    for (const InputFormat& format : f.prompter.formats)
        formats << QStringLiteral("%1 %2")
                       .arg(format.maxLength)
                       .arg(QLatin1String(format.number ? "number" : "text"));
    // Name and company boxes take up to 100 characters of text. The expiry box is numeric with up
    // to 7 characters. Price and quantity are numeric with maxLength 0.
    QCOMPARE(formats,
             (QStringList{QStringLiteral("100 text"), QStringLiteral("0 number"), QStringLiteral("7 number"),
                          QStringLiteral("0 number"), QStringLiteral("100 text")}));
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[3].text(), QStringLiteral("x"));
    QCOMPARE(stored[1].Prices[3], 12.0f);
    QCOMPARE(stored[1].Quantities[3], 5.0f);
    QCOMPARE(stored[1].Expires[3].text(), QStringLiteral("06-2015"));
    QCOMPARE(stored[1].Companies[3].text(), QString());
    QCOMPARE(session.grid().text(3, 1), QStringLiteral("x"));
    // The quantity 5 is shown in column 3 as "5", without decimals.
    QCOMPARE(session.grid().text(3, 3), QStringLiteral("5"));

    // An expiry with a blank for the leading zero is stored in its plain form.
    f.prompter.inputs = {QStringLiteral("Fifth"), QStringLiteral("3"), QStringLiteral(" 6-2016"),
                         QStringLiteral("2"), QStringLiteral("  Acme  ")};
    // The second add goes to row 5, because row 4 is taken. The blank before the month becomes a
    // leading zero, and the company loses its blanks on both sides.
    session.addByHand();
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[5].text(), QStringLiteral("Fifth"));
    QCOMPARE(stored[1].Expires[5].text(), QStringLiteral("06-2016"));
    QCOMPARE(stored[1].Companies[5].text(), QStringLiteral("Acme"));

    // Arabic-Indic digits in the price, the expiry and the quantity.
    f.prompter.inputs = {QStringLiteral("Sixth"), QStringLiteral("١٢٫٥"), QStringLiteral("٠٦-٢٠١٥"),
                         QStringLiteral("۳"), QStringLiteral("Acme")};
    // The price uses Arabic-Indic digits with the Arabic decimal separator and is read as 12.5.
    // The quantity uses another form of the digit three. This add lands on row 6.
    session.addByHand();
    QCOMPARE(f.prompter.messages, QStringList{});
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Prices[6], 12.5f);
    QCOMPARE(stored[1].Expires[6].text(), QStringLiteral("06-2015"));
    QCOMPARE(stored[1].Quantities[6], 3.0f);
}

void TestReportSession::addByHandFullPage() {
    Fixture f;
    ExpirePages book;
    // Rows 1 to 50 fill the whole page, so no row is free for an add.
    for (int r = 1; r <= 50; ++r)
        putRow(book[1], r, {.name = QStringLiteral("Drug %1").arg(r), .company = QStringLiteral("Co")});
    f.writeBook(book);
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Both add commands stop at once with the pageFull message. The add by hand asks nothing.
    session.addByHand();
    QCOMPARE(f.prompter.messages, QStringList{Texts::pageFull()});
    QVERIFY(f.prompter.prompts.isEmpty());
    // The dialog callback would fail the test if it ran. The second pageFull message shows that
    // the refusal came before the dialog.
    session.addFromDatabase([] { QFAIL("the search dialog must not open on a full page"); });
    QCOMPARE(f.prompter.messages.size(), 2);
}

// The save of an add fails: the row stays on the page as unsaved work, the
// message says so, and the next save stores it; by hand and from the database.
void TestReportSession::failedAddThenSave_data() {
    QTest::addColumn<bool>("fromDatabase");
    QTest::newRow("by hand") << false;
    QTest::newRow("from the database") << true;
}

void TestReportSession::failedAddThenSave() {
    QFETCH(bool, fromDatabase);
    Fixture f;
    f.writeBook(bookWithPages({1}));
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Drug record 7 gets a name and a price in the session's table in memory. Only then can the
    // database path add it.
    session.drugs()[7].TradeName.assign(QStringLiteral("Fifth"));
    session.drugs()[7].Price = 3;
    // Saves are blocked only after start-up, so the session starts normally and only the add's
    // save fails.
    f.blockSaves();

    if (fromDatabase) {
        // The chosen drug is given as record number, quantity and expiry. Here that is record 7,
        // quantity 2, "06-2016".
        session.addFromDatabase([&] { QVERIFY(session.addChosenDrug({7, 2, QStringLiteral("06-2016")})); });
    } else {
        f.prompter.inputs = {QStringLiteral("Fifth"), QStringLiteral("3"), QStringLiteral("06-2016"),
                             QStringLiteral("2"), QStringLiteral("Acme")};
        session.addByHand();
    }
    // One message names the report file and ends with the addedNotSaved text. The row stays on the
    // page as unsaved work.
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.first().contains(QStringLiteral("Expire.Rpt")));
    QVERIFY(f.prompter.messages.first().endsWith(Texts::addedNotSaved()));
    QCOMPARE(session.grid().text(2, 1), QStringLiteral("Fifth"));
    QVERIFY(session.pageHasUnsavedChanges());

    // Another add first asks about the unsaved row; Cancel keeps it and adds nothing.
    const qsizetype promptsBefore = f.prompter.prompts.size();
    // The queued Cancel answers the save question that the second add asks.
    f.prompter.saveAnswers = {Prompter::SaveChoice::Cancel};
    session.addByHand();
    // The recorded question carries " +discard": this leaving question offers Discard. The output
    // question in outputQuestion does not.
    QCOMPARE(f.prompter.saveQuestions,
             QStringList{Texts::saveChangesQuestion() + QStringLiteral(" +discard")});
    // No add prompt was shown after Cancel.
    QCOMPARE(f.prompter.prompts.size(), promptsBefore);
    QCOMPARE(session.grid().text(2, 1), QStringLiteral("Fifth"));

    // Unblocking restores the file from before the failed add, so its bytes match the ones taken
    // before start-up.
    f.unblockSaves();
    QCOMPARE(f.reportBytes(), before);
    // The plain save now writes the row added while saves were blocked.
    QVERIFY(session.savePage());
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[2].text(), QStringLiteral("Fifth"));
    QCOMPARE(stored[1].Quantities[2], 2.0f);
    QCOMPARE(stored[1].Expires[2].text(), QStringLiteral("06-2016"));
    QVERIFY(!session.pageHasUnsavedChanges());
}

// A failed add dropped on leaving is gone from the book in memory too: a
// later save of another page does not write it.
void TestReportSession::droppedAddIsNotSavedLater() {
    Fixture f;
    f.writeBook(bookWithPages({1, 2}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Start-up is on page 2, so the failed add goes to row 2 of page 2.
    QCOMPARE(session.CurrentPage(), 2);
    f.blockSaves();
    f.prompter.inputs = {QStringLiteral("Dropped"), QStringLiteral("3"), QStringLiteral("06-2016"),
                         QStringLiteral("2"), QStringLiteral("Acme")};
    session.addByHand();
    f.unblockSaves();
    // Discard answers the question that previousPage asks about the unsaved row.
    f.prompter.saveAnswers = {Prompter::SaveChoice::Discard};
    session.previousPage();
    // After Discard, the row is gone from the book in memory, not only from the grid.
    QVERIFY(session.book()[2].Names[2].isEmpty());
    session.setPharmacyText(QStringLiteral("Renamed"));
    // This save, made from page 1, writes from the book in memory. The check below shows page 2's
    // dropped row is not in the file.
    QVERIFY(session.savePage());
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("Renamed"));
    QVERIFY(stored[2].Names[2].isEmpty());
}

// The page on show against the file: only what a save would store differently counts.
void TestReportSession::whatCountsAsChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");
    // Each row names one change made to page 1, or to page 2 for "sort-same". It also says whether
    // the page then counts as changed against the file.
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("row deleted") << "delete" << true;
    QTest::newRow("rows sorted") << "sort" << true;
    // Page 2 already holds Alpha before Bravo, so sorting by name leaves the same order and
    // nothing to save.
    QTest::newRow("sorted, already in order") << "sort-same" << false;
    QTest::newRow("pharmacy name typed") << "pharmacy" << true;
    // The blanks around the name are trimmed, leaving the stored name, so nothing differs.
    QTest::newRow("pharmacy name with blanks around") << "pharmacy-blanks" << false;
    // The stored name fills the field's full 20 characters. The extra "UVW" is cut off, and what
    // remains equals the stored name.
    QTest::newRow("pharmacy name beyond its width") << "pharmacy-long" << false;
    // "12.350" reads as the same number as the stored 12.35, so retyping it changes nothing.
    QTest::newRow("cell typed, same number") << "same-number" << false;
    // A new page is stored with its date at once: no unsaved work.
    QTest::newRow("new page stamp") << "new-page" << false;
}

void TestReportSession::whatCountsAsChange() {
    QFETCH(QString, change);
    QFETCH(bool, changed);
    Fixture f;
    ExpirePages book;
    putRow(book[1], 1, {.name = QStringLiteral("Bravo"), .price = 12.35f, .company = QStringLiteral("Co")});
    putRow(book[1], 2, {.name = QStringLiteral("Alpha"), .price = 7, .company = QStringLiteral("Co")});
    book[1].PharmacyName.assign(QStringLiteral("ABCDEFGHIJKLMNOPQRST")); // the whole width
    putRow(book[2], 1, {.name = QStringLiteral("Alpha"), .company = QStringLiteral("Co")});
    putRow(book[2], 2, {.name = QStringLiteral("Bravo"), .company = QStringLiteral("Co")});
    f.writeBook(book);
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    session.previousPage(); // page 1
    QCOMPARE(session.CurrentPage(), 1);
    QVERIFY(!session.pageHasUnsavedChanges());

    if (change == u"delete") {
        session.grid().setCurrentCell(2, 1);
        f.prompter.answers = {true};
        session.deleteCurrentRow();
    } else if (change == u"sort") {
        session.sortByTradeName();
    } else if (change == u"sort-same") {
        // The page on show moves to page 2 first. There the rows are already in order.
        session.nextPage();
        session.sortByTradeName();
    } else if (change == u"pharmacy") {
        session.setPharmacyText(QStringLiteral("ABCDEFGHIJKLMNOPQRSX"));
    } else if (change == u"pharmacy-blanks") {
        session.setPharmacyText(QStringLiteral("  ABCDEFGHIJKLMNOPQRST  "));
    } else if (change == u"pharmacy-long") {
        session.setPharmacyText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
    } else if (change == u"same-number") {
        // The text goes straight into the grid's price cell, with no edit box in between.
        session.grid().setText(1, ColPrice, QStringLiteral("12.350"));
    } else if (change == u"new-page") {
        // Pages 1 and 2 are in use, so the new page is 3. It is stored with its stamp at once and
        // leaves no unsaved work.
        session.newPage();
        QCOMPARE(session.CurrentPage(), 3);
    }
    QCOMPARE(session.pageHasUnsavedChanges(), changed);
    QVERIFY(f.prompter.unexpected.isEmpty());
}

// Only the pharmacy name changes: every row keeps its stored bits, also the
// three-decimal prices and small quantities the grid cannot show in two.
void TestReportSession::savingTheNameKeepsEveryRow() {
    Fixture f;
    ExpirePages book;
    // Prices such as 0.375 and 12.3456 and the quantity 0.004 have more decimals than two. Only
    // the bytes written by a save can show whether they are kept.
    putRow(
        book[1], 1,
        {.name = QStringLiteral("Alpha"), .quantity = 2, .price = 0.375f, .company = QStringLiteral("Co")});
    putRow(
        book[1], 2,
        {.name = QStringLiteral("Bravo"), .quantity = 1, .price = 12.3456f, .company = QStringLiteral("Co")});
    putRow(book[1], 3,
           {.name = QStringLiteral("Charlie"),
            .quantity = 0.004f,
            .price = 1.125f,
            .company = QStringLiteral("Co")});
    book[1].Names[4].bytes.fill('\0'); // a free row with old values behind it
    book[1].Prices[4] = 9.99999f;
    book[1].PharmacyName.assign(QStringLiteral("Old name"));
    f.writeBook(book);
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    QCOMPARE(session.CurrentPage(), 1);
    // The grid shows up to three decimals here: 1.125 and 0.004.
    QCOMPARE(session.grid().text(3, ColPrice), QStringLiteral("1.125"));
    QCOMPARE(session.grid().text(3, ColQuantity), QStringLiteral("0.004"));
    session.setPharmacyText(QStringLiteral("New name"));
    QVERIFY(session.savePage());

    // The expected page is the original page with only the name replaced. The encoded record must
    // match byte for byte, including the free row's leftover price.
    book[1].PharmacyName.assign(QStringLiteral("New name"));
    QByteArray expected(ExpirePages::RecordSize, '\0');
    EncodeExpirePage(book[1], expected.data());
    // Page 1 is the first record in the file, so its bytes are the first RecordSize bytes.
    QVERIFY(f.reportBytes().left(int(ExpirePages::RecordSize)) == expected);
    QVERIFY(f.prompter.unexpected.isEmpty());
}

void TestReportSession::exportsRefuseOwnFiles_data() {
    QTest::addColumn<QString>("target"); // below the program folder
    QTest::addColumn<QString>(
        "link"); // a symbolic link made first: "name>target", or a hard link "name=target"
    QTest::addColumn<bool>("refused");
    // Each row gives a target path below the program folder. It may also give a link to make
    // first, and whether every export must refuse that target.
    QTest::newRow("the book") << "Files/Expire.Rpt"
                              << "" << true;
    // The ".." still leads to the book itself, so it is refused.
    QTest::newRow("the book through ..") << "Files/Backup/../Expire.Rpt"
                                         << "" << true;
    QTest::newRow("drug database") << "Files/DBI/DEB.Dll"
                                   << "" << true;
    // A file that does not exist yet is still refused when its path lies inside the DBI folder.
    QTest::newRow("a new file in DBI") << "Files/DBI/list.csv"
                                       << "" << true;
    QTest::newRow("a new file in Backup") << "Files/Backup/page.csv"
                                          << "" << true;
    QTest::newRow("marker") << "Files/1.ver"
                            << "" << true;
    QTest::newRow("lock") << "Files/ex-report.lock"
                          << "" << true;
    QTest::newRow("recovery file") << "Files/Expire.Rcv"
                                   << "" << true;
#ifdef Q_OS_UNIX
    // A symbolic link's target is written relative to the link's own folder: "../Files/Expire.Rpt"
    // from out/ reaches the book.
    QTest::newRow("link to the book") << "out/page.csv"
                                      << "out/page.csv>../Files/Expire.Rpt" << true;
    // A hard link has the book's bytes under a second name outside Files/, and it is refused as
    // well.
    QTest::newRow("hard link of the book") << "out/page.csv"
                                           << "out/page.csv=Files/Expire.Rpt" << true;
    // Here the folder on the way is the link. The file's path passes through it into DBI.
    QTest::newRow("link to the DBI folder") << "out/dbi/page.csv"
                                            << "out/dbi>../Files/DBI" << true;
    QTest::newRow("link to the record of returns") << "out/page.csv"
                                                   << "out/page.csv>../Files/returns.db" << true;
    QTest::newRow("link to its journal") << "out/page.csv"
                                         << "out/page.csv>../Files/returns.db-journal" << true;
    // The link points at a file that does not exist yet in Backup, and it is still refused.
    QTest::newRow("dangling link into Backup") << "out/page.csv"
                                               << "out/page.csv>../Files/Backup/new.csv" << true;
#endif
    // No export goes into Files/ at all, under whatever name.
    QTest::newRow("a new name beside the book") << "Files/page.csv"
                                                << "" << true;
    // Only a path outside Files/, with no link into it, may be written.
    QTest::newRow("elsewhere") << "out/page.csv"
                               << "" << false;
}

// The page CSV, the book CSV and the page PDF refuse the program's own files,
// whatever the dialog allowed; the book stays as it was.
void TestReportSession::exportsRefuseOwnFiles() {
    QFETCH(QString, target);
    QFETCH(QString, link);
    QFETCH(bool, refused);
    Fixture f;
    f.writeBook(bookWithPages({1, 2}));
    QDir root(f.dir.path());
    // The out folder receives the exports, and Backup must exist for its rows.
    QVERIFY(root.mkpath(QStringLiteral("out")) && root.mkpath(QStringLiteral("Files/Backup")));
    // An empty drug database file and the returns files give the link rows real targets to point
    // at.
    QVERIFY(testfiles::writeAll(root.filePath(QStringLiteral("Files/DBI/DEB.Dll")), {}));
    QVERIFY(testfiles::writeAll(root.filePath(QStringLiteral("Files/returns.db")), "record"));
    QVERIFY(testfiles::writeAll(root.filePath(QStringLiteral("Files/returns.db-journal")), "journal"));
#ifdef Q_OS_UNIX
    if (!link.isEmpty()) {
        // '=' in the link text marks a hard link, and '>' marks a symbolic one. parts[0] is the
        // new name, and parts[1] is what it leads to.
        const bool hard = link.contains(u'=');
        const QStringList parts = link.split(hard ? u'=' : u'>');
        // ::link takes the existing file first and the new name second. QFile::link takes the
        // target first, kept as given, and the link's path second.
        if (hard)
            QVERIFY(::link(QFile::encodeName(root.filePath(parts[1])).constData(),
                           QFile::encodeName(root.filePath(parts[0])).constData()) == 0);
        else
            QVERIFY(QFile::link(parts[1], root.filePath(parts[0])));
    }
#endif
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    const QByteArray book = f.reportBytes();
    const QString path = root.filePath(target);
    // The page CSV, the book CSV and the page file are tried in turn on the same path. Each must
    // succeed exactly when the row is not refused.
    for (const auto& exportTo : std::vector<std::function<bool()>>{
             [&] { return session.exportPageCsv(path); }, [&] { return session.exportBookCsv(path); },
             [&] {
                 // The page file is written by a writer that puts the text "pdf" into it. If it
                 // cannot, it gives back an I/O failure.
                 return session.exportPageFile(path, [](const ExpirePage&, const QString& file) {
                     return testfiles::writeAll(file, "pdf")
                                ? FileResult::success()
                                : FileResult::failure(FileFault::OtherIo, QStringLiteral("failed"));
                 });
             }}) {
        // Messages are cleared before each export, so each refusal is checked on its own.
        f.prompter.messages.clear();
        QCOMPARE(exportTo(), !refused);
        if (refused)
            QCOMPARE(f.prompter.messages,
                     QStringList{Texts::exportToOwnFile(QDir::toNativeSeparators(path))});
        // After every export, refused or not, the book's bytes are unchanged.
        QVERIFY(f.reportBytes() == book);
    }
    QVERIFY(f.prompter.unexpected.isEmpty());
}

// The lock's file removed while the program runs and taken by a second copy:
// the first copy's saves stop with a message and the book keeps the second
// copy's bytes; once the second copy has gone, saving works again.
void TestReportSession::savesStopWhileAnotherCopyHoldsTheLock() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    const QString lockPath = f.dir.filePath(QStringLiteral("Files/ex-report.lock"));
    // Right after start-up the session still holds the lock.
    QVERIFY(session.confirmLock());
    // Removed while nobody else came: taken again, saving goes on.
#ifdef Q_OS_WIN
    if (!QFile::remove(lockPath))
        QSKIP("Windows does not let a lock file that a copy holds open be removed");
#else
    QVERIFY(QFile::remove(lockPath));
#endif
    // With the lock file gone and nobody else holding it, the save takes the lock again and writes
    // a new lock file.
    QVERIFY(session.saveBook());
    QVERIFY(QFileInfo::exists(lockPath));

    QVERIFY(QFile::remove(lockPath));
    // A second lock object takes the freed path, as another copy would.
    auto second = std::make_unique<DataFolderLock>(lockPath);
    QCOMPARE(second->tryLock(), DataFolderLock::Status::Locked);
    const QByteArray book = f.reportBytes();
    f.prompter.messages.clear();
    // Both checks fail. The first one tells the user; the second adds no message. The refused save
    // then tells it again, giving two messages in all.
    QVERIFY(!session.confirmLock());
    QVERIFY(!session.confirmLock());
    QVERIFY(!session.saveBook());
    // Told once by the idle check and again at the refused save.
    QCOMPARE(f.prompter.messages, QStringList(2, Texts::lockLost(QDir::toNativeSeparators(lockPath))));
    // The book still has the bytes from before the refused save.
    QVERIFY(f.reportBytes() == book);

    // Once the second lock object is destroyed, the session can save again.
    second.reset();
    QVERIFY(session.saveBook());
    QVERIFY(f.prompter.unexpected.isEmpty());
}

namespace {

// What a leaving action did: true when it went ahead.
using LeavingAction = std::function<bool(ReportSession&, ScriptedPrompter&)>;

// Each action starts from page 2 of 3 and returns whether it went ahead. Page back must reach 1
// and page forward 3. The new page must reach 4, the first empty page after 1-3.
LeavingAction leavingAction(const QString& name) {
    if (name == u"previous")
        return [](ReportSession& s, ScriptedPrompter&) {
            s.previousPage();
            return s.CurrentPage() == 1;
        };
    if (name == u"next")
        return [](ReportSession& s, ScriptedPrompter&) {
            s.nextPage();
            return s.CurrentPage() == 3;
        };
    if (name == u"new page")
        return [](ReportSession& s, ScriptedPrompter&) {
            s.newPage();
            return s.CurrentPage() == 4;
        };
    // The name box is cancelled, so nothing is added. The action counts as having gone ahead if
    // any add box was shown at all.
    if (name == u"add by hand")
        return [](ReportSession& s, ScriptedPrompter& p) {
            p.inputs = {std::nullopt}; // the name prompt, cancelled
            s.addByHand();
            return !p.prompts.isEmpty();
        };
    // The action went ahead when the search dialog's callback ran.
    if (name == u"add from database")
        return [](ReportSession& s, ScriptedPrompter&) {
            bool opened = false;
            s.addFromDatabase([&opened] { opened = true; });
            return opened;
        };
    // Any other name, "close" in the table, asks confirmLeavePage directly.
    return [](ReportSession& s, ScriptedPrompter&) {
        return s.confirmLeavePage();
    }; // closing
}

} // namespace

// Each leaving action on page 2 of 3, with and without a typed pharmacy name,
// for each answer to the question; "save fails" answers Save while no save can be made.
void TestReportSession::leavingQuestion_data() {
    // The answer "" leaves the page unchanged, so no question should be asked.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer"); // "" = the page is unchanged
    // Six actions times five answers give 30 rows, named like "next, discard" or "close,
    // unchanged".
    for (const char* action : {"previous", "next", "new page", "add by hand", "add from database", "close"})
        for (const char* answer : {"", "save", "discard", "cancel", "save fails"})
            QTest::addRow("%s, %s", action, *answer ? answer : "unchanged") << action << answer;
}

void TestReportSession::leavingQuestion() {
    QFETCH(QString, action);
    QFETCH(QString, answer);
    Fixture f;
    f.writeBook(bookWithPages({1, 2, 3}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // previousPage from 3 to 2 asks nothing, because page 3 was not changed.
    session.previousPage(); // page 2, unchanged: nothing asked
    QCOMPARE(session.CurrentPage(), 2);
    QVERIFY(f.prompter.saveQuestions.isEmpty());

    // Any non-empty answer first types a pharmacy name, so there is something to ask about.
    const bool changed = !answer.isEmpty();
    if (changed)
        session.setPharmacyText(QStringLiteral("Typed"));
    // Saves are blocked before the action runs. The Save answer then meets a save that cannot be
    // made.
    if (answer == u"save fails")
        f.blockSaves();
    // Both "save" and "save fails" answer Save. They differ only in whether the folder takes the
    // save.
    if (answer == u"save" || answer == u"save fails")
        f.prompter.saveAnswers = {Prompter::SaveChoice::Save};
    else if (answer == u"discard")
        f.prompter.saveAnswers = {Prompter::SaveChoice::Discard};
    else if (answer == u"cancel")
        f.prompter.saveAnswers = {Prompter::SaveChoice::Cancel};

    // The action runs with the scripted answers queued above.
    const bool wentAhead = leavingAction(action)(session, f.prompter);

    // The action goes ahead on an unchanged page, on a save that worked, and on Discard. It stops
    // on Cancel and on a failed save.
    const bool expectAhead = !changed || answer == u"save" || answer == u"discard";
    QCOMPARE(wentAhead, expectAhead);
    // Exactly one question when the page was changed, and none otherwise.
    QCOMPARE(f.prompter.saveQuestions.size(), changed ? 1 : 0);
    QVERIFY(f.prompter.unexpected.isEmpty());
    // The failed save's message names the report file. The folder is then freed, so the file can
    // be read back below.
    if (answer == u"save fails") {
        QVERIFY(f.prompter.messages.first().contains(QStringLiteral("Expire.Rpt")));
        f.unblockSaves();
    }
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    // Only a save that worked stores "Typed". Discard, Cancel and the failed save leave page 2's
    // stored name as written.
    QCOMPARE(stored[2].PharmacyName.text(),
             answer == u"save" ? QStringLiteral("Typed") : QStringLiteral("Pharmacy 2"));
    // Kept in the window when the action did not happen, dropped from memory when not saved.
    if (!wentAhead) {
        // An action that did not go ahead keeps page 2 on show with the typed name still in it.
        QCOMPARE(session.CurrentPage(), 2);
        QCOMPARE(session.pharmacyText(), QStringLiteral("Typed"));
    }
    // Discard also restores the book in memory, not only the window.
    if (answer == u"discard")
        QCOMPARE(session.book()[2].PharmacyName.text(), QStringLiteral("Pharmacy 2"));
}

// Printing and the page's exports use the page as saved: with unsaved changes
// they ask to save first (Save or Cancel only).
void TestReportSession::outputQuestion_data() {
    // An empty answer leaves the page unchanged. Any other answer first deletes row 2.
    QTest::addColumn<QString>("answer"); // "" = the page is unchanged
    QTest::addColumn<bool>("exported");
    QTest::newRow("unchanged") << "" << true;
    QTest::newRow("save") << "save" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("save fails") << "save fails" << false;
}

void TestReportSession::outputQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, exported);
    Fixture f;
    ExpirePages book;
    putRow(book[1], 1, {.name = QStringLiteral("Kept"), .company = QStringLiteral("Co")});
    putRow(book[1], 2, {.name = QStringLiteral("Deleted"), .company = QStringLiteral("Co")});
    f.writeBook(book);
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Row 2, "Deleted", is removed, leaving page 1 with unsaved work. Save answers the output
    // question for both "save" and "save fails", and Cancel answers it for "cancel".
    if (!answer.isEmpty()) {
        session.grid().setCurrentCell(2, 1);
        f.prompter.answers = {true};
        session.deleteCurrentRow();
        f.prompter.saveAnswers = {answer == u"cancel" ? Prompter::SaveChoice::Cancel
                                                      : Prompter::SaveChoice::Save};
    }
    if (answer == u"save fails")
        f.blockSaves();

    // The CSV goes beside Files/, not into it, so the own-file rule does not refuse it.
    const QString csv = f.dir.filePath(QStringLiteral("page.csv"));
    // The export succeeds when the page is unchanged or its save works. Cancel or a failed save
    // stops it before any file is written.
    QCOMPARE(session.exportPageCsv(csv), exported);
    // The output question is asked only when the page has unsaved changes.
    QCOMPARE(f.prompter.saveQuestions,
             answer.isEmpty() ? QStringList{} : QStringList{Texts::saveBeforeOutputQuestion()});
    QCOMPARE(QFile::exists(csv), exported);
    if (exported) {
        const QByteArray bytes = testfiles::readAll(csv);
        QVERIFY(bytes.contains("Kept"));
        // "Deleted" is in the CSV only when no save ran. After a save, the page as stored no
        // longer holds it.
        QCOMPARE(bytes.contains("Deleted"), answer.isEmpty());
    } else {
        QCOMPARE(session.grid().text(2, 1), QString()); // the deletion is still on show
        QVERIFY(session.pageHasUnsavedChanges());
    }
}

// A database record without a trade name is refused; the dialog stays open.
void TestReportSession::drugWithoutNameRefused() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // A trade name of blanks only counts as no name.
    session.drugs()[9].TradeName.assign(QStringLiteral("   "));
    session.drugs()[9].Price = 4;
    // The refusal makes addChosenDrug return false. Row 2 stays empty in memory, the file keeps
    // its bytes and the page has no unsaved work.
    session.addFromDatabase([&] { QVERIFY(!session.addChosenDrug({9, 1, QStringLiteral("06-2016")})); });
    QCOMPARE(f.prompter.messages, QStringList{Texts::drugWithoutName()});
    QVERIFY(session.book()[1].Names[2].isEmpty());
    QCOMPARE(f.reportBytes(), before);
    QVERIFY(!session.pageHasUnsavedChanges());
}

void TestReportSession::editCell_data() {
    // col is the grid column: 1 name, 2 expiry, 3 quantity, 4 price, 5 company.
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("cellAfter"); // empty: refused, cell unchanged
    QTest::addColumn<QString>("refusal");   // why it was refused, above the question asked again
    // taken is an empty text. In the refusal column it marks an answer that is not refused.
    const QString taken;
    // A refusal reason for numbers is whatever ReadTypedNumber gives for that text and kind, so
    // these rows follow its wording.
    const auto number = [](const char* typed, NumberKind kind) {
        return ReadTypedNumber(QString::fromUtf8(typed), kind).error;
    };
    // "12.50" is taken and shown as "12.5".
    QTest::newRow("quantity 12.50") << 3 << u"12.50"_qs << u"12.5"_qs << taken;
    QTest::newRow("quantity 0") << 3 << u"0"_qs << QString() << number("0", NumberKind::Quantity);
    QTest::newRow("quantity letters") << 3 << u"abc"_qs << QString() << number("abc", NumberKind::Quantity);
    // Cancel refuses nothing and changes nothing: both the cell and the refusal column are empty.
    QTest::newRow("quantity cancel") << 3 << u"<cancel>"_qs << QString() << taken;
    QTest::newRow("quantity arabic digits") << 3 << u"١٥"_qs << u"15"_qs << taken;
    QTest::newRow("price 7 boxes") << 4 << u"7 boxes"_qs << QString() << number("7 boxes", NumberKind::Price);
    // An empty price is refused, with ReadTypedNumber's reason for an empty price.
    QTest::newRow("price nothing") << 4 << QString() << QString() << number("", NumberKind::Price);
    // Three decimals are kept: "0.001" shows as "0.001".
    QTest::newRow("price 0.001") << 4 << u"0.001"_qs << u"0.001"_qs << taken;
    QTest::newRow("expiry 13-2015") << 2 << u"13-2015"_qs << QString() << Texts::badExpire();
    // "7/2016" becomes "07-2016". So do the blank month and the Arabic-Indic digits below.
    QTest::newRow("expiry 7/2016") << 2 << u"7/2016"_qs << u"07-2016"_qs << taken;
    QTest::newRow("expiry 07-2016") << 2 << u"07-2016"_qs << u"07-2016"_qs << taken;
    QTest::newRow("expiry blank month") << 2 << u" 7-2016"_qs << u"07-2016"_qs << taken;
    QTest::newRow("expiry arabic digits") << 2 << u"٠٧-٢٠١٦"_qs << u"07-2016"_qs << taken;
    QTest::newRow("expiry cancel") << 2 << u"<cancel>"_qs << QString() << taken;
    // Unlike the add-by-hand name, the cell text is trimmed before it is checked. "  ab  " is
    // refused as two letters, while "  abc " is taken as "abc".
    QTest::newRow("name two letters") << 1 << u"ab"_qs << QString() << Texts::cellTextTooShort();
    QTest::newRow("name two letters in blanks")
        << 1 << u"  ab  "_qs << QString() << Texts::cellTextTooShort();
    QTest::newRow("name three letters") << 1 << u"  abc "_qs << u"abc"_qs << taken;
    // Greek letters are refused as text the file cannot store.
    QTest::newRow("name the file cannot keep") << 1 << u"Ωμέγα"_qs << QString() << Texts::unstorableAnswer();
    QTest::newRow("company two letters") << 5 << u"ab"_qs << QString() << Texts::cellTextTooShort();
    // Arabic text is taken as a company name, with its blanks trimmed.
    QTest::newRow("company arabic") << 5 << u" شركة الدواء "_qs << u"شركة الدواء"_qs << taken;
}

// The box names the cell and the drug; a refused answer is asked again with
// its text in the box and the reason above the question; Cancel leaves the
// cell and the file as they were.
void TestReportSession::editCell() {
    QFETCH(int, col);
    QFETCH(QString, answer);
    QFETCH(QString, cellAfter);
    QFETCH(QString, refusal);
    Fixture f;
    // Row 1 is "Drug 1". Row 2 gets known values in every column, so each column has an old text
    // to check against.
    ExpirePages book = bookWithPages({1});
    putRow(book[1], 2,
           {.name = QStringLiteral("Second"),
            .expire = QStringLiteral("01-2014"),
            .quantity = 3,
            .price = 4,
            .company = QStringLiteral("Acme")});
    f.writeBook(book);
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // The cell's text before the edit. The box must open with it, and a refused or cancelled edit
    // must leave it.
    const QString old = session.grid().text(2, col);
    session.grid().setCurrentCell(2, col);
    // The first box gets the row's answer, or Cancel for "<cancel>".
    f.prompter.inputs = {answer == u"<cancel>" ? std::nullopt : std::optional<QString>(answer)};
    // After a refusal, the box asked again is answered with Cancel, which ends the edit.
    if (!refusal.isEmpty())
        f.prompter.inputs.push_back(std::nullopt);
    session.editCurrentCell();

    // The drug name as the questions show it, in the right-to-left display form that TextDirection
    // gives.
    const QString drug = TextDirection::StoredForDisplay(u"Second"_qs, Qt::RightToLeft);
    // The question is picked by column number. Index 0 is empty because column 0 is never edited.
    const QString question = QList<QString>{QString(),
                                            Texts::editNameQuestion(drug),
                                            Texts::editExpireQuestion(drug),
                                            Texts::editQuantityQuestion(drug),
                                            Texts::editPriceQuestion(drug),
                                            Texts::editCompanyQuestion(drug)}
                                 .at(col);
    QVERIFY(question.contains(u"Second"_qs));
    if (refusal.isEmpty()) {
        QCOMPARE(f.prompter.prompts, QStringList{question});
        QCOMPARE(f.prompter.defaults, QStringList{old});
    } else {
        // A refused answer brings a second box: the reason above the same question, and the
        // refused text in the box.
        QCOMPARE(f.prompter.prompts, (QStringList{question, Texts::answerRefused(refusal, question)}));
        QCOMPARE(f.prompter.defaults, (QStringList{old, answer}));
    }
    const InputFormat format = f.prompter.formats.at(0);
    // Expiry, quantity and price boxes are numeric. The expiry box takes up to 7 characters, name
    // and company take 100, and the others have maxLength 0.
    QCOMPARE(format.number, col >= 2 && col <= 4);
    QCOMPARE(format.maxLength, col == 2 ? 7 : col == 1 || col == 5 ? 100 : 0);
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(f.prompter.unexpected.isEmpty());
    // An empty cellAfter means the answer was refused or cancelled. The cell and the file are then
    // both unchanged.
    if (cellAfter.isEmpty()) {
        QCOMPARE(session.grid().text(2, col), old);
        QCOMPARE(f.reportBytes(), before);
    } else {
        QCOMPARE(session.grid().text(2, col), cellAfter);
        ExpirePages stored;
        QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
        // A fresh grid shows the page as stored. This checks what the file holds after the edit's
        // save, not only the session's grid.
        TextGrid shown(51, 6);
        ShowPage(shown, stored, 1);
        QCOMPARE(shown.text(2, col), cellAfter);
    }
}

void TestReportSession::editEmptyRowAsksNothing() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Row 5 is empty, so neither editing nor deleting it asks anything.
    session.grid().setCurrentCell(5, 1);
    session.editCurrentCell();
    session.deleteCurrentRow();
    QVERIFY(f.prompter.prompts.isEmpty());
    QVERIFY(f.prompter.questions.isEmpty());
}

void TestReportSession::deleteRow() {
    Fixture f;
    ExpirePages book;
    putRow(book[1], 1, {.name = QStringLiteral("ABC"), .company = QStringLiteral("Co")});
    putRow(book[1], 2, {.name = QStringLiteral("Second"), .company = QStringLiteral("Co")});
    putRow(book[1], 3, {.name = QStringLiteral("Third"), .company = QStringLiteral("Co")});
    f.writeBook(book);
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // The cursor is in the quantity column. Any column of a row picks that row for deletion.
    session.grid().setCurrentCell(1, 3);

    // No keeps the row.
    f.prompter.answers = {false};
    session.deleteCurrentRow();
    // The question names the row, and its default keeps it.
    const QString shownName = TextDirection::StoredForDisplay(QStringLiteral("ABC"), Qt::RightToLeft);
    // The question shows the row's name in display form, with the expiry and quantity the row was
    // written with.
    QCOMPARE(f.prompter.questions,
             QStringList{Texts::deleteQuestion(shownName, QStringLiteral("06-2015"), QStringLiteral("1"))});
    // The question's default answer is No.
    QCOMPARE(f.prompter.questionDefaults, std::vector{Prompter::DefaultAnswer::No});
    QCOMPARE(session.grid().text(1, 1), QStringLiteral("ABC"));

    // Yes removes row 1. The rows below move up one, and the grid keeps all 51 rows with an empty
    // row 50.
    f.prompter.answers = {true};
    session.deleteCurrentRow();
    QCOMPARE(session.grid().rowCount(), 51);
    QCOMPARE(session.grid().text(1, 1), QStringLiteral("Second"));
    QCOMPARE(session.grid().text(2, 1), QStringLiteral("Third"));
    QCOMPARE(session.grid().text(3, 1), QString());
    QCOMPARE(session.grid().text(50, 1), QString());
    QCOMPARE(f.reportBytes(), before); // a deletion alone writes nothing
}

void TestReportSession::deleteThenEditStoresDeletion() {
    Fixture f;
    ExpirePages book;
    putRow(book[1], 1, {.name = QStringLiteral("First"), .company = QStringLiteral("Co")});
    putRow(book[1], 2, {.name = QStringLiteral("Second"), .company = QStringLiteral("Co")});
    f.writeBook(book);
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // Deleting row 1 leaves unsaved work. Editing the quantity of the new row 1 then saves the
    // whole page, including the deletion.
    session.grid().setCurrentCell(1, 1);
    f.prompter.answers = {true};
    session.deleteCurrentRow();
    session.grid().setCurrentCell(1, 3);
    f.prompter.inputs = {QStringLiteral("9")};
    session.editCurrentCell();
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    // Row 1 in the file is "Second" with the new quantity 9, and the old row 2 is empty.
    QCOMPARE(stored[1].Names[1].text(), QStringLiteral("Second"));
    QCOMPARE(stored[1].Quantities[1], 9.0f);
    QVERIFY(stored[1].Names[2].isEmpty());
}

void TestReportSession::savePharmacyName() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // The leading blanks are trimmed, and of the 25 letters only the first 20 fit the stored name.
    session.setPharmacyText(QStringLiteral("  ABCDEFGHIJKLMNOPQRSTUVWXY"));
    QVERIFY(session.savePage());
    // The first save of the day kept the book as it stood before.
    QFile backup(DailyBackupPath(f.reportPath(), QDate::currentDate()));
    // The day's backup holds the book exactly as it was before this first save.
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), before);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestReportSession::backupFailureIsToldOnce() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    // A file takes the backup folder's place before start-up, so no daily copy can be made.
    f.blockBackups();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    session.setPharmacyText(QStringLiteral("First"));
    // The backup failure is told with one message, and the first save still writes the book.
    QVERIFY(session.savePage()); // the save itself is made
    QCOMPARE(f.prompter.messages.size(), 1);
    session.setPharmacyText(QStringLiteral("Second"));
    QVERIFY(session.savePage());
    // The second save of the run says nothing more about the backup.
    QCOMPARE(f.prompter.messages.size(), 1);
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].PharmacyName.text(), QStringLiteral("Second"));
}

// Name, price and company are stored as the search grid shows them; the save
// goes through the same place as every other, so a backup that cannot be made
// is told here too, once a run.
void TestReportSession::addFromDatabaseStoresAsShown() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    f.blockBackups();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // A reference into the session's own drug table. Changes made through it are seen by the add
    // from the database.
    DrugRecord& drug = session.drugs()[7];
    drug.TradeName.assign(QStringLiteral("  Tabrix 20mg  "));
    drug.Company.assign(QStringLiteral("Nile Pharma "));
    drug.Price = 12.5f;

    int opened = 0;
    session.addFromDatabase([&] {
        ++opened;
        // The add target is page 1, row 2, the first free row.
        QCOMPARE(session.addTarget().PageNo, 1);
        QCOMPARE(session.addTarget().RowNo, 2);
        QVERIFY(!session.addChosenDrug({0, 2, QStringLiteral("06-2016")})); // no drug: nothing stored
        // Record 7 is stored with quantity 2.5 and expiry "06-2016". The name and company are
        // stored without their blanks, as the search grid shows them.
        QVERIFY(session.addChosenDrug({7, 2.5, QStringLiteral("06-2016")}));
    });
    QCOMPARE(opened, 1);
    QCOMPARE(f.prompter.messages.size(), 1); // the backup that could not be made
    QVERIFY(f.prompter.messages.first().contains(QStringLiteral("Backup")));
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[2].text(), QStringLiteral("Tabrix 20mg"));
    QCOMPARE(stored[1].Companies[2].text(), QStringLiteral("Nile Pharma"));
    QCOMPARE(stored[1].Prices[2], 12.5f);
    QCOMPARE(stored[1].Quantities[2], 2.5f);
    QCOMPARE(stored[1].Expires[2].text(), QStringLiteral("06-2016"));
    // The page is shown again with the new row.
    QCOMPARE(session.grid().text(2, 1), QStringLiteral("Tabrix 20mg"));

    // The next add from the database tells the backup no more.
    session.addFromDatabase([&] { QVERIFY(session.addChosenDrug({7, 1, QStringLiteral("07-2016")})); });
    // The second add from the database saves again but adds no message: the backup failure was
    // already told in this run.
    QCOMPARE(f.prompter.messages.size(), 1);
}

void TestReportSession::saveFailureKeepsWork() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // A folder that takes no new files: replace the report file's place with
    // one the save cannot rename over (a non-empty folder).
    QVERIFY(QFile::rename(f.reportPath(), f.reportPath() + QStringLiteral(".kept")));
    // The report's place holds a non-empty folder, so the save cannot write over it. Unlike
    // blockSaves, the moved file is never moved back.
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("Files/Expire.Rpt/blocker")));

    // The cell is changed in the grid directly, and the save must carry it into the book.
    session.grid().setText(1, 1, QStringLiteral("Renamed"));
    QVERIFY(!session.savePage());
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(session.grid().text(1, 1), QStringLiteral("Renamed"));
    // The failed save keeps the new name in the grid and in the book in memory.
    QCOMPARE(session.book()[1].Names[1].text(), QStringLiteral("Renamed"));

    // Once the place is free again, saving again works.
    QVERIFY(QDir(f.reportPath()).removeRecursively());
    // With the folder gone, the save writes a new report from the book in memory.
    QVERIFY(session.savePage());
    ExpirePages stored;
    QVERIFY(LoadExpirePages(f.reportPath(), stored).ok());
    QCOMPARE(stored[1].Names[1].text(), QStringLiteral("Renamed"));
}

void TestReportSession::sortMenus() {
    Fixture f;
    ExpirePages book;
    putRow(book[1], 1,
           {.name = QStringLiteral("Bravo"),
            .expire = QStringLiteral("03-2016"),
            .quantity = 2,
            .price = 5,
            .company = QStringLiteral("Zed")});
    putRow(book[1], 2,
           {.name = QStringLiteral("alpha"),
            .expire = QStringLiteral("12-2014"),
            .quantity = 1,
            .price = 50,
            .company = QStringLiteral("Acme")});
    putRow(book[1], 3,
           {.name = QStringLiteral("Charlie"),
            .expire = QStringLiteral("01-2015"),
            .quantity = 30,
            .price = 7.5f,
            .company = QStringLiteral("Mid")});
    f.writeBook(book);
    const QByteArray before = f.reportBytes();
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // column(c) collects rows 1 to 4 of column c. Row 4 is empty and must stay last after every
    // sort.
    auto column = [&](int col) {
        QStringList out;
        for (int r = 1; r <= 4; ++r)
            out << session.grid().text(r, col);
        return out;
    };
    session.sortByTradeName(); // case told apart: upper case letters come first
    QCOMPARE(column(1), (QStringList{QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                                     QStringLiteral("alpha"), QString()}));
    // Prices sort from highest to lowest: 50, 7.5, 5.
    session.sortByPrice();
    QCOMPARE(column(4),
             (QStringList{QStringLiteral("50"), QStringLiteral("7.5"), QStringLiteral("5"), QString()}));
    // Quantities sort from highest to lowest: 30, 2, 1.
    session.sortByQuantity();
    QCOMPARE(column(3),
             (QStringList{QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("1"), QString()}));
    // Companies sort in ascending order.
    session.sortByCompany();
    QCOMPARE(column(5),
             (QStringList{QStringLiteral("Acme"), QStringLiteral("Mid"), QStringLiteral("Zed"), QString()}));
    // Expiry sorts by year, then month. "12-2014" comes before "01-2015", although as plain text
    // it would sort after it.
    session.sortByExpire();
    QCOMPARE(column(2), (QStringList{QStringLiteral("12-2014"), QStringLiteral("01-2015"),
                                     QStringLiteral("03-2016"), QString()}));
    QCOMPARE(session.grid().columnCount(), 6);
    QCOMPARE(f.reportBytes(), before); // sorting changes the grid only

    session.nextPage(); // nothing after page 1 in use; go through a new page and back
    // Two Discard answers are queued for the questions the move away and back may ask about the
    // unsaved sort.
    f.prompter.saveAnswers = {Prompter::SaveChoice::Discard, Prompter::SaveChoice::Discard};
    session.newPage();
    session.previousPage();
    // Row 1 shows "Bravo" again, the stored order. The last sort had put "alpha" first, so the
    // page was reloaded from the file.
    QCOMPARE(session.grid().text(1, 1), QStringLiteral("Bravo"));
}

void TestReportSession::drugDatabaseUpdate() {
    Fixture f;
    f.writeBook(bookWithPages({1}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    QVERIFY(session.drugs()[1].TradeName.isEmpty());

    // The list is written to list.csv beside Files/, truncating any earlier list, and its path is
    // returned.
    auto writeList = [&](const QByteArray& csv) {
        const QString path = f.dir.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        // Truncate is needed because a later list may be shorter than an earlier one.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(csv);
        return path;
    };
    // A bad line: nothing changes, and the user learns which line.
    QVERIFY(!session.updateDrugDatabase(writeList("trade_name,price\nTabrix,12.5\nKabsol,12,5\n")));
    QCOMPARE(f.prompter.messages.size(), 1);
    // The fault is named by its line, not only by a number the message holds anyway.
    QVERIFY2(f.prompter.messages.last().contains(QStringLiteral("السطر 3:")),
             qPrintable(f.prompter.messages.last()));
    QVERIFY(!f.prompter.messages.last().contains(QStringLiteral("السطر 2:")));
    QVERIFY(session.drugs()[1].TradeName.isEmpty());
    // The drug database file stays at zero bytes after the refused list.
    QCOMPARE(QFileInfo(session.drugFilePath()).size(), 0);

    // A refused list asks no question.
    QVERIFY(f.prompter.questions.isEmpty());

    // A good list: the counts are asked about first; No changes nothing and says nothing more.
    const QString good = writeList("trade_name,price\nTabrix,12.5\nKabsol,0.75\n");
    // No answers the question that a good list brings.
    f.prompter.answers = {false};
    QVERIFY(!session.updateDrugDatabase(good));
    // The question gives the list's 2 drugs, the 0 drugs now in the database, and the list's form:
    // UTF-8, comma-separated.
    QCOMPARE(f.prompter.questions,
             QStringList{Texts::drugUpdateQuestion(
                 2, Texts::currentDrugs(0), Texts::drugListForm(Texts::utf8Name(), Texts::commaName()))});
    // No adds no message: the only message is still the one from the bad list.
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(QFileInfo(session.drugFilePath()).size(), 0);

    // Yes replaces the database and the search sees it at once.
    f.prompter.answers = {true};
    QVERIFY(session.updateDrugDatabase(good));
    // Yes adds one message. The table in memory then holds the list, with record 2 being "Kabsol",
    // the list's second line.
    QCOMPARE(f.prompter.messages.size(), 2);
    QVERIFY(f.prompter.unexpected.isEmpty());
    QCOMPARE(session.drugs()[2].TradeName.text(), QStringLiteral("Kabsol"));
    QCOMPARE(session.drugs()[2].Price, 0.75f);
    // The replaced database file has the table's full size.
    QCOMPARE(QFileInfo(session.drugFilePath()).size(), DrugTable::FileSize);
}

void TestReportSession::csvExports() {
    Fixture f;
    f.writeBook(bookWithPages({1, 2}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    const QString book = f.dir.filePath(QStringLiteral("book.csv"));
    QVERIFY(session.exportBookCsv(book));
    QFile file(book);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The book CSV begins with the UTF-8 byte order mark and holds the drugs of both pages.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains("Drug 1") && bytes.contains("Drug 2"));

    // The folder "missing" does not exist, so the page export fails with one message.
    QVERIFY(!session.exportPageCsv(f.dir.filePath(QStringLiteral("missing/page.csv"))));
    QCOMPARE(f.prompter.messages.size(), 1);
}

// The book's export is the report file as it stands: a row whose save failed
// is not in it until a save succeeds.
void TestReportSession::bookExportIsTheFile() {
    Fixture f;
    f.writeBook(bookWithPages({1, 2}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    f.blockSaves();
    f.prompter.inputs = {QStringLiteral("Unsaved"), QStringLiteral("3"), QStringLiteral("06-2016"),
                         QStringLiteral("2"), QStringLiteral("Acme")};
    // With saves blocked, the add stays only in the book in memory, on row 2 of page 2.
    session.addByHand();
    QCOMPARE(session.book()[2].Names[2].text(), QStringLiteral("Unsaved"));
    f.unblockSaves();

    const QString csv = f.dir.filePath(QStringLiteral("book.csv"));
    // The book export reads the report file, which lacks the unsaved row. savedPage gives the same
    // page from the file.
    QVERIFY(session.exportBookCsv(csv));
    QByteArray bytes = testfiles::readAll(csv);
    QVERIFY(bytes.contains("Drug 2"));
    QVERIFY(!bytes.contains("Unsaved"));
    QCOMPARE(session.savedPage(2).Names[2].text(), QString());

    // After a successful save, the row is in the file and so in the next export.
    QVERIFY(session.savePage());
    QVERIFY(session.exportBookCsv(csv));
    bytes = testfiles::readAll(csv);
    QVERIFY(bytes.contains("Unsaved"));
    QCOMPARE(session.savedPage(2).Names[2].text(), QStringLiteral("Unsaved"));
}

// A page written to a file of its own (the sheet as a PDF) is the page as
// saved; a writer's failure is told.
void TestReportSession::pageFileExport() {
    Fixture f;
    f.writeBook(bookWithPages({1, 2}));
    ReportSession session(f.dir.path(), f.prompter);
    QVERIFY(session.startUp());
    // A typed name makes page 2 unsaved. Cancel at the output question then stops the export
    // before the writer runs.
    session.setPharmacyText(QStringLiteral("Typed, not saved"));
    f.prompter.saveAnswers = {Prompter::SaveChoice::Cancel};
    QString written;
    // The writer records the pharmacy name of the page it is handed and reports success without
    // writing a file.
    const auto writer = [&written](const ExpirePage& page, const QString&) {
        written = page.PharmacyName.text();
        return FileResult::success();
    };
    // The export fails, and the writer was never called.
    QVERIFY(!session.exportPageFile(QStringLiteral("page.pdf"), writer));
    QVERIFY(written.isEmpty());

    // Typing the stored name back makes the page equal to the file again. The export then asks
    // nothing, and the writer gets the page as saved.
    session.setPharmacyText(QStringLiteral("Pharmacy 2"));
    QVERIFY(session.exportPageFile(QStringLiteral("page.pdf"), writer));
    QCOMPARE(written, QStringLiteral("Pharmacy 2"));

    // The writer's own failure text is what the user is told.
    QVERIFY(!session.exportPageFile(QStringLiteral("page.pdf"), [](const ExpirePage&, const QString&) {
        return FileResult::failure(FileFault::DiskFull, QStringLiteral("no room"));
    }));
    QCOMPARE(f.prompter.messages.last(), QStringLiteral("no room"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReportSession)
#include "tst_reportsession.moc"
