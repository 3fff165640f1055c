// Writes a full report book (every row of all 500 pages filled) to the path
// given, for timing the program's start with the most data it can hold.

#include "store/expirepage.h"
#include "support/fullbook.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s Expire.Rpt\n", argv[0]);
        return 2;
    }
    ExpirePages book;
    FillFullBook(book);
    const FileResult saved = SaveExpirePages(QString::fromLocal8Bit(argv[1]), book);
    if (!saved.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.error));
        return 1;
    }
    return 0;
}
