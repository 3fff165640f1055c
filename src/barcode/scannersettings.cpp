#include "barcode/scannersettings.h"

#include "barcode/packcode.h"

#include "common/usersettings.h"

namespace {

const QString& substituteKey() {
    static const QString key = QStringLiteral("scanner/separatorSubstitute");
    return key;
}

} // namespace

QChar RememberedSeparatorSubstitute(const QString& settingsFile) {
    const QString kept = ReadUserSetting(settingsFile, substituteKey());
    if (kept.size() != 1 || !IsUsableSeparatorSubstitute(kept.front()))
        return {};
    return kept.front();
}

FileResult RememberSeparatorSubstitute(const QString& settingsFile, QChar substitute) {
    return WriteUserSetting(settingsFile, substituteKey(),
                            substitute.isNull() ? QString() : QString(substitute));
}
