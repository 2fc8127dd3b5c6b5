// review FILE [--systemdata DIR]: what an examiner would send back, one finding a line
// (page, field, message, value, and the replacement when there is one). Exit 0 with no
// finding, 1 with any, 2 when the file (or the installation) cannot be read.
#include "EntryReview.h"
#include "KvError.h"
#include "TXMLIniFile.h"
#include "ToolCommand.h"
#include "ToolDocSession.h"
#include "ToolOutput.h"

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
        const QList<ReviewFinding> findings =
            reviewEntry(entry, session->edition(),
                        ReviewMasters::load(session->dataModule().MasterfilePath()));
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
