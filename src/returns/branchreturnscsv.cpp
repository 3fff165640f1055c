#include "returns/branchreturnscsv.h"

#include "common/csvtext.h"
#include "common/texts.h"
#include "returns/returnstates.h"

#include <QDir>
#include <QTextStream>

QByteArray BranchReturnsCsv(const std::vector<BranchReturns>& branches, bool perDrug) {
    if (branches.size() == 1)
        return perDrug ? ReturnRowsCsv(branches.front().returns) : ReturnsCsv(branches.front().returns);
    QStringList header = perDrug ? Texts::returnRowsCsvColumns() : Texts::returnsCsvColumns();
    header.prepend(Texts::supplierSheetBranchColumn());
    QList<int> numbers;
    for (const int column : perDrug ? ReturnRowsCsvNumberColumns() : ReturnsCsvNumberColumns())
        numbers.append(column + 1);
    QList<QStringList> lines;
    for (const BranchReturns& branch : branches) {
        for (QStringList line :
             perDrug ? ReturnRowsCsvLines(branch.returns) : ReturnsCsvLines(branch.returns)) {
            line.prepend(branch.branch);
            lines.append(line);
        }
    }
    return CsvDocument(header, lines, numbers);
}

bool ReadBranchReturns(const QString& dataFolder, const QString& branch, BranchReturns& returns,
                       QTextStream& err) {
    returns.branch = branch;
    const QString record = QDir(dataFolder).filePath(QStringLiteral("Files/returns.db"));
    if (const FileResult read = ReturnsRecord::read(record, returns.returns); !read.ok()) {
        err << Texts::commandRecordFault(read.error) << '\n';
        return false;
    }
    return true;
}
