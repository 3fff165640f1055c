// Where a window goes on the screen before it shows, when the window
// manager's frame is not known yet.
#include "ui/layoutunits.h"
#include "ui/windowfit.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestWindowPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The frame and title bar count: a window that fits with them is centred
    // with them; one that does not starts at the top of the room, so that the
    // window manager's title bar does not push its foot below the screen.
    void centredWithRoomForItsFrame() {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize frame = EstimatedFrame();
        QWidget small;
        small.resize(room.width() / 2, room.height() / 2);
        CentreOnScreen(&small);
        QCOMPARE(small.pos(), room.topLeft() + QPoint((room.width() - small.width() - frame.width()) / 2,
                                                      (room.height() - small.height() - frame.height()) / 2));

        // Fits alone, not with its title bar: it was centred alone and ended below.
        QWidget tall;
        tall.resize(room.width() - 2 * frame.width(), room.height() - frame.height() / 2);
        CentreOnScreen(&tall);
        QCOMPARE(tall.pos().y(), room.top());
        QCOMPARE(tall.pos().x(), room.left() + frame.width() / 2);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
