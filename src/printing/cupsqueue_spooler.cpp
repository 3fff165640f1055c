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
