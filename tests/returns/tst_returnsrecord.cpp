/*
 * Exercises the returns record, an SQLite file of hand-overs of returned rows and their credits,
 * through ReturnsRecord's open, load, read and change methods, the ReturnsLedger that reads it
 * from a data folder, and AfterRecordChange. Each test works in a freshly emptied temporary
 * folder: it opens or builds a record, changes it, then reopens or rereads it, sometimes also
 * querying the file directly through sqlite3, to check what was stored. Older formats, foreign or
 * damaged databases, folders, links and locked files are prepared with the testdatabase and
 * testfiles helpers before opening. Each such test checks the FileFault cause, the wording of the
 * message, and that the bytes on disk did not change. Changes and upgrades take a day argument and
 * leave a copy of the record at DailyBackupPath for that day.
 */
#include "common/texts.h"
#include "returns/returnsledger.h"
#include "returns/returnsrecord.h"
#include "store/dailybackup.h"

#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// A record of the first format (rows without released marks) holding one
// credited return, as that version of the program made it.
constexpr const char* FirstFormatWithOneReturn = R"(
CREATE TABLE returns(id INTEGER PRIMARY KEY, company TEXT NOT NULL, handed_over TEXT NOT NULL,
  credit_number TEXT, credit_date TEXT, credit_amount REAL);
CREATE TABLE return_rows(return_id INTEGER NOT NULL REFERENCES returns(id), position INTEGER NOT NULL,
  page INTEGER NOT NULL, name TEXT NOT NULL, expire TEXT NOT NULL, quantity REAL NOT NULL,
  price REAL NOT NULL, company TEXT NOT NULL, PRIMARY KEY(return_id, position));
INSERT INTO returns VALUES(4, 'Alpha', '2024-02-01', 'CN-1', '2024-02-20', 30.5);
INSERT INTO return_rows VALUES(4, 1, 3, 'Panadol', '06-2015', 3, 12.35, 'Alpha');
PRAGMA user_version = 1;)";

// The record of the second format (released marks, no batches), as that
// version of the program made it.
constexpr const char* SecondFormat = R"(
CREATE TABLE returns(
  id INTEGER PRIMARY KEY,
  company TEXT NOT NULL,
  handed_over TEXT NOT NULL,
  credit_number TEXT,
  credit_date TEXT,
  credit_amount REAL);
CREATE TABLE return_rows(
  return_id INTEGER NOT NULL REFERENCES returns(id),
  position INTEGER NOT NULL,
  page INTEGER NOT NULL,
  name TEXT NOT NULL,
  expire TEXT NOT NULL,
  quantity REAL NOT NULL,
  price REAL NOT NULL,
  company TEXT NOT NULL,
  released TEXT,
  PRIMARY KEY(return_id, position));
PRAGMA user_version = 2;
PRAGMA application_id = 1165513332;
)";

using testdatabase::makeDatabase;

// Three rows whose quantity times price add up to 37.25 (3 × 12.35 + 1 × 0.1 + 1 × 0.1), which the
// sheet and credit checks below rely on. The second and third are identical, so rows ==
// sampleRows() after loading holds only if duplicate rows on one hand-over are kept as separate
// positions. Prices are floats, so what is read back can be compared exactly.
std::vector<RecordedRow> sampleRows() {
    return {
        {1, QStringLiteral("Panadol"), QStringLiteral("06-2015"), 3, 12.35f, QStringLiteral("Alpha Pharma")},
        {7, QStringLiteral("شراب الكحة"), QStringLiteral("11-2016"), 1, 0.1f, QStringLiteral("Alpha Pharma")},
        {7, QStringLiteral("شراب الكحة"), QStringLiteral("11-2016"), 1, 0.1f,
         QStringLiteral("Alpha Pharma")}};
}

} // namespace

// Test class run by QTest: each private slot is one test, init runs before every one of them, and
// a slot ending in _data supplies rows for the slot of the same name.
class TestReturnsRecord : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of the record inside dir_, set again by init; most tests open it, though two build
    // their own path under dir_.
    QString path_;

private Q_SLOTS:
    // The temporary folder lives as long as the test object, not one test. Its contents are
    // removed and the folder remade here so one test's record, backups or links never reach the
    // next.
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
        path_ = dir_.filePath(QStringLiteral("returns.db"));
    }

    // Records two hand-overs and credits the first, then closes, reopens and checks every field. A
    // hand-over with no rows is accepted, and crediting an id that is not recorded is refused with
    // that id in the message.
    void keepsHandOversAndCredits() {
        const QDate today(2024, 3, 9);
        qint64 first = 0;
        qint64 second = 0;
        {
            // The record lives only inside this block, so it is closed before being opened again
            // below, and the load there reads what reached the file.
            FileResult opened = FileResult::success();
            auto record = ReturnsRecord::open(path_, opened);
            QVERIFY2(record, qPrintable(opened.error));
            QVERIFY(
                record->addHandOver(QStringLiteral("Alpha Pharma"), today, sampleRows(), first, today).ok());
            QVERIFY(
                record->addHandOver(QStringLiteral("شركة النور"), today.addDays(1), {}, second, today).ok());
            // Each hand-over gets its own id through the out parameter.
            QVERIFY(first != second);
            QVERIFY(
                record->setCredited(first, QStringLiteral("CN-=17"), today.addDays(20), 37.0, today).ok());
            const FileResult unknown =
                record->setCredited(second + 100, QStringLiteral("x"), today, 1, today);
            QVERIFY(!unknown.ok());
            QVERIFY(unknown.error.contains(QString::number(second + 100)));
        }
        FileResult opened = FileResult::success();
        auto record = ReturnsRecord::open(path_, opened);
        QVERIFY(record);
        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(2));
        QCOMPARE(returns[0].id, first);
        QCOMPARE(returns[0].company, QStringLiteral("Alpha Pharma"));
        QCOMPARE(returns[0].handedOver, today);
        QVERIFY(returns[0].rows == sampleRows()); // floats come back bit for bit
        QVERIFY(returns[0].credited);
        QCOMPARE(returns[0].creditNumber, QStringLiteral("CN-=17"));
        QCOMPARE(returns[0].creditDate, today.addDays(20));
        QCOMPARE(returns[0].creditAmount, 37.0);
        // The sheet value is the three sample rows summed, 3 × 12.35 + 0.1 + 0.1 = 37.25. The
        // difference is the credit minus that value, 37.0 − 37.25 = −0.25.
        QCOMPARE(returns[0].sheetValue(), 37.25);
        QCOMPARE(returns[0].creditDifference(), -0.25);
        QVERIFY(!returns[1].credited);
        QVERIFY(returns[1].rows.empty());
        // The first change of the day copied the record beside the book's copies.
        QVERIFY(QFileInfo(DailyBackupPath(path_, today)).isFile());
    }

    // A credit typed wrong is corrected in place; a hand-over recorded by
    // mistake is taken back whole, but not once it is credited.
    void correctsCreditsAndTakesBackHandOvers() {
        const QDate today(2024, 3, 9);
        FileResult opened = FileResult::success();
        auto record = ReturnsRecord::open(path_, opened);
        QVERIFY2(record, qPrintable(opened.error));
        qint64 credited = 0;
        qint64 mistaken = 0;
        QVERIFY(record->addHandOver(QStringLiteral("Alpha"), today, sampleRows(), credited, today).ok());
        QVERIFY(record->addHandOver(QStringLiteral("Beta"), today, sampleRows(), mistaken, today).ok());
        // Crediting the same return a second time replaces the first credit. The later number,
        // date and amount 37.25 are what load returns, so the difference comes to 0.
        QVERIFY(record->setCredited(credited, QStringLiteral("CN-1"), today, 3.0, today).ok());
        QVERIFY(record->setCredited(credited, QStringLiteral("CN-10"), today.addDays(1), 37.25, today).ok());

        // Removing a credited return is refused as BadInput, and so is removing an unknown id;
        // only the uncredited return can be taken back.
        const FileResult creditedKept = record->removeReturn(credited, today);
        QCOMPARE(creditedKept.cause, FileFault::BadInput);
        QVERIFY(creditedKept.error.contains(QStringLiteral("تمت تسويته")));
        QCOMPARE(record->removeReturn(mistaken + 100, today).cause, FileFault::BadInput);
        QVERIFY(record->removeReturn(mistaken, today).ok());

        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        QCOMPARE(returns[0].id, credited);
        QCOMPARE(returns[0].creditNumber, QStringLiteral("CN-10"));
        QCOMPARE(returns[0].creditDate, today.addDays(1));
        QCOMPARE(returns[0].creditDifference(), 0.0);
        QVERIFY(returns[0].rows == sampleRows());
        // The rows of the taken-back return went with it.
        sqlite3* db = nullptr;
        // Counting rows in the file itself shows the removed return's rows were deleted, not only
        // left out of load. Only the credited return's three rows remain.
        QCOMPARE(sqlite3_open(path_.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* count = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT count(*) FROM return_rows", -1, &count, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        const int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        QCOMPARE(rows, int(sampleRows().size()));
    }

    // A row of the book edited or deleted after its hand-over: its recorded
    // row is marked released and stays on the return as signed; all or none.
    void releasesRowsAndKeepsThemOnTheSheet() {
        const QDate today(2024, 3, 9);
        FileResult opened = FileResult::success();
        auto record = ReturnsRecord::open(path_, opened);
        QVERIFY2(record, qPrintable(opened.error));
        qint64 id = 0;
        QVERIFY(record->addHandOver(QStringLiteral("Alpha"), today, sampleRows(), id, today).ok());
        // Positions count from 1 in the order the rows were given, so position 2 is the row that
        // appears at rows[1] after loading.
        QVERIFY(record->setReleased({{id, 2}}, today.addDays(3), today).ok());
        // Position 3 exists but 9 does not, so the whole call is refused and position 3 is left
        // unmarked.
        const FileResult unknown = record->setReleased({{id, 3}, {id, 9}}, today, today);
        QCOMPARE(unknown.cause, FileFault::BadInput);

        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns[0].rows.size(), sampleRows().size());
        QVERIFY(!returns[0].rows[0].isReleased());
        QCOMPARE(returns[0].rows[1].released, today.addDays(3));
        QVERIFY(!returns[0].rows[2].isReleased()); // the refused change left it
        QCOMPARE(returns[0].sheetValue(), 37.25);  // the sheet as signed

        // An invalid QDate clears the mark. The rows then compare equal to the sample again, whose
        // rows carry no released date.
        QVERIFY(record->setReleased({{id, 2}}, QDate(), today).ok());
        QVERIFY(record->load(returns).ok());
        QVERIFY(returns[0].rows == sampleRows());
    }

    // A record of the first format (rows without released marks) is brought
    // up to date when opened, after the day's copy of it was made.
    void upgradesTheFirstFormat() {
        makeDatabase(path_, FirstFormatWithOneReturn);
        // The bytes before opening; the day's copy must equal them, which shows the copy was taken
        // before the upgrade touched the file.
        const QByteArray before = testfiles::readAll(path_);
        const QDate today(2024, 3, 9);
        FileResult opened = FileResult::success();
        // The third argument is the day whose copy the upgrade makes.
        auto record = ReturnsRecord::open(path_, opened, today);
        QVERIFY2(record, qPrintable(opened.error));
        QCOMPARE(testfiles::readAll(DailyBackupPath(path_, today)), before);
        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        QCOMPARE(returns[0].creditAmount, 30.5);
        QCOMPARE(returns[0].rows.size(), std::size_t(1));
        QVERIFY(!returns[0].rows[0].isReleased());
        QCOMPARE(returns[0].rows[0].price, 12.35f);
        // The first format has no batch column, so its rows read with an empty batch.
        QCOMPARE(returns[0].rows[0].batch, QString());
        // Return 4, position 1 is the row inserted by the first format's statements; marking it
        // shows the upgraded table takes released marks.
        QVERIFY(record->setReleased({{4, 1}}, today, today).ok());
        // Closed before reopening, so the second open reads the upgraded file from disk.
        record.reset();
        // Opened again it is of this format and nothing more changes.
        record = ReturnsRecord::open(path_, opened, today);
        QVERIFY(record);
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns[0].rows[0].released, today);
    }

    // A record of the second format (rows without batches), made by that
    // format's own statements, is brought up to date when opened, after the
    // day's copy of it was made: its rows read with no batch, keep their
    // released marks, and new hand-overs keep their rows' batches.
    // An upgrade that fails leaves the record as it was and says it could not
    // be opened, with its reason: not the message of a change not saved.
    void upgradeThatFailsIsToldOnce() {
        // A record of the second format that has the third's column already:
        // adding it again fails.
        makeDatabase(
            path_, (QByteArray(SecondFormat) + "ALTER TABLE return_rows ADD COLUMN batch TEXT;").constData());
        // The bytes before the failed open, compared at the end to show the failed upgrade changed
        // nothing.
        const QByteArray before = testfiles::readAll(path_);
        FileResult opened = FileResult::success();
        QVERIFY(!ReturnsRecord::open(path_, opened, QDate(2024, 3, 9)));
        const QString shown = QDir::toNativeSeparators(path_);
        // Only the text before the first double quote of each message is compared, so the path and
        // the reason passed in play no part. The error must start with the cannot-open message's
        // wording and hold none of the write-failed one.
        QVERIFY2(
            opened.error.startsWith(Texts::returnsRecordCannotOpen(shown, QString()).section(u'"', 0, 0)),
            qPrintable(opened.error));
        QVERIFY2(
            !opened.error.contains(Texts::returnsRecordWriteFailed(shown, QString()).section(u'"', 0, 0)),
            qPrintable(opened.error));
        // The path appears once, so the reason was not wrapped in a second message naming the path
        // again.
        QCOMPARE(opened.error.count(shown), 1);
        QCOMPARE(testfiles::readAll(path_), before);
    }

    void upgradesTheSecondFormat() {
        // Return 4 has one released row and one unreleased row, so both kinds must come through
        // the upgrade.
        makeDatabase(path_, (QByteArray(SecondFormat) + R"(
INSERT INTO returns VALUES(4, 'Alpha', '2024-02-01', NULL, NULL, NULL);
INSERT INTO return_rows VALUES(4, 1, 3, 'Panadol', '06-2015', 3, 12.35, 'Alpha', '2024-02-10');
INSERT INTO return_rows VALUES(4, 2, 3, 'Brufen', '07-2015', 1, 4.5, 'Alpha', NULL);)")
                                .constData());
        const QByteArray before = testfiles::readAll(path_);
        const QDate today(2024, 3, 9);
        FileResult opened = FileResult::success();
        auto record = ReturnsRecord::open(path_, opened, today);
        QVERIFY2(record, qPrintable(opened.error));
        QCOMPARE(testfiles::readAll(DailyBackupPath(path_, today)), before);
        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        QCOMPARE(returns[0].rows.size(), std::size_t(2));
        QCOMPARE(returns[0].rows[0].released, QDate(2024, 2, 10));
        QVERIFY(!returns[0].rows[1].isReleased());
        QCOMPARE(returns[0].rows[0].batch, QString());
        QCOMPARE(returns[0].rows[1].batch, QString());

        // A batch on a new hand-over's row must be stored, now that the upgraded table has the
        // column.
        std::vector<RecordedRow> rows = sampleRows();
        rows[0].batch = QStringLiteral("AB12");
        qint64 id = 0;
        QVERIFY(record->addHandOver(QStringLiteral("Alpha"), today, rows, id, today).ok());
        record.reset();
        // Opened again it is of this format and nothing more changes.
        const QByteArray upgraded = testfiles::readAll(path_);
        // Reopening a record already in this format must write nothing, so the file's bytes stay
        // as they were after the hand-over.
        record = ReturnsRecord::open(path_, opened, today);
        QVERIFY(record);
        QCOMPARE(testfiles::readAll(path_), upgraded);
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(2));
        QCOMPARE(returns[1].rows, rows);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(path_.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* version = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(version), SQLITE_ROW);
        // The version in the file header is the one open wrote after upgrading.
        QCOMPARE(sqlite3_column_int(version, 0), ReturnsRecord::FormatVersion);
        sqlite3_finalize(version);
        sqlite3_close(db);
    }

    // Read for the commands: nothing made, stamped, upgraded or copied; a
    // record of an earlier format reads as it is: of the first, none of its
    // rows released; of the first and second, none with a batch.
    void readsWithoutWriting() {
        // Starting with one element shows that read empties the output when there is nothing to
        // read.
        std::vector<RecordedReturn> returns(1);
        QVERIFY(ReturnsRecord::read(path_, returns).ok());
        QVERIFY(returns.empty());
        // A missing record reads as empty and is not created.
        QVERIFY(!QFileInfo::exists(path_));
        makeDatabase(path_, FirstFormatWithOneReturn);
        const QByteArray before = testfiles::readAll(path_);
        // The folder listing taken here must be the same after each read, so reading makes no
        // backup copy or other file beside the record.
        const QStringList files = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(ReturnsRecord::read(path_, returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        QCOMPARE(returns[0].creditNumber, QStringLiteral("CN-1"));
        QCOMPARE(returns[0].rows.size(), std::size_t(1));
        QCOMPARE(returns[0].rows[0].price, 12.35f);
        QVERIFY(!returns[0].rows[0].isReleased());
        QCOMPARE(testfiles::readAll(path_), before);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        QVERIFY(QFile::remove(path_));
        makeDatabase(path_, R"(
CREATE TABLE returns(id INTEGER PRIMARY KEY, company TEXT NOT NULL, handed_over TEXT NOT NULL,
  credit_number TEXT, credit_date TEXT, credit_amount REAL);
CREATE TABLE return_rows(return_id INTEGER NOT NULL REFERENCES returns(id), position INTEGER NOT NULL,
  page INTEGER NOT NULL, name TEXT NOT NULL, expire TEXT NOT NULL, quantity REAL NOT NULL,
  price REAL NOT NULL, company TEXT NOT NULL, released TEXT, PRIMARY KEY(return_id, position));
INSERT INTO returns VALUES(4, 'Alpha', '2024-02-01', NULL, NULL, NULL);
INSERT INTO return_rows VALUES(4, 1, 3, 'Panadol', '06-2015', 3, 12.35, 'Alpha', '2024-02-10');
PRAGMA user_version = 2;)");
        const QByteArray second = testfiles::readAll(path_);
        QVERIFY(ReturnsRecord::read(path_, returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        QCOMPARE(returns[0].rows[0].released, QDate(2024, 2, 10));
        QCOMPARE(returns[0].rows[0].batch, QString());
        QCOMPARE(testfiles::readAll(path_), second);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        // A newer one is refused as open() refuses it.
        makeDatabase(path_, "PRAGMA user_version = 99;");
        const FileResult newer = ReturnsRecord::read(path_, returns);
        QCOMPARE(newer.cause, FileFault::NewerFormat);
    }

    // Each row names a kind of file the test below prepares, the FileFault expected, and a piece
    // of text the error must contain.
    void refusesWhatItCannotUse_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a database")
            << QByteArray("text") << int(FileFault::Damaged) << QStringLiteral("تالف");
        QTest::newRow("damaged pages")
            << QByteArray("damaged") << int(FileFault::Damaged) << QStringLiteral("تالف");
        QTest::newRow("another program's database")
            << QByteArray("foreign") << int(FileFault::Damaged) << QStringLiteral("ليس سجل مرتجعات");
        QTest::newRow("newer format")
            << QByteArray("newer") << int(FileFault::NewerFormat) << QStringLiteral("نسخة أحدث");
        const QString foreign = QStringLiteral("ليس سجل مرتجعات");
        QTest::newRow("another program's tables, user_version 1")
            << QByteArray("foreign 1") << int(FileFault::Damaged) << foreign;
        QTest::newRow("another program's application id")
            << QByteArray("other id") << int(FileFault::Damaged) << foreign;
        QTest::newRow("the record with a trigger that deletes what is recorded")
            << QByteArray("trigger") << int(FileFault::Damaged) << foreign;
        QTest::newRow("the record with a view beside it")
            << QByteArray("view") << int(FileFault::Damaged) << foreign;
        QTest::newRow("a folder in its place")
            << QByteArray("folder") << int(FileFault::FolderInTheWay) << QStringLiteral("تعذر فتح");
#ifdef Q_OS_UNIX
        // Symbolic links are made only on Unix here.
        QTest::newRow("a link to a record")
            << QByteArray("link") << int(FileFault::LinkInTheWay) << QStringLiteral("تعذر فتح");
#endif
    }
    void refusesWhatItCannotUse() {
        QFETCH(QByteArray, kind);
        QFETCH(int, cause);
        QFETCH(QString, message);
        if (kind == "text") {
            // 4096 bytes of text, with no SQLite header.
            QVERIFY(testfiles::writeAll(path_, QByteArray(4096, 'x')));
        } else if (kind == "foreign") {
            makeDatabase(path_, "CREATE TABLE customers(name TEXT); INSERT INTO customers VALUES('a');");
        } else if (kind == "foreign 1") {
            // A version number alone is not enough: tables that are not the record's are refused
            // even at version 1.
            makeDatabase(path_, "CREATE TABLE customers(name TEXT); PRAGMA user_version = 1;");
        } else if (kind == "other id") {
            // A table named returns under another application id is still refused.
            makeDatabase(path_, "CREATE TABLE returns(id INTEGER); PRAGMA application_id = 1234;");
        } else if (kind == "trigger" || kind == "view") {
            {
                FileResult opened = FileResult::success();
                // A real record is made first, so the trigger or view added next is the only thing
                // wrong with it.
                QVERIFY(ReturnsRecord::open(path_, opened));
            }
            makeDatabase(path_, kind == "trigger" ? "CREATE TRIGGER forget AFTER INSERT ON return_rows BEGIN "
                                                    "DELETE FROM return_rows; END;"
                                                  : "CREATE VIEW everything AS SELECT * FROM returns;");
        } else if (kind == "newer") {
            // 4 is above the format this code writes, so it is refused as newer rather than as
            // damage.
            makeDatabase(path_, "CREATE TABLE returns(id INTEGER); PRAGMA user_version = 4;");
        } else if (kind == "damaged") {
            // A real record with bytes of its pages overwritten.
            {
                FileResult opened = FileResult::success();
                auto record = ReturnsRecord::open(path_, opened);
                QVERIFY(record);
                qint64 id = 0;
                // Twenty hand-overs grow the file past 8192 bytes, so there are pages beyond the
                // first to overwrite.
                for (int i = 0; i < 20; ++i)
                    QVERIFY(
                        record->addHandOver(QStringLiteral("A"), QDate(2024, 1, 1), sampleRows(), id).ok());
            }
            QByteArray bytes = testfiles::readAll(path_);
            QVERIFY(bytes.size() > 8192);
            // Everything from byte 4096 on is overwritten with one byte value; the first 4096
            // bytes are kept, so the header still reads as a database.
            for (qsizetype i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(0x5A);
            QVERIFY(testfiles::writeAll(path_, bytes));
        } else if (kind == "link") {
            // Whatever it leads to, the record is not read or written through a link.
            const QString elsewhere = path_ + QStringLiteral(".elsewhere");
            {
                FileResult opened = FileResult::success();
                QVERIFY(ReturnsRecord::open(elsewhere, opened));
            }
            // The link at path_ leads to a valid record, so the refusal comes from the link
            // itself.
            QVERIFY(QFile::link(elsewhere, path_));
        } else {
            // A folder with the record's name stands where the file should be.
            QVERIFY(QDir().mkpath(path_));
        }
        // Read the same way before and after the refused open; the two reads must give the same
        // bytes.
        const QByteArray before = testfiles::readAll(path_);
        FileResult opened = FileResult::success();
        QVERIFY(!ReturnsRecord::open(path_, opened));
        QCOMPARE(int(opened.cause), cause);
        QVERIFY2(opened.error.contains(message), qPrintable(opened.error));
        // The error names the path with the platform's separators.
        QVERIFY(opened.error.contains(QDir::toNativeSeparators(path_)));
        QCOMPARE(testfiles::readAll(path_), before); // refused, and left as it was
    }

    // Pages damaged while the record is open fail the next reading. That is
    // told as a record that could not be read, never as a change not saved,
    // and the returns the window shows stay those read before.
    void tellsAReadThatFailsAfterOpening() {
        // ReturnsLedger is given the data folder and finds the record at Files/returns.db under
        // it, the same file the record here has open.
        const QString folder = dir_.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Files")));
        const QString path = folder + QStringLiteral("/Files/returns.db");
        FileResult opened = FileResult::success();
        const auto record = ReturnsRecord::open(path, opened);
        QVERIFY(record);
        qint64 id = 0;
        for (int i = 0; i < 20; ++i)
            QVERIFY(record->addHandOver(QStringLiteral("A"), QDate(2024, 1, 1), sampleRows(), id).ok());
        ReturnsLedger ledger(folder);
        QVERIFY(ledger.open().ok());
        // The ledger holds the 20 returns read before the damage.
        QCOMPARE(ledger.returns().size(), std::size_t(20));

        // The pages are damaged while both the record and the ledger still hold the file open.
        QVERIFY(testdatabase::damagePagesAfterTheFirst(path));

        const QString shown = QDir::toNativeSeparators(path);
        const QString saveFailed = Texts::returnsRecordWriteFailed(shown, QString()).section(u'"', 0, 0);
        const QString readFailed = Texts::returnsRecordReadFailed(shown, QString()).section(u'"', 0, 0);
        std::vector<RecordedReturn> returns;
        const FileResult loaded = record->load(returns);
        const FileResult reopened = ledger.open();
        // The direct load and the ledger's reopen must both fail as Damaged, starting with the
        // read-failed wording and never carrying the save-failed one.
        for (const FileResult& result : {loaded, reopened}) {
            QVERIFY(!result.ok());
            QCOMPARE(result.cause, FileFault::Damaged);
            QVERIFY2(result.error.startsWith(readFailed), qPrintable(result.error));
            QVERIFY(result.error.contains(shown));
            QVERIFY(!result.error.contains(saveFailed));
        }
        // A failed reopen leaves the ledger's list as it was.
        QCOMPARE(ledger.returns().size(), std::size_t(20));
    }

    // A change the record took stands when reading it again fails: it is
    // told as done, with a warning that it was saved, so that no one hands
    // the same rows over a second time. A change refused is told as refused,
    // without reading again.
    void changeTakenThenNotReread_data() {
        // written says whether the change itself succeeded, writeWarning is a warning the change
        // already carried, and reread says whether reading again succeeds.
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("writeWarning");
        QTest::addColumn<bool>("reread");
        QTest::newRow("written, read again") << true << QString() << true;
        QTest::newRow("written, not read again") << true << QString() << false;
        QTest::newRow("written with a backup's warning, not read again")
            << true << QStringLiteral("backup") << false;
        QTest::newRow("refused") << false << QString() << true;
    }
    void changeTakenThenNotReread() {
        QFETCH(bool, written);
        QFETCH(QString, writeWarning);
        QFETCH(bool, reread);
        // A read-failed message built for a record named returns.db, used as the error of a failed
        // reread.
        const QString readFault =
            Texts::returnsRecordReadFailed(QStringLiteral("returns.db"), QStringLiteral("x"));
        FileResult write = written ? FileResult::success()
                                   : FileResult::failure(FileFault::DiskFull, QStringLiteral("disk full"));
        write.warning = writeWarning;
        int reads = 0;
        // AfterRecordChange calls the lambda to read again only after a successful write; reads
        // counts the calls.
        const FileResult result = AfterRecordChange(write, [&] {
            ++reads;
            return reread ? FileResult::success() : FileResult::failure(FileFault::Damaged, readFault);
        });
        QCOMPARE(reads, written ? 1 : 0);
        QCOMPARE(result.ok(), written);
        if (!written) {
            // A refused write comes back with its own error, untouched.
            QCOMPARE(result.error, QStringLiteral("disk full"));
        } else if (reread) {
            QCOMPARE(result.warning, writeWarning);
        } else {
            // A failed reread after a good write stays ok. Its message is added as a
            // saved-not-reread warning after whatever warning the write carried.
            QVERIFY(result.warning.startsWith(writeWarning));
            QVERIFY(result.warning.contains(Texts::returnsChangeSavedNotReread(readFault)));
        }
    }

    // Another program holding the record busy is told as such, not as damage.
    void waitsForARecordInUse() {
        {
            // The record is created first, so the lock below falls on a real record.
            FileResult opened = FileResult::success();
            QVERIFY(ReturnsRecord::open(path_, opened));
        }
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(path_.toUtf8().constData(), &other), SQLITE_OK);
        // Another connection's exclusive transaction keeps the file locked while open runs.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        FileResult opened = FileResult::success();
        const bool refused = !ReturnsRecord::open(path_, opened);
        // The lock is released before the checks, so a failing check cannot leave the other
        // connection holding it.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QVERIFY(refused);
        QCOMPARE(opened.cause, FileFault::InUse);
        QVERIFY2(opened.error.contains(QStringLiteral("حاول مرة أخرى")), qPrintable(opened.error));
        QVERIFY(!opened.error.contains(QStringLiteral("استرجع")));
        FileResult again = FileResult::success();
        // Once the lock is gone, the same record opens.
        QVERIFY(ReturnsRecord::open(path_, again));
    }

    // A record made is stamped with the program's id; one made before the id
    // existed is known by its tables and stamped when opened.
    void carriesTheApplicationId() {
        const auto applicationId = [this] {
            sqlite3* db = nullptr;
            sqlite3_open(path_.toUtf8().constData(), &db);
            sqlite3_stmt* id = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &id, nullptr);
            const int value = sqlite3_step(id) == SQLITE_ROW ? sqlite3_column_int(id, 0) : -1;
            sqlite3_finalize(id);
            sqlite3_close(db);
            return value;
        };
        qint64 id = 0;
        {
            FileResult opened = FileResult::success();
            auto record = ReturnsRecord::open(path_, opened);
            QVERIFY(record);
            QVERIFY(record->addHandOver(QStringLiteral("A"), QDate(2024, 1, 1), sampleRows(), id).ok());
        }
        // A record created and written by open carries ReturnsRecord::ApplicationId.
        QCOMPARE(applicationId(), ReturnsRecord::ApplicationId);
        // Clearing the id to 0 in the existing file gives a record with no id, which open must
        // still recognise by its tables.
        makeDatabase(path_, "PRAGMA application_id = 0;");
        QCOMPARE(applicationId(), 0);
        FileResult opened = FileResult::success();
        auto record = ReturnsRecord::open(path_, opened);
        QVERIFY2(record, qPrintable(opened.error));
        std::vector<RecordedReturn> returns;
        QVERIFY(record->load(returns).ok());
        QCOMPARE(returns.size(), std::size_t(1));
        // Opening it stamped the id again.
        QCOMPARE(applicationId(), ReturnsRecord::ApplicationId);
    }
};

// Builds a main that runs the tests without a GUI application. The moc include below supplies the
// Q_OBJECT code for this class, which is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestReturnsRecord)
#include "tst_returnsrecord.moc"
