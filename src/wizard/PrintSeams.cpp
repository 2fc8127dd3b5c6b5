#include "PrintSeams.h"

#include "KvError.h"
#include "PageRenderer.h"
#include "PreviewWindow.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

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
    PrintHandlers old = std::move(current());
    current() = std::move(handlers);
    return old;
}

void printPages(const std::vector<KvPage>& pages, const QString& title)
{
    if (current().printPages) {
        current().printPages(pages, title);
        return;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw KvError(QStringLiteral("プリンタがインストールされていないため印刷できません。"));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    PageRenderer::render(printer, pages);
}

bool previewWhileDrawing()
{
    return !current().showPreview;
}

void openPreview(PreviewWindow& window)
{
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
    window.exec();
}

bool printDialog(QPrinter& printer, int pageCount, QWidget* parent)
{
    if (current().printDialog)
        return current().printDialog(printer, pageCount, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kvprint
