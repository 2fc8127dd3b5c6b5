#include "ShellDialogs.h"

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
} // namespace

DialogHandlers setDialogHandlers(DialogHandlers handlers)
{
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

bool openFolder(const QString& folder)
{
    if (current().openFolder)
        return current().openFolder(folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace kvshell
