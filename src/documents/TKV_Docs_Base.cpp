/*
 * Implements the document skeleton shared by the edition printers: each run opens a document on
 * the canvas in FplPrev, draws the mark and the fixed form, reads the source for each part or
 * page, and ends the document even when drawing throws. Both RunForm overloads and the RunPages
 * that takes FormPage funnel into runFormPages. That function paginates list records, records each
 * description drawn in m_formsDrawn for the layout check, and may hand page 1 over before the
 * whole list is read. Sources open at the root node through openAtRoot, unless a store was set.
 * The remaining helpers bind the text-fitting routines to the current canvas.
 */
#include "documents/TKV_Docs_Base.h"

#include "documents/DocCompose.h"
#include "documents/FormPainter.h"
#include "documents/KvFonts.h"
#include "documents/KvTextFit.h"
#include "documents/ParagraphLayout.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFileInfo>

namespace {

// Returns null for an empty path or one that is not a regular file, so callers skip their data
// part; otherwise the store is positioned at the root node.
std::unique_ptr<TXMLIniFile> openAtRoot(const QString& path)
{
    // The store creates a missing file; a document must leave a missing file missing.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    auto xml = std::make_unique<TXMLIniFile>(path);
    xml->OpenNode(QStringLiteral("/"), false);
    return xml;
}

// The entry's values over those the form prints without it.
void addValues(FormData& into, FormData&& read)
{
    // With no values yet, the read data is taken whole. Otherwise each read key overwrites the
    // same key, keys only the form gave stay, and the records are always the read ones. Example:
    // form {Period: P} and read {Period: Q, Name: N} give {Period: Q, Name: N}.
    if (into.values.isEmpty()) {
        into = std::move(read);
        return;
    }
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it)
        into.values.insert(it.key(), it.value());
    into.records = std::move(read.records);
}

} // namespace

TKV_Docs_Base::TKV_Docs_Base(Tfrm_DataModule1& dataModule) : m_dataModule(dataModule) {}

TKV_Docs_Base::~TKV_Docs_Base() = default;

QString TKV_Docs_Base::SourceFile() const
{
    // An empty m_sourceFile, whether never set or reset with an empty path, falls back to the data
    // module's temporary file path.
    return m_sourceFile.isEmpty() ? m_dataModule.TemporaryfilePath() : m_sourceFile;
}

KvCanvas& TKV_Docs_Base::Canvas() const
{
    if (!FplPrev)
        throw KvError(QStringLiteral("帳票の描画先が指定されていません"));
    return *FplPrev;
}

void TKV_Docs_Base::StartDocument(KvOrientation orientation)
{
    KvCanvas& c = Canvas();
    // The designed size is given in portrait order and swapped for landscape, so form coordinates
    // follow the orientation.
    c.SetPaperNumber(9);
    c.SetOrientation(orientation);
    if (orientation == poLandscape)
        c.DesignedPaperSize(2970, 2100);
    else
        c.DesignedPaperSize(2100, 2970);
    c.BeginDoc();
}

void TKV_Docs_Base::RunDocument(KvOrientation orientation, const std::function<void()>& drawForm,
                                const std::function<void(TXMLIniFile&)>& drawData, bool withMark)
{
    // StartDocument stays outside the try: if it fails, no document was begun, so there is nothing
    // to end.
    StartDocument(orientation);
    KvCanvas& c = Canvas();
    try {
        if (withMark)
            DrawConfirmationMark();
        drawFixed(drawForm);
        // A null drawData draws the form alone, and so does a missing source, silently.
        if (drawData) {
            if (const auto xml = OpenSource())
                drawData(*xml);
        }
    } catch (...) {
        // The document is ended before rethrowing, so the canvas is not left with an open
        // document.
        c.EndDoc();
        throw;
    }
    c.EndDoc();
}

void TKV_Docs_Base::RunForm(const FormDescription& form,
                            const std::function<FormData(TXMLIniFile&)>& data, bool withMark,
                            const std::function<FirstPage(TXMLIniFile&)>& firstPage)
{
    // The single form becomes one part whose source has data but no formValues.
    runFormPages(form.orientation, {FormPage{&form, {data, {}}}}, withMark, firstPage);
}

void TKV_Docs_Base::RunForm(const FormDescription& form, const FormSource& source, bool withMark)
{
    runFormPages(form.orientation, {FormPage{&form, source}}, withMark, {});
}

void TKV_Docs_Base::RunPages(KvOrientation orientation, const QList<FormPage>& pages, bool withMark)
{
    runFormPages(orientation, pages, withMark, {});
}

bool TKV_Docs_Base::hasSource() const
{
    // A set store counts as a source even when no file exists.
    return m_sourceStore || QFileInfo(SourceFile()).isFile();
}

void TKV_Docs_Base::runFormPages(KvOrientation orientation, const QList<FormPage>& parts,
                                 bool withMark,
                                 const std::function<FirstPage(TXMLIniFile&)>& firstPage)
{
    StartDocument(orientation);
    KvCanvas& c = Canvas();
    try {
        if (withMark)
            DrawConfirmationMark();
        FormPainter painter(c);
        // Page 1 is open from the start; each further page is opened as it is drawn.
        bool pageOpen = true;
        // The first call takes the page BeginDoc opened; each later call starts a new page and
        // stamps the mark on it.
        const auto openPage = [&] {
            if (!pageOpen) {
                c.NewPage();
                if (withMark)
                    DrawConfirmationMark();
            }
            pageOpen = false;
        };
        for (const FormPage& part : parts) {
            if (!part.form)
                throw KvError(QStringLiteral("帳票の様式が指定されていません"));
            const FormDescription& form = *part.form;
            if (form.orientation != orientation)
                throw KvError(form.name +
                              QStringLiteral(": 用紙の向きが帳票の他のページと違います"));
            // Descriptions are compared by address, so a static description drawn by many
            // documents is listed once.
            if (!m_formsDrawn.contains(&form))
                m_formsDrawn << &form;
            // Drawn in order: form, slots, list page, then drawValues on top; drawValues runs only
            // when the entry was read.
            const auto drawPage = [&](const FormData& values, const FormListPage& page,
                                      bool haveData) {
                openPage();
                painter.drawForm(form);
                painter.drawSlots(form, values.values);
                if (form.list && page.count > 0)
                    painter.drawListPage(*form.list, values.records, page);
                if (haveData && form.drawValues)
                    form.drawValues(c, values, page);
            };
            // The first page ahead of the rest only where it cannot differ: no page count in
            // its footer, no "ほか n 件" on it, no values drawn per page, and nobody judging
            // the texts (that reads all).
            const bool firstAhead = firstPage && parts.size() == 1 && form.list &&
                                    c.pagesShownAsDrawn() && !c.fitObserver() &&
                                    form.list->footer == FormFooter::None &&
                                    form.list->maxPages != 1 && !form.drawValues;
            // -1 means nothing was drawn ahead; otherwise it holds the record count shown on the
            // page 1 already handed over.
            int aheadRecords = -1;
            FormData values;
            // The form's own values go in first, so addValues lets the entry's values win.
            if (part.source.formValues)
                values.values = part.source.formValues();
            bool haveData = false;
            if (part.source.data) {
                if (const auto xml = OpenSource()) {
                    if (firstAhead) {
                        FormData head = values;
                        // firstPage reads the same reader before data does.
                        FirstPage ahead = firstPage(*xml);
                        addValues(head, std::move(ahead.data));
                        const QList<FormListPage> headPages =
                            FormPainter::paginate(*form.list, head.records);
                        // Page 1 goes out ahead only when records follow and it has a page;
                        // otherwise aheadRecords stays -1 and the full pass draws everything.
                        if (ahead.more && !headPages.isEmpty()) {
                            drawPage(head, headPages.first(), true);
                            aheadRecords = headPages.first().count;
                            // Page 1 is handed over here, as the next one opens.
                            c.NewPage();
                            if (withMark)
                                DrawConfirmationMark();
                            // Marks the just-opened page as available, so the next openPage draws
                            // on it instead of adding another.
                            pageOpen = true;
                        }
                    }
                    addValues(values, part.source.data(*xml));
                    haveData = true;
                }
            }
            // A part has an entry when its data was read, or when it has no data function and
            // either prints its form regardless or the source exists. A part whose data function
            // finds no source has none.
            const bool entry = haveData || (!part.source.data &&
                                            (form.whenNoEntry == FormEmpty::Form || hasSource()));
            // Only a list paginates; a fixed form gets no pages here and is settled by the empty
            // branch below.
            QList<FormListPage> pages = form.list
                                            ? FormPainter::paginate(*form.list, values.records)
                                            : QList<FormListPage>{};
            // The full pagination must agree with what was drawn ahead: at least two pages and the
            // same count on page 1. Example: 20 records ahead and 2 pages with 20 on page 1 pass;
            // a single page raises KvError.
            if (aheadRecords >= 0 && (pages.size() < 2 || pages.first().count != aheadRecords))
                throw KvError(form.name +
                              QStringLiteral(": 先に描いた1ページ目が帳票と合いません"));
            if (pages.isEmpty()) {
                // Without an entry, whenNoEntry decides unless it is Form. Otherwise a list falls
                // to whenNoRows, and a fixed form prints one page. A value other than Form or
                // MarkOnly leaves this part without a page.
                const FormEmpty empty = !entry && form.whenNoEntry != FormEmpty::Form
                                            ? form.whenNoEntry
                                        : form.list ? form.whenNoRows
                                                    : FormEmpty::Form;
                // drawPage skips the list when the page's count is not positive, so this page
                // shows the form and its slots.
                if (empty == FormEmpty::Form)
                    pages << FormListPage{};
                else if (empty == FormEmpty::MarkOnly)
                    openPage();
            }
            // When page 1 went out ahead, only the pages numbered after it are drawn here.
            for (const FormListPage& page : pages)
                if (aheadRecords < 0 || page.number > 1)
                    drawPage(values, page, haveData);
        }
    } catch (...) {
        c.EndDoc();
        throw;
    }
    c.EndDoc();
}

void TKV_Docs_Base::RunPages(KvOrientation orientation, const QList<DocPage>& pages)
{
    // Unlike the other runners, this one has no withMark switch: every page calls
    // DrawConfirmationMark, which itself skips mode 4.
    StartDocument(orientation);
    KvCanvas& c = Canvas();
    try {
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const DocPage& page = pages.at(i);
            if (i > 0)
                c.NewPage();
            DrawConfirmationMark();
            drawFixed(page.drawForm);
            // The source is opened afresh for every page.
            if (page.drawData) {
                if (const auto xml = OpenSource())
                    page.drawData(*xml);
            }
        }
    } catch (...) {
        c.EndDoc();
        throw;
    }
    c.EndDoc();
}

void TKV_Docs_Base::NextPage(const std::function<void()>& drawForm)
{
    // Needs a document begun by one of the runners; it stamps the mark regardless of any withMark
    // given to that run.
    Canvas().NewPage();
    DrawConfirmationMark();
    drawFixed(drawForm);
}

void TKV_Docs_Base::drawFixed(const std::function<void()>& drawForm)
{
    // A null form draws nothing and opens no fit scope.
    if (!drawForm)
        return;
    // A form's own texts hold no value of the entry: nothing of them is judged.
    const KvFitScope fixed(Canvas(), KvFitScope::Quiet);
    drawForm();
}

void TKV_Docs_Base::DrawConfirmationMark()
{
    if (m_dataModule.FOperationMode == 4)
        return;
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontSize(72);
    c.FontColor(clSilver);
    c.PenColor(clSilver);
    c.PenStyle(psSolid);
    c.PenWidth(50);

    // The right edge is 2800 of the 2970-wide landscape page or 1950 of the 2100-wide portrait
    // one; the lower line sits at 1800 or 2650.
    const bool landscape = c.GetOrientation() == poLandscape;
    const int right = landscape ? 2800 : 1950;
    // Set in 72 pt and squeezed on purpose: no fit to judge.
    const KvFitScope mark(c, KvFitScope::Quiet);
    c.TextRectJust(150, right, 150, 300, QStringLiteral("※※※ 提出データ確認用 ※※※"));
    const int b = landscape ? 1800 : 2650;
    c.TextRectJust(400, right, b, b + 150, QStringLiteral("これは提出しないでください"));
    // The crossed circle left of the lower text.
    const int a = static_cast<int>(200 / 2 / 1.414);
    c.Circle(150 + a, b + a, 200);
    c.Line(150, 150 + 2 * a, b, b + 2 * a);

    c.FontSize(10.5);
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenWidth(1);
}

std::unique_ptr<TXMLIniFile> TKV_Docs_Base::OpenSource() const
{
    // Documents only read their source: they all read the one entry in place.
    if (m_sourceStore)
        return TXMLIniFile::readerOf(*m_sourceStore);
    // Null when the file is missing, through openAtRoot.
    return openAtRoot(SourceFile());
}

std::unique_ptr<TXMLIniFile> TKV_Docs_Base::OpenMaster() const
{
    return openAtRoot(m_dataModule.MasterfilePath());
}

QString TKV_Docs_Base::ReadGyoshuType(const TXMLIniFile& xml, const QString& fallback)
{
    return xml.ReadString(QStringLiteral("GyoshuType"), fallback);
}

void TKV_Docs_Base::MyTextRectJust(double FontSize, int FontWidth, int MaxWidth, int RowCount,
                                   int RowHeight, int X, int Y, const QString& data)
{
    // kvJustRows shares the text over the rows first; kvDrawCharRows then writes each row.
    Canvas().FontSize(FontSize);
    kvDrawCharRows(Canvas(), kvJustRows(data, FontWidth, MaxWidth, RowCount), data, FontWidth,
                   MaxWidth, X, Y, RowHeight);
}

int TKV_Docs_Base::DrawWrapped(const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                               int KinsokuCnt)
{
    // The bottom handed to kvWrap is Yb + RowH, one row below the given Yb; DrawWrappedFit does
    // the same, while DrawWrappedInRow passes Y2 unchanged.
    return kvWrap(Canvas(), Xl, Xr, Yt, Yb + RowH, text, {.rowH = RowH, .kinsoku = KinsokuCnt});
}

void TKV_Docs_Base::DrawPostcodeCells(const QString& code, int X1a, int X2a, int X1b, int X2b,
                                      int Y1, int Y2)
{
    // Any count but seven, empty included, draws nothing. Example: 1234567 puts 123 over the 3
    // cells of the first box and 4567 over the 4 of the second.
    const QStringList chars = DocCharacters(code);
    if (chars.size() != 7)
        return;
    KvCanvas& c = Canvas();
    c.TextRectFit(X1a, X2a, Y1, Y2, 3, DocMid(chars, 0, 3));
    c.TextRectFit(X1b, X2b, Y1, Y2, 4, DocMid(chars, 3, 4));
}

void TKV_Docs_Base::DrawSplitRows(const QString& text, int N, int w, int M, int X, int Y, int RowH)
{
    // kvSplitRows(text, N) chooses how the text is split into rows; kvDrawCharRows draws them at w
    // units per character, limited to M.
    kvDrawCharRows(Canvas(), kvSplitRows(text, N), text, w, M, X, Y, RowH);
}

void TKV_Docs_Base::DrawWrappedInRow(const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                                     int KinsokuCnt)
{
    kvWrap(Canvas(), Xl, Xr, Y1, Y2, text, {.rowH = RowH, .kinsoku = KinsokuCnt, .centred = true});
}

void TKV_Docs_Base::DrawLeftFit(int X1, int X2, int Y1, int Y2, const QString& text)
{
    kvFitLine(Canvas(), KvAnchor::LC, X1, X2, Y1, Y2, text);
}

int TKV_Docs_Base::DrawWrappedFit(const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                                  int KinsokuCnt)
{
    return kvWrap(Canvas(), Xl, Xr, Yt, Yb + RowH, text,
                  {.rowH = RowH, .kinsoku = KinsokuCnt, .shrink = true});
}

void TKV_Docs_Base::DrawLeftTopFit(int X1, int X2, int Y1, int Y2, const QString& text)
{
    kvFitLine(Canvas(), KvAnchor::LT, X1, X2, Y1, Y2, text, true);
}
