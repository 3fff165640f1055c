#pragma once

#include "returns/returnsrecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

/// The returns of one branch, named for the lists of several branches.
struct BranchReturns {
    QString branch;
    std::vector<RecordedReturn> returns;
};

/// The returns of several branches in one CSV, a line per return (ReturnsCsv)
/// or per recorded row (ReturnRowsCsv), the branch's name in a first column,
/// the branches in their order. One branch alone gives its own CSV, byte for
/// byte, without that column.
QByteArray BranchReturnsCsv(const std::vector<BranchReturns>& branches, bool perDrug);
