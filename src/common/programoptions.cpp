#include "common/programoptions.h"

#include "common/texts.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Qt's own options that take a value, as the next argument or after "=".
constexpr std::array<const char*, 16> QtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "icon",
    "visual"};
// Qt's own options without a value.
constexpr std::array<const char*, 6> QtFlags = {"reverse", "widgetcount", "testability",
                                                "nograb",  "dograb",      "sync"};

bool isOneOf(const QString& name, const auto& names) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

} // namespace

std::optional<QString> UnknownProgramArgument(const QStringList& arguments) {
    const QString data = QStringLiteral("--data");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == data) {
            ++i; // its folder; a missing one is told when the folder is chosen
            continue;
        }
        if (arg.startsWith(data + u'='))
            continue;
        if (!arg.startsWith(u'-') || arg.size() < 2)
            return arg;
        // Qt reads "--style" as "-style".
        const QString option = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        const QString name = equals < 0 ? option : option.left(equals);
        if (isOneOf(name, QtOptionsWithValue)) {
            if (equals < 0)
                ++i;
            continue;
        }
        if (name == QLatin1String("qmljsdebugger") || (equals < 0 && isOneOf(name, QtFlags)))
            continue;
        return arg;
    }
    return std::nullopt;
}

bool AsksForUsage(const QStringList& arguments) {
    static const QStringList asks{QStringLiteral("--help"), QStringLiteral("-help"), QStringLiteral("-h"),
                                  QStringLiteral("-?"), QStringLiteral("/?")};
    return arguments.size() == 1 && asks.contains(arguments.front());
}

bool CommandLineOptions::has(const QString& name) const {
    return std::any_of(found.begin(), found.end(),
                       [&name](const auto& option) { return option.first == name; });
}

QStringList CommandLineOptions::values(const QString& name) const {
    QStringList list;
    for (const auto& [option, value] : found)
        if (option == name)
            list.append(value);
    return list;
}

QString CommandLineOptions::last(const QString& name) const {
    const QStringList list = values(name);
    return list.isEmpty() ? QString() : list.last();
}

QString CommandLineOptions::faultText() const {
    switch (fault) {
    case Fault::Unknown:
        return Texts::supplierSheetsUnknownOption(faulty);
    case Fault::WithoutValue:
        return Texts::supplierSheetsOptionWithoutValue(faulty);
    case Fault::None:
    case Fault::Refused:
        break;
    }
    return {};
}

CommandLineOptions ReadCommandOptions(const QStringList& arguments, const QList<CommandOption>& known) {
    CommandLineOptions read;
    const auto stop = [&read](CommandLineOptions::Fault fault, const QString& faulty) {
        read.fault = fault;
        read.faulty = faulty;
        read.found.clear();
        return read;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        QString name = arg;
        std::optional<QString> value;
        if (const qsizetype equals = arg.indexOf(u'='); arg.startsWith(QStringLiteral("--")) && equals > 0) {
            name = arg.left(equals);
            value = arg.mid(equals + 1);
        }
        const auto option = std::find_if(known.begin(), known.end(),
                                         [&name](const CommandOption& o) { return o.name == name; });
        if (option == known.end())
            return stop(CommandLineOptions::Fault::Unknown, arg);
        if (option->takes == OptionTakes::RefusedByCommand)
            return stop(CommandLineOptions::Fault::Refused, name);
        if (option->takes == OptionTakes::Nothing) {
            if (value)
                return stop(CommandLineOptions::Fault::Unknown, arg);
            read.found.append({name, QString()});
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size())
                return stop(CommandLineOptions::Fault::WithoutValue, name);
            value = arguments.at(++i);
        }
        if (value->isEmpty() && option->takes == OptionTakes::Value)
            return stop(CommandLineOptions::Fault::WithoutValue, name);
        read.found.append({name, *value});
    }
    return read;
}

bool NamesCommandOption(int argc, const char* const* argv, const char* option) {
    const std::size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, option, length) == 0 && (arg[length] == '\0' || arg[length] == '='))
            return true;
    }
    return false;
}
