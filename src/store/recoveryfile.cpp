#include "recoveryfile.h"

#include "common/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char Magic[] = "ExRcv001";
constexpr qint64 MagicSize = 8;

} // namespace

QString RecoveryFilePath(const QString& filesFolder) {
    return QDir(filesFolder).filePath(QStringLiteral("Expire.Rcv"));
}

FileResult WriteRecoveryFile(const QString& path, int page, const ExpirePage& record) {
    QByteArray content(RecoveryFileSize, '\0');
    std::memcpy(content.data(), Magic, MagicSize);
    qToLittleEndian<qint32>(page, content.data() + MagicSize);
    EncodeExpirePage(record, content.data() + MagicSize + 4);
    // As the book is written: a data folder whose Files is a link keeps working.
    return WriteDataFileAtomically(path, content, WriteRole::OwnFile);
}

RecoveredWork ReadRecoveryFile(const QString& path) {
    RecoveredWork work;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return work;
    QByteArray bytes;
    // One byte more than the file holds tells a longer file from a good one.
    const FileResult read = ReadWholeFile(path, RecoveryFileSize + 1, bytes);
    work.state = RecoveredWork::State::Damaged;
    if (!read.ok()) {
        work.error = read.error;
        return work;
    }
    work.error = Texts::recoveryFileDamaged(QDir::toNativeSeparators(path));
    if (bytes.size() != RecoveryFileSize || std::memcmp(bytes.constData(), Magic, MagicSize) != 0)
        return work;
    const int page = qFromLittleEndian<qint32>(bytes.constData() + MagicSize);
    if (page < 1 || page > ExpirePages::PageCount)
        return work;
    DecodeExpirePage(bytes.constData() + MagicSize + 4, work.record);
    work.page = page;
    work.error.clear();
    work.state = RecoveredWork::State::Found;
    return work;
}

bool RemoveRecoveryFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}
