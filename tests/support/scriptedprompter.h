#pragma once

#include "ui/prompter.h"

#include <QStringList>

#include <deque>
#include <vector>

/// Answers the boxes of a command from a script and records what was shown.
/// A box that the script did not expect is recorded as such and answered
/// with Cancel / No, so a wrong path shows up in `unexpected`.
class ScriptedPrompter : public Prompter {
public:
    /// Answers for input boxes, in order; nothing stands for Cancel.
    std::deque<std::optional<QString>> inputs;
    /// Answers for Yes/No questions, in order.
    std::deque<bool> answers;
    /// Answers for questions about unsaved work, in order.
    std::deque<SaveChoice> saveAnswers;

    QStringList messages;
    QStringList prompts;
    QStringList defaults;
    std::vector<InputFormat> formats; // of every input box, in order
    QStringList questions;
    std::vector<DefaultAnswer> questionDefaults; // of every Yes/No question, in order
    /// Questions about unsaved work, each followed by " +discard" when it offered Don't save.
    QStringList saveQuestions;
    QStringList unexpected;

    void message(const QString& text) override { messages << text; }

    bool askYesNo(const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override {
        questions << text;
        questionDefaults.push_back(defaultAnswer);
        if (answers.empty()) {
            unexpected << QStringLiteral("question: ") + text;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    SaveChoice askSave(const QString& text, bool offerDiscard) override {
        saveQuestions << text + (offerDiscard ? QStringLiteral(" +discard") : QString());
        if (saveAnswers.empty()) {
            unexpected << QStringLiteral("save question: ") + text;
            return SaveChoice::Cancel;
        }
        const SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    std::optional<QString> input(const QString& prompt, const QString& defaultText,
                                 InputFormat format) override {
        prompts << prompt;
        formats.push_back(format);
        defaults << defaultText;
        if (inputs.empty()) {
            unexpected << QStringLiteral("input: ") + prompt;
            return std::nullopt;
        }
        // Taken apart rather than copied whole: MinGW's optimiser warns that
        // a copied optional<QString> may be used uninitialised.
        const bool cancelled = !inputs.front().has_value();
        const QString answer = inputs.front().value_or(QString());
        inputs.pop_front();
        if (cancelled)
            return std::nullopt;
        return answer;
    }
};
