#include "common/dateserial.h"
#include "grid/textgrid.h"
#include "store/pagegrid.h"
#include "storetestsupport.h"

#include "support/filefault.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace storetest;

namespace {

void setTitles(TextGrid& grid) {
    const QStringList titles = {QString(),
                                QStringLiteral("Name"),
                                QStringLiteral("Expire"),
                                QStringLiteral("Quantity"),
                                QStringLiteral("Price"),
                                QStringLiteral("Company")};
    for (int c = 0; c < 6; ++c)
        grid.setText(0, c, titles[c]);
}

} // namespace

namespace {

// What a save of the page on show does: the grid into the page, then the whole book to the file.
FileResult storeGridInPage(const TextGrid& grid, ExpirePages& book, int page, const QString& reportFile) {
    CopyGridIntoPage(grid, book[page]);
    return SaveExpirePages(reportFile, book);
}

} // namespace

class TestPageGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void emptyPageShowsEmptyCells();
    void numberCells_data();
    void numberCells();
    void textCells();
    void headerTexts();
    void storeAfterShowKeepsEveryStoredValue();
    void movedRowsKeepTheirValues();
    void storeCells_data();
    void storeCells();
    void storeTakesOnlyTheGridsRows();
    void failedSaveKeepsGridRowsInPage();

private:
    QTemporaryDir dir_;
    QString path_;
};

void TestPageGrid::init() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("Expire.Rpt"));
    QFile::remove(path_);
}

void TestPageGrid::emptyPageShowsEmptyCells() {
    TextGrid grid(51, 6);
    setTitles(grid);
    grid.setRowCount(30);
    for (int r = 1; r < 30; ++r)
        for (int c = 0; c < 6; ++c)
            grid.setText(r, c, QStringLiteral("old"));

    const ExpirePages book;
    const PageHeaderTexts header = ShowPage(grid, book, 250);
    QCOMPARE(grid.rowCount(), 51);
    QCOMPARE(grid.columnCount(), 6);
    QCOMPARE(grid.text(0, 2), QStringLiteral("Expire"));
    for (int r = 1; r <= 50; ++r) {
        for (int c = 1; c < 6; ++c)
            QVERIFY2(grid.text(r, c).isEmpty(), qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
        QCOMPARE(grid.text(r, ColSourceRow), QString::number(r)); // hidden: where the row came from
    }
    QCOMPARE(header.pharmacyName, QString());
    // Never opened as a new page: no date, not the serial's zero day.
    QCOMPARE(header.dateText, QString());
}

void TestPageGrid::numberCells_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 is empty") << 0.0f << QString();
    QTest::newRow("0.0004 rounds to 0, empty") << 0.0004f << QString();
    QTest::newRow("-0.0004 is not -0") << -0.0004f << QString();
    QTest::newRow("0.004 shows its third decimal") << 0.004f << QStringLiteral("0.004");
    QTest::newRow("3") << 3.0f << QStringLiteral("3");
    QTest::newRow("7") << 7.0f << QStringLiteral("7");
    QTest::newRow("12.5") << 12.5f << QStringLiteral("12.5");
    QTest::newRow("12.345") << 12.345f << QStringLiteral("12.345");
    QTest::newRow("2.125") << 2.125f << QStringLiteral("2.125");
    QTest::newRow("12.3496 shows 12.35") << 12.3496f << QStringLiteral("12.35");
    QTest::newRow("negative") << -4.25f << QStringLiteral("-4.25");
    QTest::newRow("large") << 1234567.0f << QStringLiteral("1234567");
}

void TestPageGrid::numberCells() {
    QFETCH(float, value);
    QFETCH(QString, shown);
    ExpirePages book;
    book[9].Quantities[4] = value;
    book[9].Prices[5] = value;
    TextGrid grid(51, 6);
    setTitles(grid);
    ShowPage(grid, book, 9);
    QCOMPARE(grid.text(4, ColQuantity), shown);
    QCOMPARE(grid.text(5, ColPrice), shown);
    QCOMPARE(grid.text(4, ColPrice), QString());
}

void TestPageGrid::textCells() {
    ExpirePages book;
    ExpirePage& page = book[1];
    page.Names[1].assign(u"  Panorel 500  ");
    page.Expires[1].assign(u"06-2015");
    page.Companies[1].assign(u"شركة الدواء");
    page.Names[2].assign(u"0");     // a name "0" stays
    page.Expires[2].assign(u"0");   // an expiry "0" shows empty
    page.Companies[2].assign(u"0"); // a company "0" stays
    page.Expires[3].bytes = {' ', '0', 0, 0, 0, 0, 0};
    page.Names[50].bytes.fill('\0');
    page.Names[50].bytes[0] = 'Z';
    page.Names[0].assign(u"never shown");

    TextGrid grid(51, 6);
    setTitles(grid);
    ShowPage(grid, book, 1);
    QCOMPARE(grid.text(1, ColName), QStringLiteral("Panorel 500"));
    QCOMPARE(grid.text(1, ColExpire), QStringLiteral("06-2015"));
    QCOMPARE(grid.text(1, ColCompany), QStringLiteral("شركة الدواء"));
    QCOMPARE(grid.text(2, ColName), QStringLiteral("0"));
    QCOMPARE(grid.text(2, ColExpire), QString());
    QCOMPARE(grid.text(2, ColCompany), QStringLiteral("0"));
    QCOMPARE(grid.text(3, ColExpire), QString());
    QCOMPARE(grid.text(50, ColName), QStringLiteral("Z"));
    QCOMPARE(grid.text(0, ColName), QStringLiteral("Name"));
}

void TestPageGrid::headerTexts() {
    ExpirePages book;
    book[2].PharmacyName.assign(u" صيدلية النور");
    book[2].PageDate = DateSerialFromDateTime(QDateTime(QDate(2016, 3, 3), QTime(9, 5, 7)));
    TextGrid grid(51, 6);
    setTitles(grid);
    const PageHeaderTexts header = ShowPage(grid, book, 2);
    QCOMPARE(header.pharmacyName, QStringLiteral("صيدلية النور"));
    QCOMPARE(header.dateText, QStringLiteral("2016-03-03   09:05:07"));
}

// Show then store writes the page's record back bit for bit: numbers the grid
// shows rounded, NUL padding, index 0; the whole book goes to the file.
void TestPageGrid::storeAfterShowKeepsEveryStoredValue() {
    ExpirePages book = sampleBook(5);
    ExpirePage& page = book[3];
    page.Prices[1] = 1.12345f;
    page.Quantities[1] = 0.0004f; // shows as an empty cell
    page.Prices[2] = 1.125f;
    page.Quantities[2] = 0.004f;
    page.Prices[3] = 0.375f;
    page.Names[2].bytes.fill('\0');
    page.Names[2].bytes[0] = 'N'; // NUL padded from an old file
    page.Expires[4].assign(u"0"); // shows as an empty cell
    page.Names[0].assign(u"index zero");
    page.Prices[0] = 99.999f;
    const ExpirePage before = page;
    const QByteArray otherPage = [&] {
        QByteArray r(ExpirePages::RecordSize, '\0');
        EncodeExpirePage(book[73], r.data());
        return r;
    }();

    TextGrid grid(51, 6);
    setTitles(grid);
    ShowPage(grid, book, 3);
    const FileResult saved = storeGridInPage(grid, book, 3, path_);
    QVERIFY2(saved.ok(), qPrintable(saved.error));

    QVERIFY(SamePageRecord(page, before));
    QByteArray r(ExpirePages::RecordSize, '\0');
    EncodeExpirePage(book[73], r.data());
    QVERIFY(r == otherPage);
    QVERIFY(readAll(path_) == bookImage(book));
}

// Rows moved by a sort or a deletion keep their stored values; only the cell
// the user changed takes the typed value.
void TestPageGrid::movedRowsKeepTheirValues() {
    ExpirePages book;
    ExpirePage& page = book[2];
    const float prices[] = {0, 1.12345f, 2.0004f, 3.3333333f};
    for (std::size_t r = 1; r <= 3; ++r) {
        page.Names[r].assign(QStringLiteral("drug %1").arg(r));
        page.Prices[r] = prices[r];
        page.Quantities[r] = 0.0015f * float(r);
    }
    const ExpirePage before = page;
    TextGrid grid(51, 6);
    setTitles(grid);
    ShowPage(grid, book, 2);
    grid.removeRow(1); // drug 1 goes, drug 2 and 3 move up
    grid.setRowCount(51);
    grid.sortRows(1, 50, ColName, SortOrder::TextDescending); // drug 3, drug 2, empty rows
    grid.setText(2, ColQuantity, QStringLiteral("7.5"));      // drug 2's quantity typed anew
    CopyGridIntoPage(grid, page);

    QCOMPARE(page.Names[1].text(), QStringLiteral("drug 3"));
    QCOMPARE(page.Prices[1], before.Prices[3]);
    QCOMPARE(page.Quantities[1], before.Quantities[3]);
    QCOMPARE(page.Names[2].text(), QStringLiteral("drug 2"));
    QCOMPARE(page.Prices[2], before.Prices[2]);
    QCOMPARE(page.Quantities[2], 7.5f);
    QVERIFY(page.Names[3].isEmpty());
    QCOMPARE(page.Prices[3], 0.0f);
}

void TestPageGrid::storeCells_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expire");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedExpire");
    QTest::addColumn<float>("storedQuantity");
    QTest::addColumn<float>("storedPrice");
    QTest::addColumn<QString>("storedCompany");

    const QString name150 = QString(100, u'a') + QString(50, u'b');
    QTest::newRow("plain") << "Panorel"
                           << "06-2015"
                           << "3"
                           << "12.5"
                           << "GSK"
                           << "Panorel"
                           << "06-2015" << 3.0f << 12.5f << "GSK";
    QTest::newRow("150-char name cut to 100")
        << name150 << ""
        << ""
        << "" << name150 << QString(100, u'a') << "" << 0.0f << 0.0f << QString(100, u'a');
    QTest::newRow("price not a number") << "X"
                                        << ""
                                        << "2"
                                        << "abc"
                                        << ""
                                        << "X"
                                        << "" << 2.0f << 0.0f << "";
    QTest::newRow("leading number") << "X"
                                    << ""
                                    << "5 boxes"
                                    << "12abc"
                                    << ""
                                    << "X"
                                    << "" << 5.0f << 12.0f << "";
    QTest::newRow("spaces cleaned, expiry cut to 7") << "  Brulex  "
                                                     << " 06-2015 x"
                                                     << " 1.5 "
                                                     << "-3.25"
                                                     << " Abrion "
                                                     << "Brulex"
                                                     << "06-2015" << 1.5f << -3.25f << "Abrion";
    QTest::newRow("empty row") << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << "" << 0.0f << 0.0f << "";
    QTest::newRow("beyond single range")
        << "X"
        << ""
        << "-1e39"
        << "1e300"
        << ""
        << "X"
        << "" << -std::numeric_limits<float>::max() << std::numeric_limits<float>::max() << "";
    QTest::newRow("Arabic name") << "باراسيتامول"
                                 << "01-2020"
                                 << "1"
                                 << "7"
                                 << "فاروس"
                                 << "باراسيتامول"
                                 << "01-2020" << 1.0f << 7.0f << "فاروس";
    QTest::newRow("not in code page") << QStringLiteral("Drug \u2713") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "Drug ?"
                                      << "" << 0.0f << 0.0f << "";
}

void TestPageGrid::storeCells() {
    QFETCH(QString, name);
    QFETCH(QString, expire);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, company);

    ExpirePages book;
    ExpirePage& page = book[12];
    page.Names[6].assign(u"previous");
    page.Prices[6] = 55;
    page.Quantities[6] = 66;
    TextGrid grid(51, 6);
    setTitles(grid);
    ShowPage(grid, book, 12);
    grid.setText(6, ColName, name);
    grid.setText(6, ColExpire, expire);
    grid.setText(6, ColQuantity, quantity);
    grid.setText(6, ColPrice, price);
    grid.setText(6, ColCompany, company);
    QVERIFY(storeGridInPage(grid, book, 12, path_).ok());

    QTEST(page.Names[6].text(), "storedName");
    QTEST(page.Expires[6].text(), "storedExpire");
    QTEST(page.Quantities[6], "storedQuantity");
    QTEST(page.Prices[6], "storedPrice");
    QTEST(page.Companies[6].text(), "storedCompany");

    ExpirePages reread;
    QVERIFY(LoadExpirePages(path_, reread).ok());
    QTEST(reread[12].Names[6].text(), "storedName");
    QTEST(reread[12].Prices[6], "storedPrice");
}

// Only grid rows 1..Rows-1 reach the page, and never more than its 50 rows.
void TestPageGrid::storeTakesOnlyTheGridsRows() {
    ExpirePages book;
    for (std::size_t r = 1; r <= 50; ++r)
        book[4].Names[r].assign(QStringLiteral("kept %1").arg(r));

    TextGrid small(51, 6);
    small.setRowCount(11);
    for (int r = 1; r < 11; ++r)
        small.setText(r, ColName, QStringLiteral("new %1").arg(r));
    QVERIFY(storeGridInPage(small, book, 4, path_).ok());
    QCOMPARE(book[4].Names[10].text(), QStringLiteral("new 10"));
    QCOMPARE(book[4].Names[11].text(), QStringLiteral("kept 11"));

    TextGrid large(51, 6);
    large.setRowCount(60);
    for (int r = 1; r < 60; ++r)
        large.setText(r, ColName, QStringLiteral("row %1").arg(r));
    QVERIFY(storeGridInPage(large, book, 4, path_).ok());
    QCOMPARE(book[4].Names[50].text(), QStringLiteral("row 50"));
    QCOMPARE(book[5].Names[1].text(), QString());
}

// A save that fails leaves the grid's rows in the page, so a later save can
// still write them, and tells the caller in Arabic.
void TestPageGrid::failedSaveKeepsGridRowsInPage() {
    const QString folder = dir_.filePath(QStringLiteral("Files"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Expire.Rpt");
    ExpirePages book;
    QVERIFY(LoadExpirePages(path, book).ok());
    TextGrid grid(51, 6);
    setTitles(grid);
    ShowPage(grid, book, 1);
    grid.setText(1, ColName, QStringLiteral("Panorel"));
    grid.setText(1, ColPrice, QStringLiteral("12.5"));
    QVERIFY(QDir(folder).removeRecursively());

    const FileResult saved = storeGridInPage(grid, book, 1, path);
    QCOMPARE(saved.cause, FileFault::NotFound);
    QCOMPARE(book[1].Names[1].text(), QStringLiteral("Panorel"));
    QCOMPARE(book[1].Prices[1], 12.5f);
    QVERIFY(!QFileInfo::exists(folder));

    QVERIFY(QDir().mkpath(folder));
    QVERIFY(SaveExpirePages(path, book).ok());
    ExpirePages reread;
    QVERIFY(LoadExpirePages(path, reread).ok());
    QCOMPARE(reread[1].Names[1].text(), QStringLiteral("Panorel"));
}

QTEST_GUILESS_MAIN(TestPageGrid)
#include "tst_pagegrid.moc"
