#include "wizard/PrintDispatcher.h"

#include "documents/DocumentCatalog.h"
#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/PreviewWindow.h"
#include "wizard/PrintChoice.h"
#include "wizard/PrintSeams.h"
#include "wizard/SetPdfExport.h"
#include "wizard/SetPrint.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

// Raised out of the document routine when the user closed a preview whose document was
// still being drawn: nothing is left to show, and nothing went wrong.
struct PreviewClosed
{
};

} // namespace

PrintDispatcher::PrintDispatcher(DocEdition edition, QWidget* window)
    : QObject(window), m_edition(edition), m_window(window)
{}

PrintDispatcher::~PrintDispatcher() = default;

TKV_Docs_Base& PrintDispatcher::printer(Tfrm_DataModule1& dataModule)
{
    if (!m_printer)
        m_printer = DocumentCatalog::CreatePrinter(m_edition, dataModule);
    return *m_printer;
}

void PrintDispatcher::PreviewPrint(int DocIndex, bool PrintFlag)
{
    try {
        run(DocIndex, PrintFlag);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}

QString PrintDispatcher::SaveSetPdf(const QList<int>& docIndexes, const QString& suggestedPath,
                                    const QString& title)
{
    Tfrm_DataModule1* module = DataModule1();
    if (!module) {
        kvmsg::error(QStringLiteral("データモジュールが作成されていません"));
        return QString();
    }
    return SetPdfExport(printer(*module), m_window).run(docIndexes, suggestedPath, title);
}

QString PrintDispatcher::PrintSet(const QList<int>& docIndexes, const QString& title)
{
    Tfrm_DataModule1* module = DataModule1();
    if (!module) {
        kvmsg::error(QStringLiteral("データモジュールが作成されていません"));
        return QString();
    }
    return SetPrint(printer(*module), m_window).run(docIndexes, title);
}

void PrintDispatcher::run(int DocIndex, bool PrintFlag)
{
    m_lastDrawn = nullptr;
    const DocEntry* entry = DocumentCatalog::Find(m_edition, DocIndex);
    if (!entry)
        return; // nothing to draw, nothing to show
    if (!entry->Available()) {
        kvmsg::info(kDocNotYetAvailable);
        return;
    }
    Tfrm_DataModule1* module = DataModule1();
    if (!module)
        throw KvError(QStringLiteral("データモジュールが作成されていません"));

    PageCanvas& canvas = entry->Preview == poLandscape ? m_landscape : m_portrait;
    const QString title = entry->Title;

    // A preview of several pages opens on its first page as soon as that is drawn; the
    // others are added while the user looks. Printing waits for the whole document.
    QPointer<PreviewWindow> early;
    bool closed = false;
    if (!PrintFlag && kvprint::previewWhileDrawing()) {
        canvas.setPageClosed([&](const KvPage& page, bool last) {
            if (closed)
                return;
            if (!early) {
                if (last)
                    return; // one page: shown below, as any document
                early = new PreviewWindow({page}, title, m_window);
                early->setDrawing(true);
                kvprint::openPreview(*early);
            } else {
                early->addPage(page);
            }
            // A page takes a few milliseconds: between two, the preview is repainted and
            // its buttons answer.
            QCoreApplication::processEvents();
            if (!early || !early->isVisible()) {
                closed = true;
                throw PreviewClosed{};
            }
        });
    }
    // The handler sees this call's locals: it goes when the drawing ends, on every path.
    struct Unhook
    {
        PageCanvas* canvas;
        void now()
        {
            if (canvas)
                canvas->setPageClosed({});
            canvas = nullptr;
        }
        ~Unhook() { now(); }
    } unhook{&canvas};
    // The early window is deleted on every path that leaves here; a guard, as the frame
    // may go down under a running preview (see below).
    struct EarlyWindow
    {
        QPointer<PreviewWindow>& window;
        ~EarlyWindow() { delete window.data(); }
    } earlyWindow{early};

    DocDrawResult drawn = DocDrawResult::NoEntry;
    try {
        drawn = DocumentCatalog::Draw(printer(*module), canvas, DocIndex);
    } catch (const PreviewClosed&) {
        printer(*module).FplPrev = nullptr;
        return;
    }
    unhook.now();
    if (drawn != DocDrawResult::Drawn)
        return;
    canvas.SetPageNumber(1);
    m_lastDrawn = &canvas;
    if (canvas.pages().empty())
        throw KvError(title + QStringLiteral("に出力するページがありません。"));

    if (PrintFlag) {
        if (!kvmsg::confirm(title + QStringLiteral("を印刷してもよろしいですか？")))
            return;
        kvprint::printPages(canvas.pages(), rememberedPrintRequest(title));
        return;
    }
    if (early) {
        // Closed by the user just as the last page came: nothing more to show.
        if (!early->isVisible())
            return;
        early->setDrawing(false);
        kvprint::showPreview(*early);
        return;
    }
    // Owned here alone: the frame, its parent, never deletes it while it is shown (see
    // TMainFrame::closeEvent), and should anything else take the frame down meanwhile
    // the guard keeps it from being deleted twice. Nothing of this object is touched
    // after the preview's loop, which may have outlived it.
    QPointer<PreviewWindow> window = new PreviewWindow(canvas.pages(), title, m_window);
    kvprint::showPreview(*window);
    delete window.data();
}
