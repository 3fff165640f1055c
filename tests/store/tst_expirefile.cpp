#include "common/cleantext.h"
#include "store/expirepage.h"
#include "storetestsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace storetest;

namespace {

constexpr qint64 Record = 10993;

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

QByteArray padded(QByteArray text, int width, char pad = ' ') {
    return text.leftJustified(width, pad, true);
}

bool samePage(const ExpirePage& a, const ExpirePage& b) {
    return a.Names == b.Names && a.Prices == b.Prices && a.Quantities == b.Quantities &&
           a.Expires == b.Expires && a.Companies == b.Companies && a.PharmacyName == b.PharmacyName &&
           a.PageDate == b.PageDate;
}

// Bytes are compared at fixed places of the file, so large images are
// reported by where they first differ rather than printed whole.
QString firstDifference(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return QStringLiteral("byte %1 (record %2, offset %3)")
                .arg(i)
                .arg(i / Record + 1)
                .arg(i % Record);
    return {};
}

} // namespace

class TestExpireFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanText_data();
    void cleanText();
    void recordLayout();
    void fixedTextPaddingAndWidths();
    void missingFileIsCreatedEmpty();
    void shortFile_data();
    void shortFile();
    void bytesBehindTheBookSurviveSave();
    void indexZeroKeepsLoadedBytes();
    void roundTrip();
    void findFirstEmptyPage_data();
    void findFirstEmptyPage();
    void findFirstUnusedPage();
    void findFirstEmptyRow_data();
    void findFirstEmptyRow();
};

void TestExpireFile::cleanText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name then 93 spaces")
        << QStringLiteral("Panorel") + QString(93, u' ') << QStringLiteral("Panorel");
    QTest::newRow("100 NULs") << QString(100, QChar(0)) << QString();
    QTest::newRow("inner space stays") << QStringLiteral("  a b  ") << QStringLiteral("a b");
    QTest::newRow("NUL inside joins")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("leading tab stays") << QStringLiteral("\tab ") << QStringLiteral("\tab");
    QTest::newRow("spaces behind NULs")
        << QStringLiteral(" x") + QChar(0) + QStringLiteral(" ") + QChar(0) << QStringLiteral("x");
}

void TestExpireFile::cleanText() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(CleanText(value), expected);
}

// Each field alone, at the offset the file format gives it: encoding puts
// exactly these bytes there and nothing elsewhere, and decoding a record built
// byte by byte gives the field back.
void TestExpireFile::recordLayout() {
    struct Case {
        const char* field;
        qint64 offset;
        QByteArray bytes;
        std::function<void(ExpirePage&)> set;
    };
    const QByteArray arabicPharmacy = bytes({0xD5, 0xED, 0xCF, 0xE1, 0xED, 0xC9}); // صيدلية
    const QByteArray arabicCompany = bytes({0xD4, 0xD1, 0xDF, 0xC9});              // شركة
    const Case cases[] = {
        {"Names[0]", 0, padded("Zero", 100),
         [](ExpirePage& p) {
             p.Names[0].assign(u"Zero");
         }},
        {"Names[1]", 100, padded("Panorel", 100),
         [](ExpirePage& p) {
             p.Names[1].assign(u"Panorel");
         }},
        {"Names[50]", 5000, padded("Last", 100),
         [](ExpirePage& p) {
             p.Names[50].assign(u"Last");
         }},
        {"Prices[0]", 5100, bytes({0x00, 0x00, 0x40, 0xBF}),
         [](ExpirePage& p) {
             p.Prices[0] = -0.75f;
         }},
        {"Prices[1]", 5104, bytes({0x00, 0x00, 0x48, 0x41}),
         [](ExpirePage& p) {
             p.Prices[1] = 12.5f;
         }},
        {"Prices[50]", 5300, bytes({0x6F, 0x12, 0x83, 0x3A}),
         [](ExpirePage& p) {
             p.Prices[50] = 1e-3f;
         }},
        {"Quantities[0]", 5304, bytes({0x00, 0x00, 0x40, 0x40}),
         [](ExpirePage& p) {
             p.Quantities[0] = 3;
         }},
        {"Quantities[1]", 5308, bytes({0x00, 0x00, 0x40, 0x40}),
         [](ExpirePage& p) {
             p.Quantities[1] = 3;
         }},
        {"Quantities[50]", 5504, bytes({0x00, 0x00, 0x48, 0x41}),
         [](ExpirePage& p) {
             p.Quantities[50] = 12.5f;
         }},
        {"Expires[0]", 5508, QByteArray("01-1990"),
         [](ExpirePage& p) {
             p.Expires[0].assign(u"01-1990");
         }},
        {"Expires[1]", 5515, QByteArray("06-2015"),
         [](ExpirePage& p) {
             p.Expires[1].assign(u"06-2015");
         }},
        {"Expires[50] short", 5858, QByteArray("0      "),
         [](ExpirePage& p) {
             p.Expires[50].assign(u"0");
         }},
        {"Companies[0]", 5865, padded("C0", 100),
         [](ExpirePage& p) {
             p.Companies[0].assign(u"C0");
         }},
        {"Companies[1]", 5965, padded(arabicCompany, 100),
         [](ExpirePage& p) {
             p.Companies[1].assign(u"شركة");
         }},
        {"Companies[50]", 10865, padded("Pharma Co", 100),
         [](ExpirePage& p) {
             p.Companies[50].assign(u"Pharma Co");
         }},
        {"PharmacyName", 10965, padded(arabicPharmacy, 20),
         [](ExpirePage& p) {
             p.PharmacyName.assign(u"صيدلية");
         }},
        {"PageDate", 10985, bytes({0x00, 0x00, 0x00, 0x00, 0x10, 0xB8, 0xE4, 0x40}),
         [](ExpirePage& p) {
             p.PageDate = 42432.5;
         }},
    };
    for (const Case& c : cases) {
        QByteArray expected(Record, '\0');
        putBytes(expected, c.offset, c.bytes);
        QCOMPARE(expected.size(), Record);

        ExpirePage page;
        c.set(page);
        QByteArray record(Record, '\x55');
        EncodeExpirePage(page, record.data());
        QVERIFY2(record == expected,
                 qPrintable(QStringLiteral("%1 encoded: %2")
                                .arg(QLatin1String(c.field), firstDifference(record, expected))));

        ExpirePage decoded;
        decoded.Names[7].assign(u"left over");
        DecodeExpirePage(expected.constData(), decoded);
        QVERIFY2(samePage(decoded, page), c.field);
    }

    // The texts come back as the user's Arabic.
    QByteArray record(Record, '\0');
    putBytes(record, 10965, padded(arabicPharmacy, 20));
    putBytes(record, 5865 + 100 * 2, arabicCompany);
    ExpirePage page;
    DecodeExpirePage(record.constData(), page);
    QCOMPARE(page.PharmacyName.text(), QStringLiteral("صيدلية"));
    QCOMPARE(page.Companies[2].text(), QStringLiteral("شركة"));
}

void TestExpireFile::fixedTextPaddingAndWidths() {
    // Never assigned: NUL bytes; assigned: spaces. Both read as empty.
    QByteArray record(Record, '\0');
    putBytes(record, 200, QByteArray(100, ' '));
    putBytes(record, 300, QByteArray("ab"));
    putBytes(record, 400, QByteArray("  cd") + QByteArray(96, '\0'));
    ExpirePage page;
    DecodeExpirePage(record.constData(), page);
    QCOMPARE(page.Names[1].text(), QString());
    QVERIFY(page.Names[1].isEmpty());
    QCOMPARE(page.Names[2].text(), QString());
    QVERIFY(page.Names[2].isEmpty());
    QCOMPARE(page.Names[3].text(), QStringLiteral("ab"));
    QCOMPARE(page.Names[4].text(), QStringLiteral("cd"));

    // Cut at the width, padded with spaces.
    page.Names[5].assign(QString(120, u'n'));
    QCOMPARE(QByteArray(page.Names[5].bytes.data(), 100), QByteArray(100, 'n'));
    page.PharmacyName.assign(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    QCOMPARE(page.PharmacyName.text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    page.Expires[1].assign(u"1-2015");
    QCOMPARE(QByteArray(page.Expires[1].bytes.data(), 7), QByteArray("1-2015 "));

    // A character Windows-1256 cannot hold is stored as "?".
    page.Names[6].assign(u"A\u2713B\u4E2D");
    QCOMPARE(page.Names[6].text(), QStringLiteral("A?B?"));
}

void TestExpireFile::missingFileIsCreatedEmpty() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Expire.Rpt"));
    ExpirePages book = sampleBook(1);

    const FileResult loaded = LoadExpirePages(path, book);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
    QVERIFY(sameBook(book, ExpirePages{}));
    QCOMPARE(FindFirstEmptyPage(book), 1);

    book[1].Names[1].assign(u"Panorel");
    const FileResult saved = SaveExpirePages(path, book);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), 5496500);
    QCOMPARE(file.mid(100, 10), QByteArray("Panorel   "));
    QCOMPARE(file.count('\0'), 5496500 - 100); // only row 1's name was assigned
}

void TestExpireFile::shortFile_data() {
    QTest::addColumn<qint64>("size");
    QTest::newRow("3 records") << 3 * Record;
    QTest::newRow("2 records and part of the third") << 2 * Record + 5200;
    QTest::newRow("1 byte") << qint64(1);
}

// A short file gives its records; pages behind it read as empty, also when the
// book held something before; the next save writes all 500 records.
void TestExpireFile::shortFile() {
    QFETCH(qint64, size);
    QByteArray file(3 * Record, '\0');
    putBytes(file, 0, QByteArray("0"));                                              // page 1 Names[0]
    putBytes(file, 100, padded("One", 100));                                         // page 1 Names[1]
    putBytes(file, 5104, bytes({0x00, 0x00, 0x48, 0x41}));                           // page 1 Prices[1] 12.5
    putBytes(file, Record + 10965, padded(bytes({0xD5, 0xED, 0xCF, 0xE1}), 20));     // page 2 PharmacyName
    putBytes(file, Record + 10985, bytes({0, 0, 0, 0, 0x10, 0xB8, 0xE4, 0x40}));     // page 2 PageDate
    putBytes(file, 2 * Record + 100, padded("Three", 100));                          // page 3 Names[1]
    putBytes(file, 2 * Record + 5308, bytes({0x00, 0x00, 0x40, 0x40}));              // page 3 Quantities[1] 3
    putBytes(file, 2 * Record + 10985, bytes({0, 0, 0, 0, 0x10, 0xB8, 0xE4, 0x40})); // page 3 PageDate
    file.truncate(size);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Expire.Rpt"));
    QVERIFY(writeAll(path, file));
    ExpirePages book = sampleBook(2);
    const FileResult loaded = LoadExpirePages(path, book);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));

    QByteArray expected = file;
    expected.append(QByteArray(ExpirePages::FileSize - file.size(), '\0'));
    QVERIFY2(bookImage(book) == expected, qPrintable(firstDifference(bookImage(book), expected)));
    if (size >= 3 * Record) {
        QCOMPARE(book[1].Names[1].text(), QStringLiteral("One"));
        QCOMPARE(book[1].Prices[1], 12.5f);
        QCOMPARE(book[2].PharmacyName.text(), QStringLiteral("صيدل"));
        QCOMPARE(book[2].PageDate, 42432.5);
        QCOMPARE(book[3].Quantities[1], 3.0f);
        QCOMPARE(FindFirstEmptyPage(book), 2);
    }
    for (int n = 4; n <= ExpirePages::PageCount; ++n)
        QVERIFY2(samePage(book[n], ExpirePage{}), qPrintable(QString::number(n)));

    const FileResult saved = SaveExpirePages(path, book);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    const QByteArray after = readAll(path);
    QVERIFY2(after == expected, qPrintable(firstDifference(after, expected)));
}

// Bytes behind record 500 are not read into pages and are carried over
// unchanged, while record 500 itself is rewritten.
void TestExpireFile::bytesBehindTheBookSurviveSave() {
    QByteArray file(ExpirePages::FileSize, '\0');
    putBytes(file, 499 * Record + 100, padded("Page 500", 100));
    QByteArray tail;
    for (int i = 0; i < 3 * Record + 17; ++i)
        tail.append(static_cast<char>(i * 7 + 1));
    file.append(tail);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Expire.Rpt"));
    QVERIFY(writeAll(path, file));
    ExpirePages book;
    QVERIFY(LoadExpirePages(path, book).ok());
    QCOMPARE(book[500].Names[1].text(), QStringLiteral("Page 500"));
    QVERIFY(samePage(book[1], ExpirePage{}));

    book[500].Names[2].assign(u"Added");
    QVERIFY(SaveExpirePages(path, book).ok());
    const QByteArray after = readAll(path);
    QCOMPARE(after.size(), file.size());
    QVERIFY(after.sliced(ExpirePages::FileSize) == tail);
    QCOMPARE(after.mid(499 * Record + 200, 6), QByteArray("Added "));
    QCOMPARE(after.mid(499 * Record + 100, 9), QByteArray("Page 500 "));
}

// Whatever the file held in element 0 of the arrays is written back as it was,
// odd float patterns included.
void TestExpireFile::indexZeroKeepsLoadedBytes() {
    QByteArray file(2 * Record, '\0');
    const QByteArray nameZero = bytes({'X', 0, 0xFF, ' ', 0x80, 'y'});
    const QByteArray nanPattern = bytes({0x01, 0x00, 0xA0, 0x7F}); // a signalling NaN
    const QByteArray negZero = bytes({0x00, 0x00, 0x00, 0x80});
    for (qint64 base : {qint64(0), Record}) {
        putBytes(file, base + 0, nameZero);
        putBytes(file, base + 5100, nanPattern);
        putBytes(file, base + 5304, negZero);
        putBytes(file, base + 5508, bytes({'1', 0, '2', 0xE1, ' ', ' ', 0}));
        putBytes(file, base + 5865, QByteArray(100, 'Q'));
    }
    putBytes(file, Record + 100, padded("Kept", 100));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Expire.Rpt"));
    QVERIFY(writeAll(path, file));
    ExpirePages book;
    QVERIFY(LoadExpirePages(path, book).ok());
    book[1].Names[1].assign(u"New row");
    book[2].Prices[1] = 4.5f;
    QVERIFY(SaveExpirePages(path, book).ok());

    const QByteArray after = readAll(path);
    QCOMPARE(after.size(), ExpirePages::FileSize);
    for (qint64 base : {qint64(0), Record}) {
        QCOMPARE(after.mid(base, 100), file.mid(base, 100));
        QCOMPARE(after.mid(base + 5100, 4), nanPattern);
        QCOMPARE(after.mid(base + 5304, 4), negZero);
        QCOMPARE(after.mid(base + 5508, 7), file.mid(base + 5508, 7));
        QCOMPARE(after.mid(base + 5865, 100), QByteArray(100, 'Q'));
    }
    QCOMPARE(after.mid(100, 8), QByteArray("New row "));
    QCOMPARE(after.mid(Record + 100, 100), padded("Kept", 100));
}

void TestExpireFile::roundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Expire.Rpt"));
    ExpirePages book = sampleBook(3);
    book[500].Names[50].assign(u"باراسيتامول 500");
    book[500].Prices[50] = 0.1f;
    book[500].Quantities[50] = 1e30f;
    book[500].PageDate = 45000.123456789;
    QVERIFY(SaveExpirePages(path, book).ok());

    ExpirePages loaded;
    QVERIFY(LoadExpirePages(path, loaded).ok());
    QVERIFY(sameBook(book, loaded));
    QCOMPARE(loaded[500].Names[50].text(), QStringLiteral("باراسيتامول 500"));
    QCOMPARE(loaded[500].Prices[50], 0.1f);
    QCOMPARE(loaded[500].Quantities[50], 1e30f);
    QCOMPARE(loaded[500].PageDate, 45000.123456789);
    QCOMPARE(loaded[3].Companies[1].text(), QStringLiteral("شركة 3"));
    QCOMPARE(readAll(path), bookImage(book));
}

namespace {
// How a book for the empty-page and empty-row searches is filled.
enum class Fill { Nothing, FirstPages, Row1EmptyRestNamed, AllPages, Row1OnlySpaces, Row1NulsAndSpaces };
} // namespace

void TestExpireFile::findFirstEmptyPage_data() {
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty book") << int(Fill::Nothing) << 1;
    QTest::newRow("pages 1..4 named") << int(Fill::FirstPages) << 5;
    QTest::newRow("row 1 empty, rows 2..50 named") << int(Fill::Row1EmptyRestNamed) << 1;
    QTest::newRow("row 1 spaces only") << int(Fill::Row1OnlySpaces) << 1;
    QTest::newRow("row 1 NULs and spaces") << int(Fill::Row1NulsAndSpaces) << 1;
    QTest::newRow("all 500 named") << int(Fill::AllPages) << -1;
}

void TestExpireFile::findFirstEmptyPage() {
    QFETCH(int, fill);
    QFETCH(int, expected);
    ExpirePages book;
    switch (Fill(fill)) {
    case Fill::Nothing:
        break;
    case Fill::FirstPages:
        for (int n = 1; n <= 4; ++n)
            book[n].Names[1].assign(u"x");
        book[6].Names[1].assign(u"x");
        break;
    case Fill::Row1EmptyRestNamed:
        for (std::size_t r = 2; r <= 50; ++r)
            book[1].Names[r].assign(u"x");
        book[2].Names[1].assign(u"x");
        break;
    case Fill::Row1OnlySpaces:
        book[1].Names[1].assign(u"   ");
        break;
    case Fill::Row1NulsAndSpaces:
        book[1].Names[1].bytes[3] = ' ';
        book[1].Names[1].bytes[50] = ' ';
        break;
    case Fill::AllPages:
        for (int n = 1; n <= 500; ++n)
            book[n].Names[1].assign(u"x");
        break;
    }
    QCOMPARE(FindFirstEmptyPage(book), expected);
}

// A dated page without rows is a page in use: the one a new page made and
// nobody filled yet.
void TestExpireFile::findFirstUnusedPage() {
    ExpirePages book;
    QCOMPARE(FindFirstUnusedPage(book), 1);
    book[1].Names[1].assign(u"x");
    book[2].PageDate = 46000;
    QCOMPARE(FindFirstEmptyPage(book), 2);
    QCOMPARE(FindFirstUnusedPage(book), 3);
    // A pharmacy name alone does not put a page in use.
    book[3].PharmacyName.assign(u"x");
    QCOMPARE(FindFirstUnusedPage(book), 3);
    for (int n = 3; n <= 500; ++n)
        book[n].PageDate = 46000;
    QCOMPARE(FindFirstUnusedPage(book), -1);
    QCOMPARE(FindFirstEmptyPage(book), 2);
}

void TestExpireFile::findFirstEmptyRow_data() {
    QTest::addColumn<QString>("names"); // one letter a row: n named, e empty, s spaces only
    QTest::addColumn<int>("expected");
    QTest::newRow("empty page") << QString() << 1;
    QTest::newRow("all 50 named") << QString(50, u'n') << -1;
    QTest::newRow("row 3 empty, 4..50 named") << QStringLiteral("nne") + QString(47, u'n') << 3;
    QTest::newRow("row 2 spaces only") << QStringLiteral("ns") + QString(48, u'n') << 2;
    QTest::newRow("only row 50 free") << QString(49, u'n') << 50;
}

void TestExpireFile::findFirstEmptyRow() {
    QFETCH(QString, names);
    QFETCH(int, expected);
    ExpirePages book;
    ExpirePage& page = book[17];
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto r = static_cast<std::size_t>(i + 1);
        if (names[i] == u'n')
            page.Names[r].assign(u"Drug");
        else if (names[i] == u's')
            page.Names[r].assign(u" ");
    }
    page.Names[0].assign(u"not a row");
    QCOMPARE(FindFirstEmptyRow(book, 17), expected);
}

QTEST_GUILESS_MAIN(TestExpireFile)
#include "tst_expirefile.moc"
