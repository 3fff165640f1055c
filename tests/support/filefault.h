#pragma once

#include "common/datafile.h"

#include <QByteArray>

// The name of a cause in a failed QCOMPARE, found through argument lookup.
inline char* toString(FileFault fault) {
    static const char* const names[] = {
        "None",         "NotFound",     "FolderInTheWay", "NotRegularFile", "TooLarge", "NoPermission",
        "ReadOnlyDisk", "DiskFull",     "BadInput",       "Declined",       "Damaged",  "NewerFormat",
        "OtherIo",      "LinkInTheWay", "HardLinked",     "ProgramFile",    "InUse"};
    const auto at = static_cast<std::size_t>(fault);
    return qstrdup(at < std::size(names) ? names[at] : "?");
}
