// The batches and serials of scanned packs kept beside the book's rows.
#include "common/texts.h"
#include "packs/packcatalogue.h"
#include "packs/packmarkfile.h"
#include "packs/packmarks.h"
#include "store/dailybackup.h"
#include "store/expirepage.h"

#include "support/testbook.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testbook::putRow;
using testdatabase::makeDatabase;

const QDate Today(2026, 12, 14);

// A mark kept for row `row` of page `page` of `book`, as a scan keeps it.
PackMark markOf(const ExpirePages& book, int page, int row, const QString& batch, const QString& serial) {
    PackMark mark = PackMarkOf(book, page, row);
    mark.gtin = QStringLiteral("04006381333931");
    mark.batch = batch;
    mark.serial = serial;
    return mark;
}

// The marks as a file keeps them: numbered in the order kept.
std::vector<PackMark> numbered(std::vector<PackMark> marks) {
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i].id = static_cast<qint64>(i) + 1;
    return marks;
}

} // namespace

class TestPackMarks : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("Files"))));
    }

    // A mark stands for its row by page and content: wherever the row stands
    // on its page, and not for the same drug on another page or with another
    // quantity. Identical rows need a mark each, oldest mark first.
    void marksFindTheirRows() {
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[3], 1, {.name = QStringLiteral("Tabrix 20mg"), .company = QStringLiteral("Nile")});
        putRow((*book)[3], 2, {.name = QStringLiteral("Tabrix 20mg"), .company = QStringLiteral("Nile")});
        putRow((*book)[3], 4, {.name = QStringLiteral("Brufen"), .quantity = 2});
        putRow((*book)[4], 1, {.name = QStringLiteral("Brufen"), .quantity = 2});
        std::vector<PackMark> marks =
            numbered({markOf(*book, 3, 2, QStringLiteral("B1"), QStringLiteral("S1")),
                      markOf(*book, 3, 1, QStringLiteral("B2"), QStringLiteral("S2")),
                      markOf(*book, 4, 1, QStringLiteral("B3"), QString())});
        // The page sorted since: row 4 moved to row 9.
        (*book)[3].Names[4].assign(QString());
        putRow((*book)[3], 9, {.name = QStringLiteral("Brufen"), .quantity = 2});
        RowBatches batches = BatchesOfBook(*book, marks);
        QCOMPARE(batches.size(), 3);
        QCOMPARE(batches.value(RowSpot(3, 1)), QStringLiteral("B1"));
        QCOMPARE(batches.value(RowSpot(3, 2)), QStringLiteral("B2"));
        QCOMPARE(batches.value(RowSpot(4, 1)), QStringLiteral("B3"));
        QVERIFY(!batches.contains(RowSpot(3, 9)));
        QVERIFY(MarksNotInBook(*book, marks).empty());

        const std::optional<MarkedRow> second =
            RowWithSerial(*book, marks, QStringLiteral("04006381333931"), QStringLiteral("S2"));
        QVERIFY(second);
        QCOMPARE(second->page, 3);
        QCOMPARE(second->row, 2);
        QVERIFY(!RowWithSerial(*book, marks, QStringLiteral("00012345678905"), QStringLiteral("S2")));
        QVERIFY(!RowWithSerial(*book, marks, QStringLiteral("04006381333931"), QString()));

        // One of the identical rows edited: the newer mark is let go; the other
        // row's quantity changed on page 4: its mark too.
        (*book)[3].Quantities[2] = 3;
        (*book)[4].Quantities[1] = 1;
        QCOMPARE(MarksNotInBook(*book, marks), (std::vector<qint64>{2, 3}));
        // Released, they stand for nothing, even for the row typed back as it was.
        marks[1].released = Today;
        marks[2].released = Today;
        (*book)[4].Quantities[1] = 2;
        batches = BatchesOfBook(*book, marks);
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches.value(RowSpot(3, 1)), QStringLiteral("B1"));
        QVERIFY(!RowWithSerial(*book, marks, QStringLiteral("04006381333931"), QStringLiteral("S2")));
        QVERIFY(MarksNotInBook(*book, marks).empty());
    }

    // Kept in the file, found by the next run, let go when the row changes.
    void shelfKeepsAndReleases() {
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[1], 5, {.name = QStringLiteral("Tabrix 20mg"), .price = 12.5f});
        putRow((*book)[1], 6,
               {.name = QStringLiteral("شراب الكحة"), .company = QStringLiteral("شركة النور")});
        {
            PackMarkShelf shelf(dir_.path());
            std::vector<PackMark> marks;
            // No file: none, and none made by looking.
            QVERIFY(shelf.load(marks).ok());
            QVERIFY(marks.empty());
            QVERIFY(shelf.releaseMarksNotIn(*book, Today).ok());
            QVERIFY(!QFileInfo::exists(shelf.path()));
            QVERIFY(
                shelf.keep(markOf(*book, 1, 5, QStringLiteral("AB12"), QStringLiteral("X9")), Today).ok());
            QVERIFY(shelf.keep(markOf(*book, 1, 6, QStringLiteral("L-7"), QString()), Today).ok());
            QVERIFY(QFileInfo(DailyBackupPath(shelf.path(), Today)).isFile());
        }
        PackMarkShelf shelf(dir_.path());
        std::vector<PackMark> marks;
        QVERIFY(shelf.load(marks).ok());
        QCOMPARE(marks.size(), std::size_t(2));
        QCOMPARE(marks[0].batch, QStringLiteral("AB12"));
        QCOMPARE(marks[0].serial, QStringLiteral("X9"));
        QCOMPARE(marks[0].price, 12.5f);
        QCOMPARE(marks[0].kept, Today);
        QCOMPARE(marks[1].company, QStringLiteral("شركة النور"));
        QCOMPARE(BatchesOfBook(*book, marks).size(), 2);

        (*book)[1].Names[5].assign(QStringLiteral("Tabrix 40mg"));
        QVERIFY(shelf.releaseMarksNotIn(*book, Today.addDays(1)).ok());
        QVERIFY(shelf.load(marks).ok());
        QCOMPARE(marks[0].released, Today.addDays(1));
        QVERIFY(!marks[1].isReleased());
        // The name typed back: the mark stays let go.
        (*book)[1].Names[5].assign(QStringLiteral("Tabrix 20mg"));
        const RowBatches batches = BatchesOfBook(*book, marks);
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches.value(RowSpot(1, 6)), QStringLiteral("L-7"));
    }

    // Pages damaged while the file is open fail the next reading, which is
    // told as marks that could not be read, never as a change not saved.
    void tellsAReadThatFailsAfterOpening() {
        const QString path = dir_.filePath(QStringLiteral("Files/packmarks.db"));
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[1], 1, {.name = QStringLiteral("Tabrix")});
        PackMarkShelf shelf(dir_.path());
        for (int i = 0; i < 200; ++i)
            QVERIFY(shelf.keep(markOf(*book, 1, 1, QStringLiteral("B%1").arg(i), QString()), Today).ok());
        std::vector<PackMark> marks;
        QVERIFY(shelf.load(marks).ok());
        QCOMPARE(marks.size(), std::size_t(200));

        QVERIFY(testdatabase::damagePagesAfterTheFirst(path));

        const QString shown = QDir::toNativeSeparators(path);
        const FileResult loaded = shelf.load(marks);
        QVERIFY(!loaded.ok());
        QVERIFY2(loaded.error.startsWith(Texts::packMarksReadFailed(shown, QString()).section(u'"', 0, 0)),
                 qPrintable(loaded.error));
        QVERIFY(loaded.error.contains(shown));
        QVERIFY(!loaded.error.contains(Texts::packMarksWriteFailed(shown, QString()).section(u'"', 0, 0)));
        // The reason is the program's, in Arabic; SQLite's English words stay out.
        QCOMPARE(loaded.cause, FileFault::Damaged);
        QVERIFY2(loaded.error.contains(Texts::recordDamagedReason()), qPrintable(loaded.error));
        QVERIFY2(!loaded.error.contains(QStringLiteral("malformed")), qPrintable(loaded.error));
    }

    void refusesWhatItCannotUse_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("cause");
        QTest::newRow("not a database") << QByteArray("text") << int(FileFault::Damaged);
        QTest::newRow("another program's database") << QByteArray("foreign") << int(FileFault::Damaged);
        QTest::newRow("the pack catalogue in its place")
            << QByteArray("catalogue") << int(FileFault::Damaged);
        QTest::newRow("newer format") << QByteArray("newer") << int(FileFault::NewerFormat);
        QTest::newRow("its table without the program's id") << QByteArray("no id") << int(FileFault::Damaged);
        QTest::newRow("a trigger beside its table") << QByteArray("trigger") << int(FileFault::Damaged);
        QTest::newRow("a folder in its place") << QByteArray("folder") << int(FileFault::FolderInTheWay);
#ifdef Q_OS_UNIX
        QTest::newRow("a link") << QByteArray("link") << int(FileFault::LinkInTheWay);
#endif
    }
    void refusesWhatItCannotUse() {
        QFETCH(QByteArray, kind);
        QFETCH(int, cause);
        const QString path = dir_.filePath(QStringLiteral("Files/packmarks.db"));
        const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere.db"));
        if (kind == "text") {
            QVERIFY(testfiles::writeAll(path, QByteArray(4096, 'x')));
        } else if (kind == "foreign") {
            makeDatabase(path, "CREATE TABLE marks(name TEXT); INSERT INTO marks VALUES('a');");
        } else if (kind == "catalogue") {
            FileResult opened = FileResult::success();
            QVERIFY(PackCatalogue::open(path, opened));
        } else if (kind == "newer") {
            makeDatabase(path, "CREATE TABLE marks(id INTEGER); PRAGMA user_version = 2;");
        } else if (kind == "no id") {
            makeDatabase(path, "CREATE TABLE marks(id INTEGER); PRAGMA user_version = 1;");
        } else if (kind == "trigger") {
            {
                FileResult opened = FileResult::success();
                QVERIFY(PackMarkFile::open(path, opened));
            }
            makeDatabase(path, "CREATE TRIGGER wipe AFTER INSERT ON marks BEGIN DELETE FROM marks; END;");
        } else if (kind == "link") {
            {
                FileResult opened = FileResult::success();
                QVERIFY(PackMarkFile::open(elsewhere, opened));
            }
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const QByteArray before = testfiles::readAll(path);
        const QByteArray beforeElsewhere = testfiles::readAll(elsewhere);
        PackMarkShelf shelf(dir_.path());
        std::vector<PackMark> marks;
        const FileResult loaded = shelf.load(marks);
        QVERIFY(!loaded.ok());
        QCOMPARE(int(loaded.cause), cause);
        QVERIFY2(loaded.error.contains(QDir::toNativeSeparators(path)), qPrintable(loaded.error));
        auto book = std::make_unique<ExpirePages>();
        putRow((*book)[1], 1, {.name = QStringLiteral("Tabrix")});
        QVERIFY(!shelf.keep(markOf(*book, 1, 1, QStringLiteral("B"), QString()), Today).ok());
        QCOMPARE(testfiles::readAll(path), before);
        QCOMPARE(testfiles::readAll(elsewhere), beforeElsewhere);
    }
};

QTEST_GUILESS_MAIN(TestPackMarks)
#include "tst_packmarks.moc"
