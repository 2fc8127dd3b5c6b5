/*
 * Draws a fixed two-page sample through the KvCanvas interface and collects the boxes its texts
 * are laid into. drawCanvasSample sets upright A4 geometry, opens the document and lets
 * portraitPage draw. It then changes orientation and designed size before NewPage, so
 * landscapePage draws on a landscape page. Both page functions share one Sample, whose frames grow
 * in drawing order across both pages; a QRect carries no page, so only that order tells which page
 * a frame is on. Font, pen and brush settings stay on the canvas between blocks and across the
 * page break, so each block relies on what the one before left set.
 */
#include "CanvasSample.h"

namespace {

struct Sample
{
    KvCanvas& c;
    // Each QRect is built from two corner points, so it includes both edges: frame(600, 1500, ...)
    // records a width of 901, not 900.
    std::vector<QRect> frames;

    // Outline a box (X1, X2, Y1, Y2) with a thin rule and remember it as a frame.
    void frame(int x1, int x2, int y1, int y2)
    {
        // Sets gray, width 1 and solid on every call and leaves them set, so later rules must
        // choose their pen again, as the pen loop below does with black.
        c.PenColor(clGray);
        c.PenWidth(1);
        c.PenStyle(psSolid);
        c.RectLine(x1, x2, y1, y2);
        band(x1, x2, y1, y2);
    }
    // A frame texts may stay inside without a drawn outline.
    void band(int x1, int x2, int y1, int y2)
    {
        frames.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
};

void portraitPage(Sample& s)
{
    KvCanvas& c = s.c;
    c.FontName(QStringLiteral("ＭＳ ゴシック"));
    c.FontSize(20);
    s.frame(600, 1500, 100, 180);
    c.TextRectJust(600, 1500, 100, 180, QStringLiteral("キャンバス見本"));

    // The nine alignments of TextRect.
    c.FontSize(10.5);
    const KvAnchor anchors[] = {KvAnchor::LT, KvAnchor::CT, KvAnchor::RT,
                                KvAnchor::LC, KvAnchor::CC, KvAnchor::RC,
                                KvAnchor::LB, KvAnchor::CB, KvAnchor::RB};
    const char* names[] = {"左上LT", "中上CT", "右上RT", "左中LC", "中央CC",
                           "右中RC", "左下LB", "中下CB", "右下RB"};
    for (int i = 0; i < 9; ++i) {
        // The nine boxes go three by three with gaps of 20: for i = 5 (RC), column 2 and row 1
        // give x = 1190 and y = 390.
        const int x = 150 + (i % 3) * 520;
        const int y = 250 + (i / 3) * 140;
        s.frame(x, x + 500, y, y + 120);
        c.TextRectAt(anchors[i], x, x + 500, y, y + 120, QString::fromUtf8(names[i]));
    }

    // Vertical writing.
    c.FontSize(12);
    s.frame(1720, 1800, 250, 900);
    c.TextRectJustTate(1720, 1800, 250, 900, QStringLiteral("完成工事高（千円）ABC、。"));
    c.FontName(QStringLiteral("ＭＳ 明朝"));
    c.FontSize(8);
    s.frame(1840, 1880, 250, 350);
    c.TextRectJustTate(1840, 1880, 250, 350, QStringLiteral("受付番号"));

    // Justified captions: spread, nearly fitting, compressed.
    c.FontName(QStringLiteral("ＭＳ ゴシック"));
    c.FontSize(12);
    // Four captions get less and less room: two characters in 500, six in 400, twelve in 300, one
    // in 150. At 12 pt a full-width character is about 42 wide, so the twelve (about 508) must be
    // compressed, and the single one is centred.
    s.frame(150, 650, 700, 760);
    c.TextRectJust(150, 650, 700, 760, QStringLiteral("住所"));
    s.frame(700, 1100, 700, 760);
    c.TextRectJust(700, 1100, 700, 760, QStringLiteral("商号又は名称"));
    s.frame(1150, 1450, 700, 760);
    c.TextRectJust(1150, 1450, 700, 760, QStringLiteral("株式会社テスト建設工業所"));
    s.frame(1500, 1650, 700, 760);
    c.TextRectJust(1500, 1650, 700, 760, QStringLiteral("印"));

    // One character per cell.
    c.FontSize(10.5);
    // Two rows of five cells, each 100 wide; the dotted dividers at x = 250, 350, 450 and 550 mark
    // the cells. TextRectFit sets one character per cell, so "12" lands in the last two cells and
    // "12345" fills the row.
    for (int row = 0; row < 2; ++row) {
        const int y = 800 + row * 80;
        s.frame(150, 650, y, y + 60);
        c.PenStyle(psDot);
        for (int k = 1; k < 5; ++k)
            c.Line(150 + 100 * k, 150 + 100 * k, y, y + 60);
        c.PenStyle(psSolid);
        c.TextRectFit(150, 650, y, y + 60, 5,
                      row == 0 ? QStringLiteral("12") : QStringLiteral("12345"));
    }

    // Word-wrapped paragraph with kinsoku; the row rule admits four rows here.
    c.FontSize(10.5);
    // The frame is 160 high, four rows of 40; text rows start at 800, 840, 880 and 920, the last
    // of them at Y2.
    s.frame(700, 1400, 800, 960);
    QStringList address{
        QStringLiteral("東京都千代田区霞が関一丁目２番３号（合同庁舎「第５号館」）、"
                       "別館。Tokyo Building 12F"),
        QStringLiteral("電話 03-1234-5678")};
    // StringListOut leaves any text that did not fit as the first string of address; the list is
    // not read again here.
    c.StringListOut(address, foJustify, 700, 1400, 800, 920, 40, 2);

    // Rules and pens.
    const struct
    {
        int width;
        KvPenStyle style;
        const char* label;
    } pens[] = {{1, psSolid, "実線 1"}, {2, psSolid, "実線 2"},
                {4, psSolid, "実線 4"}, {1, psDot, "点線 1（最細）"},
                {2, psDot, "点線 2"},   {1, psDashDotDot, "二点鎖線 1"}};
    c.FontSize(9);
    for (int i = 0; i < 6; ++i) {
        const int y = 1050 + i * 60;
        c.PenColor(clBlack);
        c.PenWidth(pens[i].width);
        c.PenStyle(pens[i].style);
        c.Line(150, 1000, y, y);
        s.frame(1050, 1400, y - 25, y + 25);
        c.TextRectLC(1050, 1400, y - 25, y + 25, QString::fromUtf8(pens[i].label));
    }

    // Circles and an ellipse with a centred mark.
    c.PenColor(clBlack);
    c.PenWidth(1);
    c.PenStyle(psSolid);
    // The third argument is a diameter: 35 across, so the 36-square band from 1582 to 1618 covers
    // the circle and bounds the centred mark.
    c.Circle(1600, 1150, 35);
    s.band(1582, 1618, 1132, 1168);
    c.FontSize(9);
    c.TextOutCC(1600, 1150, QStringLiteral("印"));
    c.PenStyle(psDot);
    c.Circle(1800, 1200, 310);
    c.PenStyle(psSolid);
    c.PenWidth(3);
    // Centre and full size: the ellipse spans x 1450 to 1750 and y 1290 to 1410.
    c.Ellipse(1600, 1350, 300, 120);

    // Shaded band, filled rectangle, dense table text.
    c.BrushStyle(bsSolid);
    c.BrushColor(clSilver);
    c.FillRect(150, 1950, 1500, 1560);
    c.FontSize(10.5);
    s.frame(150, 1950, 1500, 1560);
    c.TextRectLC(170, 1950, 1500, 1560, QStringLiteral("注）登録証等の写しを添付すること。"));
    // Outlined with the current pen and filled with the current brush; 300 high, room for ten rows
    // of 30.
    c.BrushColor(QColor(0xF5, 0xF5, 0xF5));
    c.PenWidth(2);
    c.Rectangle(150, 1950, 1600, 1900);
    c.BrushStyle(bsClear);
    c.FontHeight(30);
    for (int i = 0; i < 9; ++i) {
        // y is the lower rule of row i: row 0 runs from 1600 to 1630, and row 8 ends at 1870.
        const int y = 1600 + 30 + i * 30;
        c.PenWidth(1);
        c.Line(150, 1950, y, y);
        s.frame(150, 700, y - 30, y);
        c.TextRectLC(160, 700, y - 30, y, QStringLiteral("高さ30の行 %1 ｶﾀｶﾅ abc").arg(i + 1));
        s.frame(700, 1200, y - 30, y);
        c.TextRectRC(700, 1190, y - 30, y, QStringLiteral("%L1").arg(123456 * (i + 1)));
    }

    // Faces and styles, anchored at points.
    c.FontName(QStringLiteral("ＭＳ 明朝"));
    c.FontSize(12);
    c.TextOut(150, 1950, QStringLiteral("ＭＳ 明朝 12pt：使用印鑑届"));
    c.FontName(QStringLiteral("ＭＳ Ｐ明朝"));
    c.TextOut(150, 2010, QStringLiteral("ＭＳ Ｐ明朝 12pt：proportional"));
    c.FontName(QStringLiteral("ＭＳ ゴシック"));
    c.FontStyle(fsBold);
    c.TextOut(150, 2070, QStringLiteral("太字：２　参加を希望する業種"));
    c.FontStyle({});
    c.TextOutRB(1950, 2110, QStringLiteral("右下揃え RB"));
    s.frame(150, 1950, 1950, 2120);

    // The confirmation mark's look: 72 pt silver, compressed to the box; its cell is
    // taller than the box and stands out of it evenly above and below.
    c.FontSize(72);
    c.FontColor(clSilver);
    s.frame(150, 1950, 2650, 2800);
    // The band reaches 65 beyond the 150-high frame on each side (2585 to 2865), the room the 72
    // pt cell takes when it is centred on the box.
    s.band(150, 1950, 2585, 2865);
    c.TextRectJust(150, 1950, 2650, 2800, QStringLiteral("※※※ 提出データ確認用 ※※※"));
    c.FontColor(clBlack);
    c.FontSize(10.5);
}

void landscapePage(Sample& s)
{
    KvCanvas& c = s.c;
    c.FontSize(18);
    s.frame(1000, 1970, 150, 230);
    c.TextRectJust(1000, 1970, 150, 230, QStringLiteral("工　事　経　歴　書"));
    c.PenWidth(4);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.RectLine(280, 2700, 400, 1600);
    c.PenWidth(2);
    for (int k = 1; k < 10; ++k)
        c.Line(280, 2700, 400 + 120 * k, 400 + 120 * k);
    c.FontSize(10.5);
    s.frame(300, 1000, 420, 500);
    QStringList works{QStringLiteral("Velmar市発注　市道１号線道路改良工事（第２工区）")};
    c.StringListOut(works, foJustify, 300, 1000, 420, 460, 40, 2);
    c.FontSize(72);
    c.FontColor(clSilver);
    s.frame(400, 2800, 1800, 1950);
    s.band(400, 2800, 1735, 2015);
    c.TextRectJust(400, 2800, 1800, 1950, QStringLiteral("これは提出しないでください"));
    c.FontColor(clBlack);
    c.FontSize(10.5);
}

} // namespace

std::vector<QRect> drawCanvasSample(KvCanvas& canvas)
{
    Sample s{canvas, {}};
    canvas.SetPaperNumber(9);
    canvas.SetOrientation(poPortrait);
    canvas.DesignedPaperSize(2100, 2970);
    canvas.BeginDoc();
    portraitPage(s);
    // Orientation and designed size are set before NewPage, because each page keeps the values in
    // force when it is opened.
    canvas.SetOrientation(poLandscape);
    canvas.DesignedPaperSize(2970, 2100);
    canvas.NewPage();
    landscapePage(s);
    canvas.EndDoc();
    return s.frames;
}
