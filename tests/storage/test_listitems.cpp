// The one list reader and writer: which elements are items, how their fields read, and
// that a rewritten list reads back as it was written.
#include "KvError.h"
#include "ListItems.h"
#include "TXMLIniFile.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TXMLIniFile> fromText(const char* xml)
{
    return TXMLIniFile::fromBytes(QByteArray(xml));
}

// A list as files in the field have it: rows written by this program, a row named
// otherwise, an item with nothing in it, a field holding a section, a field written
// twice, text and comments between the items, and escaped text.
const char* kOddList = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <Name Type="10">本社</Name>
  <Section>
    <List>
      <Item><RowID Type="10">0</RowID><Meisho Type="10">土木一式</Meisho></Item>
      stray text
      <!-- a comment -->
      <Row><RowID Type="10">1</RowID><Meisho Type="10">A &amp;amp; B</Meisho></Row>
      <Item/>
      <Item><RowID Type="10">3</RowID><Meisho><Inner Type="10">x</Inner></Meisho><No Type="10">7</No></Item>
      <Item><Meisho Type="10">first</Meisho><Meisho Type="10">second</Meisho></Item>
    </List>
    <Empty/>
  </Section>
</root>)";

} // namespace

TEST(ListItems, EveryChildElementIsAnItemAndFieldsReadAsTheStoreReadsThem)
{
    const auto ini = fromText(kOddList);
    const QList<ListRow> rows = listitems::read(*ini, "/Section/List");
    const QList<ListRow> expected = {
        {{"RowID", "0"}, {"Meisho", QStringLiteral("土木一式")}},
        {{"RowID", "1"}, {"Meisho", "A & B"}},
        {},
        // The nested field is a section, not a value: passed over, not refused.
        {{"RowID", "3"}, {"No", "7"}},
        {{"Meisho", "first"}},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(listitems::count(*ini, "/Section/List"), expected.size());
}

TEST(ListItems, MissingAndEmptyListsGiveNothingAndTheCurrentNodeStays)
{
    const auto ini = fromText(kOddList);
    ASSERT_TRUE(ini->OpenNode("/", false));
    struct Case
    {
        const char* path;
    };
    for (const Case c : {Case{"/Section/Empty"}, Case{"/Section/Missing"}, Case{"/Nowhere/List"},
                         Case{"/Section/List/Item/RowID"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(listitems::read(*ini, c.path).isEmpty());
        EXPECT_EQ(listitems::count(*ini, c.path), 0);
        EXPECT_EQ(ini->CurrentXPath(), QStringLiteral("/"));
        EXPECT_EQ(ini->ReadString("Name", QString()), QStringLiteral("本社"));
    }
    // Reading never creates what it looks for.
    EXPECT_FALSE(ini->NodeExists("/Section/Missing"));
    EXPECT_FALSE(ini->NodeExists("/Nowhere"));
}

TEST(ListItems, ARewrittenListReadsBackAsWrittenAndReplacesTheOldOne)
{
    const auto ini = fromText(kOddList);
    const QStringList keys = {"RowID", "Meisho", "Biko"};
    const QList<ListRow> rows = {
        {{"RowID", "0"}, {"Meisho", QStringLiteral("<株> & \"社\"")}, {"Biko", "x"}},
        {{"RowID", "1"}, {"Ignored", "not a key"}},
        {},
    };
    listitems::rewrite(*ini, "/Section", "List", rows, keys);

    const auto back = TXMLIniFile::fromBytes(ini->SaveToBytes());
    const QList<ListRow> expected = {
        {{"RowID", "0"}, {"Meisho", QStringLiteral("<株> & \"社\"")}, {"Biko", "x"}},
        {{"RowID", "1"}, {"Meisho", ""}, {"Biko", ""}},
        {{"RowID", ""}, {"Meisho", ""}, {"Biko", ""}},
    };
    EXPECT_EQ(listitems::read(*back, "/Section/List"), expected);
    // The sibling section survives; the list is the only one of its name.
    EXPECT_TRUE(back->NodeExists("/Section/Empty"));
    ASSERT_TRUE(back->OpenNode("/Section", false));
    QStringList names;
    back->GetNodeNames(names);
    EXPECT_EQ(names.count("List"), 1);
}

TEST(ListItems, RewriteCreatesTheParentAndAnEmptyListForNoRows)
{
    TXMLIniFile ini;
    listitems::rewrite(ini, "/A/B", "List", {}, {"RowID"});
    EXPECT_TRUE(ini.NodeExists("/A/B/List"));
    EXPECT_TRUE(listitems::read(ini, "/A/B/List").isEmpty());
}
