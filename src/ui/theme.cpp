#include "ui/theme.h"

#include "common/programface.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace Theme {

namespace {

QFont face(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Noto Sans Arabic draws Latin digits and the full stop plainly, which
// matters for prices; Noto Naskh Arabic draws the full stop like a comma.
// Noto Sans draws the Latin letters; the Windows package brings both.
const QStringList& programFaces() {
    static const QStringList faces = {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"),
                                      QStringLiteral("DejaVu Sans")};
    return faces;
}

} // namespace

QFont ProgramFont(double points, bool bold) {
    return face(QString::fromUtf16(ProgramFace), points, bold);
}

QFont InterfaceFont() {
    QFont font;
    font.setFamilies(programFaces());
    font.setPointSizeF(9);
    return font;
}

void InstallProgramFonts() {
    QFont::insertSubstitutions(QString::fromUtf16(ProgramFace), programFaces());
    // The widgets' own font setter exists only under a widget application;
    // the sheets written from the command line run without one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(InterfaceFont());
    else
        QGuiApplication::setFont(InterfaceFont());
}

void RegisterBundledFonts(const QString& folder) {
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(dir.filePath(file));
}

} // namespace Theme
