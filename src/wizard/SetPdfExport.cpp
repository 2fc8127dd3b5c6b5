/*
 * Saves a chosen set of documents as one PDF. run asks for the file name and reports any failure;
 * write draws the documents under a SetDrawProgress, writes the pages and tells the user the page
 * count and which documents were left out. Both return the path written, or an empty text when the
 * user cancelled or the save failed.
 */
#include "wizard/SetPdfExport.h"

#include "documents/DocumentSet.h"
#include "documents/PageRenderer.h"
#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "wizard/SetDrawProgress.h"
#include "wizard/ShellDialogs.h"

#include <QFileInfo>

SetPdfExport::SetPdfExport(TKV_Docs_Base& printer, QWidget* parent)
    : m_printer(printer), m_parent(parent)
{}

QString SetPdfExport::run(const QList<int>& docIndexes, const QString& suggestedPath,
                          const QString& title)
{
    QString path = kvshell::getSaveFileName(
        m_parent, {QStringLiteral("PDFに保存"), suggestedPath, QStringLiteral("PDF(*.pdf)")});
    if (path.isEmpty())
        return QString();
    // A name typed without the extension, such as "report", becomes "report.pdf", and "REPORT.PDF"
    // is kept; "report.txt" becomes "report.txt.pdf".
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    try {
        return write(docIndexes, path, title);
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("PDFを保存できませんでした\r\n") + kvErrorText(e));
    }
    return QString();
}

QString SetPdfExport::write(const QList<int>& docIndexes, const QString& path, const QString& title)
{
    SetDrawProgress progress(m_parent, QStringLiteral("PDFに保存"),
                             QStringLiteral("dlgSavePdfProgress"), int(docIndexes.size()));
    const DocumentSet::Result set = progress.draw(m_printer, docIndexes);
    // Cancelling during drawing writes nothing and shows no message.
    if (set.cancelled)
        return QString();

    progress.lastStep(QStringLiteral("PDFファイルを書き込んでいます…"));
    PageRenderer::writePdf(set.pages, path, title);
    progress.close();

    kvmsg::info(QStringLiteral("PDFに保存しました（%1ページ）\r\n").arg(set.pages.size()) + path +
                SetDrawProgress::notIncludedNote(m_printer.Edition(), set.notAvailable));
    return path;
}
