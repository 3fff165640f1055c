#pragma once

#include "support/testfiles.h"

#include "store/expirepage.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Builders of pages and books for the tests. Fields are named where they are
// given, so no call can swap a price and a quantity:
//   putRow(page, 2, {.name = u"Panadol"_qs, .quantity = 2, .price = 10});
namespace testbook {

// One row of a page; what a test does not name keeps these values.
struct Row {
    QString name = {};
    QString expire = QStringLiteral("06-2015");
    float quantity = 1;
    float price = 10;
    QString company = {};
};

inline void putRow(ExpirePage& page, int row, const Row& values) {
    const auto r = static_cast<std::size_t>(row);
    page.Names[r].assign(values.name);
    page.Expires[r].assign(values.expire);
    page.Quantities[r] = values.quantity;
    page.Prices[r] = values.price;
    page.Companies[r].assign(values.company);
}

// A data folder in a temporary directory: Files/ with the data-version
// marker and an empty DBI/, ready for a session's start-up. The report file
// is there once a test writes a book.
struct DataFolder {
    QTemporaryDir dir;

    DataFolder() {
        if (!QDir(dir.path()).mkpath(QStringLiteral("Files/DBI")) ||
            !testfiles::writeAll(dir.filePath(QStringLiteral("Files/1.ver")), "1"))
            qFatal("the test's data folder cannot be laid out");
    }

    QString path() const { return dir.path(); }
    QString reportPath() const { return dir.filePath(QStringLiteral("Files/Expire.Rpt")); }
    QByteArray reportBytes() const { return testfiles::readAll(reportPath()); }
    bool writeBook(const ExpirePages& book) const { return SaveExpirePages(reportPath(), book).ok(); }
};

} // namespace testbook
