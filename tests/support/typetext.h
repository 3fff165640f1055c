#pragma once

#include <QString>
#include <QTest>

/// Types `text` into `widget` key by key, as a keyboard layout that gives
/// these characters would. Unlike QTest::keyClicks it takes any character,
/// Arabic letters and Arabic-Indic digits included.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
