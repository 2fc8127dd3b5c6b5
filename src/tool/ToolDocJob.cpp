/*
 * Turns a drawing command's options into drawn pages. ToolDocChoice::take reads the options and
 * says whether they make a valid choice. drawToolDocJob then opens the file through
 * ToolDocSession, sets the operation mode, and draws either the whole offered set or one catalog
 * document into a ToolDocJob for the caller to write or print.
 */
#include "tool/ToolDocJob.h"

#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/PageCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "tool/ToolCommand.h"
#include "tool/ToolDocSession.h"
#include "tool/ToolOutput.h"

#include <QGuiApplication>

bool ToolDocChoice::take(const ToolDocArguments& args)
{
    all = args.flags.contains(QStringLiteral("--all"));
    final = args.flags.contains(QStringLiteral("--final"));
    systemData = args.values.value(QStringLiteral("--systemdata"));
    bool ok = false;
    // A missing, non-numeric, zero or negative --doc becomes 0, which stands for no document.
    docIndex = args.values.value(QStringLiteral("--doc")).toInt(&ok);
    if (!ok || docIndex <= 0)
        docIndex = 0;
    if (args.positionals.size() != 1)
        return false;
    file = args.positionals.first();
    // With --all, --doc must be absent; without it, --doc must be positive. So "--doc 0" is
    // refused, and so is "--all --doc 3".
    return all ? !args.values.contains(QStringLiteral("--doc")) : docIndex > 0;
}

int drawToolDocJob(const ToolDocChoice& choice, ToolDocJob* job)
{
    // Drawing needs fonts, which only a QGuiApplication provides; makeToolApplication makes one
    // only for the drawing command names.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        toolErr(QStringLiteral("帳票の描画には GUI アプリケーションが必要です"));
        return ToolExitFailure;
    }
    int exitCode = ToolExitFailure;
    const auto session = ToolDocSession::open(choice.file, choice.systemData, &exitCode);
    if (!session)
        return exitCode;
    Tfrm_DataModule1& dm = session->dataModule();
    // The final documents carry no confirmation mark; anything else is a confirmation copy.
    dm.FOperationMode = choice.final ? 4 : 0;

    const auto printer = DocumentCatalog::CreatePrinter(session->edition(), dm);
    // The chosen file is read where it lies; the installation's working copy stays as
    // it is.
    printer->SetSourceFile(choice.file);
    if (choice.all) {
        // --all needs the file's category to know the offered documents, and there is one only for
        // the four GyoshuType codes.
        if (!session->category()) {
            toolErr(QStringLiteral("業種 %1 の印刷ページはありません").arg(session->gyoshuType()));
            return ToolExitFailure;
        }
        const QList<int> offered =
            DocumentSet::Offered(session->edition(), *session->category(), session->delegated());
        const DocumentSet::Result set = DocumentSet::Draw(*printer, offered);
        // Documents not yet available are left out with a note; the set still succeeds as long as
        // any page was drawn.
        if (!set.notAvailable.isEmpty())
            toolErr(kDocNotYetAvailable + QStringLiteral("（含めませんでした）: ") +
                    DocumentSet::Titles(session->edition(), set.notAvailable));
        if (set.pages.empty()) {
            toolErr(QStringLiteral("出力する帳票がありません"));
            return ToolExitFailure;
        }
        *job = {set.pages, QStringLiteral("提出書類"), QStringLiteral("set")};
        return ToolExitOk;
    }
    const DocEntry* entry = DocumentCatalog::Find(session->edition(), choice.docIndex);
    if (!entry) {
        toolErr(QStringLiteral("%1 版に DocIndex %2 の帳票はありません")
                    .arg(DocEditionName(session->edition()))
                    .arg(choice.docIndex));
        return ToolExitFailure;
    }
    PageCanvas canvas;
    if (DocumentCatalog::Draw(*printer, canvas, choice.docIndex) ==
        DocDrawResult::NotYetAvailable) {
        toolErr(kDocNotYetAvailable + QStringLiteral(": %1 %2").arg(entry->Title, entry->Routine));
        return ToolExitFailure;
    }
    QString title = entry->Title;
    // The corner brackets are stripped from the title the job is named by.
    title.remove(u'『').remove(u'』');
    *job = {canvas.pages(), title, QStringLiteral("doc%1").arg(choice.docIndex)};
    return ToolExitOk;
}
