// render FILE --doc N [--final] [--systemdata DIR] [-o OUT.pdf] [--png DIR] [--dpi N]:
// draws document N of the installation's edition from FILE as the program would and
// writes it as PDF and/or one PNG per page. With --all instead of --doc: every document
// the file's print page offers, in the page's order, as one set.
#include "DocumentCatalog.h"
#include "DocumentSet.h"
#include "KvError.h"
#include "LocalFunc.h"
#include "PageCanvas.h"
#include "PageRenderer.h"
#include "TKV_Docs_Base.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"
#include "ToolCommand.h"
#include "ToolDocSession.h"
#include "ToolOutput.h"

#include <QDir>
#include <QGuiApplication>

namespace {

const QString kUsage = QStringLiteral("使い方: KV_QX9Tool render FILE (--doc N | --all) [--final] "
                                      "[--systemdata DIR] [-o OUT.pdf] [--png DIR] [--dpi N]");

int positiveNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

struct RenderJob
{
    std::vector<KvPage> pages;
    QString title;
    QString pngBase; // file name of the PNGs without "-<page>.png"
};

void writeJob(const RenderJob& job, const QString& pdfPath, const QString& pngFolder, int dpi)
{
    if (!pdfPath.isEmpty()) {
        PageRenderer::writePdf(job.pages, pdfPath, job.title);
        toolOut(pdfPath.toUtf8() + '\n');
    }
    if (!pngFolder.isEmpty()) {
        if (!ForceFolder(pngFolder))
            throw KvError(QStringLiteral("フォルダを作成できません: %1").arg(pngFolder));
        const QString base = QDir(pngFolder).filePath(job.pngBase);
        for (const QString& written : PageRenderer::writePngs(job.pages, base, dpi))
            toolOut(written.toUtf8() + '\n');
    }
}

} // namespace

int runRender(const QStringList& arguments)
{
    ToolDocArguments args;
    if (!args.parse(arguments,
                    {QStringLiteral("--doc"), QStringLiteral("--systemdata"), QStringLiteral("-o"),
                     QStringLiteral("--png"), QStringLiteral("--dpi")},
                    {QStringLiteral("--final"), QStringLiteral("--all")})) {
        toolErr(kUsage);
        return ToolExitUsage;
    }
    const int docIndex = positiveNumber(args.values.value(QStringLiteral("--doc")), 0);
    const bool all = args.flags.contains(QStringLiteral("--all"));
    const QString pdfPath = args.values.value(QStringLiteral("-o"));
    const QString pngFolder = args.values.value(QStringLiteral("--png"));
    const int dpi = positiveNumber(args.values.value(QStringLiteral("--dpi"), "150"), -1);
    // Exactly one of --doc N and --all.
    const bool oneChoice = all ? !args.values.contains(QStringLiteral("--doc")) : docIndex > 0;
    if (args.positionals.size() != 1 || !oneChoice || dpi <= 0 ||
        (pdfPath.isEmpty() && pngFolder.isEmpty())) {
        toolErr(kUsage);
        return ToolExitUsage;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        toolErr(QStringLiteral("帳票の描画には GUI アプリケーションが必要です"));
        return ToolExitFailure;
    }

    int exitCode = ToolExitFailure;
    const auto session = ToolDocSession::open(
        args.positionals.first(), args.values.value(QStringLiteral("--systemdata")), &exitCode);
    if (!session)
        return exitCode;
    Tfrm_DataModule1& dm = session->dataModule();
    // The final documents carry no confirmation mark; anything else is a confirmation copy.
    dm.FOperationMode = args.flags.contains(QStringLiteral("--final")) ? 4 : 0;

    const QString file = args.positionals.first();
    const auto printer = DocumentCatalog::CreatePrinter(session->edition(), dm);
    // The chosen file is read where it lies; the installation's working copy stays as
    // it is.
    printer->SetSourceFile(file);
    RenderJob job;
    if (all) {
        if (!session->category()) {
            toolErr(QStringLiteral("業種 %1 の印刷ページはありません").arg(session->gyoshuType()));
            return ToolExitFailure;
        }
        const QList<int> offered =
            DocumentSet::Offered(session->edition(), *session->category(), session->delegated());
        const DocumentSet::Result set = DocumentSet::Draw(*printer, offered);
        if (!set.notAvailable.isEmpty())
            toolErr(kDocNotYetAvailable + QStringLiteral("（含めませんでした）: ") +
                    DocumentSet::Titles(session->edition(), set.notAvailable));
        if (set.pages.empty()) {
            toolErr(QStringLiteral("出力する帳票がありません"));
            return ToolExitFailure;
        }
        job = {set.pages, QStringLiteral("提出書類"), QStringLiteral("set")};
    } else {
        const DocEntry* entry = DocumentCatalog::Find(session->edition(), docIndex);
        if (!entry) {
            toolErr(QStringLiteral("%1 版に DocIndex %2 の帳票はありません")
                        .arg(DocEditionName(session->edition()))
                        .arg(docIndex));
            return ToolExitFailure;
        }
        PageCanvas canvas;
        if (DocumentCatalog::Draw(*printer, canvas, docIndex) == DocDrawResult::NotYetAvailable) {
            toolErr(kDocNotYetAvailable +
                    QStringLiteral(": %1 %2").arg(entry->Title, entry->Routine));
            return ToolExitFailure;
        }
        QString title = entry->Title;
        title.remove(u'『').remove(u'』');
        job = {canvas.pages(), title, QStringLiteral("doc%1").arg(docIndex)};
    }
    writeJob(job, pdfPath, pngFolder, dpi);
    return ToolExitOk;
}
