/*
 * Forwards the print path, the preview and the print dialog to replaceable handlers held in one
 * function-local static PrintHandlers. Each entry point calls its handler when one is set and
 * otherwise falls back to the real printing, the real modal preview or the system dialog.
 * setPrintHandlers swaps the whole set and returns the previous one, so a caller can restore it. A
 * showPreview handler also switches off the preview that grows while the document is drawn.
 */
#include "wizard/PrintSeams.h"

#include "printing/PrintJob.h"
#include "wizard/PreviewWindow.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <memory>

namespace kvprint {

namespace {
PrintHandlers& current()
{
    static PrintHandlers handlers;
    return handlers;
}
} // namespace

PrintHandlers setPrintHandlers(PrintHandlers handlers)
{
    // The old set is moved out before the new one is assigned; passing the returned set back
    // restores it.
    PrintHandlers old = std::move(current());
    current() = std::move(handlers);
    return old;
}

kvcups::SubmittedJob printPages(const std::vector<KvPage>& pages, const PrintRequest& request)
{
    if (current().printPages)
        return current().printPages(pages, request);
    return ::printPages(pages, request);
}

QString printProblem()
{
    // With a print handler set, no system check applies, so there is never a problem to report.
    if (current().printPages)
        return QString();
    // The service is checked before the printer list, so a stopped service reports kNoPrintService
    // rather than kNoPrinter.
    if (!kvcups::serviceRunning())
        return kvcups::kNoPrintService;
    if (kvcups::printerNames().isEmpty())
        return kvcups::kNoPrinter;
    return QString();
}

bool previewWhileDrawing()
{
    // Early opening needs the real window, so a replaced preview receives only the finished
    // document.
    return !current().showPreview;
}

void openPreview(PreviewWindow& window)
{
    // A window already opened while drawing keeps its place and size, so showPreview only starts
    // its loop.
    if (window.isVisible())
        return;
    // Without a window manager the maximised state alone is not honoured: take the
    // screen's area first.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.show();
}

void showPreview(PreviewWindow& window)
{
    if (current().showPreview) {
        current().showPreview(window);
        return;
    }
    openPreview(window);
    // Blocks until the window closes; openPreview has already shown it maximised.
    window.exec();
}

QDialog* makePrintDialog(QPrinter& printer, int pageCount, QWidget* parent)
{
    // The caller owns the returned dialog; printDialog deletes it when it returns.
    auto* dialog = new QPrintDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("dlgPrint"));
    // The forms are A4 in their own orientation, so the dialog offers no paper; "PDFに保存"
    // writes files, so it offers no printing to a file either.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintCollateCopies;
    // With no page count the dialog offers no range, and printing covers the whole document.
    if (pageCount > 0) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog->setMinMax(1, pageCount);
        dialog->setFromTo(1, pageCount);
    }
    dialog->setOptions(options);
    return dialog;
}

bool printDialog(QPrinter& printer, int pageCount, QWidget* parent)
{
    if (current().printDialog)
        return current().printDialog(printer, pageCount, parent);
    const std::unique_ptr<QDialog> dialog(makePrintDialog(printer, pageCount, parent));
    // Only OK counts as true; the unique_ptr deletes the dialog on both outcomes.
    return dialog->exec() == QDialog::Accepted;
}

} // namespace kvprint
