// docs FILE [--systemdata DIR]: the documents of the file's category in the
// installation's edition: DocIndex, preview orientation, title, and whether the
// document is hidden on the print page, disabled there (the power of attorney of an entry
// without a delegate) or listed without a routine.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "tool/ToolCommand.h"
#include "tool/ToolDocSession.h"
#include "tool/ToolOutput.h"

int runDocs(const QStringList& arguments)
{
    ToolDocArguments args;
    if (!args.parse(arguments, {QStringLiteral("--systemdata")}, {}) ||
        args.positionals.size() != 1) {
        toolErr(QStringLiteral("使い方: KV_QX9Tool docs FILE [--systemdata DIR]"));
        return ToolExitUsage;
    }
    int exitCode = ToolExitFailure;
    const auto session = ToolDocSession::open(
        args.positionals.first(), args.values.value(QStringLiteral("--systemdata")), &exitCode);
    if (!session)
        return exitCode;
    const DocEdition edition = session->edition();

    QList<int> docIndexes;
    QList<DocPrintRow> rows;
    if (session->category()) {
        docIndexes = DocumentCatalog::CategoryDocIndexes(edition, *session->category());
        rows = DocumentCatalog::PrintRows(edition, *session->category());
    } else {
        docIndexes = {DocumentCatalog::LabelDocIndex(edition)};
    }

    QString text = QStringLiteral("%1\t%2\n").arg(DocEditionName(edition), session->gyoshuType());
    for (int docIndex : docIndexes) {
        const DocEntry* entry = DocumentCatalog::Find(edition, docIndex);
        if (!entry)
            continue;
        QStringList notes;
        // Hidden only when every row that leads to it is hidden.
        bool listed = false;
        bool shown = false;
        bool delegateOnly = false;
        for (const DocPrintRow& row : rows) {
            if (row.DocIndex == docIndex) {
                listed = true;
                shown = shown || !row.Hidden;
                delegateOnly = delegateOnly || DocumentSet::IsDelegateRow(row);
            }
        }
        if (listed && !shown)
            notes << QStringLiteral("非表示");
        // As the print page disables its buttons and --all leaves it out.
        else if (delegateOnly && !session->delegated())
            notes << QStringLiteral("代理人がないため印刷しません");
        if (!entry->Available())
            notes << QStringLiteral("まだ利用できません");
        text +=
            QStringLiteral("%1\t%2\t%3")
                .arg(docIndex)
                .arg(entry->Preview == poLandscape ? QStringLiteral("横") : QStringLiteral("縦"),
                     entry->Title);
        if (!notes.isEmpty())
            text += QStringLiteral("\t（%1）").arg(notes.join(QStringLiteral("・")));
        text += u'\n';
    }
    toolOut(text.toUtf8());
    return ToolExitOk;
}
