#include "PrintDispatcher.h"

#include "DocumentCatalog.h"
#include "KvError.h"
#include "Messages.h"
#include "PreviewWindow.h"
#include "PrintSeams.h"
#include "TKV_Docs_Base.h"
#include "Tfrm_DataModule1.h"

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
        kvprint::printPages(canvas.pages(), title);
        return;
    }
    PreviewWindow window(canvas.pages(), title, m_window);
    kvprint::showPreview(window);
}
