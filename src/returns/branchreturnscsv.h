#pragma once

#include "returns/returnsrecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QTextStream;

/// The returns of one branch, named for the lists of several branches.
struct BranchReturns {
    QString branch;
    std::vector<RecordedReturn> returns;
};

/// Reads the returns of the branch named `branch` from the record of its
/// data folder `dataFolder` as ReturnsRecord::read does (nothing written, a
/// missing record has none) into `returns`. A fault is told on `err` as a
/// command tells it (Texts::commandRecordFault); false then.
bool ReadBranchReturns(const QString& dataFolder, const QString& branch, BranchReturns& returns,
                       QTextStream& err);

/// The returns of several branches in one CSV, a line per return (ReturnsCsv)
/// or per recorded row (ReturnRowsCsv), the branch's name in a first column,
/// the branches in their order. One branch alone gives its own CSV, byte for
/// byte, without that column.
QByteArray BranchReturnsCsv(const std::vector<BranchReturns>& branches, bool perDrug);
