// The one list reader and writer: which elements are items, how their fields read, and
// that a rewritten list reads back as it was written.
#include "shell/KvError.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TXMLIniFile> fromText(const char* xml)
{
    return TXMLIniFile::fromBytes(QByteArray(xml));
}

// A list as files in the field have it: rows written by this program, a row named
// otherwise, an element with nothing in it, a field holding a section, a field written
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

TEST(ListItems, EveryChildElementWithAFieldIsAnItemAndFieldsReadAsTheStoreReadsThem)
{
    const auto ini = fromText(kOddList);
    const QList<ListRow> rows = listitems::read(*ini, "/Section/List");
    const QList<ListRow> expected = {
        {{"RowID", "0"}, {"Meisho", QStringLiteral("土木一式")}},
        {{"RowID", "1"}, {"Meisho", "A & B"}},
        // <Item/> holds no field: no row.
        // The nested field is a section, not a value: passed over, not refused.
        {{"RowID", "3"}, {"No", "7"}},
        {{"Meisho", "first"}},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(listitems::count(*ini, "/Section/List"), expected.size());
}

// A reader that takes one field of every item, some fields of every item, or a few items
// by place, sees what the
// whole list gives (nested sections, a repeated field, fields in another order).
TEST(ListItems, OneFieldOfEveryItemAndItemsByPlaceReadAsTheWholeList)
{
    const auto ini = fromText(kOddList);
    const QString path = QStringLiteral("/Section/List");
    const QList<ListRow> all = listitems::read(*ini, path);
    ASSERT_EQ(all.size(), 4);
    for (const char* key : {"RowID", "Meisho", "No", "Missing"}) {
        QStringList expected;
        for (const ListRow& row : all)
            expected << row.value(key);
        EXPECT_EQ(listitems::readField(*ini, path, key), expected) << key;
    }
    // Several fields of every item, in an order of the reader's own.
    const QStringList keys = {"Meisho", "Missing", "RowID", "No"};
    QList<QStringList> columns;
    for (const ListRow& row : all) {
        QStringList values;
        for (const QString& key : keys)
            values << row.value(key);
        columns << values;
    }
    EXPECT_EQ(listitems::readFields(*ini, path, keys), columns);
    EXPECT_EQ(listitems::readAt(*ini, path, {3, 0, 2}), (QList<ListRow>{all[3], all[0], all[2]}));
    // Places outside the list give nothing.
    EXPECT_EQ(listitems::readAt(*ini, path, {1, 4, -1}), QList<ListRow>{all[1]});
    EXPECT_TRUE(listitems::readField(*ini, "/Section/Missing", "RowID").isEmpty());
    EXPECT_TRUE(listitems::readFields(*ini, "/Section/Missing", keys).isEmpty());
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

TEST(ListItems, ASectionListsEveryChildElementAsAValueOrASection)
{
    const auto ini = fromText(kOddList);
    ASSERT_TRUE(ini->OpenNode("/Section/List", false));
    using E = listitems::SectionEntry;
    const auto same = [](const QList<E>& a, const QList<E>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || a[i].text != b[i].text ||
                a[i].isSection != b[i].isSection)
                return false;
        return true;
    };
    struct Case
    {
        const char* path;
        QList<E> expected;
    };
    const QList<Case> cases = {
        // A value reads as the store reads it; stray text and comments are no entries.
        {"/", {{"Name", QStringLiteral("本社"), false}, {"Section", "", true}}},
        {"/Section", {{"List", "", true}, {"Empty", "", false}}},
        // A list: every item, a repeated name each time, an empty item as a value with no
        // text.
        {"/Section/List",
         {{"Item", "", true},
          {"Row", "", true},
          {"Item", "", false},
          {"Item", "", true},
          {"Item", "", true}}},
        {"/Section/List/Item",
         {{"RowID", "0", false}, {"Meisho", QStringLiteral("土木一式"), false}}},
        {"/Nowhere", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(same(listitems::entries(*ini, c.path), c.expected));
    }
    // The item rows as read() counts them, by their own entries.
    const QList<E> escaped = listitems::entries(*ini, "/Section/List/Row");
    ASSERT_EQ(escaped.size(), 2);
    EXPECT_EQ(escaped[1].text, "A & B");
    // Reading a const store leaves the current node where it was.
    EXPECT_EQ(ini->CurrentXPath(), QStringLiteral("/Section/List/"));
}

TEST(ListItems, AFieldOfOneItemIsWrittenByTheRowReadCounts)
{
    struct Case
    {
        const char* name;
        int row;
        bool written;
        QString meisho; // the row's Meisho after the write
    };
    const QList<Case> cases = {
        {"the first item", 0, true, "new"},
        // The item named otherwise is a row as well: row 1 is <Row>.
        {"an item of another name", 1, true, "new"},
        // Of two fields of a name the first is replaced and stays the one read. The empty
        // element before them is not counted, as read() gives no row for it.
        {"a field written twice", 3, true, "new"},
        {"no such row", 4, false, ""},
        {"a negative row", -1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ini = fromText(kOddList);
        const QList<ListRow> before = listitems::read(*ini, "/Section/List");
        EXPECT_EQ(listitems::writeField(*ini, "/Section/List", c.row, "Meisho", "new"), c.written);
        const QList<ListRow> after = listitems::read(*ini, "/Section/List");
        ASSERT_EQ(after.size(), before.size());
        for (int r = 0; r < after.size(); ++r) {
            ListRow expected = before.at(r);
            if (c.written && r == c.row)
                expected.insert("Meisho", c.meisho);
            EXPECT_EQ(after.at(r), expected) << "row " << r;
        }
        EXPECT_EQ(ini->Modified(), c.written);
    }
}
