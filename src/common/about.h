#pragma once

#include <QString>

/// The text of the About box: the program, its version and its maker.
QString AboutText();
