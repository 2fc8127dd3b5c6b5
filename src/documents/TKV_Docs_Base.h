#pragma once

#include "documents/DocTypes.h"
#include "documents/FormDescription.h"
#include "documents/KvCanvas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TXMLIniFile;
class Tfrm_DataModule1;

// The document printers' common base. A document routine draws one complete document
// (page set-up, BeginDoc … EndDoc) on the canvas in FplPrev, which the caller assigns
// before every document; the caller then previews, prints or writes the pages.
//
// A printer reads only files: the submission data file (the working copy, or the file
// set with SetSourceFile), the master list and the work tables, and the data module's
// operation mode. It keeps nothing between documents.
//
// Writing a document routine in an edition printer. Most forms are a description (see
// FormDescription.h) plus a data function that composes the values from the file:
//
//     const FormDescription& TDoc_x::K1000_Form()      // static, built once
//     {
//         static const FormDescription form = [] {
//             FormDescription f;
//             f.name = QStringLiteral("K1000_Gijutsushokuimmeibo");
//             f.orientation = poPortrait;
//             f.texts = {{{810, 1290, 220, 300}, QStringLiteral("技術職員名簿"),
//                         {KvFace::Mincho, 20}, FormPlace::Just}};
//             FormListBlock list;                      // X range, heading, rows per page
//             list.columns = {...};                    // each column once: x range, caption
//             f.list = list;                           // lines, the record key it shows
//             return f;
//         }();
//         return form;
//     }
//     void TDoc_x::K1000_Gijutsushokuimmeibo()
//     {
//         RunForm(K1000_Form(), [](TXMLIniFile& xml) {
//             FormData data;                           // slot values and list records
//             for (const DocListItem& item : DocReadListItems(xml, path))
//                 data.records << item.values;
//             return data;
//         });
//     }
//
// RunForm draws the mark and the form on every page, the values in their slots and the
// records on as many pages as the list takes (groups, footer, "ほか n 件" included). A
// grouped list stages its records through a work table with formStageGrouped. The layout
// check (tests/formlayout) walks every description drawn and every document rendered.
//
// A form of one of a kind is drawn by hand instead:
//
//     void TDoc_x::K0600_Shinseisho()
//     {
//         RunDocument(poPortrait, [this] { K0600_DrawForm(); },
//                     [this](TXMLIniFile& xml) { ...data... });
//     }
//
// RunDocument draws the confirmation mark and the form on page 1 and calls the data
// part only when the source file exists; a multi-page document calls NextPage(form)
// at each page break. Either way, register the routine in the edition's dispatch table
// with the orientation it draws in.
class TKV_Docs_Base
{
public:
    explicit TKV_Docs_Base(Tfrm_DataModule1& dataModule);
    virtual ~TKV_Docs_Base();
    TKV_Docs_Base(const TKV_Docs_Base&) = delete;
    TKV_Docs_Base& operator=(const TKV_Docs_Base&) = delete;

    // The canvas the next document is drawn on (not owned).
    KvCanvas* FplPrev = nullptr;

    // The tag of the edition's form set, e.g. "VLM-20120724-1352".
    virtual QString DocVersion() const = 0;
    virtual DocEdition Edition() const = 0;

    // The submission data file the documents read: the data module's working copy
    // unless another file was set (the command-line tool renders a chosen file without
    // touching the working copy). An empty path goes back to the working copy.
    void SetSourceFile(const QString& path) { m_sourceFile = path; }
    QString SourceFile() const;
    // Documents read this store instead of the file (not owned; null: the file again), in
    // place, each with a reader of its own: for a caller that has the entry read already
    // and draws many documents of it.
    void SetSourceStore(const TXMLIniFile* store) { m_sourceStore = store; }

    // Sets FontSize points and writes data over up to RowCount justified rows from
    // (X, Y), one FontWidth per character up to MaxWidth; an over-long text is shared
    // evenly over the rows and compressed.
    void MyTextRectJust(double FontSize, int FontWidth, int MaxWidth, int RowCount, int RowHeight,
                        int X, int Y, const QString& data);

    // The form descriptions this printer has drawn so far, each once: the layout check
    // walks them after rendering every document.
    const QList<const FormDescription*>& FormsDrawn() const { return m_formsDrawn; }

    // The CD/FD label: one A4 portrait page, no confirmation mark, in any mode.
    void C0100_CDFDLabel();

    // Characters per row of the label's four name rows for a name of L characters.
    static QList<int> LabelNameRows(int L);

protected:
    Tfrm_DataModule1& DataModule() const { return m_dataModule; }
    // FplPrev, or an error when the caller assigned none.
    KvCanvas& Canvas() const;

    // --- Document skeleton ---
    // Paper 9, the orientation and its designed size, BeginDoc.
    void StartDocument(KvOrientation orientation);
    // One whole document: StartDocument; the mark (withMark) and drawForm; drawData
    // with the source opened at "/" when the source file exists; EndDoc. The canvas's
    // document is closed on every path, also when drawing raises.
    void RunDocument(KvOrientation orientation, const std::function<void()>& drawForm,
                     const std::function<void(TXMLIniFile&)>& drawData, bool withMark = true);
    // One whole document from its form description: the mark and the form on every page;
    // `data` (called only when the source file exists) gives the slot values and the list's
    // records, which take as many pages as the list block says. A list without records
    // prints one page with the form or, as its whenNoRows says, with the mark alone; the
    // description's drawValues follows on each page with the form, when there is data.
    //
    // A long list may also say what its first page alone shows (`firstPage`: the slot values
    // and exactly the records the whole data puts on page 1, and whether records follow).
    // When the canvas shows pages as they are drawn, page 1 is then drawn and handed over
    // before `data` reads and stages the whole list; the document drawn is the same.
    struct FirstPage
    {
        FormData data;
        bool more = false;
    };
    void RunForm(const FormDescription& form, const std::function<FormData(TXMLIniFile&)>& data,
                 bool withMark = true,
                 const std::function<FirstPage(TXMLIniFile&)>& firstPage = {});
    // Where a description's values come from: `data` reads the entry (called only when it
    // exists); `formValues` gives what the form prints without it too (the master list's
    // period, the category's form number). The entry's values win over the form's.
    struct FormSource
    {
        std::function<FormData(TXMLIniFile&)> data;
        std::function<QHash<QString, QString>()> formValues;
    };
    void RunForm(const FormDescription& form, const FormSource& source, bool withMark = true);
    // One part of a set of pages: a fixed form (one page) or a list (as many as it takes).
    struct FormPage
    {
        const FormDescription* form = nullptr;
        FormSource source;
    };
    // A document of several parts, in order, each drawn as RunForm draws a document (its
    // whenNoEntry and whenNoRows decide whether it prints a page) with the source read afresh
    // for each. Every page gets the mark (withMark). A part in another orientation than the
    // set's raises KvError. The document always has its page 1 and is closed on every path.
    void RunPages(KvOrientation orientation, const QList<FormPage>& pages, bool withMark = true);
    // A form of several fixed pages: every page gets the mark and its form, and its data
    // part with the source read afresh (so one page's reading leaves nothing behind for the
    // next) when the source exists. The document is closed on every path.
    struct DocPage
    {
        std::function<void()> drawForm;
        std::function<void(TXMLIniFile&)> drawData;
    };
    void RunPages(KvOrientation orientation, const QList<DocPage>& pages);
    // A page break inside a document: NewPage, the mark, the form.
    void NextPage(const std::function<void()>& drawForm);

    // The confirmation mark on the current page, unless printing from a file (mode 4).
    // Leaves 10.5 pt black text and a black solid pen of width 1.
    void DrawConfirmationMark();

    // --- Sources ---
    // The source file (or store) opened at "/", or null when it does not exist.
    std::unique_ptr<TXMLIniFile> OpenSource() const;
    // The master list opened at "/", or null when it does not exist.
    std::unique_ptr<TXMLIniFile> OpenMaster() const;
    // The file's GyoshuType; `fallback` when the key is missing (several documents fall
    // back on the data module's current category code).
    static QString ReadGyoshuType(const TXMLIniFile& xml, const QString& fallback);

    // --- Common drawing compositions ---
    // A value written with StringListOut (justified), split at its line breaks so that
    // every line starts a row; returns the y after the last row written.
    int DrawWrapped(const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                    int KinsokuCnt = 0);
    // A seven-character postcode, its first 3 characters one per cell of the first box
    // and its last 4 in the second; any other length draws nothing.
    void DrawPostcodeCells(const QString& code, int X1a, int X2a, int X1b, int X2b, int Y1, int Y2);
    // Two justified rows of RowH from (X, Y) with a row length N, w units per character and
    // a width limit M: above 2N characters two halves (L div 2 and the rest), above N the
    // first N and the rest, else one row; each row spans min(w × its length, M) from X.
    void DrawSplitRows(const QString& text, int N, int w, int M, int X, int Y, int RowH);
    // A wrapped value in one row of a list: as many rows of RowH as the text needs, at most
    // as many as fit inside Y1–Y2, the block centred vertically; a longer rest is left out.
    void DrawWrappedInRow(const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                          int KinsokuCnt = 0);
    // One line left-aligned and vertically centred in the box; a text wider than the box is
    // fitted into it (TextRectJust) instead of losing its end to the clip.
    void DrawLeftFit(int X1, int X2, int Y1, int Y2, const QString& text);
    // DrawWrapped for a value that must not lose its end (kvDrawWrappedFit).
    int DrawWrappedFit(const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                       int KinsokuCnt = 0);
    // The same for a line set at the top of its box, where the form has TextRectLT.
    void DrawLeftTopFit(int X1, int X2, int Y1, int Y2, const QString& text);

private:
    Tfrm_DataModule1& m_dataModule;
    QString m_sourceFile;
    const TXMLIniFile* m_sourceStore = nullptr;
    QList<const FormDescription*> m_formsDrawn;

    // A document's fixed form, drawn without judging whether its texts fit.
    void drawFixed(const std::function<void()>& drawForm);
    // RunPages's body; `firstPage` only for a document of one list part.
    void runFormPages(KvOrientation orientation, const QList<FormPage>& parts, bool withMark,
                      const std::function<FirstPage(TXMLIniFile&)>& firstPage);
    // Whether the source file (or store) exists.
    bool hasSource() const;
    // The cut-out frame, its captions and the note under it.
    void DrawLabelFrame();
};
