#pragma once

#include <QString>
#include <functional>

class QWidget;

// The places where the wizard hands the user to the platform: the open-file and
// save-file dialogs and opening a folder in the file browser. Tests install handlers that answer
// instead; without a handler the real dialog and browser are used.
namespace kvshell {

struct OpenFileRequest
{
    QString caption;
    QString folder; // where the dialog starts
    QString filter; // Qt filter text: "提出データ形式(*.qx9);;すべての形式(*.*)"
    // The save-file dialog asks before an existing file is chosen, unless the caller
    // asks its own question when it saves.
    bool confirmOverwrite = true;
};

// The chosen file, or an empty text when the user cancelled.
using OpenFileHandler = std::function<QString(const OpenFileRequest&)>;
// True when the folder was opened.
using OpenFolderHandler = std::function<bool(const QString& folder)>;

struct DialogHandlers
{
    OpenFileHandler openFile;
    OpenFolderHandler openFolder;
};

// Installs handlers (either may be empty: the real one) and returns the previous ones.
DialogHandlers setDialogHandlers(DialogHandlers handlers);

QString getOpenFileName(QWidget* parent, const OpenFileRequest& request);

// The save-file dialog takes the same request, `folder` being the suggested path; it
// gives the chosen path or an empty text. Installed on its own so that the handlers
// above keep their shape.
using SaveFileHandler = std::function<QString(const OpenFileRequest&)>;
SaveFileHandler setSaveFileHandler(SaveFileHandler handler);
QString getSaveFileName(QWidget* parent, const OpenFileRequest& request);
bool openFolder(const QString& folder);

} // namespace kvshell
