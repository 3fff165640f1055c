#pragma once

#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTextStream>

// What the tests of the commands that run without a window share: a run's
// exit status and what it said, and a snapshot of a data folder to show
// that a run left it as it was.
namespace commandtest {

// Every file below a folder with its size, time and content.
inline QStringList snapshot(const QString& folder) {
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        lines
            << QStringLiteral("%1 %2 %3 %4")
                   .arg(path)
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch())
                   .arg(QString::fromLatin1(
                       QCryptographicHash::hash(testfiles::readAll(path), QCryptographicHash::Sha1).toHex()));
    }
    lines.sort();
    return lines;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs `command(out, err)`, which returns the exit status, and keeps what it
// wrote on either stream.
template <typename Command> Run run(const Command& command) {
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = command(out, err);
    out.flush();
    err.flush();
    return run;
}

} // namespace commandtest
