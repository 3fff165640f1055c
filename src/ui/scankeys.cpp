#include "ui/scankeys.h"

#include "barcode/packcode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Shift, Ctrl and the like pressed alone: a scanner presses them for its
// capitals and its group separator, in the middle of a code.
bool isModifierAlone(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// A key that types one character a code may hold: a printable one, or the
// group separator (Ctrl+] on most keyboards). Ctrl or Alt with anything else
// is a command, never part of a scan.
bool isCodeCharacter(const QKeyEvent* key) {
    if (key->text().size() != 1)
        return false;
    const QChar c = key->text().at(0);
    if (c == QChar(GroupSeparator))
        return true;
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return c.isPrint() && (key->modifiers() & commands) == 0;
}

} // namespace

ScanKeys::ScanKeys(QWidget* window, ScanFn onScan)
    : QObject(window), window_(window), onScan_(std::move(onScan)) {
    clock_.start();
    releaseTimer_.setSingleShot(true);
    connect(&releaseTimer_, &QTimer::timeout, this, &ScanKeys::releaseIdle);
    qApp->installEventFilter(this);
}

bool ScanKeys::watches(QObject* watched) const {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_ || QApplication::activePopupWidget())
        return false;
    // A box open over the window (a message, a question, an input box being
    // edited) takes its keys itself.
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window_;
}

qint64 ScanKeys::now() const {
    return lastKeyMs_ + (clock_.elapsed() - lastArrival_);
}

bool ScanKeys::eventFilter(QObject* watched, QEvent* event) {
    if (replaying_)
        return false;
    if ((event->type() == QEvent::WindowDeactivate && watched == window_) ||
        (event->type() == QEvent::MouseButtonPress && !held_.empty())) {
        // The user turned elsewhere: what was held is typing.
        flushAll();
        return false;
    }
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) || !watches(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isModifierAlone(key))
        return false;
    const bool enter = isEnter(key);
    if (event->type() == QEvent::ShortcutOverride) {
        // The key press that ends or continues a burst comes here, not to a
        // shortcut of the window (Enter edits a cell of the grid).
        if (!enter && isCodeCharacter(key)) {
            event->accept();
            return true;
        }
        if (enter && detector_.holding()) {
            const qint64 ms = key->timestamp() != 0 ? qint64(key->timestamp()) : clock_.elapsed();
            act(detector_.idle(ms), false);
            if (detector_.heldLooksLikeScan()) {
                event->accept();
                return true;
            }
            // Too few for a code: the keys typed go first, then Enter does what it does.
            flushAll();
        }
        return false;
    }
    if (enter && !detector_.holding())
        return false; // an Enter alone is the person's, at once
    if (key->isAutoRepeat() || (!enter && !isCodeCharacter(key))) {
        // Another key (an arrow, Backspace, a command): the held characters come first.
        flushAll();
        return false;
    }
    lastArrival_ = clock_.elapsed();
    lastKeyMs_ = key->timestamp() != 0 ? qint64(key->timestamp()) : lastArrival_;
    const QChar c = enter ? QChar(ScanBurstDetector::Enter) : key->text().at(0);
    const std::vector<ScanBurstDetector::Output> outputs = detector_.feed(c, lastKeyMs_);
    bool swallow = act(outputs, enter);
    if (!enter) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const bool intoText = edit && !edit->isReadOnly();
        if (intoText && held_.empty()) {
            edit_ = edit;
            editText_ = edit->text();
            editCursor_ = edit->cursorPosition();
        }
        held_.push_back({watched, key->key(), key->modifiers(), key->text(), intoText});
        swallow = !intoText;
    }
    armTimer();
    return swallow;
}

bool ScanKeys::act(const std::vector<ScanBurstDetector::Output>& outputs, bool enterEvent) {
    bool swallow = false;
    for (const ScanBurstDetector::Output& output : outputs) {
        if (output.kind == ScanBurstDetector::Output::Kind::Scan) {
            const bool typedIntoText =
                std::any_of(held_.begin(), held_.end(), [](const HeldKey& k) { return k.delivered; });
            held_.clear();
            if (typedIntoText && edit_) {
                // Put back as an edit, so that whoever follows the box's
                // edits hears that the code's characters went again.
                edit_->selectAll();
                edit_->insert(editText_);
                edit_->setCursorPosition(editCursor_);
            }
            swallow = true;
            // The scan is acted on once this key press is done with: it may
            // open boxes of its own.
            QTimer::singleShot(0, this, [this, scanned = output.text] { onScan_(scanned); });
            continue;
        }
        // Typing: an Enter that ended it is the key being handled, which goes on as it came.
        const bool endsWithEnter = enterEvent && output.text.endsWith(QChar(ScanBurstDetector::Enter));
        replay(output.text.size() - (endsWithEnter ? 1 : 0));
    }
    return swallow;
}

void ScanKeys::replay(qsizetype count) {
    replaying_ = true;
    for (qsizetype i = 0; i < count && !held_.empty(); ++i) {
        const HeldKey key = held_.front();
        held_.pop_front();
        if (key.delivered || !key.target)
            continue;
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(key.target, &press);
    }
    replaying_ = false;
}

void ScanKeys::armTimer() {
    if (detector_.holding())
        releaseTimer_.start(int(std::clamp<qint64>(detector_.releaseAt() - now(), 1, 1000)));
    else
        releaseTimer_.stop();
}

void ScanKeys::releaseIdle() {
    act(detector_.idle(now()), false);
    armTimer();
}

void ScanKeys::flushAll() {
    releaseTimer_.stop();
    act(detector_.flush(), false);
    held_.clear();
}
