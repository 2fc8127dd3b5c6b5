#include "SetPdfExport.h"

#include "DocumentSet.h"
#include "KvError.h"
#include "Messages.h"
#include "PageRenderer.h"
#include "ShellDialogs.h"
#include "TKV_Docs_Base.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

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
    // One step per document and a last one for writing the file.
    QProgressDialog progress(QStringLiteral("提出書類を作成しています…"),
                             QStringLiteral("キャンセル"), 0, int(docIndexes.size()) + 1, m_parent);
    progress.setObjectName(QStringLiteral("dlgSavePdfProgress"));
    progress.setWindowTitle(QStringLiteral("PDFに保存"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setValue(0);

    const DocumentSet::Result set = DocumentSet::Draw(
        m_printer, docIndexes, [&progress](int index, int, const QString& documentTitle) {
            progress.setLabelText(documentTitle + QStringLiteral("を作成しています…"));
            progress.setValue(index);
            QApplication::processEvents();
            return !progress.wasCanceled();
        });
    if (set.cancelled)
        return QString();
    if (set.pages.empty())
        throw KvError(QStringLiteral("出力する帳票がありません"));

    // Writing runs to its end; a cancel button there would promise what it cannot keep.
    progress.setCancelButton(nullptr);
    progress.setLabelText(QStringLiteral("PDFファイルを書き込んでいます…"));
    progress.setValue(int(docIndexes.size()));
    QApplication::processEvents();
    PageRenderer::writePdf(set.pages, path, title);
    progress.setValue(progress.maximum());
    progress.close();

    QString text = QStringLiteral("PDFに保存しました（%1ページ）\r\n").arg(set.pages.size()) + path;
    if (!set.notAvailable.isEmpty())
        text += QStringLiteral("\r\n\r\n※次の帳票はまだ利用できないため含まれていません\r\n") +
                DocumentSet::Titles(m_printer.Edition(), set.notAvailable);
    kvmsg::info(text);
    return path;
}
