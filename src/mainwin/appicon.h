#pragma once

#include <QIcon>

/// The program's window icon: a returned-medicine box with a green cross,
/// drawn rather than shipped so that it stays sharp at every size.
QIcon AppIcon();
