#pragma once

#include <QString>

class QWidget;

/// Asks for the name of a file to write, in Qt's own save dialog (the same
/// look, and Qt's Arabic texts, on every system). It opens in `folder` with
/// `fileName` suggested, adds the suggestion's extension to a name typed
/// without one, and remembers the chosen folder in `folder` for the next
/// time. The chosen path, or "" when the user cancelled.
QString AskSaveFile(QWidget* parent, const QString& objectName, const QString& title, QString& folder,
                    const QString& fileName, const QString& filter);
