#pragma once

#include "documents/DocTypes.h"
#include "documents/KvFitObserver.h"
#include "documents/KvPage.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class TKV_Docs_Base;

// The documents of one print page drawn one after the other into a single run of
// pages, for the whole set as one PDF. The print page and the command-line tool both
// take the list from here, so they offer the same documents in the same order.
class DocumentSet
{
public:
    // The power-of-attorney rows, which are offered only with a delegate.
    static bool IsDelegateRow(const DocPrintRow& row);

    // What the print page of a category offers, in row order: the rows shown (hidden
    // rows and rows that lead nowhere left out), each DocIndex once, the power of
    // attorney only when `delegate` is set.
    static QList<int> Offered(DocEdition edition, DocCategory category, bool delegate);

    // Called before each document is drawn (0-based index, count, title); false stops.
    using Progress = std::function<bool(int index, int count, const QString& title)>;

    struct Result
    {
        std::vector<KvPage> pages; // every drawn document's pages, in order
        QList<int> drawn;          // DocIndexes drawn, in order
        QList<int> pageCounts;     // pages of each drawn document
        QList<int> notAvailable;   // listed without a routine: left out
        bool cancelled = false;
    };

    // Draws the documents with `printer` (its source file and the data module's
    // operation mode decide data and confirmation mark). A drawing error is raised as
    // KvError naming the document.
    static Result Draw(TKV_Docs_Base& printer, const QList<int>& docIndexes,
                       const Progress& progress = {});

    // A text of a document that its box cannot show legibly (see KvFitObserver.h).
    struct TextNotFitting
    {
        int docIndex = 0;
        QString title; // the document's title, without its 『』
        KvFitNote note;
    };

    // Draws the documents with `printer` on a canvas that measures and keeps nothing, and
    // gives the texts that do not fit, each distinct text once (where it is first drawn),
    // in drawing order. Documents without a routine are passed over; a drawing error is raised
    // as Draw raises it.
    static QList<TextNotFitting> NotFitting(TKV_Docs_Base& printer, const QList<int>& docIndexes);

    // The titles of documents, without their 『』, joined for a message.
    static QString Titles(DocEdition edition, const QList<int>& docIndexes);
};
