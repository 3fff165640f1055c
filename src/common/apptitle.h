#pragma once

#include <QString>

/// The title that message and input boxes show. The main window's caption is
/// its own; no other window title gets this name appended.
inline QString ApplicationTitle() {
    return QStringLiteral("Kestor Ex-Report");
}
