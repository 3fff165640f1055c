#pragma once

#include <QtGlobal>

#include <functional>

/// What the reading of a drug list's text is told besides the text: how the
/// text is written, and whom to tell how far it has come.

/// How a list's text is written. A list with a byte order mark is read in the
/// encoding the mark names (UTF-8, UTF-16 LE or BE); one without is UTF-8 when
/// all of it is valid UTF-8, and Windows-1256 otherwise: that is the CSV an
/// Arabic Windows saves.
enum class DrugListEncoding { Utf8, Utf16LE, Utf16BE, Windows1256 };

/// How far the reading of a list has come: bytes read, and the size of the
/// whole list (-1 when not known).
using DrugListProgress = std::function<void(qint64 done, qint64 total)>;
