// convert FILE --to EDITION [--category C] -o OUT [--installations DIR]: makes the entry
// of another municipality (edition) from FILE, writes it to OUT and prints the report:
// one line per part carried, left out or still to enter (outcome, page, field, reason,
// value). Exit 0 when nothing was left out, 1 when something was (or the conversion
// failed), 2 when FILE is no entry the tool can read. FILE is never written.
#include "convert/ConvertFile.h"
#include "convert/ReadOnlyStore.h"
#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "tool/ConvertOutputCheck.h"
#include "tool/ToolCommand.h"
#include "tool/ToolDocSession.h"
#include "tool/ToolOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kUsage =
    QStringLiteral("使い方: KV_QX9Tool convert FILE --to velmar|quell|darnow "
                   "[--category koji|gyomu|tatemono|buppin] -o OUT [--installations DIR]");

bool categoryFromKey(const QString& key, GyoshuCategory* category)
{
    for (GyoshuCategory c : {GyoshuCategory::Koji, GyoshuCategory::Gyomu, GyoshuCategory::Tatemono,
                             GyoshuCategory::Buppin})
        if (key.compare(categoryWord(c), Qt::CaseInsensitive) == 0) {
            *category = c;
            return true;
        }
    return false;
}

} // namespace

int runConvert(const QStringList& arguments)
{
    ToolDocArguments args;
    if (!args.parse(arguments,
                    {QStringLiteral("--to"), QStringLiteral("--category"), QStringLiteral("-o"),
                     QStringLiteral("--installations")},
                    {}) ||
        args.positionals.size() != 1 || !args.values.contains(QStringLiteral("--to")) ||
        !args.values.contains(QStringLiteral("-o"))) {
        toolErr(kUsage);
        return ToolExitUsage;
    }
    Edition target = Edition::Velmar;
    if (!editionFromKey(args.values.value(QStringLiteral("--to")), &target)) {
        toolErr(QStringLiteral("不明な申請先です: %1\n")
                    .arg(args.values.value(QStringLiteral("--to"))) +
                kUsage);
        return ToolExitUsage;
    }
    std::optional<GyoshuCategory> category;
    if (args.values.contains(QStringLiteral("--category"))) {
        GyoshuCategory c = GyoshuCategory::Koji;
        if (!categoryFromKey(args.values.value(QStringLiteral("--category")), &c)) {
            toolErr(QStringLiteral("不明な業種区分です: %1\n")
                        .arg(args.values.value(QStringLiteral("--category"))) +
                    kUsage);
            return ToolExitUsage;
        }
        category = c;
    }
    const QString file = QFileInfo(args.positionals.first()).absoluteFilePath();
    const QString output = QFileInfo(args.values.value(QStringLiteral("-o"))).absoluteFilePath();
    if (const QString refusal = convertOutputRefusal(file, output); !refusal.isEmpty()) {
        toolErr(refusal);
        return ToolExitFailure;
    }

    const QString folder = args.values.value(QStringLiteral("--installations"));
    const QList<Installation> installations =
        folder.isEmpty() ? findInstallations(QCoreApplication::applicationFilePath())
                         : installationsIn(folder);
    // A file that cannot be read at all is a failure; one that reads as no entry of a
    // known municipality and category is bad data.
    if (!QFileInfo(file).isFile()) {
        toolErr(QStringLiteral("ファイルが見つかりません: %1").arg(file));
        return ToolExitFailure;
    }
    std::unique_ptr<TXMLIniFile> source;
    try {
        source = readOnlyStore(file);
    } catch (const KvError& e) {
        toolErr(e.message());
        return ToolExitBadData;
    }
    if (!entryKindOf(*source)) {
        toolErr(QStringLiteral("申請先または業種区分が分からないデータです: %1").arg(file));
        return ToolExitBadData;
    }
    ConversionResult result;
    try {
        result = convertStore(*source, installations, target, category);
    } catch (const KvError& e) {
        toolErr(e.message());
        return ToolExitFailure;
    }
    kvWriteFileAtomic(output, result.entry->SaveToBytes());

    QByteArray out;
    for (const ConversionNote& note : result.notes)
        out += conversionLine(note).toUtf8() + '\n';
    out += QStringLiteral("引継ぎ %1件、引継ぎなし %2件、未入力 %3件: %4\n")
               .arg(countOutcome(result.notes, ConversionOutcome::Carried))
               .arg(countOutcome(result.notes, ConversionOutcome::LeftOut))
               .arg(countOutcome(result.notes, ConversionOutcome::Empty))
               .arg(output)
               .toUtf8();
    toolOut(out);
    return result.complete() ? ToolExitOk : ToolExitFailure;
}
