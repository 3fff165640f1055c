#pragma once

#include <QString>

#include <functional>
#include <optional>

/// What an input box takes: at most `maxLength` characters (0: any number),
/// and either a text that reads in the direction of its first letter or a
/// number or expiry month, which reads left to right.
struct InputFormat {
    int maxLength = 0;
    bool number = false;
};

/// The message and input boxes the commands use. The program shows real boxes
/// (QtPrompter); tests answer them by script.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// A message with an OK button only.
    virtual void message(const QString& text) = 0;

    /// Which button of a Yes/No question Enter presses.
    enum class DefaultAnswer { Yes, No };
    /// A question with the buttons Yes and No; true for Yes. A question whose
    /// Yes loses something has No as its default.
    virtual bool askYesNo(const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes) = 0;

    /// The answers to a question about unsaved work.
    enum class SaveChoice { Save, Discard, Cancel };
    /// A question about unsaved work with the buttons Save (the default),
    /// Don't save and Cancel; without `offerDiscard` only Save and Cancel.
    /// Escape and closing the box give Cancel.
    virtual SaveChoice askSave(const QString& text, bool offerDiscard) = 0;

    /// An input box with a prompt and a default text. OK gives the text typed
    /// (also an empty one); Cancel, Escape and the close box give nothing.
    virtual std::optional<QString> input(const QString& prompt, const QString& defaultText = QString(),
                                         InputFormat format = {}) = 0;

    /// Why an answer is refused, or "" when it is taken.
    using AnswerRefusal = std::function<QString(const QString& answer)>;
    /// Asks `question`, offering `offered`, until `refusal` takes the answer.
    /// A refused answer is asked again with its text in the box and the
    /// reason above the question, so that one slip loses nothing. Nothing when
    /// the user cancelled.
    std::optional<QString> askUntilAccepted(const QString& question, const QString& offered,
                                            InputFormat format, const AnswerRefusal& refusal);
};
