// Reading and writing data files: fixed-size records, size limits, what is
// not a regular file, links, and the reasons given for common faults.
// The FIFO, device and link cases are POSIX-only.

#include "common/datafile.h"
#include "common/floatcodec.h"
#include "common/recordfile.h"
#include "drugs/classification.h"
#include "drugs/drugtable.h"
#include "store/expirepage.h"
#include "support/faildevice.h"
#include "support/filefault.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using testfiles::readAll;
using testfiles::writeAll;

namespace {

const QString NotRegular = QStringLiteral("ليس ملفا عاديا");

// What a record reader handed over: record n's bytes at index n - 1.
QList<QByteArray> collect(const std::function<FileResult(const RecordSink&)>& read, qint64 recordSize,
                          FileResult* result = nullptr) {
    QList<QByteArray> seen;
    const FileResult r = read([&](int n, const char* record) {
        if (n != seen.size() + 1)
            qWarning("record %d out of order", n);
        seen.append(QByteArray(record, recordSize));
    });
    if (result)
        *result = r;
    return seen;
}

using Reader = std::function<FileResult(const QString& path)>;

// Used by the cases that need a POSIX system.
[[maybe_unused]] Reader readerNamed(const QString& name) {
    if (name == u"report")
        return [](const QString& p) {
            ExpirePages book;
            return LoadExpirePages(p, book);
        };
    if (name == u"drugs")
        return [](const QString& p) {
            DrugTable table;
            return LoadDrugTable(p, table);
        };
    if (name == u"classification")
        return [](const QString& p) {
            ClassificationTable table;
            return LoadClassificationTable(p, table);
        };
    return [](const QString& p) {
        QByteArray bytes;
        return ReadWholeFile(p, 1024, bytes);
    };
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void floatsKeepEveryBitPattern();
    void recordsFromBytes_data();
    void recordsFromBytes();
    void recordsFromFileInChunks_data();
    void recordsFromFileInChunks();
    void missingDataFileIsCreatedEmpty();
    void sizeLimits();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void faultReasonsInArabic_data();
    void faultReasonsInArabic();
    void writeStepFaults_data();
    void writeStepFaults();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestDataFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestDataFile::floatsKeepEveryBitPattern() {
    char bytes[8];
    for (const quint32 bits :
         {0x00000000u, 0x80000000u, 0x7FC00001u, 0xFF800000u, 0x3F800000u, 0x00000001u}) {
        qToLittleEndian(bits, bytes);
        EncodeSingle(DecodeSingle(bytes), bytes + 4);
        QCOMPARE(qFromLittleEndian<quint32>(bytes + 4), bits);
    }
    EncodeSingle(1.5f, bytes);
    QCOMPARE(QByteArray(bytes, 4), QByteArray("\x00\x00\xC0\x3F", 4));
    EncodeDouble(42000.5, bytes);
    QCOMPARE(QByteArray(bytes, 8), QByteArray("\x00\x00\x00\x00\x10\x82\xE4\x40", 8));
    QCOMPARE(DecodeDouble(bytes), 42000.5);
}

void TestDataFile::recordsFromBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::newRow("whole records") << QByteArray("abcdef") << 2 << QList<QByteArray>{"abc", "def"};
    QTest::newRow("cut short, then past the end")
        << QByteArray("abcd") << 3 << QList<QByteArray>{"abc", QByteArray("d\0\0", 3), QByteArray(3, '\0')};
    QTest::newRow("longer than the records asked for")
        << QByteArray("abcdefgh") << 1 << QList<QByteArray>{"abc"};
    QTest::newRow("no bytes") << QByteArray() << 1 << QList<QByteArray>{QByteArray(3, '\0')};
}

void TestDataFile::recordsFromBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QList<QByteArray>, expected);
    const auto seen = collect(
        [&](const RecordSink& take) {
            ForEachRecord(bytes, 3, count, take);
            return FileResult::success();
        },
        3);
    QCOMPARE(seen, expected);
}

// Reads go a few records at a time: records must come out the same whatever
// falls on the boundary of a read.
void TestDataFile::recordsFromFileInChunks_data() {
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<int>("count");
    QTest::newRow("empty file") << 0 << 5;
    QTest::newRow("one read, cut short") << 100 << 40;
    QTest::newRow("exactly one read") << 64 * 7 << 64;
    QTest::newRow("many reads, cut short in the last") << 7 * 200 + 3 << 300;
    QTest::newRow("longer than the records asked for") << 7 * 300 << 130;
}

void TestDataFile::recordsFromFileInChunks() {
    QFETCH(int, fileBytes);
    QFETCH(int, count);
    QByteArray bytes(fileBytes, Qt::Uninitialized);
    for (int i = 0; i < fileBytes; ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    const QString path = dir_->filePath(QStringLiteral("records"));
    QVERIFY(writeAll(path, bytes));

    FileResult result;
    const auto fromFile =
        collect([&](const RecordSink& take) { return ReadDataRecords(path, 7, count, take); }, 7, &result);
    const auto fromBytes = collect(
        [&](const RecordSink& take) {
            ForEachRecord(bytes, 7, count, take);
            return FileResult::success();
        },
        7);
    QVERIFY(result.ok());
    QCOMPARE(fromFile.size(), count);
    QCOMPARE(fromFile, fromBytes);
}

void TestDataFile::missingDataFileIsCreatedEmpty() {
    const QString path = dir_->filePath(QStringLiteral("DEB.Dll"));
    FileResult result;
    const auto seen =
        collect([&](const RecordSink& take) { return ReadDataRecords(path, 4, 2, take); }, 4, &result);
    QVERIFY(result.ok());
    QCOMPARE(seen, (QList<QByteArray>{QByteArray(4, '\0'), QByteArray(4, '\0')}));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);

    // A folder that does not exist leaves the data empty too, and no error.
    const QString nowhere = dir_->filePath(QStringLiteral("missing/DEB.Dll"));
    QVERIFY(collect([&](const RecordSink& take) { return ReadDataRecords(nowhere, 4, 1, take); }, 4, &result)
                .size() == 1);
    QVERIFY(result.ok());
}

// A file longer than its format allows is refused before it is read; one of
// exactly the limit is read.
void TestDataFile::sizeLimits() {
    const QString path = dir_->filePath(QStringLiteral("data"));
    for (const qint64 size : {99, 100, 101}) {
        QVERIFY(writeAll(path, QByteArray(size, 'x')));
        QByteArray bytes;
        const FileResult whole = ReadWholeFile(path, 100, bytes);
        const FileResult part = ReadDataFile(path, 10, bytes, 100);
        int records = 0;
        const FileResult recs = ReadDataRecords(
            path, 10, 5, [&](int, const char*) { ++records; }, 100);
        const bool fits = size <= 100;
        QCOMPARE(whole.ok(), fits);
        QCOMPARE(part.ok(), fits);
        QCOMPARE(recs.ok(), fits);
        QCOMPARE(records, fits ? 5 : 0);
        if (!fits) {
            QCOMPARE(whole.cause, FileFault::TooLarge);
            QCOMPARE(recs.cause, FileFault::TooLarge);
            QVERIFY2(whole.error.contains(QStringLiteral("أطول مما يكون")) && whole.error.contains(u"101"),
                     qPrintable(whole.error));
        }
    }
    // The report file: its 500 records and at most 64 MB behind them.
    QCOMPARE(ExpirePages::LargestFile, ExpirePages::FileSize + 64 * 1024 * 1024);
    QVERIFY(QFile::resize(path, ExpirePages::LargestFile + 1));
    ExpirePages book;
    book[1].Names[1].assign(u"kept");
    const FileResult loaded = LoadExpirePages(path, book);
    QVERIFY(!loaded.ok());
    QCOMPARE(book[1].Names[1].text(), QStringLiteral("kept"));
}

// A FIFO would block the first read for ever and a device would be read until
// memory runs out: each reader refuses them before reading (the test's time
// limit catches a reader that does not).
void TestDataFile::onlyRegularFilesAreRead_data() {
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and device files are POSIX-only");
#endif
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("thing");
    for (const char* reader : {"report", "drugs", "classification", "whole"})
        for (const char* thing : {"fifo", "link to /dev/zero", "link to a fifo"})
            QTest::addRow("%s, %s", reader, thing)
                << QString::fromLatin1(reader) << QString::fromLatin1(thing);
}

void TestDataFile::onlyRegularFilesAreRead() {
#ifdef Q_OS_UNIX
    QFETCH(QString, reader);
    QFETCH(QString, thing);
    const QString fifo = dir_->filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QString path = fifo;
    if (thing == u"link to /dev/zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path = dir_->filePath(QStringLiteral("data"))));
    else if (thing == u"link to a fifo")
        QVERIFY(QFile::link(fifo, path = dir_->filePath(QStringLiteral("data"))));

    const FileResult r = readerNamed(reader)(path);
    QVERIFY(!r.ok());
    QVERIFY2(r.error.contains(NotRegular), qPrintable(r.error));
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(path)), qPrintable(r.error));
#endif
}

void TestDataFile::faultReasonsInArabic_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<FileFault>("cause");
    const auto sys = [](int error) {
        return QString::fromLocal8Bit(std::strerror(error));
    };
    QTest::newRow("no permission") << "" << sys(EACCES) << "لا توجد صلاحية" << FileFault::NoPermission;
    QTest::newRow("operation not permitted")
        << "" << sys(EPERM) << "لا توجد صلاحية" << FileFault::NoPermission;
    QTest::newRow("disk full") << "" << sys(ENOSPC) << "لا يوجد مكان كاف على القرص" << FileFault::DiskFull;
#ifdef EDQUOT
    QTest::newRow("quota spent") << "" << sys(EDQUOT) << "لا يوجد مكان كاف على القرص" << FileFault::DiskFull;
#endif
    QTest::newRow("not found") << "" << sys(ENOENT) << "غير موجود" << FileFault::NotFound;
    QTest::newRow("read-only") << "" << sys(EROFS) << "للقراءة فقط" << FileFault::ReadOnlyDisk;
    QTest::newRow("is a folder") << "" << sys(EISDIR) << "يوجد مجلد" << FileFault::FolderInTheWay;
    QTest::newRow("unknown words, a folder there") << "folder"
                                                   << "Unknown error"
                                                   << "يوجد مجلد" << FileFault::FolderInTheWay;
    QTest::newRow("unknown words, folder missing") << "no folder"
                                                   << "Unknown error"
                                                   << "غير موجود" << FileFault::NotFound;
#ifdef Q_OS_UNIX
    QTest::newRow("unknown words, a fifo there") << "fifo"
                                                 << "Unknown error"
                                                 << "ليس ملفا عاديا" << FileFault::NotRegularFile;
#endif
}

void TestDataFile::faultReasonsInArabic() {
    QFETCH(QString, state);
    QFETCH(QString, words);
    QFETCH(QString, reason);
    QFETCH(FileFault, cause);
    QString path = dir_->filePath(QStringLiteral("file"));
    QVERIFY(writeAll(path, "x"));
    if (state == u"folder") {
        path = dir_->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
    }
    if (state == u"no folder")
        path = dir_->filePath(QStringLiteral("gone/file"));
#ifdef Q_OS_UNIX
    if (state == u"fifo") {
        path = dir_->filePath(QStringLiteral("pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
#endif
    const FaultReason fault = FileFaultReason(path, words);
    QCOMPARE(fault.cause, cause);
    const QString& text = fault.text;
    QVERIFY2(text.section(QStringLiteral(" ("), 0, 0).contains(reason), qPrintable(text));
    // The system's own words follow in brackets.
    QVERIFY2(text.endsWith(QStringLiteral(" (") + words + u')'), qPrintable(text));

    // Words that name no common fault on a file in good order stay as they are.
    const FaultReason odd =
        FileFaultReason(dir_->filePath(QStringLiteral("file")), QStringLiteral("Odd fault"));
    QCOMPARE(odd.cause, FileFault::OtherIo);
    QCOMPARE(odd.text, QStringLiteral("Odd fault"));
}

// The writing step of every safe save (the book, the exports, the copies):
// a device that fails at a write or at the flush stands for a disk that fills
// up or breaks, and the cause comes from the device's words.
void TestDataFile::writeStepFaults_data() {
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<bool>("flushFails");
    QTest::addColumn<int>("systemError");
    QTest::addColumn<FileFault>("cause");
    QTest::addColumn<int>("writesTried");
    QTest::newRow("all written") << 0 << false << 0 << FileFault::None << 3;
    QTest::newRow("disk full at the first write") << 1 << false << ENOSPC << FileFault::DiskFull << 1;
    QTest::newRow("disk full at the last write") << 3 << false << ENOSPC << FileFault::DiskFull << 3;
    QTest::newRow("disk full at the flush") << 0 << true << ENOSPC << FileFault::DiskFull << 3;
#ifdef EDQUOT
    QTest::newRow("quota spent at the flush") << 0 << true << EDQUOT << FileFault::DiskFull << 3;
#endif
    QTest::newRow("disk turned read-only") << 2 << false << EROFS << FileFault::ReadOnlyDisk << 2;
    QTest::newRow("input/output error") << 2 << false << EIO << FileFault::OtherIo << 2;
}

void TestDataFile::writeStepFaults() {
    QFETCH(int, failingWrite);
    QFETCH(bool, flushFails);
    QFETCH(int, systemError);
    QFETCH(FileFault, cause);
    QFETCH(int, writesTried);
    const QString words = systemError ? QString::fromLocal8Bit(std::strerror(systemError)) : QString();
    FailDevice device(failingWrite, flushFails, words);
    const QList<QByteArray> parts = {"header\r\n", "row 1\r\n", "row 2\r\n"};
    // Written in parts that stop at the first refused one, as a long export is.
    const auto writeParts = [&parts](QIODevice& out) {
        for (const QByteArray& part : parts)
            if (out.write(part) != part.size())
                return false;
        return true;
    };
    // A path in good order: the cause must come from the device, not the disk.
    const QString path = dir_->filePath(QStringLiteral("export.csv"));
    const FaultReason fault = WriteAndFlush(device, path, writeParts, [&device] { return device.flush(); });
    QCOMPARE(fault.cause, cause);
    QCOMPARE(device.writes(), writesTried);
    if (cause == FileFault::None)
        QCOMPARE(device.taken(), parts.join());
    else if (cause == FileFault::OtherIo)
        QCOMPARE(fault.text, words);
    else
        QVERIFY2(fault.text.endsWith(QStringLiteral(" (") + words + u')'), qPrintable(fault.text));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
