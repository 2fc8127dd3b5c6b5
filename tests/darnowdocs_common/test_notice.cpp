// 受付通知票: one landscape page, two copies of the form side by side, the checklist of the
// file's category, the company's trade name on both copies.
#include "DarnowDocTest.h"

#include <QRegularExpression>

namespace {

class DarnowNotice : public DarnowDocTest
{
protected:
    // The numbered entries (①…⑲) drawn in one copy, in drawing order.
    QStringList entries(int left) const
    {
        static const QRegularExpression numbered(QStringLiteral("^[①-⑳]"));
        QStringList out;
        for (const auto& e : m_canvas.entries()) {
            if (e.x1 == left && numbered.match(e.text).hasMatch())
                out << e.text;
        }
        return out;
    }
    // The y of the horizontal rules across one copy below the checklist's top.
    QList<int> entryRules(int left) const
    {
        QList<int> out;
        for (const auto& e : ops("Line")) {
            if (e.x1 == left && e.x2 == left + 1300 && e.y1 == e.y2 && e.y1 > 970)
                out << e.y1;
        }
        return out;
    }
};

} // namespace

TEST_F(DarnowNotice, TwoCopiesWithTheChecklistOfTheCategory)
{
    const struct
    {
        DarnowEntryKind kind;
        int entries;
        int rowHeight;
        int bottom;
        const char* folder;
        const char* last;
    } cases[] = {
        {DarnowEntryKind::Koji, 19, 46, 1982, "★フォルダ綴（緑色）",
         "⑲データ（メールにて送付すること）"},
        {DarnowEntryKind::Gyomu, 19, 41, 1995, "★フォルダ綴（青色）",
         "⑲データ（メールにて送付すること）"},
        {DarnowEntryKind::Buppin, 17, 44, 1982, "★フォルダ綴（桃色）",
         "⑰データ（メールにて送付すること）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        useEntry(c.kind);
        m_printer.C1100_UketsukeTsuchihyo();
        ASSERT_EQ(m_canvas.PageCount(), 1);
        EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poLandscape});
        EXPECT_TRUE(markOn(1));

        const QStringList town = entries(105);
        const QStringList own = entries(105 + 1470);
        EXPECT_EQ(town.size(), c.entries) << town.join(u'\n').toStdString();
        EXPECT_EQ(own, town);
        EXPECT_EQ(town.last(), QString::fromUtf8(c.last));
        EXPECT_EQ(m_canvas.withText(c.folder).size(), 2u);
        // One rule at the top of each entry, the last entry one row above the bottom.
        const QList<int> rules = entryRules(100);
        EXPECT_EQ(rules.size(), c.entries);
        EXPECT_EQ(rules.first(), 970 + c.rowHeight);
        EXPECT_EQ(rules.last(), c.bottom - c.rowHeight);
        EXPECT_EQ(entryRules(1570), rules);

        EXPECT_TRUE(m_canvas.find("受付通知票（町控）"));
        EXPECT_TRUE(m_canvas.find("受付通知票"));
        EXPECT_TRUE(m_canvas.find("建設整備課点検欄"));
        EXPECT_TRUE(m_canvas.find("申請者点検欄"));
        // Only the municipality's copy halves its check column.
        EXPECT_EQ(m_canvas.withText("不備").size(), 1u);
        // The trade name on both copies.
        const auto names = m_canvas.withText("株式会社ダーノウ総合建設 本社");
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(entryBox(names[0]), QList<int>({460, 1060, 405, 445}));
        EXPECT_EQ(entryBox(names[1]), QList<int>({1930, 2530, 405, 445}));
    }
}

// The notes beside their entries stay clear of the entry's text and of the check columns.
TEST_F(DarnowNotice, NotesStayBetweenTheirEntryAndTheCheckColumn)
{
    useEntry(DarnowEntryKind::Koji);
    m_printer.C1100_UketsukeTsuchihyo();
    for (const char* note :
         {"※資格証等の写しを添付", "※委任先がある場合のみ", "※フォルダに綴らない",
          "※郵送申請の場合のみ ※要宛名･切手", "※やむを得ない場合はCDも可"}) {
        const auto drawn = m_canvas.withText(note);
        ASSERT_EQ(drawn.size(), 2u) << note;
        for (const auto& e : drawn) {
            const int dx = e.x1 > 1485 ? 1470 : 0;
            EXPECT_LE(std::max(e.x1, e.x2), 1020 + dx) << note;
            EXPECT_EQ(e.font.height, -28) << note;
        }
    }
}

TEST_F(DarnowNotice, NoWorkingCopyNoName)
{
    m_install.dm().FGyoshuType = QStringLiteral("0100000000");
    m_printer.C1100_UketsukeTsuchihyo();
    EXPECT_TRUE(m_canvas.find("★フォルダ綴（緑色）"));
    EXPECT_TRUE(textsIn(1, 450, 1400, 400, 500).isEmpty());
}
