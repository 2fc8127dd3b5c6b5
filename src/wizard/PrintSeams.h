#pragma once

#include "KvPage.h"

#include <QString>
#include <functional>
#include <vector>

class PreviewWindow;
class QPrinter;
class QWidget;

// The places where printing hands over to the platform: printing on the default
// printer, showing the modal preview window and the system print dialog. Tests install
// handlers that answer instead; without a handler the real printer, window and dialog
// are used.
namespace kvprint {

// Prints all pages on the default printer without a dialog. Raises KvError when it
// cannot (no printer installed, the job refused).
using PrintPagesHandler =
    std::function<void(const std::vector<KvPage>& pages, const QString& title)>;
// Shows the prepared preview window and returns when it is closed.
using ShowPreviewHandler = std::function<void(PreviewWindow& window)>;
// Lets the user choose printer and page range for `printer`; true to print.
using PrintDialogHandler = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;

struct PrintHandlers
{
    PrintPagesHandler printPages;
    ShowPreviewHandler showPreview;
    PrintDialogHandler printDialog;
};

// Installs handlers (any may be empty: the real one) and returns the previous ones.
PrintHandlers setPrintHandlers(PrintHandlers handlers);

void printPages(const std::vector<KvPage>& pages, const QString& title);
void showPreview(PreviewWindow& window);
// Whether a long document's preview opens while the rest is still drawn: only the real
// window does, a test's handler is given the complete document.
bool previewWhileDrawing();
// Shows the preview window without waiting for it (showPreview then waits).
void openPreview(PreviewWindow& window);
bool printDialog(QPrinter& printer, int pageCount, QWidget* parent);

} // namespace kvprint
