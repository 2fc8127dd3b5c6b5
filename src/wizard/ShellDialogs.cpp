/*
 * Each call uses the installed test handler when there is one, and otherwise Qt's file dialog or
 * QDesktopServices. The handlers live in function-local statics, and installing one returns the
 * previous one so that a test can put it back.
 */
#include "wizard/ShellDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace kvshell {

namespace {
DialogHandlers& current()
{
    static DialogHandlers handlers;
    return handlers;
}
SaveFileHandler& currentSave()
{
    static SaveFileHandler handler;
    return handler;
}
} // namespace

DialogHandlers setDialogHandlers(DialogHandlers handlers)
{
    // The old handlers are moved out before the new ones are assigned, so passing the returned
    // value back restores them exactly.
    DialogHandlers old = std::move(current());
    current() = std::move(handlers);
    return old;
}

QString getOpenFileName(QWidget* parent, const OpenFileRequest& request)
{
    if (current().openFile)
        return current().openFile(request);
    return QFileDialog::getOpenFileName(parent, request.caption, request.folder, request.filter);
}

SaveFileHandler setSaveFileHandler(SaveFileHandler handler)
{
    SaveFileHandler old = std::move(currentSave());
    currentSave() = std::move(handler);
    return old;
}

QString getSaveFileName(QWidget* parent, const OpenFileRequest& request)
{
    if (currentSave())
        return currentSave()(request);
    // No selected-filter pointer is passed, so which filter the user picked is not reported to the
    // caller.
    return QFileDialog::getSaveFileName(
        parent, request.caption, request.folder, request.filter, nullptr,
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

bool openFolder(const QString& folder)
{
    if (current().openFolder)
        return current().openFolder(folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace kvshell
