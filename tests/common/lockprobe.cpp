// Takes the data folder lock as the user it runs as, for the lock tests that
// drop privileges, and prints what came of it on one line.
//   lockprobe <lock file>          tries the lock, prints the status and lets it go
//   lockprobe --hold <lock file>   takes the lock and keeps it until its input closes
#include "common/datafolderlock.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

const char* statusName(DataFolderLock::Status status) {
    switch (status) {
    case DataFolderLock::Status::Locked:
        return "Locked";
    case DataFolderLock::Status::NoLockPossible:
        return "NoLockPossible";
    case DataFolderLock::Status::HeldHere:
        return "HeldHere";
    case DataFolderLock::Status::HeldElsewhere:
        return "HeldElsewhere";
    case DataFolderLock::Status::InUseElsewhere:
        return "InUseElsewhere";
    case DataFolderLock::Status::StaleStuck:
        return "StaleStuck";
    case DataFolderLock::Status::Unreadable:
        return "Unreadable";
    case DataFolderLock::Status::NotAFile:
        return "NotAFile";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool hold = argc == 3 && std::strcmp(argv[1], "--hold") == 0;
    if (argc != 2 && !hold) {
        std::fprintf(stderr, "usage: lockprobe [--hold] <lock file>\n");
        return 2;
    }
    DataFolderLock lock(QString::fromLocal8Bit(argv[argc - 1]));
    const DataFolderLock::Status status = lock.tryLock();
    std::printf("%s\n", statusName(status));
    std::fflush(stdout);
    if (hold && status == DataFolderLock::Status::Locked)
        while (std::fgetc(stdin) != EOF) {
        }
    return 0;
}
