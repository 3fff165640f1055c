// The one writer of every file the program writes, against whatever may stand
// at the name it is given: links to the program's own files or elsewhere,
// hard links, a folder link into Files/, `..`, pipes and folders, and names
// that flip while it writes. The program's files must keep their bytes.
// Links, hard links and pipes are POSIX-only here.

#include "common/linkfreefiles.h"
#include "common/ownfiles.h"
#include "support/filefault.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <map>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using testfiles::readAll;
using testfiles::writeAll;

namespace {

// The program's files of the fixture's data folder, with their bytes.
const std::map<QString, QByteArray>& ownFiles() {
    static const std::map<QString, QByteArray> files{
        {QStringLiteral("Files/Expire.Rpt"), "the book"},
        {QStringLiteral("Files/1.ver"), "marker"},
        {QStringLiteral("Files/returns.db"), "the record of returns"},
        {QStringLiteral("Files/returns.db-journal"), "its journal"},
        {QStringLiteral("Files/DBI/DEB.Dll"), "the drug database"},
        {QStringLiteral("Files/Backup/Expire-2026-12-01.Rpt"), "a daily copy"},
    };
    return files;
}

const QByteArray OutsideBytes = "a file of the user";

} // namespace

class TestLinkFreeFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void plainTargetsAreWritten_data();
    void plainTargetsAreWritten();
    void hostileTargetsAreRefused_data();
    void hostileTargetsAreRefused();
    void flippingTargetNeverReachesTheBook_data();
    void flippingTargetNeverReachesTheBook();
    void ownFilesByIdentity_data();
    void ownFilesByIdentity();
    void writeFailureLeavesTheOldFile();
    void bindMountOfFilesIsStillFiles();
    void ownFileKnownWhileItsNameLeadsToIt();

private:
    QString data(const QString& name) const { return dir_->filePath(QStringLiteral("data/") + name); }
    QString out(const QString& name) const { return dir_->filePath(QStringLiteral("out/") + name); }
    // Every name under the fixture with its bytes (a link as where it leads).
    QMap<QString, QByteArray> everything() const;
    void verifyVictimsKept() const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestLinkFreeFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const auto& [name, bytes] : ownFiles()) {
        QVERIFY(QDir().mkpath(QFileInfo(data(name)).path()));
        QVERIFY(writeAll(data(name), bytes));
    }
    QVERIFY(QDir().mkpath(out(QString())));
    QVERIFY(writeAll(dir_->filePath(QStringLiteral("outside.txt")), OutsideBytes));
    OwnFiles::ofThisRun().addDataFolder(dir_->filePath(QStringLiteral("data")));
}

void TestLinkFreeFiles::cleanup() {
    OwnFiles::ofThisRun().clear();
}

QMap<QString, QByteArray> TestLinkFreeFiles::everything() const {
    QMap<QString, QByteArray> found;
    QDirIterator entries(dir_->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info = entries.fileInfo();
        found.insert(QDir(dir_->path()).relativeFilePath(path),
                     info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                                      : (info.isFile() ? readAll(path) : QByteArray("<other>")));
    }
    return found;
}

void TestLinkFreeFiles::verifyVictimsKept() const {
    for (const auto& [name, bytes] : ownFiles())
        QVERIFY2(readAll(data(name)) == bytes, qPrintable(name));
    QCOMPARE(readAll(dir_->filePath(QStringLiteral("outside.txt"))), OutsideBytes);
}

// What the writer must do: a new file, an old file replaced (keeping its
// permissions), one of the program's own files replaced by its own writer.
void TestLinkFreeFiles::plainTargetsAreWritten_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<WriteRole>("role");
    QTest::addColumn<bool>("existing");
    QTest::newRow("new export") << u"out/page.csv"_qs << WriteRole::Export << false;
    QTest::newRow("export over an old one") << u"out/page.csv"_qs << WriteRole::Export << true;
    QTest::newRow("the book, by its writer") << u"data/Files/Expire.Rpt"_qs << WriteRole::OwnFile << true;
    QTest::newRow("new recovery file") << u"data/Files/Expire.Rcv"_qs << WriteRole::OwnFile << false;
    QTest::newRow("new daily copy") << u"data/Files/Backup/Expire-2026-12-02.Rpt"_qs << WriteRole::OwnFile
                                    << false;
    // A data folder whose Files is a link to where the files really are.
    QTest::newRow("the book, through a link to its folder")
        << u"linked/Expire.Rpt"_qs << WriteRole::OwnFile << true;
}

void TestLinkFreeFiles::plainTargetsAreWritten() {
    QFETCH(QString, target);
    QFETCH(WriteRole, role);
    QFETCH(bool, existing);
    const QString path = dir_->filePath(target);
    if (target.startsWith(u"linked/")) {
#ifndef Q_OS_UNIX
        QSKIP("symbolic links are POSIX-only here");
#endif
        QVERIFY(QFile::link(data(QStringLiteral("Files")), dir_->filePath(QStringLiteral("linked"))));
        target = u"data/Files/Expire.Rpt"_qs; // where the bytes land
    }
    if (existing && !QFileInfo::exists(path))
        QVERIFY(writeAll(path, "old"));
#ifdef Q_OS_UNIX
    if (existing)
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
#endif
    QMap<QString, QByteArray> expected = everything();
    expected.insert(target, "new bytes");

    const FileResult r = WriteDataFileAtomically(path, "new bytes", role);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // Only the target changed, and no temporary file is left.
    QCOMPARE(everything(), expected);
#ifdef Q_OS_UNIX
    struct stat facts {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &facts), 0);
    if (existing)
        QCOMPARE(facts.st_mode & 07777, mode_t(0640));
#endif
}

// Each thing in the way is refused with its cause, nothing is written through
// it, and nothing else changes.
void TestLinkFreeFiles::hostileTargetsAreRefused_data() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic and hard links and pipes are POSIX-only here");
#endif
    QTest::addColumn<QString>("target"); // relative to the fixture
    QTest::addColumn<QString>("thing");  // what is put in the way first
    QTest::addColumn<QString>("at");     // where; the target when empty
    QTest::addColumn<QString>("leadsTo");
    QTest::addColumn<WriteRole>("role");
    QTest::addColumn<FileFault>("cause");
    const auto row = [](WriteRole role, const char* name, const char* target, const char* thing,
                        const char* at, const char* leadsTo, FileFault cause) {
        QTest::newRow(name) << QString::fromUtf8(target) << QString::fromUtf8(thing) << QString::fromUtf8(at)
                            << QString::fromUtf8(leadsTo) << role << cause;
    };
    const WriteRole exported = WriteRole::Export;
    const WriteRole own = WriteRole::OwnFile;
    // Exports: what a file dialog or a command line may lead to.
    row(exported, "link to the book", "out/page.csv", "link", "", "data/Files/Expire.Rpt",
        FileFault::LinkInTheWay);
    row(exported, "link to returns.db", "out/page.csv", "link", "", "data/Files/returns.db",
        FileFault::LinkInTheWay);
    row(exported, "link to its journal", "out/page.csv", "link", "", "data/Files/returns.db-journal",
        FileFault::LinkInTheWay);
    row(exported, "link to a file outside", "out/page.csv", "link", "", "outside.txt",
        FileFault::LinkInTheWay);
    row(exported, "dangling link into Files", "out/page.csv", "link", "", "data/Files/Expire.Rcv",
        FileFault::LinkInTheWay);
    row(exported, "hard link to the book", "out/page.csv", "hard link", "", "data/Files/Expire.Rpt",
        FileFault::HardLinked);
    row(exported, "hard link to a file outside", "out/page.csv", "hard link", "", "outside.txt",
        FileFault::HardLinked);
    row(exported, "the book by its name", "data/Files/Expire.Rpt", "", "", "", FileFault::ProgramFile);
    row(exported, "the book through ..", "out/../data/Files/Expire.Rpt", "", "", "", FileFault::ProgramFile);
    row(exported, "returns.db through ..", "out/../data/Files/./returns.db", "", "", "",
        FileFault::ProgramFile);
    row(exported, "a new file in Files", "data/Files/page.csv", "", "", "", FileFault::ProgramFile);
    row(exported, "a new file in Files/Backup", "data/Files/Backup/page.csv", "", "", "",
        FileFault::ProgramFile);
    row(exported, "the book in other letters", "data/files/EXPIRE.RPT", "", "", "", FileFault::NotFound);
    row(exported, "folder link to Files", "out/files/Expire.Rpt", "link", "out/files", "data/Files",
        FileFault::ProgramFile);
    row(exported, "through a folder link into Files/DBI", "out/files/DBI/DEB.Dll", "link", "out/files",
        "data/Files", FileFault::ProgramFile);
    row(exported, "new name through a folder link into Files", "out/files/DBI/page.csv", "link", "out/files",
        "data/Files", FileFault::ProgramFile);
    row(exported, "pipe", "out/page.csv", "fifo", "", "", FileFault::NotRegularFile);
    row(exported, "folder", "out/page.csv", "folder", "", "", FileFault::FolderInTheWay);
    row(exported, "no name", "out/", "", "", "", FileFault::FolderInTheWay);
    // The program's own writers: a link planted in Files/ while it runs.
    row(own, "recovery file linked outside", "data/Files/Expire.Rcv", "link", "", "outside.txt",
        FileFault::LinkInTheWay);
    row(own, "recovery file linked to the book", "data/Files/Expire.Rcv", "link", "", "data/Files/Expire.Rpt",
        FileFault::LinkInTheWay);
    row(own, "recovery file, dangling link", "data/Files/Expire.Rcv", "link", "", "nowhere.txt",
        FileFault::LinkInTheWay);
    row(own, "recovery file hard-linked to the book", "data/Files/Expire.Rcv", "hard link", "",
        "data/Files/Expire.Rpt", FileFault::HardLinked);
    row(own, "the book, hard-linked outside", "data/Files/Expire.Rpt", "hard link", "outside-copy.rpt",
        "data/Files/Expire.Rpt", FileFault::HardLinked);
    row(own, "the book, a pipe", "data/Files/Expire.Rpt", "fifo", "", "", FileFault::NotRegularFile);
    row(own, "daily copy, a folder", "data/Files/Backup/Expire-2026-12-02.Rpt", "folder", "", "",
        FileFault::FolderInTheWay);
}

void TestLinkFreeFiles::hostileTargetsAreRefused() {
#ifdef Q_OS_UNIX
    QFETCH(QString, target);
    QFETCH(QString, thing);
    QFETCH(QString, at);
    QFETCH(QString, leadsTo);
    QFETCH(WriteRole, role);
    QFETCH(FileFault, cause);
    const QString path = dir_->filePath(target);
    const QString where = at.isEmpty() ? path : dir_->filePath(at);
    const QByteArray whereName = QFile::encodeName(where);
    if (thing == u"link")
        QVERIFY(QFile::link(dir_->filePath(leadsTo), where));
    if (thing == u"hard link")
        QCOMPARE(::link(QFile::encodeName(dir_->filePath(leadsTo)).constData(), whereName.constData()), 0);
    if (thing == u"fifo") {
        QVERIFY(!QFileInfo::exists(where) || QFile::remove(where));
        QCOMPARE(::mkfifo(whereName.constData(), 0644), 0);
    }
    if (thing == u"folder")
        QVERIFY(QDir().mkpath(where));
    const QMap<QString, QByteArray> before = everything();

    const FileResult r = WriteDataFileAtomically(path, "written through", role);
    QCOMPARE(r.cause, cause);
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(path)), qPrintable(r.error));
    if (thing == u"fifo")
        QCOMPARE(::unlink(whereName.constData()), 0); // the victims' check reads every file
    else
        verifyVictimsKept();
    // Nothing changed at all: no file made through a dangling link, no temporary file left.
    QMap<QString, QByteArray> after = everything();
    if (thing == u"fifo")
        after.insert(QDir(dir_->path()).relativeFilePath(where),
                     before.value(QDir(dir_->path()).relativeFilePath(where)));
    QCOMPARE(after, before);
#endif
}

// The name flips between a plain file and a link to the book (or its folder
// between a folder and a link to Files/) while exports are written: each
// export is written to a plain file or refused, and the book never changes.
void TestLinkFreeFiles::flippingTargetNeverReachesTheBook_data() {
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are POSIX-only here");
#endif
    QTest::addColumn<bool>("folderFlips");
    QTest::newRow("the name flips") << false;
    QTest::newRow("its folder flips") << true;
}

void TestLinkFreeFiles::flippingTargetNeverReachesTheBook() {
#ifdef Q_OS_UNIX
    QFETCH(bool, folderFlips);
    constexpr int Rounds = 300;
    const QString flipping = folderFlips ? out(QStringLiteral("folder")) : out(QStringLiteral("Expire.Rpt"));
    const QString path = folderFlips ? flipping + QStringLiteral("/Expire.Rpt") : flipping;
    const QByteArray flippingName = QFile::encodeName(flipping);
    const QByteArray plainName = QFile::encodeName(out(QStringLiteral("plain")));
    const QByteArray linkName = QFile::encodeName(out(QStringLiteral("link")));
    const QByteArray victim = QFile::encodeName(folderFlips ? data(QStringLiteral("Files"))
                                                            : data(QStringLiteral("Files/Expire.Rpt")));
    std::atomic<bool> done{false};
    // Each swap is a rename, so the name stands for one or the other (a
    // folder is moved away first: a rename does not replace a folder).
    std::thread flipper([&] {
        for (int swap = 0; !done; ++swap) {
            if (folderFlips) {
                ::mkdir(plainName.constData(), 0755);
                ::unlink(flippingName.constData());
            } else {
                const int fd = ::open(plainName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0)
                    ::close(fd);
            }
            ::rename(plainName.constData(), flippingName.constData());
            ::symlink(victim.constData(), linkName.constData());
            if (folderFlips)
                ::rename(flippingName.constData(),
                         QFile::encodeName(out(u"gone-%1"_qs.arg(swap))).constData());
            ::rename(linkName.constData(), flippingName.constData());
        }
    });
    int written = 0;
    int refused = 0;
    QString unexpected;
    for (int round = 0; round < Rounds; ++round) {
        const FileResult r =
            WriteDataFileAtomically(path, "export " + QByteArray::number(round), WriteRole::Export);
        if (r.ok())
            ++written;
        else if (r.cause == FileFault::LinkInTheWay || r.cause == FileFault::NotFound ||
                 r.cause == FileFault::FolderInTheWay || r.cause == FileFault::ProgramFile)
            ++refused;
        else
            unexpected = r.error;
    }
    done = true;
    flipper.join();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    QCOMPARE(written + refused, Rounds);
    verifyVictimsKept();
    // Nothing new in the data folder: no export, no temporary file.
    QCOMPARE(QDir(data(QStringLiteral("Files"))).entryList(QDir::Files | QDir::Hidden).size(), 4);
    qInfo("%d written, %d refused", written, refused);
#endif
}

// The own-file question of the export windows: by what a name leads to, not by
// how it is spelt.
void TestLinkFreeFiles::ownFilesByIdentity_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("thing");
    QTest::addColumn<bool>("own");
    QTest::newRow("a file outside") << u"out/page.csv"_qs << u""_qs << false;
    QTest::newRow("the book") << u"data/Files/Expire.Rpt"_qs << u""_qs << true;
    QTest::newRow("the book through ..") << u"out/../data/Files/Expire.Rpt"_qs << u""_qs << true;
    QTest::newRow("a new name in Files") << u"data/Files/page.csv"_qs << u""_qs << true;
    QTest::newRow("a new name in Files/Backup") << u"data/Files/Backup/x.pdf"_qs << u""_qs << true;
    QTest::newRow("a folder beside Files, named like it")
        << u"data/Files2/page.csv"_qs << u"folder"_qs << false;
    QTest::newRow("the data folder itself") << u"data/page.csv"_qs << u""_qs << false;
#ifdef Q_OS_UNIX
    QTest::newRow("link to returns.db") << u"out/page.csv"_qs << u"link"_qs << true;
    QTest::newRow("hard link to returns.db") << u"out/page.csv"_qs << u"hard link"_qs << true;
    QTest::newRow("through a folder link to Files") << u"out/files/new.csv"_qs << u"folder link"_qs << true;
#endif
}

void TestLinkFreeFiles::ownFilesByIdentity() {
    QFETCH(QString, name);
    QFETCH(QString, thing);
    QFETCH(bool, own);
    const QString path = dir_->filePath(name);
    const QString record = data(QStringLiteral("Files/returns.db"));
    if (thing == u"folder")
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
#ifdef Q_OS_UNIX
    if (thing == u"link")
        QVERIFY(QFile::link(record, path));
    if (thing == u"hard link")
        QCOMPARE(::link(QFile::encodeName(record).constData(), QFile::encodeName(path).constData()), 0);
    if (thing == u"folder link")
        QVERIFY(QFile::link(data(QStringLiteral("Files")), out(QStringLiteral("files"))));
#endif
    QCOMPARE(IsProgramOwnFile(dir_->filePath(QStringLiteral("data")), path), own);
    QCOMPARE(IsInsideProgramFiles(dir_->filePath(QStringLiteral("data")), QFileInfo(path).path()),
             own && thing != u"link" && thing != u"hard link");
}

// A write that fails half way (a file system that takes no more) keeps the
// old file and leaves no temporary file; the next write succeeds.
void TestLinkFreeFiles::writeFailureLeavesTheOldFile() {
    const QString path = out(QStringLiteral("page.csv"));
    QVERIFY(writeAll(path, "old"));
    const QMap<QString, QByteArray> before = everything();
    const FileResult failed = WriteFileAtomically(
        path, WriteRole::Export,
        [](QIODevice& device) {
            device.write("half");
            return false;
        },
        [](const QString& reason) { return QStringLiteral("failed: ") + reason; });
    QVERIFY(!failed.ok());
    QVERIFY(failed.error.startsWith(QStringLiteral("failed: ")));
    QCOMPARE(everything(), before);
    QVERIFY(WriteDataFileAtomically(path, "new", WriteRole::Export).ok());
    QCOMPARE(readAll(path), QByteArray("new"));
}

// Files/ mounted a second time elsewhere (a bind mount, as root): no link
// anywhere, the same files under other names. Exports through that mount are
// refused all the same, by the files' and folders' identity.
void TestLinkFreeFiles::bindMountOfFilesIsStillFiles() {
#ifndef Q_OS_LINUX
    QSKIP("bind mounts are Linux-only here");
#else
    const QString mountPoint = out(QStringLiteral("mounted"));
    QVERIFY(QDir().mkpath(mountPoint));
    const QByteArray at = QFile::encodeName(mountPoint);
    if (::mount(QFile::encodeName(data(QStringLiteral("Files"))).constData(), at.constData(), nullptr,
                MS_BIND, nullptr) != 0)
        QSKIP(qPrintable(
            QStringLiteral("cannot bind-mount here: %1").arg(QString::fromLocal8Bit(strerror(errno)))));
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{at};
    for (const char* name : {"mounted/Expire.Rpt", "mounted/returns.db", "mounted/DBI/DEB.Dll",
                             "mounted/page.csv", "mounted/Backup/new.pdf"}) {
        const QString path = out(QString::fromUtf8(name));
        QVERIFY2(IsProgramOwnFile(dir_->filePath(QStringLiteral("data")), path), name);
        const FileResult r = WriteDataFileAtomically(path, "written through", WriteRole::Export);
        QCOMPARE(r.cause, FileFault::ProgramFile);
    }
    verifyVictimsKept();
    QVERIFY(!QFileInfo::exists(data(QStringLiteral("Files/page.csv"))));
#endif
}

// A file the program wrote as its own stays its own while its name leads to
// it; once that name leads elsewhere, the file (and the identity the system
// may give to another file after it is removed) is the user's again.
void TestLinkFreeFiles::ownFileKnownWhileItsNameLeadsToIt() {
    const QString own = out(QStringLiteral("own.dat"));
    QVERIFY(WriteDataFileAtomically(own, "the program's", WriteRole::OwnFile).ok());
    QCOMPARE(WriteDataFileAtomically(own, "an export", WriteRole::Export).cause, FileFault::ProgramFile);
    const QString moved = out(QStringLiteral("user.csv"));
    QVERIFY(QFile::rename(own, moved));
    QVERIFY(WriteDataFileAtomically(moved, "an export", WriteRole::Export).ok());
    QCOMPARE(readAll(moved), QByteArray("an export"));
}

QTEST_GUILESS_MAIN(TestLinkFreeFiles)
#include "tst_linkfreefiles.moc"
