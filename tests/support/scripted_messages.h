#pragma once
// A message answerer for tests: records every box and answers from a queue
// (the safe default answer once the queue is empty).

#include "core/messages.h"

#include <QString>
#include <deque>
#include <vector>

namespace yk::test {

struct ShownMessage {
    QString text;
    QString title;
    core::MessageIcon icon;
    core::MessageButtons buttons;
    core::MessageAnswer answer;
};

class ScriptedMessages : public core::Messages {
public:
    ScriptedMessages() = default;
    explicit ScriptedMessages(std::initializer_list<core::MessageAnswer> answers)
        : answers_(answers)
    {
    }

    void answerNext(core::MessageAnswer a) { answers_.push_back(a); }

    core::MessageAnswer show(const QString &text, const QString &title, core::MessageIcon icon,
        core::MessageButtons buttons) override
    {
        core::MessageAnswer a = core::defaultAnswer(buttons);
        if (!answers_.empty()) {
            a = answers_.front();
            answers_.pop_front();
        }
        shown.push_back({text, title, icon, buttons, a});
        return a;
    }

    std::vector<ShownMessage> shown;

private:
    std::deque<core::MessageAnswer> answers_;
};

} // namespace yk::test
