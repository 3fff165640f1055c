#pragma once

#include "common/fileresult.h"

/// The reason, in Arabic, of a fault SQLite reported on one of the program's
/// SQLite files at `path` (the record of returns, the pack catalogue, the
/// file of batches and serials), and its cause. SQLite's result code (`resultCode`, an
/// extended code is read by its primary part) names the fault: busy or
/// locked (another program holds the record), full, damaged or no database,
/// no permission; where it names none that the user can act on (an I/O
/// error, a file that cannot be opened, a read-only database) the state of
/// the file and its disk tells, as for every other file. SQLite's own words
/// are English and are never shown; the code stands in brackets instead.
FaultReason RecordFaultReason(const QString& path, int resultCode);
