#pragma once

#include "documents/KvPage.h"
#include "printing/CupsPrinting.h"

#include <QString>
#include <functional>
#include <vector>

class PreviewWindow;
class QDialog;
class QPrinter;
class QWidget;

// The places where printing hands over to the platform: the print service that takes the
// job, showing the modal preview window and the system print dialog. Tests install
// handlers that answer instead; without a handler the real service, window and dialog are
// used.
namespace kvprint {

// Hands the pages to the print service as one job. Raises KvError when it cannot (no
// print service, no printer, the job refused).
using PrintPagesHandler = std::function<kvcups::SubmittedJob(const std::vector<KvPage>& pages,
                                                             const PrintRequest& request)>;
// Shows the prepared preview window and returns when it is closed.
using ShowPreviewHandler = std::function<void(PreviewWindow& window)>;
// Lets the user choose printer, copies, sides and (pageCount > 0) page range for
// `printer`; true to print.
using PrintDialogHandler = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;

struct PrintHandlers
{
    PrintPagesHandler printPages;
    ShowPreviewHandler showPreview;
    PrintDialogHandler printDialog;
};

// Installs handlers (any may be empty: the real one) and returns the previous ones.
PrintHandlers setPrintHandlers(PrintHandlers handlers);

kvcups::SubmittedJob printPages(const std::vector<KvPage>& pages, const PrintRequest& request);
void showPreview(PreviewWindow& window);
// Whether a long document's preview opens while the rest is still drawn: only the real
// window does, a test's handler is given the complete document.
bool previewWhileDrawing();
// Shows the preview window without waiting for it (showPreview then waits).
void openPreview(PreviewWindow& window);
bool printDialog(QPrinter& printer, int pageCount, QWidget* parent);
// The system print dialog as printDialog shows it (to be deleted by the caller).
QDialog* makePrintDialog(QPrinter& printer, int pageCount, QWidget* parent);

// Why nothing can be printed now (no print service, no printer), or an empty text. A
// test's print handler stands in for the service, so there is always one then.
QString printProblem();

} // namespace kvprint
