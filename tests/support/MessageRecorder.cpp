/*
 * Swaps in reply as the kvmsg handler for the object's life and puts the earlier handler back at
 * destruction; reply logs every message before answering, and saw and texts search that log.
 */
#include "MessageRecorder.h"

MessageRecorder::MessageRecorder(Unanswered unanswered) : m_unanswered(unanswered)
{
    m_previous = kvmsg::setHandler([this](const kvmsg::Message& m) { return reply(m); });
}

MessageRecorder::~MessageRecorder()
{
    kvmsg::setHandler(m_previous);
}

kvmsg::Answer MessageRecorder::reply(const kvmsg::Message& m)
{
    messages.append(m);
    // An OK-only box returns before the queue is touched, so answers queued for questions stay in
    // step with them.
    if (m.buttons == kvmsg::Buttons::Ok)
        return kvmsg::Answer::Ok;
    if (!m_answers.empty()) {
        const kvmsg::Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    if (m_every)
        return *m_every;
    return m_unanswered == Unanswered::DefaultAnswer ? m.defaultAnswer : kvmsg::Answer::No;
}

bool MessageRecorder::saw(const QString& fragment) const
{
    for (const kvmsg::Message& m : messages)
        if (m.text.contains(fragment))
            return true;
    return false;
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const kvmsg::Message& m : messages)
        out << m.text;
    return out;
}
