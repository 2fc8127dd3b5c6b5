#pragma once

#include "documents/DocTypes.h"
#include "documents/PageCanvas.h"

#include <QObject>
#include <memory>

class Tfrm_DataModule1;
class QWidget;

// The single entry to every document of a main window (PreviewPrint): draws the
// document with the edition's printer, then previews it or, once confirmed, prints it
// with the printer and options chosen last (the user's default printer at first). The printer is
// created on first use and kept for the window.
class PrintDispatcher : public QObject
{
    Q_OBJECT
public:
    PrintDispatcher(DocEdition edition, QWidget* window);
    ~PrintDispatcher() override;

    DocEdition edition() const { return m_edition; }

    // Never raises: a failure ends in an "エラー" box and nothing else changes.
    void PreviewPrint(int DocIndex, bool PrintFlag);

    // "PDFに保存" of a print page: the documents as one PDF the user names. Never
    // raises; returns the path written, or an empty text.
    QString SaveSetPdf(const QList<int>& docIndexes, const QString& suggestedPath,
                       const QString& title);

    // "すべて印刷" of a print page: the documents as one print job. Never raises; returns
    // the job's name in the printer's queue, or an empty text.
    QString PrintSet(const QList<int>& docIndexes, const QString& title);

    // The canvases the documents are drawn on, kept for the tests and the next call.
    const PageCanvas& plPrevPortrait() const { return m_portrait; }
    const PageCanvas& plPrevLandscape() const { return m_landscape; }
    // The canvas the last call drew on, or null when it drew nothing.
    const PageCanvas* lastDrawn() const { return m_lastDrawn; }

private:
    void run(int DocIndex, bool PrintFlag);
    TKV_Docs_Base& printer(Tfrm_DataModule1& dataModule);

    DocEdition m_edition;
    QWidget* m_window;
    std::unique_ptr<TKV_Docs_Base> m_printer;
    PageCanvas m_portrait;
    PageCanvas m_landscape;
    const PageCanvas* m_lastDrawn = nullptr;
};
