#pragma once

#include <QString>
#include <QStringView>

/// Turns the Arabic-Indic digits (U+0660..U+0669) and the Eastern Arabic-Indic
/// digits (U+06F0..U+06F9) into ASCII '0'..'9', and the Arabic decimal separator
/// (U+066B) into '.'; every other character stays. Typed prices, quantities and
/// expiry months pass through it before NumberValue, which reads ASCII only:
/// "٠٦-٢٠١٥" becomes "06-2015".
QString ToAsciiDigits(QStringView text);
