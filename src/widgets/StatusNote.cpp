#include "widgets/StatusNote.h"

#include <QMainWindow>
#include <QStatusBar>

namespace statusnote {

namespace {

QStatusBar* barOf(const QWidget* from)
{
    if (!from)
        return nullptr;
    auto* window = qobject_cast<QMainWindow*>(from->window());
    // A dropped-down list or a calendar is a window of its own over the main window.
    if (!window && from->window()->parentWidget())
        window = qobject_cast<QMainWindow*>(from->window()->parentWidget()->window());
    return window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void show(const QWidget* from, const QString& text, int ms)
{
    if (QStatusBar* bar = barOf(from))
        bar->showMessage(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("　")), ms);
}

QString current(const QWidget* from)
{
    const QStatusBar* bar = barOf(from);
    return bar ? bar->currentMessage() : QString();
}

} // namespace statusnote
