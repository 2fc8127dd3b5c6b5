/*
 * Picks an edition's dispatch table and answers lookups on it: entries, print rows, the label and
 * a category's DocIndexes. Draw points the printer at a canvas and runs the entry's routine.
 * CreatePrinter builds the printer class that the same edition's DocCall casts to. Every table is
 * a static that lives for the whole program, so the references and pointers returned stay valid.
 */
#include "documents/DocumentCatalog.h"

#include "documents/DocTables.h"
#include "documents/KvCanvas.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "documents/TDoc_quell_marsk.h"
#include "documents/TDoc_velmar_ostrel.h"

namespace {

const DocEditionTable& tableOf(DocEdition edition)
{
    // There is no default branch, so a value outside the three editions reaches the throw below.
    switch (edition) {
    case DocEdition::Velmar:
        return velmarDocTable();
    case DocEdition::Quell:
        return quellDocTable();
    case DocEdition::Darnow:
        return darnowDocTable();
    }
    throw KvError(QStringLiteral("未対応の申請先です"));
}

} // namespace

const QList<DocEntry>& DocumentCatalog::Entries(DocEdition edition)
{
    return tableOf(edition).entries;
}

const DocEntry* DocumentCatalog::Find(DocEdition edition, int DocIndex)
{
    // A linear scan. The pointer returned refers into the static table.
    for (const DocEntry& entry : tableOf(edition).entries) {
        if (entry.DocIndex == DocIndex)
            return &entry;
    }
    return nullptr;
}

const QList<DocPrintRow>& DocumentCatalog::PrintRows(DocEdition edition, DocCategory category)
{
    // An empty static list, so a reference can be returned for a category an edition has no page
    // for, such as Tatemono for Quell or Darnow.
    static const QList<DocPrintRow> none;
    const auto& rows = tableOf(edition).printRows;
    const auto it = rows.constFind(category);
    return it == rows.constEnd() ? none : *it;
}

int DocumentCatalog::LabelDocIndex(DocEdition edition)
{
    return tableOf(edition).labelDocIndex;
}

QList<int> DocumentCatalog::CategoryDocIndexes(DocEdition edition, DocCategory category)
{
    QList<int> out;
    for (const DocPrintRow& row : PrintRows(edition, category)) {
        // Skips rows with DocIndex 0 and repeats, but keeps hidden rows. For example, Velmar Koji
        // gives [1,2,3,4,18,6,7,8,9,20].
        if (row.DocIndex > 0 && !out.contains(row.DocIndex))
            out.append(row.DocIndex);
    }
    const int label = LabelDocIndex(edition);
    // Darnow pages already list the label, 1, so nothing is appended for them.
    if (!out.contains(label))
        out.append(label);
    return out;
}

DocDrawResult DocumentCatalog::Draw(TKV_Docs_Base& printer, KvCanvas& canvas, int DocIndex)
{
    // The edition comes from the printer itself, so the entry found belongs to the printer's own
    // class and DocCall's cast matches.
    const DocEntry* entry = Find(printer.Edition(), DocIndex);
    if (!entry)
        return DocDrawResult::NoEntry;
    if (!entry->Available())
        return DocDrawResult::NotYetAvailable;
    // Set before the routine runs, because the routines draw on FplPrev. It is left set
    // afterwards, and DocumentSet clears it.
    printer.FplPrev = &canvas;
    entry->Draw(printer);
    return DocDrawResult::Drawn;
}

std::unique_ptr<TKV_Docs_Base> DocumentCatalog::CreatePrinter(DocEdition edition,
                                                              Tfrm_DataModule1& dataModule)
{
    switch (edition) {
    case DocEdition::Velmar:
        return std::make_unique<TDoc_velmar_ostrel>(dataModule);
    case DocEdition::Quell:
        return std::make_unique<TDoc_quell_marsk>(dataModule);
    case DocEdition::Darnow:
        return std::make_unique<TDoc_Darnow_marsk>(dataModule);
    }
    throw KvError(QStringLiteral("未対応の申請先です"));
}
