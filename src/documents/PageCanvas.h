#pragma once

#include "documents/KvCanvas.h"
#include "documents/KvPage.h"
#include "documents/TextLayout.h"

#include <functional>
#include <optional>
#include <vector>

// The real canvas: lays text out with the real fonts and records each page as a list
// of drawing commands, which PageRenderer replays into a preview, a printer, a PDF or
// an image with the same result.
class PageCanvas : public KvCanvas
{
public:
    PageCanvas();

    const std::vector<KvPage>& pages() const { return m_pages; }

    // Told of each page as soon as it is complete (`last` for the one EndDoc closes), so
    // that a preview can show the first pages of a long document while the rest is drawn.
    // It may raise to stop the document (the error goes out of the document routine).
    using PageClosed = std::function<void(const KvPage& page, bool last)>;
    void setPageClosed(PageClosed handler) { m_pageClosed = std::move(handler); }
    bool pagesShownAsDrawn() const override { return bool(m_pageClosed); }

    // The page the preview shows first (1-based), set to 1 before showing.
    int PageNumber() const { return m_pageNumber; }
    void SetPageNumber(int page) { m_pageNumber = page; }

    void Line(int X1, int X2, int Y1, int Y2) override;
    void RectLine(int X1, int X2, int Y1, int Y2) override;
    void FillRect(int X1, int X2, int Y1, int Y2) override;
    void Rectangle(int X1, int X2, int Y1, int Y2) override;
    void Circle(int X, int Y, int D) override;
    void Ellipse(int X, int Y, int DX, int DY) override;
    void TextOutAt(KvAnchor anchor, int X1, int Y1, const QString& text) override;

protected:
    void onTextRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text) override;
    void onTextRectJust(int X1, int X2, int Y1, int Y2, const QString& text) override;
    void onTextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text) override;
    void onTextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text) override;
    int onStringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr, int Yt,
                        int Yb, int RowH, int KinsokuCnt) override;
    void onBeginDoc() override;
    void onNewPage() override;
    void onEndDoc() override;

private:
    KvPage& page();
    TextLayout layout() const;
    void addRuns(const std::vector<KvTextRun>& runs,
                 const std::optional<QRectF>& clip = std::nullopt);

    std::vector<KvPage> m_pages;
    int m_pageNumber = 1;
    PageClosed m_pageClosed;
};
