#pragma once

#include <QObject>

class QMainWindow;
class QMenu;

/// The keyboard and the placing of a main window's menu bar: F10, and Alt
/// pressed and released alone, open its first menu with its first item
/// highlighted (Enter then chooses it), and a menu of the bar
/// opens under its title inside the screen. It watches the application's
/// events for as long as it lives; the window owns it.
class MenuBarKeys : public QObject {
    Q_OBJECT
public:
    explicit MenuBarKeys(QMainWindow* window);

    /// Opens the first menu of the menu bar for the keyboard, its first item
    /// highlighted.
    void openMenuBar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeUnderTitle(QMenu* menu) const;

    QMainWindow* window_;
    bool altAlone_ = false;
};
