#include "common/usersettings.h"

#include "common/linkfreefiles.h"
#include "common/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>

namespace {

// QSettings's own escapes inside a quoted value.
QByteArray quoted(const QString& value) {
    QByteArray text = "\"";
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            text += "\\\\";
            break;
        case '"':
            text += "\\\"";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                text += "\\x" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            else
                text += QString(c).toUtf8();
        }
    }
    return text + '"';
}

// Keys are the program's own plain words (letters, digits, '_' and '/'):
// nothing in them needs QSettings's percent escapes.
bool isPlainKey(const QString& key) {
    if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/') || key.contains(QStringLiteral("//")))
        return false;
    for (const QChar c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'_' && c != u'/')
            return false;
    return true;
}

} // namespace

QString ReadUserSetting(const QString& settingsFile, const QString& key, const QString& fallback) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(key, fallback).toString();
}

QByteArray UserSettingsText(const QMap<QString, QString>& values) {
    QMap<QString, QMap<QString, QString>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QStringLiteral("General")].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + section.key().toUtf8() + "]\n";
        for (auto it = section->cbegin(); it != section->cend(); ++it)
            text += it.key().toUtf8() + '=' + quoted(it.value()) + '\n';
    }
    return text;
}

FileResult WriteUserSetting(const QString& settingsFile, const QString& key, const QString& value) {
    QMap<QString, QString> values;
    {
        const QSettings settings(settingsFile, QSettings::IniFormat);
        for (const QString& known : settings.allKeys())
            if (isPlainKey(known))
                values.insert(known, settings.value(known).toString());
    }
    if (!isPlainKey(key))
        return FileResult::failure(FileFault::BadInput, Texts::settingsNotWritten(settingsFile));
    if (value.isEmpty())
        values.remove(key);
    else
        values.insert(key, value);
    const QString folder = QFileInfo(settingsFile).absolutePath();
    if (!QDir().mkpath(folder))
        return FileResult::failure(FileFault::NotFound, Texts::settingsNotWritten(settingsFile));
    // Outside every data folder: written as an export is, so never over one
    // of the program's files nor into Files/.
    return WriteDataFileAtomically(settingsFile, UserSettingsText(values), WriteRole::Export);
}
