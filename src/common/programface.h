#pragma once

/// The one face that the windows and the printed sheets ask for. No system
/// has a font of this name, so the program maps it to its own fonts
/// (Theme::InstallProgramFonts) on every desk alike: a font that happens to
/// be installed under an older name can never change how a sheet is laid
/// out or a window reads.
inline constexpr char16_t ProgramFace[] = u"Ex-Report Sans";
