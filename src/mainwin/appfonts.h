#pragma once

#include <QString>

/// The windows and the sheet ask for the faces "Arabic Transparent" and
/// "MS Sans Serif"; they are mapped to installed fonts that shape and join
/// Arabic. Must run before the first widget or font is made.
void InstallFontSubstitutions();

/// Makes the font files of `folder` (*.ttf, *.otf) known to this run of the
/// program. The Windows package brings the Noto fonts in a folder "fonts"
/// beside the program, as Windows has no Arabic font of that kind itself.
/// A missing folder is not a fault: the system's fonts serve then.
void RegisterBundledFonts(const QString& folder);
