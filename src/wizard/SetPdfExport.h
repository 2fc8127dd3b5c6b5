#pragma once

#include <QList>
#include <QString>

class QWidget;
class TKV_Docs_Base;

// "PDFに保存" of a print page: asks where to write, draws the documents one after the
// other under a progress bar that can be cancelled, and writes them as one PDF.
class SetPdfExport
{
public:
    SetPdfExport(TKV_Docs_Base& printer, QWidget* parent);

    // Never raises: failures end in an "エラー" box, a cancel ends quietly. Returns
    // the path written, or an empty text.
    QString run(const QList<int>& docIndexes, const QString& suggestedPath, const QString& title);

private:
    QString write(const QList<int>& docIndexes, const QString& path, const QString& title);

    TKV_Docs_Base& m_printer;
    QWidget* m_parent;
};
