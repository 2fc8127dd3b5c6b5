// Items of master lists are recognised by name, whatever the width of their characters
// and their blanks; a name several items share is told apart by its parent or not at all.
#include "convert/MasterNames.h"
#include "storage/TXMLIniFile.h"

#include <gtest/gtest.h>

namespace {

// Builds an in-memory master with three lists; each Item holds No and Meisho, and /Sub items also
// hold a ParentNo that names a No in /Parents.
std::unique_ptr<TXMLIniFile> master()
{
    auto m = std::make_unique<TXMLIniFile>();
    const auto add = [&](const QString& list, int no, const QString& name, int parent = -1) {
        m->OpenNode(list, true);
        m->CreateNode("Item", m->CurrentNode());
        // CreateNode appends under the opened list, so its last child is the item just made, and
        // the values go there.
        const TXMLIniFile::Node item = m->CurrentNode().last_child();
        m->WriteString("No", QString::number(no), item);
        m->WriteString("Meisho", name, item);
        if (parent >= 0)
            m->WriteString("ParentNo", QString::number(parent), item);
    };
    // The stored names mix full-width digits and Latin letters, an ideographic blank and
    // half-width katakana, so the lookups below must normalise.
    add("/Kinds", 10, QStringLiteral("法第７条第2号　イ　該当（指定学科卒業＋実務経験）"));
    add("/Kinds", 11, QStringLiteral("ＡＰＥＣエンジニア"));
    add("/Kinds", 12, QStringLiteral("ゴム・皮革・ﾌﾟﾗｽﾁｯｸ製品類"));
    add("/Parents", 1, QStringLiteral("物品の製造"));
    add("/Parents", 2, QStringLiteral("物品の販売"));
    add("/Sub", 110, QStringLiteral("車両類"), 1);
    add("/Sub", 210, QStringLiteral("車両類"), 2);
    add("/Sub", 213, QStringLiteral("燃料類"), 2);
    return m;
}

TEST(MasterNames, ANameIsFoundWhateverItsWidthAndBlanks)
{
    const auto m = master();
    const MasterList kinds(*m, "/Kinds");
    struct Case
    {
        QString name;
        int code;
    };
    // For example, "APEC エンジニア" finds 11 once its width and blank are made the same as
    // "ＡＰＥＣエンジニア"; the ロ name differs in more than width, and an empty name matches nothing, so
    // both give -1.
    const QList<Case> cases = {
        {QStringLiteral("法第７条第２号イ該当（指定学科卒業＋実務経験）"), 10},
        {QStringLiteral("法第7条第2号 イ 該当(指定学科卒業+実務経験)"), 10},
        {QStringLiteral("APEC エンジニア"), 11},
        {QStringLiteral("ゴム・皮革・プラスチック製品類"), 12},
        {QStringLiteral("法第７条第２号ロ該当"), -1},
        {QString(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinds.find(c.name).code, c.code) << c.name.toStdString();
    // name() gives the spelling as stored, not the normalised one.
    EXPECT_EQ(kinds.name(11), QStringLiteral("ＡＰＥＣエンジニア"));
    EXPECT_TRUE(kinds.name(99).isEmpty());
}

TEST(MasterNames, ASharedNameIsToldApartByItsParentOrNotAtAll)
{
    const auto m = master();
    // The second path gives /Sub the list its ParentNo values point into.
    const MasterList sub(*m, "/Sub", "/Parents");
    EXPECT_EQ(sub.find(QStringLiteral("車両類"), QStringLiteral("物品の販売")).code, 210);
    EXPECT_EQ(sub.find(QStringLiteral("車両類"), QStringLiteral("物品の製造")).code, 110);
    // Without a parent, 車両類 matches 110 and 210 alike: code stays -1 and both numbers come back as
    // candidates, in list order.
    const MasterList::Match ambiguous = sub.find(QStringLiteral("車両類"));
    EXPECT_EQ(ambiguous.code, -1);
    EXPECT_EQ(ambiguous.candidates, (QList<int>{110, 210}));
    // A name only one item has is found under any parent.
    EXPECT_EQ(sub.find(QStringLiteral("燃料類"), QStringLiteral("物品の製造")).code, 213);
    EXPECT_EQ(sub.parentName(210), QStringLiteral("物品の販売"));
}

} // namespace
