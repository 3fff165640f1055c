#pragma once

#include "barcode/scanburst.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

class QLineEdit;
class QWidget;

/// Takes a barcode scanner's bursts out of the keys typed into one window,
/// whatever control of it has the focus (ScanBurstDetector tells them from a
/// person's typing). A scan, ended with Enter, goes to `onScan` once its key
/// press has been handled, instead of to the control:
/// - the characters typed into a text box go in at once, as always; when they
///   turn out to be a scan, the box gets back the text it had before them and
///   the Enter is kept from it;
/// - the characters typed to any other control (the grid, a button) are held
///   back while they may be the start of a scan, and what turns out to be a
///   person's typing is handed on to the control, in order, a few hundredths
///   of a second late.
/// Keys of another window, of a box or menu open over this one, and keys other
/// than characters and Enter pass untouched (held characters go first).
class ScanKeys : public QObject {
    Q_OBJECT
public:
    using ScanFn = std::function<void(const QString& scanned)>;

    /// Watches the keys of `window` (a top-level widget) for as long as it lives.
    ScanKeys(QWidget* window, ScanFn onScan);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldKey {
        QPointer<QObject> target;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool delivered = false; ///< typed into a text box already
    };
    /// Whether a key press aimed at `watched` is this window's to look at.
    bool watches(QObject* watched) const;
    /// Acts on what the detector decided; `enterEvent` when the key being
    /// handled is an Enter (not held). True when that key is to be kept from
    /// its control.
    bool act(const std::vector<ScanBurstDetector::Output>& outputs, bool enterEvent);
    /// Hands the first `count` held keys on as typed.
    void replay(qsizetype count);
    /// The time of the latest key on the keys' clock, moved on by what passed since.
    qint64 now() const;
    void armTimer();
    void releaseIdle();
    void flushAll();

    QWidget* window_;
    ScanFn onScan_;
    ScanBurstDetector detector_;
    std::deque<HeldKey> held_;
    // The text box that the burst went into, and what it held before.
    QPointer<QLineEdit> edit_;
    QString editText_;
    int editCursor_ = 0;
    // Keys are timed by their events (the display server's clock) where
    // these carry a time, else by their arrival.
    QElapsedTimer clock_;
    qint64 lastKeyMs_ = 0;
    qint64 lastArrival_ = 0;
    QTimer releaseTimer_;
    bool replaying_ = false;
};
