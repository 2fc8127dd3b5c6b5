// The page registry. A page's index is what a saved file's TabPosition holds, so the
// table below is the one place those numbers are written down: changing one breaks the
// files users already have.
#include "pagerows/PageRegistry.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// A page's index in each edition, or -1 where that edition has no such page.
struct PlaceCase
{
    const char* name;
    int velmar;
    int quell;
    int darnow;
};

// Velmar lacks tbshtEigyoyoKikaikigu_Koji, so its print pages begin at 21, while Quell and Darnow
// begin them at 22.
const PlaceCase kPlaces[] = {
    {"tbshtMenu", 0, 0, 0},
    {"tbshtHonten", 1, 1, 1},
    {"tbshtShiten", 2, 2, 2},
    {"tbshtKaishajoho", 3, 3, 3},
    {"tbshtRingyoJoho", 4, 4, 4},
    {"tbshtKibogyoshu_Koji", 5, 5, 5},
    {"tbshtKibogyoshu_Gyomu", 6, 6, 6},
    {"tbshtKibogyoshu_Tatemono", 7, 7, 7},
    {"tbshtKibogyoshu_Buppin", 8, 8, 8},
    {"tbshtTorokuKyokaNo_Gyomu", 9, 9, 9},
    {"tbshtJisseki_Koji", 10, 10, 10},
    {"tbshtJisseki_Gyomu", 11, 11, 11},
    {"tbshtJisseki_Tatemono", 12, 12, 12},
    {"tbshtJisseki_Buppin", 13, 13, 13},
    {"tbshtGijutsushokuinSokatsu_Koji", 14, 14, 14},
    {"tbshtGijutsushokuinSokatsu_Gyomu", 15, 15, 15},
    {"tbshtGijutsushokuinSokatsu_Tatemono", 16, 16, 16},
    {"tbshtGijutsushokuinSokatsu_Buppin", 17, 17, 17},
    {"tbshtGijutsushokuimmeibo_Koji", 18, 18, 18},
    {"tbshtGijutsushokuimmeibo_Gyomu", 19, 19, 19},
    {"tbshtGijutsushokuimmeibo_Tatemono", 20, 20, -1},
    {"tbshtGijutsushokuimmeibo_Buppin", -1, -1, 20},
    {"tbshtEigyoyoKikaikigu_Koji", -1, 21, 21},
    {"tbshtPrint_Koji", 21, 22, 22},
    {"tbshtPrint_Gyomu", 22, 23, 23},
    {"tbshtPrint_Tatemono", 23, 24, 24},
    {"tbshtPrint_Buppin", 24, 25, 25},
    {"tbshtQX9Save", 25, 26, 26},
};

const Edition kEditions[] = {Edition::Velmar, Edition::Quell, Edition::Darnow};

TEST(PageRegistry, EveryPageKeepsItsPlaceInEachEdition)
{
    // The sizes must match, so a page added to the registry without a row here fails the test.
    ASSERT_EQ(pageRows().size(), std::size(kPlaces));
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.name);
        const PageRow* row = pageRowNamed(QString::fromLatin1(c.name));
        ASSERT_NE(row, nullptr);
        // The lookup by id must return the very same row object as the lookup by name.
        EXPECT_EQ(&pageRow(row->id), row);
        EXPECT_EQ(pageIndex(Edition::Velmar, row->id), c.velmar);
        EXPECT_EQ(pageIndex(Edition::Quell, row->id), c.quell);
        EXPECT_EQ(pageIndex(Edition::Darnow, row->id), c.darnow);
    }
    EXPECT_EQ(pageRowNamed(QStringLiteral("tbshtNothing")), nullptr);
}

// A stack gives each page a position, and that position must equal the page's index; the set
// catches any page listed twice.
TEST(PageRegistry, EachStackRunsFromTheMenuToSavingWithoutAGap)
{
    for (Edition e : kEditions) {
        SCOPED_TRACE(int(e));
        const QList<PageId> stack = pageStack(e);
        ASSERT_FALSE(stack.isEmpty());
        QSet<PageId> seen;
        for (int i = 0; i < stack.size(); ++i) {
            EXPECT_EQ(pageIndex(e, stack[i]), i) << pageRow(stack[i]).name.toStdString();
            seen.insert(stack[i]);
        }
        EXPECT_EQ(seen.size(), stack.size());
        EXPECT_EQ(stack.first(), PageId::Menu);
        EXPECT_EQ(stack.last(), PageId::QX9Save);
    }
}

// Only edition and category pairs that have a walk are checked; the walk starts at Honten, not the
// menu.
TEST(PageRegistry, WalksReachOnlyPagesOfTheirEditionAndCategory)
{
    for (Edition e : kEditions)
        for (GyoshuCategory c : {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                 GyoshuCategory::Tatemono, GyoshuCategory::Buppin}) {
            const QList<PageId> walk = pageWalk(e, c);
            if (walk.isEmpty())
                continue;
            SCOPED_TRACE(testing::Message() << int(e) << " " << int(c));
            EXPECT_EQ(walk.first(), PageId::Honten);
            EXPECT_EQ(walk.last(), PageId::QX9Save);
            // Starting at 0 excludes the menu page and demands strictly rising indexes, so a walk
            // can never go back or repeat a page.
            int previous = 0;
            for (PageId id : walk) {
                const PageRow& row = pageRow(id);
                EXPECT_GT(pageIndex(e, id), previous) << row.name.toStdString();
                previous = pageIndex(e, id);
                // Pages with no category, such as Honten, may appear in every category's walk.
                if (row.category) {
                    EXPECT_EQ(*row.category, c) << row.name.toStdString();
                }
            }
        }
    // Building management is Velmar's only.
    EXPECT_TRUE(pageWalk(Edition::Quell, GyoshuCategory::Tatemono).isEmpty());
    EXPECT_TRUE(pageWalk(Edition::Darnow, GyoshuCategory::Tatemono).isEmpty());
}

// A sub-node leads to the page of its section, but a name must match a whole node: "/KeishinJohoX"
// matches nothing, while "/KeishinJoho" does.
TEST(PageRegistry, ASectionOfTheFileLeadsToThePageItIsTypedOn)
{
    const struct
    {
        const char* path;
        const char* page; // empty: no page holds it
    } cases[] = {
        {"/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", "tbshtJisseki_Koji"},
        {"/JissekiSokatsuJoho_Buppin", "tbshtJisseki_Buppin"},
        {"/GijutsushokuinsokatsuJoho_Gyomu/GijutsushokuinsokatsuList_Gyomu",
         "tbshtGijutsushokuinSokatsu_Gyomu"},
        {"/GijutsushokuimmeiboJoho_Buppin", "tbshtGijutsushokuimmeibo_Buppin"},
        {"/ShinseiGyoshuJoho_Tatemono/ShinseiGyoshuList_Tatemono", "tbshtKibogyoshu_Tatemono"},
        {"/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu", "tbshtTorokuKyokaNo_Gyomu"},
        {"/EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji", "tbshtEigyoyoKikaikigu_Koji"},
        {"/KeishinJoho/KeishinList", "tbshtKibogyoshu_Koji"},
        {"/KeishinJoho", "tbshtKibogyoshu_Koji"},
        {"/RingyoJoho/ZorinkojidakaJoho", "tbshtRingyoJoho"},
        {"/JikoshihonJoho", "tbshtKaishajoho"},
        {"/YakuinJugyoinsuJoho", "tbshtKaishajoho"},
        // The applicant's values sit in the root: the row tables name their page.
        {"/", ""},
        {"/JissekiShosaiJoho", ""},
        {"/KeishinJohoX", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const PageRow* row = pageOfSection(QString::fromLatin1(c.path));
        // When no row matches, an empty QString stands in for the name, so cases with "" expect no
        // page.
        EXPECT_EQ(row ? row->name : QString(), QString::fromLatin1(c.page));
    }
}

// Findings and conversion notes are named and ordered by page (the titles themselves are
// pinned with the editions' tables).
TEST(PageRegistry, APageTheEditionLacksIsNamedAsItIsAndOrderedLast)
{
    // When the edition has the page, entryPageTitle gives its title; otherwise it returns the page
    // name unchanged.
    EXPECT_EQ(entryPageTitle(Edition::Darnow, "tbshtKibogyoshu_Gyomu"),
              "入札参加希望業種区分（測量等）");
    EXPECT_EQ(entryPageTitle(Edition::Velmar, "tbshtEigyoyoKikaikigu_Koji"),
              "tbshtEigyoyoKikaikigu_Koji");
    EXPECT_EQ(entryPageTitle(Edition::Velmar, "tbshtQX9Save"), "tbshtQX9Save");
    // entryPageIndex takes no edition. tbshtPrint_Koji gets -1 here, just as an unknown name does.
    EXPECT_EQ(entryPageIndex("tbshtGijutsushokuimmeibo_Buppin"), 20);
    EXPECT_EQ(entryPageIndex("tbshtEigyoyoKikaikigu_Koji"), 21);
    EXPECT_EQ(entryPageIndex("tbshtPrint_Koji"), -1);
    EXPECT_EQ(entryPageIndex("tbshtNothing"), -1);
}

} // namespace
