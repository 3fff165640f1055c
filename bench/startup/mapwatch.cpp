// Starts a program and reports how long it took until its first window was
// mapped on the X display, and the program's peak memory by then.
//
//   startup_mapwatch PROGRAM [ARGS...]
//
// Prints "<milliseconds> <VmHWM kB>" and ends the program. A window manager
// must already run: the first window mapped on the root after the start is the
// program's (its frame).

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long peakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror("exec");
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    double millis = -1;
    while (millis < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && millis < 0)
                millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                             .count();
        }
        if (millis >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before it showed a window\n");
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 10000);
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            std::fprintf(stderr, "no window within a minute\n");
            kill(child, SIGKILL);
            return 1;
        }
    }
    // Let the first paint settle before reading the peak.
    usleep(300 * 1000);
    const long peak = peakKilobytes(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    std::printf("%.1f %ld\n", millis, peak);
    XCloseDisplay(display);
    return 0;
}
