#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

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

/// What an option of a command that runs without a window takes.
enum class OptionTakes {
    Value,            ///< a value that may not be empty
    ValueOrEmpty,     ///< a value, possibly empty (`--company ""`)
    Nothing,          ///< nothing: `--per-drug`; `--per-drug=x` is unknown
    RefusedByCommand, ///< an option of other commands that this one refuses
};

/// An option a command knows: its name with its dashes (`--data`).
struct CommandOption {
    QString name;
    OptionTakes takes = OptionTakes::Value;
};

/// The options read from a command line, in the order given, or the first
/// fault met, which ends the reading.
struct CommandLineOptions {
    enum class Fault { None, Unknown, WithoutValue, Refused };
    Fault fault = Fault::None;
    /// The whole argument for an unknown one, else the option's name.
    QString faulty;
    QList<std::pair<QString, QString>> found; ///< name and value ("" for one that takes nothing)

    bool ok() const { return fault == Fault::None; }
    bool has(const QString& name) const;
    /// Every value of a repeatable option, in order.
    QStringList values(const QString& name) const;
    /// The value given last (a later one overrides), or "" when none is.
    QString last(const QString& name) const;
    /// The Arabic message of an unknown option or one without its value.
    QString faultText() const;
};

/// Reads a command's `--option VALUE` and `--option=VALUE` arguments against
/// the options it knows. A value is the next argument whatever it is, even
/// one that begins with "--"; an option at the end without one lacks its
/// value. Any argument that is none of the options (a stray word, `-x`,
/// `--dat=DIR`) is unknown. Options may repeat; the command decides whether
/// all values count or the last one.
CommandLineOptions ReadCommandOptions(const QStringList& arguments, const QList<CommandOption>& known);

/// Whether the command line names `option` (`--name` or `--name=VALUE`),
/// which makes the program run that command instead of opening its window.
bool NamesCommandOption(int argc, const char* const* argv, const char* option);
