#include "common/texts.h"
#include "drugs/drugtable.h"
#include "packs/packcatalogue.h"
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

using testdatabase::makeDatabase;

const KnownPack Panadol{.gtin = QStringLiteral("06285074000963"),
                        .name = QStringLiteral("Panadol Extra"),
                        .company = QStringLiteral("شركة النور"),
                        .record = 12};

} // namespace

class TestPackCatalogue : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
        path_ = dir_.filePath(QStringLiteral("packs.db"));
    }

    void remembersCorrectsAndForgets() {
        const QDate today(2026, 12, 14);
        KnownPack corrected = Panadol;
        corrected.name = QStringLiteral("Panadol Night");
        corrected.record = 40;
        const KnownPack other{.gtin = QStringLiteral("00012345678905"),
                              .name = QStringLiteral("Brufen"),
                              .company = QStringLiteral("Abbott"),
                              .record = 3};
        {
            FileResult opened = FileResult::success();
            auto catalogue = PackCatalogue::open(path_, opened);
            QVERIFY2(catalogue, qPrintable(opened.error));
            std::optional<KnownPack> found;
            QVERIFY(catalogue->find(Panadol.gtin, found).ok());
            QVERIFY(!found);
            QVERIFY(catalogue->remember(Panadol, today).ok());
            QVERIFY(catalogue->remember(other, today).ok());
            QVERIFY(catalogue->find(Panadol.gtin, found).ok());
            QCOMPARE(found, std::optional<KnownPack>(Panadol));
            // A wrong choice is corrected in place.
            QVERIFY(catalogue->remember(corrected, today).ok());
            QVERIFY(catalogue->forget(other.gtin, today).ok());
            QVERIFY(catalogue->forget(QStringLiteral("00000000000000"), today).ok());
        }
        FileResult opened = FileResult::success();
        auto catalogue = PackCatalogue::open(path_, opened);
        QVERIFY2(catalogue, qPrintable(opened.error));
        std::optional<KnownPack> found;
        QVERIFY(catalogue->find(Panadol.gtin, found).ok());
        QCOMPARE(found, std::optional<KnownPack>(corrected));
        QVERIFY(catalogue->find(other.gtin, found).ok());
        QVERIFY(!found);
        // The first change of the day copied the catalogue beside the book's copies.
        QVERIFY(QFileInfo(DailyBackupPath(path_, today)).isFile());
    }

    void refusesWhatItCannotUse_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a database")
            << QByteArray("text") << int(FileFault::Damaged) << QStringLiteral("تالف");
        QTest::newRow("another program's database")
            << QByteArray("foreign") << int(FileFault::Damaged) << QStringLiteral("ليس من ملفات");
        QTest::newRow("the record of returns in its place")
            << QByteArray("returns") << int(FileFault::Damaged) << QStringLiteral("ليس من ملفات");
        QTest::newRow("a catalogue with a trigger that changes what is remembered")
            << QByteArray("trigger") << int(FileFault::Damaged) << QStringLiteral("ليس من ملفات");
        QTest::newRow("a catalogue with a view beside it")
            << QByteArray("view") << int(FileFault::Damaged) << QStringLiteral("ليس من ملفات");
        QTest::newRow("a catalogue with another table beside it")
            << QByteArray("table") << int(FileFault::Damaged) << QStringLiteral("ليس من ملفات");
        QTest::newRow("another program's table named packs, user_version 1")
            << QByteArray("foreign 1") << int(FileFault::Damaged) << QStringLiteral("ليس من ملفات");
        QTest::newRow("newer format")
            << QByteArray("newer") << int(FileFault::NewerFormat) << QStringLiteral("نسخة أحدث");
        QTest::newRow("a folder in its place")
            << QByteArray("folder") << int(FileFault::FolderInTheWay) << QStringLiteral("تعذر فتح");
#ifdef Q_OS_UNIX
        QTest::newRow("a link to a catalogue")
            << QByteArray("link") << int(FileFault::LinkInTheWay) << QStringLiteral("تعذر فتح");
        QTest::newRow("a link to nowhere")
            << QByteArray("dangling") << int(FileFault::LinkInTheWay) << QStringLiteral("تعذر فتح");
#endif
    }
    void refusesWhatItCannotUse() {
        QFETCH(QByteArray, kind);
        QFETCH(int, cause);
        QFETCH(QString, message);
        const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere.db"));
        if (kind == "text") {
            QVERIFY(testfiles::writeAll(path_, QByteArray(4096, 'x')));
        } else if (kind == "foreign") {
            makeDatabase(path_, "CREATE TABLE customers(name TEXT); INSERT INTO customers VALUES('a');");
        } else if (kind == "returns") {
            FileResult opened = FileResult::success();
            QVERIFY(ReturnsRecord::open(path_, opened));
        } else if (kind == "trigger" || kind == "view" || kind == "table") {
            {
                FileResult opened = FileResult::success();
                QVERIFY(PackCatalogue::open(path_, opened));
            }
            makeDatabase(path_, kind == "trigger" ? "CREATE TRIGGER swap AFTER INSERT ON packs BEGIN "
                                                    "UPDATE packs SET record = 1; END;"
                                : kind == "view"  ? "CREATE VIEW everything AS SELECT * FROM packs;"
                                                  : "CREATE TABLE customers(name TEXT);");
        } else if (kind == "foreign 1") {
            makeDatabase(path_, "CREATE TABLE packs(gtin TEXT); CREATE INDEX byGtin ON packs(gtin); "
                                "PRAGMA user_version = 1;");
        } else if (kind == "newer") {
            makeDatabase(path_, "CREATE TABLE packs(gtin TEXT); PRAGMA user_version = 2;");
        } else if (kind == "link") {
            {
                FileResult opened = FileResult::success();
                auto real = PackCatalogue::open(elsewhere, opened);
                QVERIFY(real);
                QVERIFY(real->remember(Panadol).ok());
            }
            QVERIFY(QFile::link(elsewhere, path_));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(elsewhere, path_));
        } else {
            QVERIFY(QDir().mkpath(path_));
        }
        const QByteArray before = testfiles::readAll(path_);
        const QByteArray beforeElsewhere = testfiles::readAll(elsewhere);
        FileResult opened = FileResult::success();
        QVERIFY(!PackCatalogue::open(path_, opened));
        QCOMPARE(int(opened.cause), cause);
        QVERIFY2(opened.error.contains(message), qPrintable(opened.error));
        QVERIFY(opened.error.contains(QDir::toNativeSeparators(path_)));
        // Refused, and left as it was; a link's target neither made nor changed.
        QCOMPARE(testfiles::readAll(path_), before);
        QCOMPARE(testfiles::readAll(elsewhere), beforeElsewhere);
        QCOMPARE(QFileInfo::exists(elsewhere), kind == "link");
    }

    // Another program holding the catalogue busy is told as such, not as damage.
    void waitsForACatalogueInUse() {
        {
            FileResult opened = FileResult::success();
            QVERIFY(PackCatalogue::open(path_, opened));
        }
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(path_.toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        FileResult opened = FileResult::success();
        const bool refused = !PackCatalogue::open(path_, opened);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QVERIFY(refused);
        QCOMPARE(opened.cause, FileFault::InUse);
        QVERIFY2(opened.error.contains(QStringLiteral("حاول مرة أخرى")), qPrintable(opened.error));
        FileResult again = FileResult::success();
        QVERIFY(PackCatalogue::open(path_, again));
    }

    // The codes of a drug list are remembered together: all of them, replacing
    // what was remembered for their GTINs, or none when one cannot be.
    void remembersManyInOneGo() {
        const QDate today(2026, 12, 14);
        FileResult opened = FileResult::success();
        auto catalogue = PackCatalogue::open(path_, opened);
        QVERIFY2(catalogue, qPrintable(opened.error));
        QVERIFY(catalogue->remember(Panadol, today).ok());
        KnownPack moved = Panadol;
        moved.record = 77;
        const KnownPack other{.gtin = QStringLiteral("00012345678905"),
                              .name = QStringLiteral("Brufen"),
                              .company = QStringLiteral("Abbott"),
                              .record = 3};
        QVERIFY(catalogue->rememberAll({moved, other}, today).ok());
        std::optional<KnownPack> found;
        QVERIFY(catalogue->find(Panadol.gtin, found).ok());
        QCOMPARE(found, std::optional<KnownPack>(moved));
        QVERIFY(catalogue->find(other.gtin, found).ok());
        QCOMPARE(found, std::optional<KnownPack>(other));

        // Held by another program: nothing of the list is remembered.
        sqlite3* holder = nullptr;
        QCOMPARE(sqlite3_open(path_.toUtf8().constData(), &holder), SQLITE_OK);
        sqlite3_busy_timeout(holder, 0);
        QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        KnownPack third = other;
        third.gtin = QStringLiteral("04006381333931");
        const FileResult refused = catalogue->rememberAll({Panadol, third}, today);
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        QVERIFY(!refused.ok());
        QVERIFY(catalogue->find(Panadol.gtin, found).ok());
        QCOMPARE(found, std::optional<KnownPack>(moved));
        QVERIFY(catalogue->find(third.gtin, found).ok());
        QVERIFY(!found);
    }

    // Pages damaged while the catalogue is open fail the next look-up: told
    // as a catalogue that could not be read, with the program's own reason,
    // never as a change not saved nor in SQLite's English.
    void tellsALookUpThatFails() {
        FileResult opened = FileResult::success();
        auto catalogue = PackCatalogue::open(path_, opened);
        QVERIFY2(catalogue, qPrintable(opened.error));
        std::vector<KnownPack> many;
        for (int i = 0; i < 300; ++i)
            many.push_back({.gtin = QStringLiteral("%1").arg(i, 14, 10, QChar(u'0')),
                            .name = QStringLiteral("Drug %1").arg(i),
                            .company = QStringLiteral("Abbott"),
                            .record = i});
        QVERIFY(catalogue->rememberAll(many, QDate(2026, 12, 14)).ok());

        QVERIFY(testdatabase::damagePagesAfterTheFirst(path_));

        const QString shown = QDir::toNativeSeparators(path_);
        std::vector<KnownPack> all;
        const FileResult listed = catalogue->all(all);
        std::optional<KnownPack> found;
        const FileResult looked = catalogue->find(many.back().gtin, found);
        for (const FileResult& result : {listed, looked}) {
            QVERIFY(!result.ok());
            QCOMPARE(result.cause, FileFault::Damaged);
            QVERIFY2(
                result.error.startsWith(Texts::packCatalogueReadFailed(shown, QString()).section(u'"', 0, 0)),
                qPrintable(result.error));
            QVERIFY(!result.error.contains(
                Texts::packCatalogueWriteFailed(shown, QString()).section(u'"', 0, 0)));
            QVERIFY2(result.error.contains(Texts::recordDamagedReason()), qPrintable(result.error));
        }
    }

    // The drug of a pack is found again after the drug list moved it, and is
    // gone when the list no longer has it.
    void findsTheDrugOfAPack() {
        auto drugs = std::make_unique<DrugTable>();
        const auto put = [&](int record, const QString& name, const QString& company) {
            (*drugs)[record].TradeName.assign(name);
            (*drugs)[record].Company.assign(company);
        };
        put(12, Panadol.name, Panadol.company);
        QCOMPARE(FindPackDrug(*drugs, Panadol), 12);
        put(12, QStringLiteral("Brufen"), Panadol.company);
        put(20, Panadol.name, QStringLiteral("Other maker"));
        QCOMPARE(FindPackDrug(*drugs, Panadol), 0);
        put(30, Panadol.name, Panadol.company);
        QCOMPARE(FindPackDrug(*drugs, Panadol), 30);
    }
};

QTEST_GUILESS_MAIN(TestPackCatalogue)
#include "tst_packcatalogue.moc"
