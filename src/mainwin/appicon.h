#pragma once

#include <QIcon>
#include <QImage>

/// The program's window icon: a returned-medicine box with a green cross,
/// drawn rather than shipped so that it stays sharp at every size.
QIcon AppIcon();

/// The same icon as one picture of `size` × `size` pixels. Needs no display:
/// the build draws the icon files of the packages with it.
QImage DrawAppIcon(int size);
