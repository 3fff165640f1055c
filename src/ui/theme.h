#pragma once

#include <QColor>
#include <QFont>

/// The look the windows share: the face the layouts ask for, and the
/// colours that more than one window uses.
namespace Theme {

/// The dialog blue of the search dialog and the help picture's title band.
inline const QColor DialogBlue{0x1B, 0x57, 0xA9};
/// The blue of the search results' text and of the printer choice window.
inline const QColor ListBlue{0x1F, 0x6A, 0xE7};
/// The pale yellow behind grid cells and list entries.
inline const QColor CellYellow{0xFF, 0xFF, 0xC0};
/// The main window's background.
inline const QColor WindowBlue{77, 158, 213};
/// The dark green of the report grid's texts.
inline const QColor CellGreen{0, 64, 0};
/// The light green of title texts on blue.
inline const QColor TitleGreen{0xC0, 0xFF, 0xC0};
/// Behind the report grid's rows handed over (light orange) and credited
/// (light blue); the cells' texts stay legible on both.
inline const QColor HandedOverRow{0xFF, 0xDC, 0xA8};
inline const QColor CreditedRow{0xC8, 0xE4, 0xFF};

/// The program's face (ProgramFace) at a size in points.
QFont ProgramFont(double points, bool bold = true);

/// The face of everything that asks for no face of its own: menus, buttons,
/// boxes, the status line. The program's own fonts, never the system's
/// dialog font, so that every desk shows the interface alike.
QFont InterfaceFont();

/// The windows and the sheets ask for ProgramFace; it is mapped to the
/// program's fonts, which shape and join Arabic, and InterfaceFont() becomes
/// the application's font. Must run before the first widget or font is made.
void InstallProgramFonts();

/// Makes the font files of `folder` (*.ttf, *.otf) known to this run of the
/// program. The Windows package brings the Noto fonts in a folder "fonts"
/// beside the program, as Windows has no Arabic font of that kind itself.
/// A missing folder is not a fault: the system's fonts serve then.
void RegisterBundledFonts(const QString& folder);

} // namespace Theme
