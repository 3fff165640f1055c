#include "recoveryfile.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"
#include "common/typednumber.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr char Magic[] = "ExRcv002";
// The first layout, without the saved page's hash.
constexpr char FirstMagic[] = "ExRcv001";
constexpr qint64 MagicSize = 8;
constexpr qint64 HashSize = 32;
constexpr qint64 FirstLayoutSize = MagicSize + 4 + ExpirePages::RecordSize;
static_assert(RecoveryFileSize == MagicSize + 4 + HashSize + ExpirePages::RecordSize);
// The date serial of 31 December 9999, the last day a page date may name.
constexpr double LastDateSerial = 2958465;

bool inRange(double value, double largest) {
    return std::isfinite(value) && value >= 0 && value <= largest;
}

// Every number of the page as a typed one would be: a damaged or forged file
// must not bring NaN, an infinity or 3e38 into the book.
bool numbersInRange(const ExpirePage& page) {
    for (int row = 1; row <= ExpirePage::RowCount; ++row)
        if (!inRange(page.Prices[row], LargestTypedNumber(NumberKind::Price)) ||
            !inRange(page.Quantities[row], LargestTypedNumber(NumberKind::Quantity)))
            return false;
    return inRange(page.PageDate, LastDateSerial);
}

} // namespace

QString RecoveryFilePath(const QString& filesFolder) {
    return QDir(filesFolder).filePath(QStringLiteral("Expire.Rcv"));
}

QByteArray StoredPageHash(const ExpirePage& stored) {
    QByteArray bytes(ExpirePages::RecordSize, Qt::Uninitialized);
    EncodeExpirePage(stored, bytes.data());
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

FileResult WriteRecoveryFile(const QString& path, int page, const ExpirePage& record,
                             const ExpirePage& saved) {
    QByteArray content(RecoveryFileSize, '\0');
    std::memcpy(content.data(), Magic, MagicSize);
    qToLittleEndian<qint32>(page, content.data() + MagicSize);
    const QByteArray hash = StoredPageHash(saved);
    static_assert(HashSize == 32, "SHA-256");
    std::memcpy(content.data() + MagicSize + 4, hash.constData(), HashSize);
    EncodeExpirePage(record, content.data() + MagicSize + 4 + HashSize);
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
    qint64 hashSize = 0;
    if (bytes.size() == RecoveryFileSize && std::memcmp(bytes.constData(), Magic, MagicSize) == 0)
        hashSize = HashSize;
    else if (bytes.size() != FirstLayoutSize || std::memcmp(bytes.constData(), FirstMagic, MagicSize) != 0)
        return work;
    const int page = qFromLittleEndian<qint32>(bytes.constData() + MagicSize);
    if (page < 1 || page > ExpirePages::PageCount)
        return work;
    DecodeExpirePage(bytes.constData() + MagicSize + 4 + hashSize, work.record);
    if (!numbersInRange(work.record)) {
        work.record = ExpirePage{};
        return work;
    }
    work.page = page;
    work.savedHash = bytes.mid(MagicSize + 4, hashSize);
    work.error.clear();
    work.state = RecoveredWork::State::Found;
    return work;
}

QString KeepRecoveryFileAside(const QString& path, const QDateTime& now) {
    const QDir backup(QFileInfo(path).dir().filePath(QStringLiteral("Backup")));
    if (!QDir().mkpath(backup.path()))
        return {};
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString kept =
            backup.filePath(QStringLiteral("Expire-") + stamp +
                            (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".Rcv"));
        if (QFileInfo::exists(kept) || QFileInfo(kept).isSymLink())
            continue;
        return QFile::rename(path, kept) ? kept : QString();
    }
    return {};
}

bool RemoveRecoveryFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}
