#include "ui/prompter.h"

#include "common/texts.h"

std::optional<QString> Prompter::askUntilAccepted(const QString& question, const QString& offered,
                                                  InputFormat format, const AnswerRefusal& refusal) {
    QString prompt = question;
    QString typed = offered;
    for (;;) {
        std::optional<QString> answer = input(prompt, typed, format);
        if (!answer)
            return std::nullopt;
        const QString why = refusal(*answer);
        if (why.isEmpty())
            return answer;
        typed = *answer;
        prompt = Texts::answerRefused(why, question);
    }
}
