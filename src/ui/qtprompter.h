#pragma once

#include "ui/prompter.h"

class QWidget;

/// Real message and input boxes: no icon, the application's title, OK only or
/// Yes and No, or Save, Don't save and Cancel; the input box has OK and Cancel and gives nothing on Cancel.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text) override;
    bool askYesNo(const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
    SaveChoice askSave(const QString& text, bool offerDiscard) override;
    std::optional<QString> input(const QString& prompt, const QString& defaultText = QString(),
                                 InputFormat format = {}) override;

private:
    QWidget* parent_;
};
