#pragma once

#include "shell/Messages.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

// Records every message box while it lives and answers it. A box with only an OK button
// is answered OK. A question takes the next queued answer; with none queued it gets the
// fallback: No by default, so that an unexpected question never says yes, or the box's
// own default answer, or a fixed answer. The previous handler comes back at the end.
class MessageRecorder
{
public:
    enum class Unanswered
    {
        No,
        DefaultAnswer
    };

    explicit MessageRecorder(Unanswered unanswered = Unanswered::No);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Queues the answer to the next question.
    void answer(kvmsg::Answer a) { m_answers.push_back(a); }
    // Every question with no queued answer gets this one.
    void answerEveryQuestion(kvmsg::Answer a) { m_every = a; }

    QList<kvmsg::Message> messages;
    void clear() { messages.clear(); }
    // Whether a message so far contains the fragment.
    bool saw(const QString& fragment) const;
    // The texts of the messages so far.
    QStringList texts() const;

private:
    kvmsg::Answer reply(const kvmsg::Message& m);

    Unanswered m_unanswered;
    std::optional<kvmsg::Answer> m_every;
    std::deque<kvmsg::Answer> m_answers;
    kvmsg::Handler m_previous;
};
