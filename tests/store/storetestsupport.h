#pragma once

#include "support/testfiles.h"

#include "store/expirepage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Small helpers shared by the report-store tests.
namespace storetest {

using testfiles::readAll;
using testfiles::writeAll;

// Writes `bytes` into `file` at `offset`, growing it with zero bytes as needed.
inline void putBytes(QByteArray& file, qint64 offset, QByteArrayView bytes) {
    if (file.size() < offset + bytes.size())
        file.append(QByteArray(offset + bytes.size() - file.size(), '\0'));
    std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
}

// A book with some pages filled, different for each `seed`.
inline ExpirePages sampleBook(int seed) {
    ExpirePages book;
    for (int n = 1; n <= 7; ++n) {
        ExpirePage& p = book[n * 70 - 67]; // pages 3, 73, ..., 423
        for (std::size_t r = 1; r <= static_cast<std::size_t>(n * 7); ++r) {
            p.Names[r].assign(QStringLiteral("Drug %1-%2-%3").arg(seed).arg(n).arg(r));
            p.Companies[r].assign(QStringLiteral("شركة %1").arg(seed));
            p.Prices[r] = static_cast<float>(seed) + static_cast<float>(r) * 0.25f;
            p.Quantities[r] = static_cast<float>(r);
            p.Expires[r].assign(QStringLiteral("%1-2015").arg(r % 12 + 1, 2, 10, QLatin1Char('0')));
        }
        p.PharmacyName.assign(QStringLiteral("صيدلية %1").arg(seed));
        p.PageDate = 42000.5 + seed;
    }
    return book;
}

inline bool sameBook(const ExpirePages& a, const ExpirePages& b) {
    QByteArray ra(ExpirePages::RecordSize, '\0');
    QByteArray rb(ExpirePages::RecordSize, '\0');
    for (int n = 1; n <= ExpirePages::PageCount; ++n) {
        EncodeExpirePage(a[n], ra.data());
        EncodeExpirePage(b[n], rb.data());
        if (ra != rb)
            return false;
    }
    return true;
}

// The file image a save of `book` must produce (no tail).
inline QByteArray bookImage(const ExpirePages& book) {
    QByteArray image(ExpirePages::FileSize, '\0');
    for (int n = 1; n <= ExpirePages::PageCount; ++n)
        EncodeExpirePage(book[n], image.data() + (n - 1) * ExpirePages::RecordSize);
    return image;
}

#ifndef _WIN32
// Outcome of a body run in a child process.
struct ChildOutcome {
    bool ran = false; // false: the child could not be set up as asked
    QString failure;  // what went wrong inside the body; empty when it passed
};

// Runs `body` in a forked child, as the user "nobody" when `asNobody` (tests
// run as root, and permissions do not stop root). The body returns an empty
// text when all its checks passed, else a description of what failed.
inline ChildOutcome runInChild(const std::function<QString()>& body, bool asNobody) {
    constexpr int cannotDrop = 77;
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        close(fds[0]);
        if (asNobody) {
            if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0 || geteuid() != 65534)
                _exit(cannotDrop);
        }
        const QByteArray message = body().toUtf8();
        const ssize_t written = write(fds[1], message.constData(), static_cast<size_t>(message.size()));
        _exit(written == message.size() ? 0 : 1);
    }
    close(fds[1]);
    QByteArray message;
    char buf[512];
    for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;)
        message.append(buf, got);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return {true, QStringLiteral("child died of signal %1").arg(WTERMSIG(status))};
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotDrop)
        return {};
    if (WEXITSTATUS(status) != 0)
        return {true, QStringLiteral("child ended with code %1").arg(WEXITSTATUS(status))};
    return {true, QString::fromUtf8(message)};
}
#endif

} // namespace storetest
