#include "barcode/scannersettings.h"

#include "barcode/packcode.h"

#include <QSettings>

namespace {

const QString& substituteKey() {
    static const QString key = QStringLiteral("scanner/separatorSubstitute");
    return key;
}

} // namespace

QChar RememberedSeparatorSubstitute(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString kept = settings.value(substituteKey()).toString();
    if (kept.size() != 1 || !IsUsableSeparatorSubstitute(kept.front()))
        return {};
    return kept.front();
}

bool RememberSeparatorSubstitute(const QString& settingsFile, QChar substitute) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    if (substitute.isNull())
        settings.remove(substituteKey());
    else
        settings.setValue(substituteKey(), QString(substitute));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
