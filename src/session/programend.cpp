#include "programend.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdlib>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

ProgramEndWatcher* installed = nullptr;

#if defined(Q_OS_WIN)

BOOL WINAPI onConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    // This runs on a thread of its own; the work is done on the main thread,
    // and the system ends the process when the handler returns.
    if (installed)
        QMetaObject::invokeMethod(
            installed, [] { Q_EMIT installed->endRequested(0); }, Qt::BlockingQueuedConnection);
    return TRUE;
}

#else

int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    // Only an async-signal-safe write here; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

#endif

} // namespace

ProgramEndWatcher::ProgramEndWatcher(QObject* parent) : QObject(parent) {}

ProgramEndWatcher::~ProgramEndWatcher() {
    if (installed == this)
        installed = nullptr;
}

bool ProgramEndWatcher::install() {
    if (installed)
        return installed == this;
    installed = this;
#if defined(Q_OS_WIN)
    return SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#else
    if (::pipe(signalPipe) != 0)
        return false;
    for (int fd : signalPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ProgramEndWatcher::readSignal);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
#endif
}

void ProgramEndWatcher::readSignal() {
#if !defined(Q_OS_WIN)
    char number = 0;
    if (::read(signalPipe[0], &number, 1) == 1)
        Q_EMIT endRequested(number);
#endif
}

void EndProgramAfter(int signal) {
#if defined(Q_OS_WIN)
    Q_UNUSED(signal);
    ExitProcess(1);
#else
    if (signal > 0) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
    std::_Exit(128 + signal);
#endif
}
