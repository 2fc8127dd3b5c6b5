#pragma once

#include "documents/PageCanvas.h"

#include <QString>

#include <vector>

// `count` full-width characters of a company's name, repeated as needed.
inline QString fullWidth(int count)
{
    const QString pattern = QStringLiteral("株式会社髙橋建設工業所北部営業本部東支店");
    QString out;
    for (int i = 0; i < count; ++i)
        out += pattern.at(i % pattern.size());
    return out;
}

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
