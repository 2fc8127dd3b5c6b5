// The editions' tables as the windows are built from them: the page stack with its
// titles and headings, and the save page's instructions, where the three editions share
// most and differ in a few words.
#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "wizard/EditionTables.h"

#include <gtest/gtest.h>

namespace {

// A local description of an edition, separate from the fixture's: savePage is the index of the
// last page.
struct EditionCase
{
    const char* name;
    EditionTables (*tables)();
    Edition edition;
    int savePage;
};

// Page counts follow from savePage: Velmar has 26 pages (0 to 25), the other two have 27.
const EditionCase kEditions[] = {
    {"velmar", &Tfrm_Main_Velmar_Ostrel::Tables, Edition::Velmar, 25},
    {"quell", &Tfrm_Main_Quell_Marsk::Tables, Edition::Quell, 26},
    {"darnow", &Tfrm_Main_Darnow_Marsk::Tables, Edition::Darnow, 26},
};

// Falls back to the first entry when the edition is not listed.
const EditionCase& of(Edition e)
{
    for (const EditionCase& x : kEditions)
        if (x.edition == e)
            return x;
    return kEditions[0];
}

} // namespace

TEST(EditionTables, EachWindowCarriesItsEditionAndAStackIndexedByPosition)
{
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.name);
        const EditionTables t = e.tables();
        EXPECT_EQ(t.edition, e.edition);
        // A stack with one page more than savePage makes the save page the last one.
        ASSERT_EQ(t.pages.size(), e.savePage + 1);
        for (int i = 0; i < t.pages.size(); ++i)
            EXPECT_EQ(t.pages[i].index, i);
        EXPECT_EQ(t.pages.last().kind, PageKind::Save);
        EXPECT_EQ(t.pages.last().title, QStringLiteral("提出データ保存"));
        // The four print pages stand just before the save page, in menu order.
        const GyoshuCategory order[] = {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                        GyoshuCategory::Tatemono, GyoshuCategory::Buppin};
        for (int k = 0; k < 4; ++k) {
            // Velmar, with savePage 25, gives print pages at 21 to 24, Koji first; the next test
            // expects page 21 to be tbshtPrint_Koji.
            const PageSpec& print = t.pages[e.savePage - 4 + k];
            EXPECT_EQ(print.kind, PageKind::Print);
            EXPECT_EQ(print.category, order[k]);
            EXPECT_FALSE(print.memo.isEmpty());
        }
    }
}

TEST(EditionTables, PageTitlesAndHeadingsFollowTheEdition)
{
    struct Case
    {
        Edition edition;
        int index;
        const char* name;
        const char* title;
        const char* heading;
    };
    // An empty heading means the page shows none. The same index can name different pages per
    // edition, as 20 does for Darnow.
    const Case cases[] = {
        {Edition::Velmar, 1, "tbshtHonten", "申請者（本店等）", ""},
        {Edition::Quell, 1, "tbshtHonten", "申請者（本店等）", ""},
        {Edition::Darnow, 1, "tbshtHonten", "申請者（本店等）", "【入力画面-共通1】"},
        {Edition::Darnow, 4, "tbshtRingyoJoho", "林業関連情報", ""},
        {Edition::Velmar, 9, "tbshtTorokuKyokaNo_Gyomu", "登録業種（測量・建設コンサルタント等）",
         ""},
        {Edition::Darnow, 9, "tbshtTorokuKyokaNo_Gyomu", "登録業種（測量等）",
         "【入力画面-測量等2】"},
        {Edition::Quell, 8, "tbshtKibogyoshu_Buppin", "入札参加希望業種区分（物品購入等）", ""},
        {Edition::Darnow, 8, "tbshtKibogyoshu_Buppin", "入札参加希望品目（物品等）",
         "【入力画面-物品等1】"},
        {Edition::Darnow, 10, "tbshtJisseki_Koji", "実績（建設工事）", "【入力画面-建設工事2】"},
        {Edition::Darnow, 17, "tbshtGijutsushokuinSokatsu_Buppin", "技術職員数総括（物品等）", ""},
        {Edition::Velmar, 20, "tbshtGijutsushokuimmeibo_Tatemono", "技術職員（建築物等管理業務）",
         ""},
        {Edition::Quell, 20, "tbshtGijutsushokuimmeibo_Tatemono", "技術職員（建築物等管理業務）",
         ""},
        {Edition::Darnow, 20, "tbshtGijutsushokuimmeibo_Buppin", "技術職員（物品等）",
         "【入力画面-物品等3】"},
        {Edition::Quell, 21, "tbshtEigyoyoKikaikigu_Koji", "営業用機械器具調べ（建設工事）", ""},
        {Edition::Darnow, 21, "tbshtEigyoyoKikaikigu_Koji", "営業用機械器具調べ（建設工事）", ""},
        {Edition::Velmar, 21, "tbshtPrint_Koji", "", ""},
    };
    for (const Case& c : cases) {
        const EditionCase& e = of(c.edition);
        SCOPED_TRACE(std::string(e.name) + " page " + std::to_string(c.index));
        const EditionTables t = e.tables();
        // Checked first so a case past the end of the stack fails instead of reading out of range.
        ASSERT_LT(c.index, t.pages.size());
        const PageSpec& page = t.pages[c.index];
        EXPECT_EQ(page.name, QString::fromUtf8(c.name));
        EXPECT_EQ(page.title, QString::fromUtf8(c.title));
        EXPECT_EQ(page.heading, QString::fromUtf8(c.heading));
    }
}

TEST(EditionTables, SaveNotesNameTheEditionsFolderAndLabelButton)
{
    struct Case
    {
        Edition edition;
        const char* folderLine;
        const char* labelLine;
        int notes;
    };
    // The last number in each case is the expected note count; Darnow's three extra notes change
    // which action the last note carries.
    const Case cases[] = {
        {Edition::Velmar,
         "「保存」ボタンを押してください。提出データ（QX9形式）がマイドキュメントに保存されます。",
         "右の「CDラベル印刷プレビュー」から出力したラベルを使用してください。", 10},
        {Edition::Quell,
         "「保存」ボタンを押してください。提出データ（QX9形式）がドキュメントフォルダに保存されます"
         "。",
         "右の「CDラベル印刷プレビュー」から出力したラベルを使用してください。", 10},
        // Darnow adds the notes on handing the data in by e-mail.
        {Edition::Darnow,
         "「保存」ボタンを押してください。提出データ（QX9形式）がドキュメントフォルダに保存されます"
         "。",
         "右の「ラベル印刷プレビュー」から出力したラベルを使用してください。", 13},
    };
    for (const Case& c : cases) {
        const EditionCase& e = of(c.edition);
        SCOPED_TRACE(e.name);
        const QList<SaveNote> notes = e.tables().saveNotes;
        // Fixed positions are checked: 0 is the heading, 1 the folder line with the Target action,
        // 4 Label, 6 the label line and 9 GotoTop. With 10 notes, index 9 is also the last one.
        ASSERT_EQ(notes.size(), c.notes);
        EXPECT_EQ(notes[0].text, QStringLiteral("①提出データの保存"));
        EXPECT_TRUE(notes[0].heading);
        EXPECT_EQ(notes[1].text, QString::fromUtf8(c.folderLine));
        EXPECT_EQ(notes[1].action, SaveAction::Target);
        EXPECT_EQ(notes[4].action, SaveAction::Label);
        EXPECT_EQ(notes[6].text, QString::fromUtf8(c.labelLine));
        EXPECT_EQ(notes[9].action, SaveAction::GotoTop);
        // For Darnow the last note is index 12, which carries GotoTop2.
        EXPECT_EQ(notes.last().action,
                  c.edition == Edition::Darnow ? SaveAction::GotoTop2 : SaveAction::GotoTop);
    }
}

// Every entry page a category walks through is built by the pages layer; only a page no
// walk reaches may stay the frame's placeholder.
TEST(EditionTables, EveryEntryPageOfAWalkHasABuilder)
{
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.name);
        const EditionTables t = e.tables();
        ASSERT_FALSE(t.menuCategories.isEmpty());
        for (GyoshuCategory category : t.menuCategories) {
            const QList<int> walk = t.pageLists.value(category);
            // Every menu category needs a non-empty walk through the pages.
            ASSERT_FALSE(walk.isEmpty());
            for (int index : walk) {
                const PageSpec& spec = t.pages.at(index);
                // The spec's id must match the page stack at the same index, so the tables and
                // pageStack cannot drift apart.
                EXPECT_EQ(spec.id, pageStack(e.edition).at(index));
                if (spec.kind == PageKind::Entry) {
                    EXPECT_TRUE(t.pageMakers.contains(spec.name)) << spec.name.toStdString();
                }
            }
            // Each category must also name a print page that really is of the Print kind.
            EXPECT_EQ(t.pages.at(t.printPages.value(category)).kind, PageKind::Print);
        }
    }
}
