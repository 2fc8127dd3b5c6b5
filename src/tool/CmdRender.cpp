// render FILE --doc N [--final] [--systemdata DIR] [-o OUT.pdf] [--png DIR] [--dpi N]:
// draws document N of the installation's edition from FILE as the program would and
// writes it as PDF and/or one PNG per page. With --all instead of --doc: every document
// the file's print page offers, in the page's order, as one set.
#include "documents/PageRenderer.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "tool/ToolCommand.h"
#include "tool/ToolDocJob.h"
#include "tool/ToolDocSession.h"
#include "tool/ToolOutput.h"
#include "tool/ToolOutputPath.h"

#include <QDir>

namespace {

const QString kUsage = QStringLiteral("使い方: KV_QX9Tool render FILE (--doc N | --all) [--final] "
                                      "[--systemdata DIR] [-o OUT.pdf] [--png DIR] [--dpi N]");

int positiveNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// Every file the job would write, as writeJob names them.
QStringList outputsOf(const ToolDocJob& job, const QString& pdfPath, const QString& pngFolder)
{
    QStringList outputs;
    if (!pdfPath.isEmpty())
        outputs << pdfPath;
    if (!pngFolder.isEmpty())
        for (size_t page = 1; page <= job.pages.size(); ++page)
            outputs << QDir(pngFolder).filePath(job.pngBase + QStringLiteral("-%1.png").arg(page));
    return outputs;
}

void writeJob(const ToolDocJob& job, const QString& pdfPath, const QString& pngFolder, int dpi)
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
    ToolDocChoice choice;
    const QString pdfPath = args.values.value(QStringLiteral("-o"));
    const QString pngFolder = args.values.value(QStringLiteral("--png"));
    const int dpi = positiveNumber(args.values.value(QStringLiteral("--dpi"), "150"), -1);
    if (!choice.take(args) || dpi <= 0 || (pdfPath.isEmpty() && pngFolder.isEmpty())) {
        toolErr(kUsage);
        return ToolExitUsage;
    }
    // The entry is never written over, by its own name or through a link; nor is any other
    // data file. Checked before anything is read, and again for each page's file below.
    for (const QString& output : {pdfPath, pngFolder}) {
        if (const QString refused =
                output.isEmpty() ? QString() : refusedOutputReason(output, choice.file);
            !refused.isEmpty()) {
            toolErr(refused);
            return ToolExitUsage;
        }
    }
    ToolDocJob job;
    if (const int exitCode = drawToolDocJob(choice, &job); exitCode != ToolExitOk)
        return exitCode;
    for (const QString& output : outputsOf(job, pdfPath, pngFolder)) {
        if (const QString refused = refusedOutputReason(output, choice.file); !refused.isEmpty()) {
            toolErr(refused);
            return ToolExitUsage;
        }
    }
    writeJob(job, pdfPath, pngFolder, dpi);
    return ToolExitOk;
}
