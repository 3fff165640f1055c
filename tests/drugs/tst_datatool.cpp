#include "datacommands.h"
#include "drugs/classification.h"
#include "drugs/drugtable.h"
#include "drugtestsupport.h"
#ifdef EXREPORT_RETURNS_RECORD
#include "packs/packcatalogue.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace drugtest;

namespace {

const QByteArray Header = "trade_name,scientific_name,company,second_company,price,dosage_form,class_path\n";
const QByteArray GoodList =
    Header +
    "Qelvoran 500mg 20 Tabs,paracetamol,Varqelle Pharma,,12.5,Tablet,Nervous system.Analgesics\n"
    "Zorquin 1g Vial,ceftriaxone,شركة فارقيل للأدوية,,80,Injection,Anti-infectives.Cephalosporins\n"
    "Zorquin 250mg Vial,ceftriaxone,شركة فارقيل للأدوية,,30,Injection,Anti-infectives.Cephalosporins\n";
const QByteArray BadList = Header + "Qelvoran,paracetamol,Varqelle Pharma,,12.5,Tablet,x\n"
                                    "Zorquin,ceftriaxone,Varqelle Pharma,,eighty,Injection,x\n";

struct Run {
    int code = 0;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments) {
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = RunDataTool(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

} // namespace

class TestDataTool : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buildWritesNothingForABadList();
    void buildKeepsThePackCodes();
    void dumpOfAMissingFileCreatesNothing();
    void layoutCreatesTheDataFolder();
    void layoutNeverOverwrites();
    void layoutWithABadListWritesNothing();
    void commandLine();
};

// The barcode column changes nothing in the database; with --packs its codes
// fill a pack catalogue, and codes that are no GTIN are named, not guessed.
void TestDataTool::buildKeepsThePackCodes() {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.csv"));
    const QString coded = dir.filePath(QStringLiteral("coded.csv"));
    const QString database = dir.filePath(QStringLiteral("DEB.Dll"));
    const QString packs = dir.filePath(QStringLiteral("packs.db"));
    QVERIFY(writeFile(plain, GoodList));
    QByteArray withCodes = GoodList;
    withCodes.replace("class_path\n", "class_path,Barcode\n");
    withCodes.replace("Analgesics\n", "Analgesics,4006381333931|4006381333932\n");
    withCodes.replace("Cephalosporins\n", "Cephalosporins,\n");
    QVERIFY(writeFile(coded, withCodes));

    QCOMPARE(runTool({QStringLiteral("build"), plain, database}).code, 0);
    const QByteArray built = readFile(database);
#ifdef EXREPORT_RETURNS_RECORD
    const Run run = runTool({QStringLiteral("build"), coded, database, QStringLiteral("--packs"), packs});
    QCOMPARE(run.code, 0);
    QCOMPARE(readFile(database), built);
    QVERIFY2(run.err.contains(QStringLiteral("4006381333932")), qPrintable(run.err));
    FileResult opened = FileResult::success();
    const auto catalogue = PackCatalogue::open(packs, opened);
    QVERIFY2(catalogue, qPrintable(opened.error));
    std::optional<KnownPack> found;
    QVERIFY(catalogue->find(QStringLiteral("04006381333931"), found).ok());
    QCOMPARE(found, std::optional<KnownPack>(KnownPack{.gtin = QStringLiteral("04006381333931"),
                                                       .name = QStringLiteral("Qelvoran 500mg 20 Tabs"),
                                                       .company = QStringLiteral("Varqelle Pharma"),
                                                       .record = 1}));
    // A catalogue that cannot be opened stops the build before the database is written.
    QVERIFY(QFile::remove(database));
    const QString folder = dir.filePath(QStringLiteral("folder.db"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(runTool({QStringLiteral("build"), coded, database, QStringLiteral("--packs"), folder}).code, 1);
    QVERIFY(!QFileInfo::exists(database));
#else
    QCOMPARE(runTool({QStringLiteral("build"), coded, database, QStringLiteral("--packs"), packs}).code, 1);
    QVERIFY(!QFileInfo::exists(packs));
#endif
}

void TestDataTool::buildWritesNothingForABadList() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("drugs.csv"));
    const QString database = dir.filePath(QStringLiteral("DEB.Dll"));
    QVERIFY(writeFile(csv, BadList));

    // No file before: none after.
    Run run = runTool({QStringLiteral("build"), csv, database});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("السطر 3")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("السطر 2")));
    QVERIFY(!QFileInfo::exists(database));

    // An old database stays as it was.
    QVERIFY(writeFile(database, "old"));
    QCOMPARE(runTool({QStringLiteral("build"), csv, database}).code, 1);
    QCOMPARE(readFile(database), QByteArray("old"));

    QVERIFY(writeFile(csv, GoodList));
    run = runTool({QStringLiteral("build"), csv, database});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(QFileInfo(database).size(), DrugTable::FileSize);
}

void TestDataTool::dumpOfAMissingFileCreatesNothing() {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("DEB.Dll"));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    const Run run = runTool({QStringLiteral("dump"), database, csv});
    QCOMPARE(run.code, 1);
    QVERIFY(run.err.contains(QStringLiteral("DEB.Dll")));
    QVERIFY(!QFileInfo::exists(database));
    QVERIFY(!QFileInfo::exists(csv));
}

void TestDataTool::layoutCreatesTheDataFolder() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("drugs.csv"));
    QVERIFY(writeFile(csv, GoodList));
    const QString files = dir.filePath(QStringLiteral("bin/Files"));

    const Run run = runTool({QStringLiteral("layout"), csv, files});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY(FileExists(files + QStringLiteral("/1.ver")));
    QCOMPARE(QFileInfo(files + QStringLiteral("/DBI/DEB.Dll")).size(), DrugTable::FileSize);
    QCOMPARE(QFileInfo(files + QStringLiteral("/DBI/OrbLists.5F100")).size(), ClassificationTable::FileSize);
    QVERIFY(!QFileInfo::exists(files + QStringLiteral("/Expire.Rpt"))); // the program makes its own

    DrugTable drugs;
    QVERIFY(LoadDrugTable(files + QStringLiteral("/DBI/DEB.Dll"), drugs).ok());
    QCOMPARE(drugs[2].Company.text(), QStringLiteral("شركة فارقيل للأدوية"));
    QCOMPARE(drugs[2].Price, 80.0f);
    QVERIFY(drugs[4].TradeName.isEmpty());

    // One classification entry per distinct path, in list order, then blanks.
    ClassificationTable classes;
    QVERIFY(LoadClassificationTable(files + QStringLiteral("/DBI/OrbLists.5F100"), classes).ok());
    QCOMPARE(classes[1].Texts[0].text(), QStringLiteral("Nervous system.Analgesics"));
    QCOMPARE(classes[2].Texts[0].text(), QStringLiteral("Anti-infectives.Cephalosporins"));
    QVERIFY(classes[2].Texts[1].isEmpty());
    QVERIFY(classes[3].Texts[0].isEmpty());
    QCOMPARE(classes[2000].Texts[5].bytes[99], ' ');
}

void TestDataTool::layoutNeverOverwrites() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("drugs.csv"));
    QVERIFY(writeFile(csv, GoodList));
    const QString files = dir.filePath(QStringLiteral("Files"));
    QVERIFY(QDir().mkpath(files + QStringLiteral("/DBI")));
    QVERIFY(writeFile(files + QStringLiteral("/1.ver"), "mine"));
    QVERIFY(writeFile(files + QStringLiteral("/DBI/DEB.Dll"), "my drugs"));

    // Only the missing classification list is written.
    Run run = runTool({QStringLiteral("layout"), csv, files});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(readFile(files + QStringLiteral("/1.ver")), QByteArray("mine"));
    QCOMPARE(readFile(files + QStringLiteral("/DBI/DEB.Dll")), QByteArray("my drugs"));
    QCOMPARE(QFileInfo(files + QStringLiteral("/DBI/OrbLists.5F100")).size(), ClassificationTable::FileSize);
    QVERIFY(run.out.contains(QStringLiteral("OrbLists.5F100")) &&
            !run.out.contains(QStringLiteral("DEB.Dll")));

    // All there: nothing written, nothing said, even with a bad list.
    QVERIFY(writeFile(files + QStringLiteral("/DBI/OrbLists.5F100"), "my classes"));
    QVERIFY(writeFile(csv, BadList));
    run = runTool({QStringLiteral("layout"), csv, files});
    QCOMPARE(run.code, 0);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(readFile(files + QStringLiteral("/DBI/OrbLists.5F100")), QByteArray("my classes"));
}

void TestDataTool::layoutWithABadListWritesNothing() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("drugs.csv"));
    QVERIFY(writeFile(csv, BadList));
    const QString files = dir.filePath(QStringLiteral("Files"));
    const Run run = runTool({QStringLiteral("layout"), csv, files});
    QCOMPARE(run.code, 1);
    QVERIFY(run.err.contains(QStringLiteral("السطر 3")));
    QVERIFY(!QFileInfo::exists(files));
}

// The real executable: its exit codes and its messages on stderr.
void TestDataTool::commandLine() {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("drugs.csv"));
    QVERIFY(writeFile(csv, BadList));
    QProcess tool;
    tool.start(QStringLiteral(EX_DATATOOL),
               {QStringLiteral("build"), csv, dir.filePath(QStringLiteral("DEB.Dll"))});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("السطر 3: السعر \"eighty\"")), qPrintable(err));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("DEB.Dll"))));

    tool.start(QStringLiteral(EX_DATATOOL), {QStringLiteral("convert")});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("layout")));
}

QTEST_GUILESS_MAIN(TestDataTool)
#include "tst_datatool.moc"
