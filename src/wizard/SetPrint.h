#pragma once

#include <QList>
#include <QString>

class QWidget;
class TKV_Docs_Base;

// "すべて印刷" of a print page: one question, one print dialog, then the documents drawn
// one after the other under a progress bar that can be cancelled (nothing reaches the
// printer then), and all their pages handed to the print service as one job, each page in
// its own orientation on A4.
class SetPrint
{
public:
    SetPrint(TKV_Docs_Base& printer, QWidget* parent);

    // Never raises: failures end in an "エラー" box, a cancel ends quietly. Returns the
    // job's name in the printer's queue ("printer-12"), or an empty text.
    QString run(const QList<int>& docIndexes, const QString& title);

private:
    QString print(const QList<int>& docIndexes, const QString& title);

    TKV_Docs_Base& m_printer;
    QWidget* m_parent;
};
