/*
 * Sends every message through one replaceable handler kept in a function-local static. show calls
 * that handler when one is set; otherwise it prints "[caption] text" to stderr and returns the
 * message's default answer. The error, info and confirm helpers only fill in the icon, buttons and
 * default before calling show.
 */
#include "shell/Messages.h"

#include <cstdio>

namespace kvmsg {

namespace {
Handler& currentHandler()
{
    static Handler handler;
    return handler;
}
} // namespace

Handler setHandler(Handler handler)
{
    // Returning the handler being replaced lets the caller put it back later.
    Handler old = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return old;
}

Answer show(const Message& message)
{
    if (currentHandler())
        return currentHandler()(message);
    std::fprintf(stderr, "[%s] %s\n", message.caption.toUtf8().constData(),
                 message.text.toUtf8().constData());
    return message.defaultAnswer;
}

void error(const QString& text, const QString& caption)
{
    show({text, caption, Icon::Error, Buttons::Ok, Answer::Ok});
}

void info(const QString& text, const QString& caption)
{
    show({text, caption, Icon::Information, Buttons::Ok, Answer::Ok});
}

bool confirm(const QString& text, const QString& caption, Answer defaultAnswer)
{
    return show({text, caption, Icon::Question, Buttons::YesNo, defaultAnswer}) == Answer::Yes;
}

} // namespace kvmsg
