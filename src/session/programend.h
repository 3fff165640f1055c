#pragma once

#include <QObject>

class QSocketNotifier;

/// The ways the system ends the program from outside, turned into one signal
/// on the main thread: SIGTERM, SIGHUP and SIGINT on POSIX (a log-out, a
/// shutdown, a closed terminal, Ctrl+C), the console's close, log-off and
/// shutdown events on Windows. The handler itself only writes a byte into a
/// pipe (POSIX) or hands over to the main thread and waits (Windows).
class ProgramEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit ProgramEndWatcher(QObject* parent = nullptr);
    ~ProgramEndWatcher() override;

    /// Installs the handlers; one watcher per process. False when the system refused.
    bool install();

Q_SIGNALS:
    /// The program is to end; `signal` is the POSIX signal, 0 on Windows.
    void endRequested(int signal);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

/// Ends the process at once as `signal` would have (its default action on
/// POSIX, so the parent sees how it ended); nothing more runs.
[[noreturn]] void EndProgramAfter(int signal);
