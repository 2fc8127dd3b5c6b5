#include "PrintDispatcher.h"

#include "DocumentCatalog.h"
#include "KvError.h"
#include "Messages.h"
#include "PreviewWindow.h"
#include "PrintChoice.h"
#include "PrintSeams.h"
#include "SetPdfExport.h"
#include "SetPrint.h"
#include "TKV_Docs_Base.h"
#include "Tfrm_DataModule1.h"

#include <QPointer>
#include <QWidget>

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
    if (DocumentCatalog::Draw(printer(*module), canvas, DocIndex) != DocDrawResult::Drawn)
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
    // Owned here alone: the frame, its parent, never deletes it while it is shown (see
    // TMainFrame::closeEvent), and should anything else take the frame down meanwhile
    // the guard keeps it from being deleted twice. Nothing of this object is touched
    // after the preview's loop, which may have outlived it.
    QPointer<PreviewWindow> window = new PreviewWindow(canvas.pages(), title, m_window);
    kvprint::showPreview(*window);
    delete window.data();
}
