// Writes hand-overs into a record as fast as it can and says after each
// commit how many are in: the test kills it at a moment of its choosing.
#include "returns/returnsrecord.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    FileResult opened = FileResult::success();
    auto record = ReturnsRecord::open(QString::fromLocal8Bit(argv[1]), opened);
    if (!record)
        return 3;
    for (int n = 1;; ++n) {
        std::vector<RecordedRow> rows;
        for (int i = 1; i <= 30; ++i)
            rows.push_back({i, QStringLiteral("row %1 of %2").arg(i).arg(n), QStringLiteral("01-2016"),
                            float(i), 1.5f, QStringLiteral("Kill Co")});
        qint64 id = 0;
        if (!record->addHandOver(QStringLiteral("Kill Co"), QDate(2024, 1, 1), rows, id).ok())
            return 4;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
