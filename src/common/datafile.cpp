#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FileExists(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return false;
    const bool ok = file.open(QIODevice::ReadOnly);
    file.close();
    return ok;
}

QString ReadErrorMessage(const QString& path, const QString& reason) {
    return QStringLiteral("تعذرت قراءة الملف:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

QString WriteErrorMessage(const QString& path, const QString& reason) {
    return QStringLiteral("تعذر حفظ الملف:\n%1\n%2\nلم يتغير ما حفظ من قبل، وما زالت التعديلات في البرنامج. "
                          "أفرغ مكانا على القرص أو أصلح الصلاحيات ثم احفظ مرة أخرى.")
        .arg(QDir::toNativeSeparators(path), reason);
}

FileResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes) {
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // A missing data file is created empty, as the program always did; a
        // folder that does not allow it leaves the data empty, not an error.
        QFile create(path);
        if (create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            create.close();
        return FileResult::success();
    }
    if (info.isDir())
        return FileResult::failure(ReadErrorMessage(path, QStringLiteral("يوجد مجلد بهذا الاسم مكان الملف")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(ReadErrorMessage(path, file.errorString()));
    bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(ReadErrorMessage(path, file.errorString()));
    return FileResult::success();
}

FileResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                               const std::function<QString(const QString& reason)>& message) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(message(file.errorString()));
    if (!write(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileResult::failure(message(reason));
    }
    // commit() flushes to disk (fsync) before it renames over the old file.
    if (!file.commit())
        return FileResult::failure(message(file.errorString()));
    return FileResult::success();
}

FileResult WriteDataFileAtomically(const QString& path, const QByteArray& content) {
    return WriteFileAtomically(
        path, [&content](QIODevice& file) { return file.write(content) == content.size(); },
        [&path](const QString& reason) { return WriteErrorMessage(path, reason); });
}
