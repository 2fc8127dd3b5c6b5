/*
 * Checks the font layer of the canvas: point sizes become canvas units of 0.1 mm, form face names
 * map onto the installed IPA faces, metrics come out in those units, the sign of a requested
 * height is honoured, and bold is carried through. The face mapping test first asserts that the
 * IPA substitutes are present.
 */
#include "documents/KvCanvasTypes.h"
#include "documents/KvFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

TEST(KvFonts, PointSizesBecomeCharacterHeightsInTenthsOfMillimetres)
{
    // One point is 25.4/72 mm, so 72 pt is 254 units and 10.5 pt is 37.04, which gives 37. 7 pt is
    // 24.69, which gives 25, so the conversion rounds to the nearest unit.
    const struct
    {
        double points;
        int units;
    } cases[] = {{10.5, 37}, {12, 42}, {9, 32}, {8, 28}, {7, 25}, {20, 71}, {72, 254}, {6, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(kvPointsToUnits(c.points), c.units) << c.points << " pt";
}

TEST(KvFonts, FormFacesAreSetInTheIpaFaces)
{
    ASSERT_TRUE(KvFonts::substitutesAvailable()) << "fonts-ipafont-gothic/mincho missing";
    const struct
    {
        const char16_t* face;
        const char* family;
    } cases[] = {{u"ＭＳ ゴシック", "IPAGothic"},
                 {u"ＭＳ 明朝", "IPAMincho"},
                 {u"ＭＳ Ｐ明朝", "IPAPMincho"},
                 {u"ＭＳ Ｐゴシック", "IPAPGothic"},
                 {u"@ＭＳ 明朝", "IPAMincho"}};
    // The last case shows that a leading @ on the face name resolves to the same family as the
    // name without it.
    for (const auto& c : cases) {
        KvFontSpec spec;
        spec.name = QString::fromUtf16(c.face);
        EXPECT_EQ(QFontInfo(KvFonts::font(spec)).family(), QString::fromLatin1(c.family))
            << QString::fromUtf16(c.face).toStdString();
        // The global substitution serves code that builds its own QFont too.
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf16(c.face).remove(u'@'))).family(),
                  QString::fromLatin1(c.family));
    }
}

TEST(KvFonts, MetricsComeFromTheRealFaceInCanvasUnits)
{
    KvFontSpec spec; // ＭＳ ゴシック 10.5 pt
    const QFontMetricsF gothic(KvFonts::font(spec));
    // IPAGothic keeps the fixed widths: full width is one em, half width half an em.
    EXPECT_DOUBLE_EQ(gothic.horizontalAdvance(QStringLiteral("あ")), 37.0);
    EXPECT_DOUBLE_EQ(gothic.horizontalAdvance(QStringLiteral("A")), 18.5);
    EXPECT_DOUBLE_EQ(gothic.horizontalAdvance(QStringLiteral("i")), 18.5);

    spec.name = QStringLiteral("ＭＳ Ｐゴシック");
    // The proportional face must give i and W different advances, unlike the fixed-width face
    // above, where both half-width letters take 18.5.
    const QFontMetricsF proportional(KvFonts::font(spec));
    EXPECT_LT(proportional.horizontalAdvance(QStringLiteral("i")),
              proportional.horizontalAdvance(QStringLiteral("W")));
}

TEST(KvFonts, PositiveHeightIsTheCellHeightNegativeTheCharacterHeight)
{
    KvFontSpec spec;
    // A negative height asks for that character height directly, so -37 gives an em of 37.
    spec.height = -37;
    EXPECT_EQ(KvFonts::pixelSize(spec), 37);

    spec.height = 30; // the dense tables: a 30-unit cell holds a smaller character
    const int em = KvFonts::pixelSize(spec);
    EXPECT_LT(em, 30);
    const QFontMetricsF m(KvFonts::font(spec));
    // For a positive height, ascent plus descent of the chosen em must fill the 30-unit cell
    // within one unit.
    EXPECT_NEAR(m.ascent() + m.descent(), 30.0, 1.0);

    // Zero falls back to the default 10.5 pt, which is 37 units.
    spec.height = 0;
    EXPECT_EQ(KvFonts::pixelSize(spec), 37);
}

TEST(KvFonts, BoldIsCarriedToTheFont)
{
    KvFontSpec spec;
    spec.style = fsBold;
    EXPECT_TRUE(KvFonts::font(spec).bold());
    spec.style = {};
    EXPECT_FALSE(KvFonts::font(spec).bold());
}
