#include "CanvasTestUtil.h"
#include "documents/TextLayout.h"

#include <QFont>
#include <functional>
#include <gtest/gtest.h>

// A value of megabytes (a company name pasted from the wrong place, a hostile file) is
// cut to what its box can show before anything measures it: at most one character per
// 0.1 mm of the box. A text that fits is drawn exactly as before.

namespace {

const QString kHuge = QString(2'000'000, QChar(u'建'));

qsizetype drawnCharacters(const std::vector<KvTextCmd>& texts)
{
    qsizetype n = 0;
    for (const KvTextCmd& t : texts)
        n += t.text.size();
    return n;
}

} // namespace

TEST(CanvasHugeText, EveryOperationDrawsNoMoreThanItsBoxCanShow)
{
    const struct
    {
        const char* name;
        qsizetype limit;
        std::function<void(PageCanvas&, const QString&)> draw;
    } cases[] = {
        {"TextOut", TextLayout::kLongestLine + 1,
         [](PageCanvas& c, const QString& s) { c.TextOut(100, 100, s); }},
        {"TextOutRB", TextLayout::kLongestLine + 1,
         [](PageCanvas& c, const QString& s) { c.TextOutRB(2000, 100, s); }},
        {"TextRectLC", 401,
         [](PageCanvas& c, const QString& s) { c.TextRectLC(100, 500, 0, 50, s); }},
        {"TextRectRC", 401,
         [](PageCanvas& c, const QString& s) { c.TextRectRC(100, 500, 0, 50, s); }},
        {"TextRectJust", 301,
         [](PageCanvas& c, const QString& s) { c.TextRectJust(500, 800, 0, 50, s); }},
        {"TextRectJustTate", 201,
         [](PageCanvas& c, const QString& s) { c.TextRectJustTate(0, 50, 300, 500, s); }},
        {"TextRectFit", 201,
         [](PageCanvas& c, const QString& s) { c.TextRectFit(100, 300, 0, 50, 5, s); }},
        {"StringListOut", 3 * 402,
         [](PageCanvas& c, const QString& s) {
             QStringList lines{s};
             c.StringListOut(lines, foJustify, 100, 500, 0, 100, 50, 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenCanvas o;
        c.draw(o.canvas, kHuge);
        const qsizetype drawn = drawnCharacters(o.texts());
        EXPECT_GT(drawn, 0);
        EXPECT_LE(drawn, c.limit);

        // Text that fits its box is not touched.
        OpenCanvas small;
        c.draw(small.canvas, QStringLiteral("建設"));
        EXPECT_EQ(drawnCharacters(small.texts()), 2);
    }
}

TEST(CanvasHugeText, AnUnwrittenRestIsKeptWholeForTheNextPage)
{
    // StringListOut leaves what did not fit as the first string: cutting must not lose it.
    QString paragraph;
    for (int i = 0; i < 200'000; ++i)
        paragraph += QString::number(i % 10) + QStringLiteral("申請");
    OpenCanvas o;
    QStringList lines{paragraph, QStringLiteral("next")};
    const int nextY = o.canvas.StringListOut(lines, foJustify, 100, 500, 0, 200, 50, 2);
    EXPECT_EQ(nextY, 250);
    QString written;
    for (const KvTextCmd& t : o.texts())
        written += t.text;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(written + lines.first(), paragraph);
    EXPECT_EQ(lines.last(), QStringLiteral("next"));
}

TEST(CanvasHugeText, TheShownPartIsAHeadThatKeepsSurrogatePairsWhole)
{
    const QString pair = QStringLiteral("😀");
    const struct
    {
        QString text;
        qreal extent;
        QString expected;
    } cases[] = {
        {"abc", 10, "abc"},
        {"abcdef", 2.0, "abc"},
        {"abcdef", 1.5, "abc"},
        {"abcdef", 0, "a"},
        {"abcdef", -2, "abc"}, // a box given right to left
        {pair + pair + pair + pair, 2, pair + pair + pair},
        {"a" + pair + "b" + pair, 1, "a" + pair},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.extent));
        EXPECT_EQ(TextLayout::shownPart(c.text, c.extent), c.expected);
    }
}

TEST(CanvasHugeText, CharacterListsOfLongTextsAreTheCharacters)
{
    const QString text = QStringLiteral("a建😀") + QString(100'000, u'x');
    const QStringList chars = TextLayout::characters(text);
    ASSERT_EQ(chars.size(), 100'003);
    EXPECT_EQ(chars.at(0), QStringLiteral("a"));
    EXPECT_EQ(chars.at(1), QStringLiteral("建"));
    EXPECT_EQ(chars.at(2), QStringLiteral("😀"));
    EXPECT_EQ(chars.join(QString()), text);
    // An element changed later is a copy of its own; the others are unchanged.
    QStringList copy = chars;
    copy[0] += QStringLiteral("b");
    EXPECT_EQ(copy.at(0), QStringLiteral("ab"));
    EXPECT_EQ(TextLayout::characters(QStringLiteral("a")).first(), QStringLiteral("a"));
}

TEST(CanvasHugeText, ALongTextMeasuresAsTheSumOfItsPieces)
{
    // Long texts are summed through a table; the result must be what the pieces give.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(37);
    const TextLayout layout(font);
    const QString piece = QStringLiteral("申請A b😀ｶﾅ");
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += piece;
    ASSERT_GT(text.size(), 4096);
    EXPECT_NEAR(layout.width(text), 1000 * layout.width(piece), 1e-6 * layout.width(text));
    EXPECT_GT(layout.width(piece), 0);
}
