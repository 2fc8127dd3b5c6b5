// print FILE (--doc N | --all) [--final] [--printer NAME] [--copies N] [--systemdata DIR]:
// prints what render draws through the system's print service, as one job on A4 paper, on
// the named printer or the user's default one. Prints the job's name ("printer-12") once
// the service has accepted it; a refusal ends with the service's reason and exit code 1.
#include "printing/CupsPrinting.h"
#include "printing/PrintJob.h"
#include "tool/ToolCommand.h"
#include "tool/ToolDocJob.h"
#include "tool/ToolDocSession.h"
#include "tool/ToolOutput.h"

#include <QFileInfo>

namespace {

const QString kUsage = QStringLiteral("使い方: KV_QX9Tool print FILE (--doc N | --all) [--final] "
                                      "[--printer NAME] [--copies N] [--systemdata DIR]");

} // namespace

int runPrint(const QStringList& arguments)
{
    ToolDocArguments args;
    if (!args.parse(arguments,
                    {QStringLiteral("--doc"), QStringLiteral("--systemdata"),
                     QStringLiteral("--printer"), QStringLiteral("--copies")},
                    {QStringLiteral("--final"), QStringLiteral("--all")})) {
        toolErr(kUsage);
        return ToolExitUsage;
    }
    ToolDocChoice choice;
    bool copiesOk = true;
    const int copies = args.values.contains(QStringLiteral("--copies"))
                           ? args.values.value(QStringLiteral("--copies")).toInt(&copiesOk)
                           : 1;
    QString printer = args.values.value(QStringLiteral("--printer"));
    if (!choice.take(args) || !copiesOk || copies < 1 || copies > 999 ||
        (args.values.contains(QStringLiteral("--printer")) && printer.isEmpty())) {
        toolErr(kUsage);
        return ToolExitUsage;
    }
    // Said before anything is drawn: a set takes a while to draw.
    if (!kvcups::serviceRunning()) {
        toolErr(kvcups::kNoPrintService);
        return ToolExitFailure;
    }
    if (printer.isEmpty())
        printer = kvcups::defaultPrinter();
    if (printer.isEmpty()) {
        toolErr(kvcups::kNoPrinter + QStringLiteral(" --printer で印刷先を指定してください。"));
        return ToolExitFailure;
    }

    ToolDocJob job;
    if (const int exitCode = drawToolDocJob(choice, &job); exitCode != ToolExitOk)
        return exitCode;
    if (const QString warning = kvcups::paperWarning(printer); !warning.isEmpty())
        toolErr(QStringLiteral("警告: ") + warning);
    // Named after the file too: a scrivener's queue holds many clients' sets.
    const QString title = job.title + QStringLiteral(" - ") + QFileInfo(choice.file).fileName();
    const kvcups::SubmittedJob submitted =
        printPages(job.pages, {printer, copies, PrintSides::OneSided, true, title, {}});
    toolOut(submitted.name().toUtf8() + '\n');
    return ToolExitOk;
}
