#pragma once

#include "documents/KvCanvas.h"

#include <QList>
#include <optional>

// A canvas for tests: logs what was drawn where, so a document test can say "this
// text was drawn in this box on page 2" without looking at pixels. StringListOut is
// laid out with the real fonts (its rows and return value depend on them) and logs
// one entry per written row.
class RecordingCanvas : public KvCanvas
{
public:
    struct Entry
    {
        QString op;   // operation name; TextOut is logged as "TextOutLT"
        int page = 0; // 1-based
        // The arguments as given: a box's X1, X2, Y1, Y2; a point's X, Y in x1/y1
        // (x2, y2 repeat them); a circle's or ellipse's bounding box.
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        QString text;
        int count = 0; // Cnt of TextRectFit
        KvFontSpec font;
        KvPenSpec pen;
        KvBrushSpec brush;
    };

    const QList<Entry>& entries() const { return m_entries; }
    QList<KvOrientation> pageOrientations() const { return m_orientations; }

    // The entries whose text equals `text` (optionally of one operation).
    QList<Entry> withText(const QString& text, const QString& op = QString()) const;
    // The first entry with that text, if any.
    std::optional<Entry> find(const QString& text, const QString& op = QString()) const;
    // One line per entry, for failure messages.
    QString dump() const;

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

private:
    void log(const QString& op, int x1, int x2, int y1, int y2, const QString& text = QString(),
             int count = 0);

    QList<Entry> m_entries;
    QList<KvOrientation> m_orientations;
};
