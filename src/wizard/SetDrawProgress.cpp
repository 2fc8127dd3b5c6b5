/*
 * Wraps a window-modal QProgressDialog with one step per document plus one for the output. draw
 * passes each document drawn on to the bar and lets cancel stop the drawing; lastStep removes the
 * cancel button and moves to the final step; close fills the bar and closes it.
 */
#include "wizard/SetDrawProgress.h"

#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"

#include <QApplication>

SetDrawProgress::SetDrawProgress(QWidget* parent, const QString& caption, const QString& objectName,
                                 int documentCount)
    : m_dialog(QStringLiteral("提出書類を作成しています…"), QStringLiteral("キャンセル"), 0,
               documentCount + 1, parent),
      m_documentCount(documentCount)
{
    m_dialog.setObjectName(objectName);
    m_dialog.setWindowTitle(caption);
    m_dialog.setWindowModality(Qt::WindowModal);
    // A minimum duration of zero shows the dialog at once; with autoClose off it stays shown when
    // the value reaches the maximum, which only close sets.
    m_dialog.setMinimumDuration(0);
    m_dialog.setAutoClose(false);
    m_dialog.setValue(0);
}

DocumentSet::Result SetDrawProgress::draw(TKV_Docs_Base& printer, const QList<int>& docIndexes)
{
    DocumentSet::Result set = DocumentSet::Draw(
        printer, docIndexes, [this](int index, int, const QString& documentTitle) {
            m_dialog.setLabelText(documentTitle + QStringLiteral("を作成しています…"));
            m_dialog.setValue(index);
            // Events are processed so the label repaints and a click on cancel is seen; returning
            // false asks Draw to stop.
            QApplication::processEvents();
            return !m_dialog.wasCanceled();
        });
    // A cancelled set may be empty without an error; an empty set that was not cancelled raises.
    if (!set.cancelled && set.pages.empty())
        throw KvError(QStringLiteral("出力する帳票がありません"));
    return set;
}

void SetDrawProgress::lastStep(const QString& label)
{
    m_dialog.setCancelButton(nullptr);
    m_dialog.setLabelText(label);
    // With 3 documents the range is 0 to 4 and this sets 3, leaving the last step for the output
    // until close sets 4.
    m_dialog.setValue(m_documentCount);
    QApplication::processEvents();
}

void SetDrawProgress::close()
{
    m_dialog.setValue(m_dialog.maximum());
    m_dialog.close();
}

QString SetDrawProgress::notIncludedNote(DocEdition edition, const QList<int>& notAvailable)
{
    if (notAvailable.isEmpty())
        return QString();
    return QStringLiteral("\r\n\r\n※次の帳票はまだ利用できないため含まれていません\r\n") +
           DocumentSet::Titles(edition, notAvailable);
}
