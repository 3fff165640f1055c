// Where there is no CUPS (Windows), the system's spooler takes every job that
// Qt's printer hands it, and it reports the state of its queues itself.
#include "cupsqueue.h"

#include "common/texts.h"

CupsQueueState ReadCupsQueueState(const QString&) {
    CupsQueueState state;
    state.found = true;
    state.accepting = true;
    return state;
}

QString SubmitPdfToCups(const QString&, const QString&, const QString&) {
    return Texts::printerUnavailable();
}

// The spooler's driver states the printable area to Qt itself, which gives it
// as the page layout's minimum margins.
std::optional<QMarginsF> ReadCupsPrintableMargins(const QString&, const QSizeF&) {
    return std::nullopt;
}
