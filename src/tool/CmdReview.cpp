// review FILE [--systemdata DIR]: what an examiner would send back, one finding a line
// (page, field, message, value, and the replacement when there is one). Exit 0 with no
// finding, 1 with any, 2 when the file (or the installation) cannot be read. The documents
// the file's print page offers are drawn (on a canvas that keeps nothing) to find the
// values they cannot show.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/TKV_Docs_Base.h"
#include "review/EntryReview.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "tool/ToolCommand.h"
#include "tool/ToolDocSession.h"
#include "tool/ToolOutput.h"

#include <QFileInfo>

int runReview(const QStringList& arguments)
{
    ToolDocArguments args;
    if (!args.parse(arguments, {QStringLiteral("--systemdata")}, {}) ||
        args.positionals.size() != 1) {
        toolErr(QStringLiteral("使い方: KV_QX9Tool review FILE [--systemdata DIR]"));
        return ToolExitUsage;
    }
    const QString file = QFileInfo(args.positionals.first()).absoluteFilePath();
    int exitCode = ToolExitOk;
    const auto session =
        ToolDocSession::open(file, args.values.value(QStringLiteral("--systemdata")), &exitCode);
    // Exit 1 means findings here, so every failure to read is 2.
    if (!session)
        return ToolExitBadData;
    try {
        const TXMLIniFile entry(file);
        QList<PrintedText> printed;
        if (const std::optional<DocCategory> category = session->category()) {
            const bool delegate = entry.ReadString(QStringLiteral("DairininFlag"), QString(),
                                                   entry.RootNode()) == QLatin1String("1");
            const auto printer =
                DocumentCatalog::CreatePrinter(session->edition(), session->dataModule());
            printer->SetSourceStore(&entry);
            for (const DocumentSet::TextNotFitting& t : DocumentSet::NotFitting(
                     *printer, DocumentSet::Offered(session->edition(), *category, delegate)))
                printed.append({t.title, t.note.text, t.note.scale, t.note.restLeftOut});
        }
        const QList<ReviewFinding> findings =
            reviewEntry(entry, session->edition(),
                        ReviewMasters::load(session->dataModule().MasterfilePath()), printed);
        QByteArray out;
        for (const ReviewFinding& f : findings)
            out += reviewLine(f).toUtf8() + '\n';
        toolOut(out);
        return findings.isEmpty() ? ToolExitOk : ToolExitFailure;
    } catch (const KvError& e) {
        toolErr(e.message());
        return ToolExitBadData;
    }
}
