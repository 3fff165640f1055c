#pragma once

/// The windows and the sheet ask for the faces "Arabic Transparent" and
/// "MS Sans Serif"; they are mapped to installed fonts that shape and join
/// Arabic. Must run before the first widget or font is made.
void InstallFontSubstitutions();
