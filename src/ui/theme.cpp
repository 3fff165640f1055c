#include "ui/theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace Theme {

namespace {

QFont face(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ArabicTransparent(double points, bool bold) {
    return face(QStringLiteral("Arabic Transparent"), points, bold);
}

QFont MsSansSerif(double points, bool bold) {
    return face(QStringLiteral("MS Sans Serif"), points, bold);
}

void InstallFontSubstitutions() {
    // Noto Sans Arabic draws Latin digits and the full stop plainly, which
    // matters for prices; Noto Naskh Arabic draws the full stop like a comma.
    const QStringList arabic = {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"),
                                QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arabic Transparent"), arabic);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), arabic);
}

void RegisterBundledFonts(const QString& folder) {
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(dir.filePath(file));
}

} // namespace Theme
