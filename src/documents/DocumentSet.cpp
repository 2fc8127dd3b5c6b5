/*
 * Produces a batch of documents for one printer. Offered picks the DocIndexes a print page offers.
 * Draw renders each document on its own PageCanvas and collects the pages. NotFitting runs the
 * same routines on one MeasureCanvas to gather texts that do not fit, and Titles joins titles for
 * messages. Everything resolves through DocumentCatalog by the printer's edition.
 */
#include "documents/DocumentSet.h"

#include "documents/DocumentCatalog.h"
#include "documents/MeasureCanvas.h"
#include "documents/PageCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"

#include <QSet>

namespace {

// Keeps the first report of each text, with the document being drawn.
class NotFittingTexts : public KvFitObserver
{
public:
    void textNotFitting(const KvFitNote& note) override
    {
        // Deduplicates by text across all documents. A text that overflows in two documents is
        // reported once, under the first.
        if (m_seen.contains(note.text))
            return;
        m_seen.insert(note.text);
        found.append({docIndex, title, note});
    }

    // NotFitting sets docIndex and title before each document, so each report is filed under the
    // document that produced it.
    int docIndex = 0;
    QString title;
    QList<DocumentSet::TextNotFitting> found;

private:
    QSet<QString> m_seen;
};

QString bareTitle(const DocEntry& entry)
{
    QString title = entry.Title;
    // For example, 『委任状』 becomes 委任状. Error messages keep the brackets.
    return title.remove(u'『').remove(u'』');
}

} // namespace

bool DocumentSet::IsDelegateRow(const DocPrintRow& row)
{
    // Matched by name, not DocIndex, because the delegation letter has a different DocIndex per
    // edition and category, such as Quell's 10, 17 and 22.
    return row.Name == QStringLiteral("委任状");
}

QList<int> DocumentSet::Offered(DocEdition edition, DocCategory category, bool delegate)
{
    QList<int> out;
    for (const DocPrintRow& row : DocumentCatalog::PrintRows(edition, category)) {
        // Hidden rows, rows leading nowhere and DocIndexes already taken are skipped, so the grid
        // order is kept without repeats.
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
        // Called before each listed document with its index and the total. Returning false stops
        // the loop with cancelled set and the documents drawn so far. A DocIndex with no entry is
        // skipped before progress is called.
        if (progress && !progress(i, int(docIndexes.size()), entry->Title)) {
            result.cancelled = true;
            return result;
        }
        if (!entry->Available()) {
            // No canvas is made for these. The caller can name them with kDocNotYetAvailable.
            result.notAvailable.append(docIndex);
            continue;
        }
        // A fresh canvas per document: each document begins its own pages and
        // orientation, as it does in the preview.
        PageCanvas canvas;
        try {
            DocumentCatalog::Draw(printer, canvas, docIndex);
        } catch (const std::exception& e) {
            // The error is rethrown with the document's title in front of the original text.
            throw KvError(entry->Title + QStringLiteral("を作成できませんでした\r\n") +
                          kvErrorText(e));
        }
        // The canvas goes out of scope at the end of this iteration, so the printer must not keep
        // pointing at it.
        printer.FplPrev = nullptr;
        result.drawn.append(docIndex);
        // pageCounts runs parallel to drawn, and pages is flattened. Drawn [4,2] with 3 and 1
        // pages gives four pages, the first three from document 4.
        result.pageCounts.append(int(canvas.pages().size()));
        result.pages.insert(result.pages.end(), canvas.pages().begin(), canvas.pages().end());
    }
    return result;
}

QList<DocumentSet::TextNotFitting> DocumentSet::NotFitting(TKV_Docs_Base& printer,
                                                           const QList<int>& docIndexes)
{
    NotFittingTexts texts;
    // One canvas serves every document here, unlike Draw. Only the fit observer's reports are
    // kept.
    MeasureCanvas canvas;
    canvas.setFitObserver(&texts);
    const DocEdition edition = printer.Edition();
    for (const int docIndex : docIndexes) {
        const DocEntry* entry = DocumentCatalog::Find(edition, docIndex);
        if (!entry || !entry->Available())
            continue;
        texts.docIndex = docIndex;
        texts.title = bareTitle(*entry);
        try {
            DocumentCatalog::Draw(printer, canvas, docIndex);
        } catch (const std::exception& e) {
            // Cleared before rethrowing, so the printer never outlives this local canvas while
            // still pointing at it.
            printer.FplPrev = nullptr;
            throw KvError(entry->Title + QStringLiteral("を作成できませんでした\r\n") +
                          kvErrorText(e));
        }
        printer.FplPrev = nullptr;
    }
    return texts.found;
}

QString DocumentSet::Titles(DocEdition edition, const QList<int>& docIndexes)
{
    QStringList titles;
    for (int docIndex : docIndexes)
        if (const DocEntry* entry = DocumentCatalog::Find(edition, docIndex))
            titles << entry->Title;
    // Joined with the Japanese comma. A DocIndex with no entry adds nothing.
    return titles.join(QStringLiteral("、"));
}
