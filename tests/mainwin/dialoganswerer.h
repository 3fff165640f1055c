#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

/// Answers the real modal boxes a command opens, in order. Each step names the
/// kind of box it expects and what to do with it; a modal it did not expect is
/// rejected and recorded, so a wrong path fails fast instead of hanging.
class DialogAnswerer : public QObject {
public:
    struct Step {
        enum Kind { Message, Question, Input, Window } kind;
        QString answer;     // Input: the text typed ("" with cancel = true gives Cancel)
        bool accept = true; // Question: Yes / No; Input: OK / Cancel
    };

    QStringList seenTexts;  // label texts of the boxes answered
    QStringList seenTitles; // window titles of the boxes answered
    QStringList failures;

    DialogAnswerer() {
        // A modal window already open (the dialog under test) is not one of the answers.
        present_ = QApplication::activeModalWidget();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    void expectMessage() { steps_.push_back({Step::Message, {}, true}); }
    void expectQuestion(bool yes) { steps_.push_back({Step::Question, {}, yes}); }
    void expectInput(const QString& text, bool ok = true) { steps_.push_back({Step::Input, text, ok}); }
    /// Another modal window, by its object name; it is closed.
    void expectWindow(const QString& objectName) { steps_.push_back({Step::Window, objectName, true}); }
    bool done() const { return steps_.empty(); }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == present_)
            return;
        if (steps_.empty()) {
            failures << QStringLiteral("unexpected modal: ") +
                            QString::fromLatin1(modal->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            return;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        seenTitles << modal->windowTitle();
        if (step.kind == Step::Window) {
            seenTexts << modal->objectName();
            if (modal->objectName() != step.answer)
                failures << QStringLiteral("expected window ") + step.answer + QStringLiteral(", got ") +
                                modal->objectName();
            modal->close();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seenTexts << box->text();
            if (!box->iconPixmap().isNull())
                failures << QStringLiteral("message box with an icon");
            if (step.kind == Step::Message) {
                if (box->standardButtons() != QMessageBox::Ok)
                    failures << QStringLiteral("message box without OK alone");
                box->button(QMessageBox::Ok)->click();
            } else if (step.kind == Step::Question) {
                if (box->standardButtons() != (QMessageBox::Yes | QMessageBox::No))
                    failures << QStringLiteral("question without Yes and No");
                box->button(step.accept ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                failures << QStringLiteral("message box where an input box was expected: ") + box->text();
                box->reject();
            }
            return;
        }
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            seenTexts << input->labelText();
            if (step.kind != Step::Input) {
                failures << QStringLiteral("input box where a message was expected: ") + input->labelText();
                input->reject();
                return;
            }
            input->setTextValue(step.answer);
            if (step.accept)
                input->accept();
            else
                input->reject();
            return;
        }
        failures << QStringLiteral("unknown modal: ") + QString::fromLatin1(modal->metaObject()->className());
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
    }

    QTimer timer_;
    QWidget* present_ = nullptr;
    std::deque<Step> steps_;
};
