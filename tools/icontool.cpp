// ex-icontool: writes the program's drawn icon as the files that installers
// and desktops want: PNG pictures of several sizes and one Windows .ico.
#include "mainwin/appicon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <vector>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

void putLe16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void putLe32(QByteArray& out, qint64 v) {
    putLe16(out, static_cast<int>(v & 0xFFFF));
    putLe16(out, static_cast<int>((v >> 16) & 0xFFFF));
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An .ico holding one PNG-compressed picture per size (Windows reads those
// since Vista): a 6-byte header, a 16-byte entry per picture, the pictures.
QByteArray icoBytes(const std::vector<std::pair<int, QByteArray>>& pictures) {
    QByteArray out;
    putLe16(out, 0);
    putLe16(out, 1); // an icon, not a cursor
    putLe16(out, static_cast<int>(pictures.size()));
    qint64 offset = 6 + 16 * static_cast<qint64>(pictures.size());
    for (const auto& [size, png] : pictures) {
        out.append(static_cast<char>(size >= 256 ? 0 : size)); // 0 means 256
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append('\0'); // no palette
        out.append('\0');
        putLe16(out, 1);  // colour planes
        putLe16(out, 32); // bits per pixel
        putLe32(out, png.size());
        putLe32(out, offset);
        offset += png.size();
    }
    for (const auto& picture : pictures)
        out.append(picture.second);
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "ex-icontool: cannot write %s: %s\n", qPrintable(QDir::toNativeSeparators(path)),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: ex-icontool <folder>\n"
                             "writes ex-report.ico and ex-report-<size>.png into the folder\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    std::vector<std::pair<int, QByteArray>> pictures;
    for (int size : kSizes) {
        const QByteArray png = pngBytes(DrawAppIcon(size));
        if (png.isEmpty() || !writeFile(folder.filePath(QStringLiteral("ex-report-%1.png").arg(size)), png))
            return 1;
        pictures.emplace_back(size, png);
    }
    return writeFile(folder.filePath(QStringLiteral("ex-report.ico")), icoBytes(pictures)) ? 0 : 1;
}
