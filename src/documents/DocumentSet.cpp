#include "DocumentSet.h"

#include "DocumentCatalog.h"
#include "KvError.h"
#include "PageCanvas.h"
#include "TKV_Docs_Base.h"

bool DocumentSet::IsDelegateRow(const DocPrintRow& row)
{
    return row.Name == QStringLiteral("委任状");
}

QList<int> DocumentSet::Offered(DocEdition edition, DocCategory category, bool delegate)
{
    QList<int> out;
    for (const DocPrintRow& row : DocumentCatalog::PrintRows(edition, category)) {
        if (row.Hidden || row.DocIndex <= 0 || out.contains(row.DocIndex))
            continue;
        if (IsDelegateRow(row) && !delegate)
            continue;
        out.append(row.DocIndex);
    }
    return out;
}

DocumentSet::Result DocumentSet::Draw(TKV_Docs_Base& printer, const QList<int>& docIndexes,
                                      const Progress& progress)
{
    Result result;
    const DocEdition edition = printer.Edition();
    for (int i = 0; i < docIndexes.size(); ++i) {
        const int docIndex = docIndexes.at(i);
        const DocEntry* entry = DocumentCatalog::Find(edition, docIndex);
        if (!entry)
            continue;
        if (progress && !progress(i, int(docIndexes.size()), entry->Title)) {
            result.cancelled = true;
            return result;
        }
        if (!entry->Available()) {
            result.notAvailable.append(docIndex);
            continue;
        }
        // A fresh canvas per document: each document begins its own pages and
        // orientation, as it does in the preview.
        PageCanvas canvas;
        try {
            DocumentCatalog::Draw(printer, canvas, docIndex);
        } catch (const std::exception& e) {
            throw KvError(entry->Title + QStringLiteral("を作成できませんでした\r\n") +
                          kvErrorText(e));
        }
        printer.FplPrev = nullptr;
        result.drawn.append(docIndex);
        result.pageCounts.append(int(canvas.pages().size()));
        result.pages.insert(result.pages.end(), canvas.pages().begin(), canvas.pages().end());
    }
    return result;
}

QString DocumentSet::Titles(DocEdition edition, const QList<int>& docIndexes)
{
    QStringList titles;
    for (int docIndex : docIndexes)
        if (const DocEntry* entry = DocumentCatalog::Find(edition, docIndex))
            titles << entry->Title;
    return titles.join(QStringLiteral("、"));
}
