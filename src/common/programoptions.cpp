#include "common/programoptions.h"

#include <algorithm>
#include <array>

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
