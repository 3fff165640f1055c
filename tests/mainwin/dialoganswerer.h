#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

/// Answers the real modal boxes a command opens, in order. Each step names the
/// kind of box it expects and what to do with it; a modal it did not expect is
/// rejected and recorded, so a wrong path fails fast instead of hanging.
class DialogAnswerer : public QObject {
public:
    struct Step {
        enum Kind { Message, Question, Input, Window, SaveQuestion } kind;
        QString answer;     // Input: the text typed ("" with cancel = true gives Cancel);
                            // SaveQuestion: the button clicked by object name, or "Escape" / "Return"
        bool accept = true; // Question: Yes / No; Input: OK / Cancel; SaveQuestion: offers Don't save
    };

    QStringList seenTexts;            // label texts of the boxes answered
    QStringList seenTitles;           // window titles of the boxes answered
    QStringList seenInputTexts;       // what each input box held when it opened
    QStringList seenQuestionDefaults; // "Yes" or "No": what Enter would press on each question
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
    /// A question about unsaved work; `answer` is "saveButton", "discardButton",
    /// "cancelButton" (clicked) or "Escape" / "Return" (keys pressed on the box).
    void expectSaveQuestion(const QString& answer, bool offerDiscard = true) {
        steps_.push_back({Step::SaveQuestion, answer, offerDiscard});
    }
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
            if (step.kind == Step::SaveQuestion) {
                answerSaveQuestion(box, step);
            } else if (step.kind == Step::Message) {
                if (box->standardButtons() != QMessageBox::Ok)
                    failures << QStringLiteral("message box without OK alone");
                box->button(QMessageBox::Ok)->click();
            } else if (step.kind == Step::Question) {
                if (box->standardButtons() != (QMessageBox::Yes | QMessageBox::No))
                    failures << QStringLiteral("question without Yes and No");
                seenQuestionDefaults << (box->defaultButton() == box->button(QMessageBox::No)
                                             ? QStringLiteral("No")
                                             : QStringLiteral("Yes"));
                box->button(step.accept ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                failures << QStringLiteral("message box where an input box was expected: ") + box->text();
                box->reject();
            }
            return;
        }
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            seenTexts << input->labelText();
            seenInputTexts << input->textValue();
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

    void answerSaveQuestion(QMessageBox* box, const Step& step) {
        const auto button = [box](const char* name) {
            return box->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        const QStringList expected =
            step.accept ? QStringList{QStringLiteral("saveButton"), QStringLiteral("discardButton"),
                                      QStringLiteral("cancelButton")}
                        : QStringList{QStringLiteral("saveButton"), QStringLiteral("cancelButton")};
        QStringList present;
        for (QAbstractButton* b : box->buttons())
            present << b->objectName();
        present.sort();
        QStringList wanted = expected;
        wanted.sort();
        if (present != wanted)
            failures << QStringLiteral("save question with buttons ") + present.join(u',');
        if (box->defaultButton() != button("saveButton"))
            failures << QStringLiteral("save question whose default is not Save");
        if (step.answer == u"Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (step.answer == u"Return")
            QTest::keyClick(box, Qt::Key_Return);
        else if (QPushButton* b = button(step.answer.toLatin1().constData()))
            b->click();
        else {
            failures << QStringLiteral("no button ") + step.answer;
            box->reject();
        }
    }

    QTimer timer_;
    QWidget* present_ = nullptr;
    std::deque<Step> steps_;
};
