#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the program. Routines raise it with a message text; the
// user-facing edge shows that text in an "エラー" box. A routine that re-raises puts
// its own context in front of the caught message (see withContext).
class KvError : public std::runtime_error
{
public:
    explicit KvError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString& message() const noexcept { return m_message; }

    // "Class.Routine でエラー" + CR LF + cause, the form the section routines use.
    static KvError withContext(const QString& context, const QString& cause)
    {
        return KvError(context + QStringLiteral(" でエラー\r\n") + cause);
    }

private:
    QString m_message;
};

// Message of any exception, for code that catches broadly at an edge.
inline QString kvErrorText(const std::exception& e)
{
    if (auto* kv = dynamic_cast<const KvError*>(&e))
        return kv->message();
    return QString::fromLocal8Bit(e.what());
}
