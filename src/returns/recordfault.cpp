#include "returns/recordfault.h"

#include "common/texts.h"

#include <sqlite3.h>

namespace {

// A reason the user can act on, seen in the file and its disk; or `fallback`.
FaultReason fromState(const QString& path, FileFault fallbackCause, const QString& fallback) {
    FaultReason seen = FileFaultReason(path, QString());
    if (seen.cause != FileFault::OtherIo && !seen.text.isEmpty())
        return seen;
    return {fallbackCause, fallback};
}

} // namespace

FaultReason RecordFaultReason(const QString& path, int resultCode) {
    FaultReason reason;
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = {FileFault::InUse, Texts::recordInUse()};
        break;
    case SQLITE_FULL:
        reason = {FileFault::DiskFull, Texts::diskFull()};
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        reason = {FileFault::Damaged, Texts::recordDamagedReason()};
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        reason = {FileFault::NoPermission, Texts::noFileAccess()};
        break;
    case SQLITE_READONLY:
        reason = fromState(path, FileFault::NoPermission, Texts::noFileAccess());
        break;
    case SQLITE_CANTOPEN:
        reason = fromState(path, FileFault::OtherIo, Texts::recordCannotOpenReason());
        break;
    case SQLITE_IOERR:
        reason = fromState(path, FileFault::OtherIo, Texts::diskIoFault());
        break;
    case SQLITE_NOMEM:
        reason = {FileFault::OtherIo, Texts::outOfMemory()};
        break;
    default:
        reason = {FileFault::OtherIo, Texts::recordFault()};
        break;
    }
    reason.text += QStringLiteral(" (SQLite %1)").arg(resultCode);
    return reason;
}
