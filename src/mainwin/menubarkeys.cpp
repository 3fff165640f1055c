#include "mainwin/menubarkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

MenuBarKeys::MenuBarKeys(QMainWindow* window) : QObject(window), window_(window) {
    auto* openMenus = new QAction(window);
    openMenus->setObjectName(QStringLiteral("openMenuBarAction"));
    openMenus->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenus, &QAction::triggered, this, &MenuBarKeys::openMenuBar);
    window->addAction(openMenus);
    qApp->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* menu = qobject_cast<QMenu*>(watched);
            menu && window_->menuBar()->actions().contains(menu->menuAction()))
            placeUnderTitle(menu);
    // Alt pressed and released alone opens the menu bar, as F10 does: the
    // style's own Alt mode marks the first title in no visible way.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
        else if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_Alt && altAlone_ &&
                 !key->isAutoRepeat()) {
            altAlone_ = false;
            if (QApplication::activeWindow() == window_ && !QApplication::activePopupWidget()) {
                openMenuBar();
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowDeactivate) {
        // Alt+Tab and the like leave to another window: no menu on coming back.
        altAlone_ = false;
    }
    return QObject::eventFilter(watched, event);
}

void MenuBarKeys::placeUnderTitle(QMenu* menu) const {
    // A right-to-left menu would hang to the left of its title in the
    // left-to-right menu bar: it opens under its title, inside the screen.
    const QMenuBar* bar = window_->menuBar();
    const QRect title = bar->actionGeometry(menu->menuAction());
    if (title.isEmpty() || !menu->screen())
        return;
    const QRect room = menu->screen()->availableGeometry();
    QPoint at = bar->mapToGlobal(title.bottomLeft() + QPoint(0, 1));
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - menu->width())));
    at.setY(std::min(at.y(), std::max(room.top(), room.bottom() + 1 - menu->height())));
    if (menu->pos() != at)
        menu->move(at);
}

void MenuBarKeys::openMenuBar() {
    QMenuBar* bar = window_->menuBar();
    const QList<QAction*> menus = bar->actions();
    if (menus.isEmpty())
        return;
    bar->setActiveAction(menus.first());
    // The menu opens with its first item highlighted, so that Enter chooses it.
    QMenu* menu = menus.first()->menu();
    if (!menu || !menu->isVisible())
        return;
    const QList<QAction*> items = menu->actions();
    const auto first = std::find_if(items.cbegin(), items.cend(), [](const QAction* item) {
        return item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    if (first != items.cend())
        menu->setActiveAction(*first);
}
