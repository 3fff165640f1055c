#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The first argument of the window's command line (after the program's
/// name) that the program does not know, or nothing when it knows them all.
/// It knows `--data DIR` and `--data=DIR` (ChooseDataFolder judges the
/// folder) and the options Qt takes itself (-platform NAME, -style NAME,
/// -reverse ...), written with one dash or two. Anything else, an option or
/// a stray word, is unknown: the program then ends instead of opening a
/// window that does not do what was asked.
std::optional<QString> UnknownProgramArgument(const QStringList& arguments);

/// Whether the command line asks only for the program's usage: `--help`,
/// `-h` or `-?` (and `/?`, as Windows programs are asked), alone. The program
/// then writes its usage and ends with status 0.
bool AsksForUsage(const QStringList& arguments);
