/*
 * Tests how the program picks, builds, remembers and switches its data folder (a "book"), each
 * slot working in its own QTemporaryDir so no test sees another's files. makeBook and makeSample
 * lay out folders the way the program expects. ChooseDataFolder is checked against a table of
 * command lines and folders, and LayOutSampleData is checked for what it copies and refuses. The
 * settings file is written and read back through the user-setting calls. PrepareDataFolder and
 * SwitchToDataFolder are driven with a ScriptedPrompter whose answers are set before each call,
 * and what it recorded is inspected afterwards.
 */
#include "common/datafolder.h"
#include "common/programoptions.h"
#include "common/usersettings.h"
#include "session/datafolderstart.h"
#include "support/scriptedprompter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A folder holding the marker, as the program lays it out.
void makeBook(const QString& folder) {
    // One mkpath makes both Files and Files/DBI. QVERIFY inside this void helper only returns from
    // the helper, so a caller keeps running after a failure, though the test is still marked
    // failed.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Files/DBI")));
    // The file is written empty, since the tests only need it to exist.
    QVERIFY(testfiles::writeAll(folder + QStringLiteral("/Files/1.ver"), QByteArray()));
}

// An installed sample: marker, drug database, classification list and a
// report file that must never be copied.
QString makeSample(const QString& root) {
    const QString sample = root + QStringLiteral("/sample");
    makeBook(sample);
    // Unlike in makeBook, these writes are not checked.
    testfiles::writeAll(sample + QStringLiteral("/Files/DBI/DEB.Dll"), QByteArray("drugs"));
    testfiles::writeAll(sample + QStringLiteral("/Files/DBI/OrbLists.5F100"), QByteArray("classes"));
    // Put in the sample only so that layOutCopiesOnlyWhatIsMissing can check it never reaches the
    // target.
    testfiles::writeAll(sample + QStringLiteral("/Files/Expire.Rpt"), QByteArray("not to be copied"));
    return sample;
}

} // namespace

// Tests for data-folder choice, sample layout, remembered settings and menu switching; for each
// slot with a _data twin, QtTest runs the slot once per row that the twin adds.
class TestDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
    void unknownArgument_data();
    void unknownArgument();
    void usageAskedFor();
    void pickOfTheFilesFolder();
    void layOutCopiesOnlyWhatIsMissing();
    void failedLayOutLeavesNoMarker();
    void layOutNeverWritesThroughALink();
    void rememberedFolderRoundTrip();
    void userSettingsReadBackAsWritten();
    void userSettingsNeverWrittenThroughALink();
    void prepareFirstStartLaysOutSample();
    void prepareTellsOfGoneRememberedFolder_data();
    void prepareTellsOfGoneRememberedFolder();
    void prepareOffersSampleForGivenFolder_data();
    void prepareOffersSampleForGivenFolder();
    void prepareWithoutSampleSaysSo();
    void switchFromTheMenu();
};

// Folders of the table: "given" (named on the command line), "program",
// "remembered", "user"; each with or without a book as the row says.
void TestDataFolder::choice_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("bookBesideProgram");
    QTest::addColumn<QString>("remembered"); // "", "good", "gone", "empty"
    QTest::addColumn<QString>("folder");     // which folder is chosen; "" for an error
    // Kept as an int and compared against int(choice.source).
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("toldOfRemembered");

    const int cmd = int(DataFolderSource::CommandLine);
    const int beside = int(DataFolderSource::BesideProgram);
    const int rem = int(DataFolderSource::Remembered);
    const int user = int(DataFolderSource::UserData);
    // "@given" is a placeholder: the rows are built before choice() makes its temporary folder,
    // and choice() swaps in the real path.
    const QStringList given = {QStringLiteral("--data"), QStringLiteral("@given")};

    // --data wins even though a book lies beside the program and the remembered folder is good.
    QTest::newRow("--data before all") << given << true << "good"
                                       << "given" << cmd << false;
    QTest::newRow("--data=DIR") << QStringList{QStringLiteral("--data=@given")} << true << ""
                                << "given" << cmd << false;
    QTest::newRow("--data among other arguments")
        << (QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} + given) << false << ""
        << "given" << cmd << false;
    // In error rows the source value is never read, because choice() returns once it has checked
    // the error.
    QTest::newRow("--data without folder") << QStringList{QStringLiteral("--data")} << true << ""
                                           << "" << 0 << false;
    QTest::newRow("--data= without folder") << QStringList{QStringLiteral("--data=")} << true << ""
                                            << "" << 0 << false;
    QTest::newRow("book beside the program") << QStringList() << true << "good"
                                             << "program" << beside << false;
    // ChooseDataFolder passes over an unknown option and goes on to the program folder; such
    // options are judged by UnknownProgramArgument instead.
    QTest::newRow("unknown arguments are no choice") << QStringList{QStringLiteral("--foo")} << true << ""
                                                     << "program" << beside << false;
    QTest::newRow("remembered folder") << QStringList() << false << "good"
                                       << "remembered" << rem << false;
    // "gone" points at share-offline, which is never created, so the user's folder is chosen and
    // the remembered path is reported.
    QTest::newRow("remembered folder gone") << QStringList() << false << "gone"
                                            << "user" << user << true;
    // The folder exists but holds no marker, and this is treated the same as a gone one.
    QTest::newRow("remembered folder without book") << QStringList() << false << "empty"
                                                    << "user" << user << true;
    QTest::newRow("nothing: the user's own folder") << QStringList() << false << ""
                                                    << "user" << user << false;
}

void TestDataFolder::choice() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, bookBesideProgram);
    QFETCH(QString, remembered);
    QFETCH(QString, folder);
    QFETCH(int, source);
    QFETCH(bool, toldOfRemembered);

    // The temporary folder is removed at the end of each row, so the rows share nothing.
    QTemporaryDir root;
    const auto path = [&](const QString& name) {
        return root.filePath(name);
    };
    // "program" is made even when it gets no book, so only the marker decides. "empty" is what the
    // "empty" row remembers.
    for (const QString& name : {QStringLiteral("given"), QStringLiteral("remembered"),
                                QStringLiteral("program"), QStringLiteral("empty")})
        QVERIFY(QDir().mkpath(path(name)));
    makeBook(path(QStringLiteral("given")));
    makeBook(path(QStringLiteral("remembered")));
    if (bookBesideProgram)
        makeBook(path(QStringLiteral("program")));

    DataFolderPlaces places;
    // arg is copied first because replace changes its string in place, and the loop variable is
    // const.
    for (const QString& arg : arguments)
        places.arguments << QString(arg).replace(QStringLiteral("@given"), path(QStringLiteral("given")));
    places.programFolder = path(QStringLiteral("program"));
    places.userData = path(QStringLiteral("user")); // does not exist yet, as on a first start
    if (remembered == QStringLiteral("good"))
        places.remembered = path(QStringLiteral("remembered"));
    else if (remembered == QStringLiteral("gone"))
        places.remembered = path(QStringLiteral("share-offline"));
    else if (remembered == QStringLiteral("empty"))
        places.remembered = path(QStringLiteral("empty"));

    const DataFolderChoice choice = ChooseDataFolder(places);
    if (folder.isEmpty()) {
        QVERIFY(choice.folder.isEmpty());
        QCOMPARE(choice.result.cause, FileFault::BadInput);
        // The message has to name the option, so that the user sees which argument was wrong.
        QVERIFY(choice.result.error.contains(QStringLiteral("--data")));
        return;
    }
    QVERIFY2(choice.result.ok(), qPrintable(choice.result.error));
    QCOMPARE(choice.folder, path(folder));
    QCOMPARE(int(choice.source), source);
    // The notice holds the remembered path in native separators, and it is non-empty exactly when
    // the row expects it.
    QCOMPARE(!choice.unavailableRemembered.isEmpty(), toldOfRemembered);
    if (toldOfRemembered)
        QCOMPARE(choice.unavailableRemembered, QDir::toNativeSeparators(places.remembered));
}

// What the window's command line may hold: --data and Qt's own options;
// anything else is named, and the program ends with it.
void TestDataFolder::unknownArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unknown"); // empty: all known
    QTest::newRow("nothing") << QStringList() << QString();
    // The word after --data is taken as its folder even when it starts with dashes.
    QTest::newRow("--data DIR, a folder that looks like an option")
        << QStringList{u"--data"_qs, u"--folder"_qs} << QString();
    QTest::newRow("--data=DIR") << QStringList{u"--data=/x"_qs} << QString();
    // Values such as offscreen and 800x600 are taken by the option before them, so they are never
    // judged as arguments of their own.
    QTest::newRow("Qt's options with their values, one dash or two")
        << QStringList{u"-platform"_qs,         u"offscreen"_qs, u"--style=fusion"_qs,       u"-reverse"_qs,
                       u"--qwindowgeometry"_qs, u"800x600"_qs,   u"-qmljsdebugger=port:1"_qs}
        << QString();
    QTest::newRow("unknown option") << QStringList{u"--returns"_qs} << u"--returns"_qs;
    QTest::newRow("a typo of --data") << QStringList{u"--dta"_qs, u"/x"_qs} << u"--dta"_qs;
    // Known options and their values are passed over, and the first unknown one is what gets
    // named.
    QTest::newRow("unknown after known ones")
        << QStringList{u"--data"_qs, u"/x"_qs, u"-style"_qs, u"fusion"_qs, u"-x"_qs} << u"-x"_qs;
    // -reverse takes no value, so with "=1" the whole word is unknown and is reported as written.
    QTest::newRow("a flag given a value") << QStringList{u"-reverse=1"_qs} << u"-reverse=1"_qs;
    QTest::newRow("a stray word") << QStringList{u"/home/x/Files"_qs} << u"/home/x/Files"_qs;
    QTest::newRow("dashes alone") << QStringList{u"-"_qs} << u"-"_qs;
}

void TestDataFolder::unknownArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, unknown);
    // value_or maps "nothing unknown" to an empty string, to match the column.
    QCOMPARE(UnknownProgramArgument(arguments).value_or(QString()), unknown);
    // None of these asks for the usage alone.
    QVERIFY(!AsksForUsage(arguments));
}

// The usage is asked for alone; with anything else the line is judged as usual.
void TestDataFolder::usageAskedFor() {
    // Each spelling is accepted only when it stands alone on the line.
    for (const char* ask : {"--help", "-help", "-h", "-?", "/?"})
        QVERIFY2(AsksForUsage({QString::fromLatin1(ask)}), ask);
    QVERIFY(!AsksForUsage({u"--help"_qs, u"--data"_qs, u"/x"_qs}));
    // The match is case-sensitive, and a bare "help" without a dash is no request either.
    QVERIFY(!AsksForUsage({u"--HELP"_qs}));
    QVERIFY(!AsksForUsage({u"help"_qs}));
}

void TestDataFolder::pickOfTheFilesFolder() {
    QTemporaryDir root;
    makeBook(root.path());
    const QString files = root.filePath(QStringLiteral("Files"));
    // Picking a book's Files folder gives the book folder, in its cleaned form.
    QCOMPARE(DataFolderOfPick(files), QDir::cleanPath(root.path()));
    // The book folder itself comes back unchanged.
    QCOMPARE(DataFolderOfPick(root.path()), root.path());
    // A folder merely named Files, without the marker inside, is taken as it is.
    const QString other = root.filePath(QStringLiteral("x/Files"));
    QVERIFY(QDir().mkpath(other));
    QCOMPARE(DataFolderOfPick(other), other);
}

void TestDataFolder::layOutCopiesOnlyWhatIsMissing() {
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    const QString target = root.filePath(QStringLiteral("book"));
    // The target has Files/DBI and its own drug database but no marker, so it is not yet a book.
    QVERIFY(QDir().mkpath(target + QStringLiteral("/Files/DBI")));
    // The pharmacy's own drug database stays as it is.
    QVERIFY(testfiles::writeAll(target + QStringLiteral("/Files/DBI/DEB.Dll"), QByteArray("own drugs")));

    QVERIFY(!HasDataMarker(target));
    const FileResult result = LayOutSampleData(sample, target);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(HasDataMarker(target));
    // A file that is already there is kept, not overwritten with the sample's.
    QCOMPARE(testfiles::readAll(target + QStringLiteral("/Files/DBI/DEB.Dll")), QByteArray("own drugs"));
    QCOMPARE(testfiles::readAll(target + QStringLiteral("/Files/DBI/OrbLists.5F100")), QByteArray("classes"));
    // The report file is never copied, even into an otherwise empty spot.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Files/Expire.Rpt")));
    // The marker that was laid out must be writable.
    QVERIFY(QFileInfo(target + QStringLiteral("/Files/1.ver")).isWritable());
}

void TestDataFolder::failedLayOutLeavesNoMarker() {
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    const QString target = root.filePath(QStringLiteral("book"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/Files")));
    // A file where the DBI folder must go.
    QVERIFY(testfiles::writeAll(target + QStringLiteral("/Files/DBI"), QByteArray("in the way")));

    const FileResult result = LayOutSampleData(sample, target);
    QVERIFY(!result.ok());
    // The error names the first file that could not be placed.
    QVERIFY(result.error.contains(QStringLiteral("DEB.Dll")));
    // No marker is left behind, so a half-built folder is never taken for a book on a later start.
    QVERIFY(!HasDataMarker(target));
}

// A link left where the classification list goes (one that leads nowhere yet)
// is not written through: the layout stops with a message and no marker.
void TestDataFolder::layOutNeverWritesThroughALink() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are POSIX-only here");
#else
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    const QString target = root.filePath(QStringLiteral("book"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/Files/DBI")));
    // The link leads to "elsewhere", which does not exist yet.
    QVERIFY(QFile::link(elsewhere, target + QStringLiteral("/Files/DBI/OrbLists.5F100")));

    const FileResult result = LayOutSampleData(sample, target);
    QCOMPARE(result.cause, FileFault::LinkInTheWay);
    QVERIFY(result.error.contains(QStringLiteral("OrbLists.5F100")));
    // elsewhere still does not exist, so nothing was written through the link.
    QVERIFY(!QFileInfo::exists(elsewhere));
    QVERIFY(!HasDataMarker(target));
#endif
}

void TestDataFolder::rememberedFolderRoundTrip() {
    QTemporaryDir root;
    // The conf folder does not exist; the successful write below shows that RememberDataFolder
    // makes it.
    const QString settings = root.filePath(QStringLiteral("conf/ex-report.ini"));
    // Before any write, nothing is remembered and the result is an empty string.
    QCOMPARE(RememberedDataFolder(settings), QString());
    // A path in non-Latin script checks that the round trip keeps every character.
    const QString shared = root.filePath(QStringLiteral("مشترك/صيدلية"));
    QVERIFY(RememberDataFolder(settings, shared).ok());
    QCOMPARE(RememberedDataFolder(settings), shared);
}

// Every value reads back through QSettings as it was written, beside the
// keys that were there, whatever characters it holds.
void TestDataFolder::userSettingsReadBackAsWritten() {
    QTemporaryDir root;
    // Two folder levels are missing and must be created by the write.
    const QString settings = root.filePath(QStringLiteral("conf/sub/ex-report.ini"));
    // Each value uses something an INI file could misread: separators, quotes, spaces at the ends,
    // line breaks, a control character, a section header and a comment sign.
    const QStringList values{
        QStringLiteral("C:\\صيدلية\\Files"),
        QStringLiteral("a,b;c=d"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("  spaces at the ends  "),
        QStringLiteral("two\nlines\tand a tab"),
        QString(QChar(29)),
        QStringLiteral("[General]"),
        QStringLiteral("#not a comment"),
    };
    // Written once, before the loop, so that every later write can be checked to leave this key
    // alone.
    QVERIFY(WriteUserSetting(settings, QStringLiteral("dataFolder"), QStringLiteral("/first")).ok());
    for (const QString& value : values) {
        const FileResult written = WriteUserSetting(settings, QStringLiteral("scanner/separator"), value);
        QVERIFY2(written.ok(), qPrintable(written.error));
        QCOMPARE(ReadUserSetting(settings, QStringLiteral("scanner/separator")), value);
        QCOMPARE(ReadUserSetting(settings, QStringLiteral("dataFolder")), QStringLiteral("/first"));
    }
    // An empty value removes the key; a name that is no plain key is refused.
    QVERIFY(WriteUserSetting(settings, QStringLiteral("scanner/separator"), QString()).ok());
    QCOMPARE(ReadUserSetting(settings, QStringLiteral("scanner/separator"), QStringLiteral("none")),
             QStringLiteral("none"));
    // A key holding "=" or "]" is refused as bad input.
    QCOMPARE(WriteUserSetting(settings, QStringLiteral("a key=with]odd"), QStringLiteral("x")).cause,
             FileFault::BadInput);
    // After the refused write, the key already there still reads back as written.
    QCOMPARE(ReadUserSetting(settings, QStringLiteral("dataFolder")), QStringLiteral("/first"));
}

// The settings file is written as every file is: a link planted at its name
// (to the book, say) is refused and the book keeps its bytes.
void TestDataFolder::userSettingsNeverWrittenThroughALink() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are POSIX-only here");
#else
    QTemporaryDir root;
    const QString book = root.filePath(QStringLiteral("Files/Expire.Rpt"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Files"))));
    QVERIFY(testfiles::writeAll(book, "the book"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("conf"))));
    const QString settings = root.filePath(QStringLiteral("conf/ex-report.ini"));
    // The settings path is made a symbolic link to the book.
    QVERIFY(QFile::link(book, settings));
    const FileResult written = RememberDataFolder(settings, root.filePath(QStringLiteral("other")));
    QCOMPARE(written.cause, FileFault::LinkInTheWay);
    QVERIFY(!written.error.isEmpty());
    QCOMPARE(testfiles::readAll(book), QByteArray("the book"));
#endif
}

void TestDataFolder::prepareFirstStartLaysOutSample() {
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    DataFolderPlaces places;
    places.programFolder = root.filePath(QStringLiteral("program"));
    // Nested and absent, as on a first start.
    places.userData = root.filePath(QStringLiteral("user/ex-report"));
    ScriptedPrompter prompter;
    // There are no arguments, no book beside the program and nothing remembered, so the user
    // folder is chosen and the sample is laid out there without a question.
    QCOMPARE(PrepareDataFolder(places, sample, prompter), places.userData);
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(prompter.unexpected.isEmpty());
    QVERIFY(HasDataMarker(places.userData));
    // The second start finds the book and asks nothing.
    QCOMPARE(PrepareDataFolder(places, sample, prompter), places.userData);
    QVERIFY(prompter.questions.isEmpty());
}

void TestDataFolder::prepareTellsOfGoneRememberedFolder_data() {
    QTest::addColumn<bool>("openOwnFolder");
    QTest::newRow("user opens own folder") << true;
    QTest::newRow("user ends the program") << false;
}

void TestDataFolder::prepareTellsOfGoneRememberedFolder() {
    QFETCH(bool, openOwnFolder);
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    DataFolderPlaces places;
    places.programFolder = root.filePath(QStringLiteral("program"));
    // The remembered folder is never created.
    places.remembered = root.filePath(QStringLiteral("share"));
    places.userData = root.filePath(QStringLiteral("user"));
    ScriptedPrompter prompter;
    // One answer, used up by the one question.
    prompter.answers = {openOwnFolder};
    const QString folder = PrepareDataFolder(places, sample, prompter);
    QCOMPARE(prompter.questions.size(), 1);
    // The question names the remembered folder in native separators.
    QVERIFY(prompter.questions.first().contains(QDir::toNativeSeparators(places.remembered)));
    // Ending the program shows up as an empty string.
    QCOMPARE(folder, openOwnFolder ? places.userData : QString());
    // The user folder gets a book only when the user chooses to open it.
    QCOMPARE(HasDataMarker(places.userData), openOwnFolder);
}

void TestDataFolder::prepareOffersSampleForGivenFolder_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

void TestDataFolder::prepareOffersSampleForGivenFolder() {
    QFETCH(bool, accept);
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    // The name contains a space, and the folder does not exist yet.
    const QString given = root.filePath(QStringLiteral("new book"));
    DataFolderPlaces places;
    places.arguments = {QStringLiteral("--data"), given};
    places.programFolder = root.filePath(QStringLiteral("program"));
    places.userData = root.filePath(QStringLiteral("user"));
    ScriptedPrompter prompter;
    prompter.answers = {accept};
    // Accepted, the given folder comes back; refused, the result is an empty string, meaning
    // nothing is opened.
    QCOMPARE(PrepareDataFolder(places, sample, prompter), accept ? given : QString());
    QCOMPARE(prompter.questions.size(), 1);
    QCOMPARE(HasDataMarker(given), accept);
    // Refused: nothing is made anywhere, not even in the user's own folder.
    QVERIFY(!QFileInfo::exists(places.userData));
}

void TestDataFolder::prepareWithoutSampleSaysSo() {
    QTemporaryDir root;
    DataFolderPlaces places;
    places.programFolder = root.filePath(QStringLiteral("program"));
    places.userData = root.filePath(QStringLiteral("user"));
    ScriptedPrompter prompter;
    // With an empty sample path there is nothing to lay out: one message is shown and no folder is
    // returned.
    QCOMPARE(PrepareDataFolder(places, QString(), prompter), QString());
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(!HasDataMarker(places.userData));
}

void TestDataFolder::switchFromTheMenu() {
    QTemporaryDir root;
    const QString sample = makeSample(root.path());
    const QString settings = root.filePath(QStringLiteral("ex-report.ini"));
    const QString current = root.filePath(QStringLiteral("current"));
    makeBook(current);
    const QString shared = root.filePath(QStringLiteral("shared"));
    makeBook(shared);
    ScriptedPrompter prompter;

    // The folder in use, picked again (or its Files folder): nothing changes.
    QCOMPARE(SwitchToDataFolder(current, current, sample, settings, prompter), QString());
    QCOMPARE(SwitchToDataFolder(current + QStringLiteral("/Files"), current, sample, settings, prompter),
             QString());
    // Nor is anything remembered for such a pick.
    QCOMPARE(RememberedDataFolder(settings), QString());

    // Another book, picked through its Files folder: opened and remembered, no question.
    QCOMPARE(SwitchToDataFolder(shared + QStringLiteral("/Files"), current, sample, settings, prompter),
             shared);
    QCOMPARE(RememberedDataFolder(settings), shared);
    QVERIFY(prompter.questions.isEmpty());

    // A folder without a book: refused, nothing is made or remembered.
    const QString fresh = root.filePath(QStringLiteral("fresh"));
    QVERIFY(QDir().mkpath(fresh));
    // This answer refuses the offer to lay out the sample in a folder without a book.
    prompter.answers = {false};
    QCOMPARE(SwitchToDataFolder(fresh, current, sample, settings, prompter), QString());
    QVERIFY(!HasDataMarker(fresh));
    // The folder remembered earlier stays remembered.
    QCOMPARE(RememberedDataFolder(settings), shared);
    // Accepted: the sample is laid out and the folder remembered.
    prompter.answers = {true};
    // The offer is accepted now, so the switch goes through to the fresh folder.
    QCOMPARE(SwitchToDataFolder(fresh, current, sample, settings, prompter), fresh);
    QVERIFY(HasDataMarker(fresh));
    QCOMPARE(RememberedDataFolder(settings), fresh);
    // Every question the prompter was asked had an answer ready.
    QVERIFY(prompter.unexpected.isEmpty());
}

// Builds main with a QCoreApplication only, since these tests need no GUI.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
