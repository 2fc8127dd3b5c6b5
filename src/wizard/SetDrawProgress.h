#pragma once

#include "documents/DocumentSet.h"

#include <QProgressDialog>

class QWidget;
class TKV_Docs_Base;

// The progress of a set that is drawn for one output (a PDF, a print job): one step per
// document, which the user can cancel, and a last step for the output itself, which runs
// to its end.
class SetDrawProgress
{
public:
    SetDrawProgress(QWidget* parent, const QString& caption, const QString& objectName,
                    int documentCount);

    // Draws the documents under the progress bar; `cancelled` is set in the result when
    // the user cancelled (nothing more is drawn then). Raises KvError when no document
    // gave a page.
    DocumentSet::Result draw(TKV_Docs_Base& printer, const QList<int>& docIndexes);
    // The last step: a cancel button there would promise what it cannot keep.
    void lastStep(const QString& label);
    void close();

    QProgressDialog& dialog() { return m_dialog; }

    // "※次の帳票はまだ利用できないため含まれていません" and their titles, or an empty text.
    static QString notIncludedNote(DocEdition edition, const QList<int>& notAvailable);

private:
    QProgressDialog m_dialog;
    int m_documentCount;
};
