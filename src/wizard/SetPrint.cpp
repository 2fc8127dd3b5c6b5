/*
 * Prints a set of documents as one job and never lets an exception escape: run hands every
 * std::exception from print to an error box and returns an empty text. print asks its questions
 * before anything is drawn: the print service check, the yes/no over the titles and the print
 * dialog. A cancel at any of these therefore costs no drawing. The documents are then drawn under
 * the progress bar, and the pages the dialog chose are sent.
 */
#include "wizard/SetPrint.h"

#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "wizard/PrintChoice.h"
#include "wizard/PrintSeams.h"
#include "wizard/SetDrawProgress.h"

SetPrint::SetPrint(TKV_Docs_Base& printer, QWidget* parent) : m_printer(printer), m_parent(parent)
{}

QString SetPrint::run(const QList<int>& docIndexes, const QString& title)
{
    try {
        return print(docIndexes, title);
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("印刷できませんでした\r\n") + kvErrorText(e));
    }
    return QString();
}

QString SetPrint::print(const QList<int>& docIndexes, const QString& title)
{
    // Said before the question: without a print service the user has nothing to decide.
    if (const QString problem = kvprint::printProblem(); !problem.isEmpty()) {
        kvmsg::error(problem +
                     QStringLiteral("\r\n「PDFに保存」でPDFファイルに保存することはできます。"));
        return QString();
    }
    QStringList titles;
    // Indexes the catalog does not know for this edition are left out of the question; when none
    // is known, the KvError below ends in run's error box.
    for (int docIndex : docIndexes)
        if (const DocEntry* entry = DocumentCatalog::Find(m_printer.Edition(), docIndex))
            titles << entry->Title;
    if (titles.isEmpty())
        throw KvError(QStringLiteral("出力する帳票がありません"));
    if (!kvmsg::confirm(QStringLiteral("次の書類をすべて印刷してもよろしいですか？\r\n\r\n") +
                        titles.join(QStringLiteral("\r\n"))))
        return QString();
    const std::optional<PrintChoice> choice = choosePrint(m_parent, title, 0);
    if (!choice)
        return QString();

    SetDrawProgress progress(m_parent, QStringLiteral("すべて印刷"),
                             QStringLiteral("dlgPrintAllProgress"), int(docIndexes.size()));
    const DocumentSet::Result set = progress.draw(m_printer, docIndexes);
    if (set.cancelled)
        return QString();

    // Only the pages picked in the print dialog are sent. The progress bar stays open with a last
    // step while the job is submitted, and closes only after submission returns.
    const std::vector<KvPage> pages = choice->chosen(set.pages);
    progress.lastStep(QStringLiteral("プリンタに送っています…"));
    const kvcups::SubmittedJob job = kvprint::printPages(pages, choice->request);
    progress.close();

    kvmsg::info(QStringLiteral("印刷を開始しました（%1ページ）\r\nプリンタ: %2")
                    .arg(pages.size())
                    .arg(job.printer) +
                SetDrawProgress::notIncludedNote(m_printer.Edition(), set.notAvailable));
    return job.name();
}
