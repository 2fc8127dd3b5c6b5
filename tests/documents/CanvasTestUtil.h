#pragma once

#include "PageCanvas.h"

#include <vector>

// The text commands recorded on one page of a canvas, in drawing order.
inline std::vector<KvTextCmd> textCommands(const PageCanvas& canvas, int pageIndex = -1)
{
    const auto& pages = canvas.pages();
    const KvPage& page = pageIndex < 0 ? pages.back() : pages.at(pageIndex);
    std::vector<KvTextCmd> out;
    for (const auto& cmd : page.commands) {
        if (const auto* t = std::get_if<KvTextCmd>(&cmd))
            out.push_back(*t);
    }
    return out;
}

// A canvas with one open A4 portrait page and the default 10.5 pt ＭＳ ゴシック.
struct OpenCanvas
{
    PageCanvas canvas;
    OpenCanvas()
    {
        canvas.SetPaperNumber(9);
        canvas.SetOrientation(poPortrait);
        canvas.DesignedPaperSize(2100, 2970);
        canvas.BeginDoc();
    }
    std::vector<KvTextCmd> texts() const { return textCommands(canvas); }
};
