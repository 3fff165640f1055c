// Typed work that was not saved survives the program's end from outside:
// a kill, a log-out's SIGTERM or SIGHUP, Ctrl+C. POSIX only: signals.
#include "support/scriptedprompter.h"
#include "support/testbook.h"
#include "support/testfiles.h"

#include "common/texts.h"
#include "session/reportsession.h"
#include "store/expirepage.h"
#include "store/pagegrid.h"
#include "store/recoveryfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

#include <csignal>

namespace {

using testbook::putRow;

// Page 1, the start page, with values the grid shows rounded; page 3 holds something too.
ExpirePages sampleBook() {
    ExpirePages book;
    putRow(book[1], 1,
           {.name = QStringLiteral("Alpha"),
            .quantity = 0.004f,
            .price = 1.125f,
            .company = QStringLiteral("Co")});
    putRow(
        book[1], 2,
        {.name = QStringLiteral("Bravo"), .quantity = 2, .price = 0.375f, .company = QStringLiteral("Co")});
    putRow(book[1], 3,
           {.name = QStringLiteral("Charlie"),
            .quantity = 3,
            .price = 12.3456f,
            .company = QStringLiteral("Co")});
    book[1].PharmacyName.assign(u"Old pharmacy");
    putRow(book[3], 1,
           {.name = QStringLiteral("Delta"), .quantity = 4, .price = 4, .company = QStringLiteral("Co")});
    return book;
}

// Page 1 as the session probe leaves it typed: row 1 deleted, the pharmacy
// renamed, the new row 1's quantity changed to 7.5.
ExpirePage typedPage(const ExpirePage& saved) {
    ExpirePage page = saved;
    for (std::size_t r = 1; r < 50; ++r) {
        page.Names[r] = saved.Names[r + 1];
        page.Prices[r] = saved.Prices[r + 1];
        page.Quantities[r] = saved.Quantities[r + 1];
        page.Expires[r] = saved.Expires[r + 1];
        page.Companies[r] = saved.Companies[r + 1];
    }
    page.Names[50].assign(u"");
    page.Companies[50].assign(u"");
    page.Expires[50].assign(u"");
    page.Prices[50] = 0;
    page.Quantities[50] = 0;
    page.Quantities[1] = 7.5f;
    page.PharmacyName.assign(u"Typed pharmacy");
    return page;
}

QByteArray record(const ExpirePage& page) {
    QByteArray bytes(ExpirePages::RecordSize, '\0');
    EncodeExpirePage(page, bytes.data());
    return bytes;
}

struct DataFolder : testbook::DataFolder {
    ExpirePages book = sampleBook();

    DataFolder() {
        if (!writeBook(book))
            qFatal("the fixture's report file cannot be written");
    }
    QString recoveryPath() const { return dir.filePath(QStringLiteral("Files/Expire.Rcv")); }
    QString lockPath() const { return dir.filePath(QStringLiteral("Files/ex-report.lock")); }
};

} // namespace

class TestUnsavedWork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endedFromOutside_data();
    void endedFromOutside();
    void discardedAtStart();
    void savedSinceGoesIntoNewPage_data();
    void savedSinceGoesIntoNewPage();
    void recoveryFileFound_data();
    void recoveryFileFound();
};

void TestUnsavedWork::endedFromOutside_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGKILL (a power cut as the program sees it)") << int(SIGKILL);
    QTest::newRow("SIGTERM (log-out, shutdown)") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// Type, end the copy from outside, start again, restore, save: the bytes are right.
void TestUnsavedWork::endedFromOutside() {
    QFETCH(int, signal);
    DataFolder folder;
    const QByteArray bookBefore = testfiles::readAll(folder.reportPath());

    QProcess probe;
    probe.start(QStringLiteral(EX_SESSIONPROBE), {folder.dir.path()});
    QVERIFY(probe.waitForStarted());
    while (!probe.canReadLine())
        QVERIFY2(probe.waitForReadyRead(30000), probe.readAllStandardError().constData());
    QCOMPARE(probe.readLine().trimmed(), QByteArray("typed"));
    QVERIFY(QFileInfo::exists(folder.recoveryPath()));
    QVERIFY(::kill(static_cast<pid_t>(probe.processId()), signal) == 0);
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit); // ended by the signal itself
    // The book is as saved; a signal that can be caught also let the lock go.
    QVERIFY(testfiles::readAll(folder.reportPath()) == bookBefore);
    QCOMPARE(QFileInfo::exists(folder.lockPath()), signal == SIGKILL);

    ScriptedPrompter prompter;
    prompter.answers = {true}; // restore
    ReportSession session(folder.dir.path(), prompter);
    QVERIFY(session.startUp());
    QCOMPARE(prompter.questions, QStringList{Texts::restoreUnsavedWork(1)});
    QCOMPARE(session.CurrentPage(), 1);
    QCOMPARE(session.pharmacyText(), QStringLiteral("Typed pharmacy"));
    QCOMPARE(session.grid().text(1, ColName), QStringLiteral("Bravo"));
    QVERIFY(session.pageHasUnsavedChanges());
    QVERIFY(session.savePage());

    const QByteArray saved = testfiles::readAll(folder.reportPath());
    QVERIFY(saved.left(ExpirePages::RecordSize) == record(typedPage(folder.book[1])));
    QVERIFY(saved.mid(ExpirePages::RecordSize) == bookBefore.mid(ExpirePages::RecordSize));
    QVERIFY(!QFileInfo::exists(folder.recoveryPath()));
    QVERIFY(prompter.unexpected.isEmpty());
}

void TestUnsavedWork::discardedAtStart() {
    DataFolder folder;
    const QByteArray bookBefore = testfiles::readAll(folder.reportPath());
    QVERIFY(WriteRecoveryFile(folder.recoveryPath(), 1, typedPage(folder.book[1]), folder.book[1]).ok());
    ScriptedPrompter prompter;
    prompter.answers = {false};
    ReportSession session(folder.dir.path(), prompter);
    QVERIFY(session.startUp());
    QCOMPARE(prompter.questions.size(), 1);
    QVERIFY(!session.pageHasUnsavedChanges());
    QCOMPARE(session.pharmacyText(), QStringLiteral("Old pharmacy"));
    QVERIFY(!QFileInfo::exists(folder.recoveryPath()));
    QVERIFY(testfiles::readAll(folder.reportPath()) == bookBefore);
}

void TestUnsavedWork::savedSinceGoesIntoNewPage_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored into a new page") << true;
    QTest::newRow("saved page kept, work kept aside") << false;
}

// Work typed on page 1, then page 1 saved again before the next start (by
// another copy, say): restoring the work over page 1 would undo that save.
void TestUnsavedWork::savedSinceGoesIntoNewPage() {
    QFETCH(bool, restore);
    DataFolder folder;
    const ExpirePage typed = typedPage(folder.book[1]);
    QVERIFY(WriteRecoveryFile(folder.recoveryPath(), 1, typed, folder.book[1]).ok());
    const QByteArray recoveryBytes = testfiles::readAll(folder.recoveryPath());
    ExpirePages savedSince = folder.book;
    putRow(savedSince[1], 4, {.name = QStringLiteral("Echo"), .company = QStringLiteral("Co")});
    QVERIFY(folder.writeBook(savedSince));
    const QByteArray bookBefore = testfiles::readAll(folder.reportPath());

    ScriptedPrompter prompter;
    prompter.answers = {restore};
    ReportSession session(folder.dir.path(), prompter);
    QVERIFY(session.startUp());
    // Page 2 is the first page not in use (page 3 holds a row).
    QCOMPARE(prompter.questions, QStringList{Texts::restoreChangedPageIntoNewPage(1, 2)});
    QVERIFY(testfiles::readAll(folder.reportPath()) == bookBefore);
    QVERIFY(!QFileInfo::exists(folder.recoveryPath()) || restore);
    if (restore) {
        QCOMPARE(session.CurrentPage(), 2);
        QCOMPARE(session.grid().text(1, ColName), QStringLiteral("Bravo"));
        QVERIFY(session.pageHasUnsavedChanges());
        QVERIFY(session.savePage());
        const QByteArray saved = testfiles::readAll(folder.reportPath());
        QVERIFY(saved.left(ExpirePages::RecordSize) == bookBefore.left(ExpirePages::RecordSize));
        QVERIFY(saved.mid(ExpirePages::RecordSize, ExpirePages::RecordSize) == record(typed));
        QVERIFY(!QFileInfo::exists(folder.recoveryPath()));
    } else {
        QCOMPARE(session.CurrentPage(), 1);
        QVERIFY(!session.pageHasUnsavedChanges());
        const QDir backup(folder.dir.filePath(QStringLiteral("Files/Backup")));
        const QStringList kept = backup.entryList({QStringLiteral("Expire-*.Rcv")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(testfiles::readAll(backup.filePath(kept.first())) == recoveryBytes);
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(QDir::toNativeSeparators(backup.filePath(kept.first()))));
    }
    QVERIFY(prompter.unexpected.isEmpty());
}

void TestUnsavedWork::recoveryFileFound_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("toldDamaged");
    const ExpirePage saved = sampleBook()[1];
    QByteArray good(RecoveryFileSize, '\0');
    std::memcpy(good.data(), "ExRcv002", 8);
    good[8] = 1;
    std::memcpy(good.data() + 12, StoredPageHash(saved).constData(), 32);
    EncodeExpirePage(saved, good.data() + 44); // what the book holds already
    // The first layout, without the saved page's hash, is still read.
    QByteArray first(RecoveryFileSize - 32, '\0');
    std::memcpy(first.data(), "ExRcv001", 8);
    first[8] = 1;
    EncodeExpirePage(saved, first.data() + 12);
    QTest::newRow("first layout, same as the book: no question") << first << false;
    QTest::newRow("first layout with a hash's length") << (first + QByteArray(32, '\0')) << true;
    QTest::newRow("same as the book: no question") << good << false;
    QTest::newRow("foreign file") << QByteArray("not a recovery file") << true;
    QTest::newRow("cut short") << good.left(good.size() - 1) << true;
    QByteArray page501 = good;
    page501[8] = char(0xF5);
    page501[9] = 1;
    QTest::newRow("page out of range") << page501 << true;
    QByteArray newer = good;
    newer[7] = '3';
    QTest::newRow("written by a newer version") << newer << true;
    // Numbers no one could have typed: a damaged or forged file.
    const auto withPage = [&good](const std::function<void(ExpirePage&)>& change) {
        ExpirePage page = sampleBook()[1];
        change(page);
        QByteArray bytes = good;
        EncodeExpirePage(page, bytes.data() + 44);
        return bytes;
    };
    QTest::newRow("NaN price") << withPage([](ExpirePage& p) { p.Prices[1] = std::nanf(""); }) << true;
    QTest::newRow("infinite quantity")
        << withPage([](ExpirePage& p) { p.Quantities[2] = std::numeric_limits<float>::infinity(); }) << true;
    QTest::newRow("price of 3e38") << withPage([](ExpirePage& p) { p.Prices[50] = 3e38F; }) << true;
    QTest::newRow("page date of 1e308") << withPage([](ExpirePage& p) { p.PageDate = 1e308; }) << true;
}

void TestUnsavedWork::recoveryFileFound() {
    QFETCH(QByteArray, content);
    QFETCH(bool, toldDamaged);
    DataFolder folder;
    const QByteArray bookBefore = testfiles::readAll(folder.reportPath());
    QVERIFY(testfiles::writeAll(folder.recoveryPath(), content));
    ScriptedPrompter prompter;
    ReportSession session(folder.dir.path(), prompter);
    QVERIFY(session.startUp());
    QVERIFY(prompter.questions.isEmpty());
    QCOMPARE(prompter.messages.size(), toldDamaged ? 1 : 0);
    if (toldDamaged)
        QVERIFY(prompter.messages.first().contains(QDir::toNativeSeparators(folder.recoveryPath())));
    QVERIFY(!QFileInfo::exists(folder.recoveryPath()));
    // A file that could not be used is kept aside, never deleted, and the message says where.
    const QDir backup(folder.dir.filePath(QStringLiteral("Files/Backup")));
    const QStringList kept = backup.entryList({QStringLiteral("Expire-*.Rcv")}, QDir::Files);
    QCOMPARE(kept.size(), toldDamaged ? 1 : 0);
    if (toldDamaged) {
        QVERIFY(testfiles::readAll(backup.filePath(kept.first())) == content);
        QVERIFY2(prompter.messages.first().contains(QDir::toNativeSeparators(backup.filePath(kept.first()))),
                 qPrintable(prompter.messages.first()));
    }
    QVERIFY(testfiles::readAll(folder.reportPath()) == bookBefore);
}

QTEST_GUILESS_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
