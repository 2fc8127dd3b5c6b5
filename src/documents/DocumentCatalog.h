#pragma once

#include "documents/DocTypes.h"

#include <QList>
#include <memory>

class KvCanvas;
class Tfrm_DataModule1;

// What a request for a DocIndex came to.
enum class DocDrawResult
{
    Drawn,           // the document is on the canvas
    NoEntry,         // the edition has no document under this DocIndex: nothing drawn
    NotYetAvailable, // listed, but the edition has no routine for it: nothing drawn
};

// The message for a document that is listed but has no routine in the edition.
inline const QString kDocNotYetAvailable = QStringLiteral("この帳票はまだ利用できません");

// The editions' dispatch tables: for each DocIndex its routine, title and preview
// orientation, and for each print page its rows. Both the print pages of the main
// windows and the command-line tool go through here.
//
// PreviewPrint(DocIndex, PrintFlag) of a main window:
//     const DocEntry* entry = DocumentCatalog::Find(edition, DocIndex);
//     PageCanvas& canvas = entry && entry->Preview == poLandscape ? landscape : portrait;
//     switch (DocumentCatalog::Draw(printer, canvas, DocIndex)) { ... }
//     canvas.SetPageNumber(1); then preview, or ask entry->Title + "を印刷してもよろしいですか？"
class DocumentCatalog
{
public:
    // All entries of an edition, in DocIndex order.
    static const QList<DocEntry>& Entries(DocEdition edition);
    // The entry of a DocIndex, or null when the edition has none.
    static const DocEntry* Find(DocEdition edition, int DocIndex);
    // The rows of a print page in grid order (hidden rows included, marked); empty for a
    // category the edition prints nothing for.
    static const QList<DocPrintRow>& PrintRows(DocEdition edition, DocCategory category);
    // The DocIndex of the save page's label button.
    static int LabelDocIndex(DocEdition edition);
    // The documents of a category: the DocIndexes its print page leads to, in row
    // order without repeats, then the label.
    static QList<int> CategoryDocIndexes(DocEdition edition, DocCategory category);

    // Draws document DocIndex of the printer's edition on `canvas` (assigned to the
    // printer's FplPrev). Errors while drawing propagate as KvError.
    static DocDrawResult Draw(TKV_Docs_Base& printer, KvCanvas& canvas, int DocIndex);

    // The edition's document printer.
    static std::unique_ptr<TKV_Docs_Base> CreatePrinter(DocEdition edition,
                                                        Tfrm_DataModule1& dataModule);
};
