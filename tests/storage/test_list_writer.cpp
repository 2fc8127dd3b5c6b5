// A list section written in place comes out exactly as deleting and re-creating it would
// make it, and leaves alone the items that already hold their values.
#include "storage/ListSectionWriter.h"
#include "storage/TXMLIniFile.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using Rows = QList<QStringList>;
using Store = std::unique_ptr<TXMLIniFile>;

// Every case keeps its list at /Section/List.
const QString kParent = QStringLiteral("/Section");
const QString kList = QStringLiteral("List");

// Column k of a row is written under keys[k]. A key in integerKeys is written as an integer, every
// other key as a string.
struct Shape
{
    QStringList keys = {"RowID", "Name", "Code"};
    QSet<QString> integerKeys;
};

// What the section writers did before: delete the list, create it again, one new Item
// per row.
void rewriteWhole(TXMLIniFile& ini, const Rows& rows, const Shape& shape)
{
    // The reference result that the in-place writer must match byte for byte. The parent is opened
    // with creation allowed, so a file without the section still gets one.
    ini.OpenNode(kParent, true);
    ini.DeleteNode(kList);
    ini.OpenNode(kParent + "/" + kList, true);
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (const QStringList& row : rows) {
        ini.CreateNode("Item", list);
        const TXMLIniFile::Node item = list.last_child();
        for (int k = 0; k < shape.keys.size(); ++k) {
            // A row shorter than the keys writes an empty string, and a text that is no number
            // writes 0 as an integer.
            if (shape.integerKeys.contains(shape.keys[k]))
                ini.WriteInteger(shape.keys[k], row.value(k).toInt(), item);
            else
                ini.WriteString(shape.keys[k], row.value(k), item);
        }
    }
}

int writeInPlace(TXMLIniFile& ini, const Rows& rows, const Shape& shape)
{
    // The same rows through ListSectionWriter. The returned count of rewritten items is what each
    // case's rebuilt and again values check.
    ListSectionWriter writer(ini, kParent, kList);
    for (const QStringList& row : rows) {
        writer.beginItem();
        for (int k = 0; k < shape.keys.size(); ++k) {
            if (shape.integerKeys.contains(shape.keys[k]))
                writer.writeInteger(shape.keys[k], row.value(k).toInt());
            else
                writer.writeString(shape.keys[k], row.value(k));
        }
    }
    writer.finish();
    return writer.rewrittenItems();
}

// The document as the last page change saved it and the next one loads it.
Store reloaded(const TXMLIniFile& ini)
{
    // A round trip through bytes, so the next step sees only what a save would keep.
    return TXMLIniFile::fromBytes(ini.SaveToBytes());
}

// Before sits inside the parent ahead of the list, and After sits outside it. This checks that the
// list is added after existing content and that its neighbours survive.
const QByteArray kBase = "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n"
                         "<root><Section><Before Type=\"10\">x</Before></Section>"
                         "<After Type=\"10\">y</After></root>";

const Rows kThree = {{"1", "Alpha", "10"}, {"2", "Beta", "20"}, {"3", "Gamma", "30"}};

struct ListCase
{
    const char* name;
    Rows before; // written whole and saved; empty with noList: no list at all
    bool noList;
    std::function<void(TXMLIniFile&)> touch; // what else happened to the saved file
    Rows after;
    Shape shape;
    int rebuilt;   // items built or rebuilt in place
    int again = 0; // the same when the next page change writes the same rows
    std::optional<Shape> shapeBefore = std::nullopt; // when the rows were written otherwise
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

TXMLIniFile::Node listNode(TXMLIniFile& ini)
{
    ini.OpenNode(kParent + "/" + kList, false);
    return ini.CurrentNode();
}

const QList<ListCase>& listCases()
{
    const Shape integerCode{{"RowID", "Name", "Code"}, {"Code"}};
    // For example, one_cell_changed rebuilds 1 item and rows_removed rebuilds 0, since dropping
    // rows rebuilds none. text_becomes_integer saves all three rows as strings, so the integer
    // Code rebuilds 3, and then 0 on the next write. A repeated key or a second list of the same
    // name rebuilds all 3 on both writes.
    static const QList<ListCase> cases = {
        {"no_list_yet", {}, true, nullptr, kThree, {}, 3},
        {"unchanged", kThree, false, nullptr, kThree, {}, 0},
        {"unchanged_integers", kThree, false, nullptr, kThree, integerCode, 0},
        {"one_cell_changed",
         kThree,
         false,
         nullptr,
         {{"1", "Alpha", "10"}, {"2", "Beta!", "20"}, {"3", "Gamma", "30"}},
         {},
         1},
        {"row_added", kThree, false, nullptr, kThree + Rows{{"4", "Delta", "40"}}, {}, 1},
        {"rows_removed", kThree, false, nullptr, {{"1", "Alpha", "10"}}, {}, 0},
        {"all_rows_removed", kThree, false, nullptr, {}, {}, 0},
        {"value_emptied",
         kThree,
         false,
         nullptr,
         Rows{{"1", "", "10"}, {"2", "Beta", "20"}, {"3", "Gamma", "30"}},
         {},
         1},
        {"text_becomes_integer", kThree, false, nullptr, kThree, integerCode, 3, 0, Shape{}},
        {"markup_and_line_breaks_kept",
         {{"1", "A&B <c> \"d\"", "x\r\ny"}, {"2", " ", "\t"}},
         false,
         nullptr,
         {{"1", "A&B <c> \"d\"", "x\r\ny"}, {"2", " ", "\t"}},
         {},
         0},
        {"markup_changed", {{"1", "A&B", ""}}, false, nullptr, {{"1", "A&amp;B", ""}}, {}, 1},
        {"repeated_key_always_rebuilt",
         kThree,
         false,
         nullptr,
         kThree,
         {{"RowID", "Name", "Name"}, {}},
         3,
         3},
        {"list_not_last_moves_to_the_end",
         kThree,
         false,
         [](TXMLIniFile& ini) {
             // Writes a Later value into the section after the list, so the list is no longer the
             // last element there.
             ini.OpenNode(kParent, false);
             ini.WriteString("Later", "z");
         },
         kThree,
         {},
         3},
        {"list_with_attribute",
         kThree,
         false,
         [](TXMLIniFile& ini) { listNode(ini).append_attribute("Type").set_value(10); },
         kThree,
         {},
         3},
        {"list_holding_other_elements",
         kThree,
         false,
         [](TXMLIniFile& ini) { listNode(ini).append_child("Note"); },
         kThree,
         {},
         3},
        {"item_with_an_attribute",
         kThree,
         false,
         [](TXMLIniFile& ini) { listNode(ini).first_child().append_attribute("id"); },
         kThree,
         {},
         3},
        {"item_with_a_key_no_longer_written",
         kThree,
         false,
         [](TXMLIniFile& ini) { ini.WriteString("Old", "o", listNode(ini).last_child()); },
         kThree,
         {},
         1},
        {"value_with_another_type",
         kThree,
         false,
         [](TXMLIniFile& ini) { ini.WriteInteger("RowID", 1, listNode(ini).first_child()); },
         kThree,
         {},
         1},
        {"value_holding_cdata",
         kThree,
         false,
         [](TXMLIniFile& ini) {
             // The Name field keeps its text, Alpha, but now holds it in a CDATA node.
             TXMLIniFile::Node name = listNode(ini).first_child().child("Name");
             name.remove_child(name.first_child());
             name.append_child(pugi::node_cdata).set_value("Alpha");
         },
         kThree,
         {},
         1},
        {"second_list_of_the_same_name",
         kThree,
         false,
         [](TXMLIniFile& ini) {
             // A second List with one Item, added to the same parent after the first list.
             ini.OpenNode(kParent, false);
             ini.CurrentNode().append_child("List").append_child("Item");
         },
         kThree,
         {},
         3,
         3},
    };
    return cases;
}

class ListSectionWriterTest : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(ListSectionWriterTest, LeavesTheDocumentAsARewriteDoes)
{
    const ListCase& c = GetParam();
    Store saved = TXMLIniFile::fromBytes(kBase);
    // The rows are written with shapeBefore when a case gives one, otherwise with the case's own
    // shape.
    if (!c.noList)
        rewriteWhole(*saved, c.before, c.shapeBefore.value_or(c.shape));
    saved = reloaded(*saved);
    if (c.touch) {
        c.touch(*saved);
        saved = reloaded(*saved);
    }
    const QByteArray bytes = saved->SaveToBytes();

    // Both documents start from the same saved bytes. They must agree as text and as bytes, and
    // must leave the same node current.
    Store whole = TXMLIniFile::fromBytes(bytes);
    rewriteWhole(*whole, c.after, c.shape);
    Store inPlace = TXMLIniFile::fromBytes(bytes);
    EXPECT_EQ(writeInPlace(*inPlace, c.after, c.shape), c.rebuilt);
    EXPECT_EQ(QString::fromUtf8(inPlace->SaveToUtf8()), QString::fromUtf8(whole->SaveToUtf8()));
    EXPECT_EQ(inPlace->SaveToBytes(), whole->SaveToBytes());
    EXPECT_EQ(inPlace->CurrentXPath(), whole->CurrentXPath());
    // A change is never left out of the next save.
    if (inPlace->SaveToBytes() != bytes) {
        EXPECT_TRUE(inPlace->Modified());
    }

    // The next page change finds the items as this one left them.
    Store next = reloaded(*inPlace);
    // The second write runs on the reloaded in-place result and is compared with a second whole
    // rewrite of the reloaded reference.
    EXPECT_EQ(writeInPlace(*next, c.after, c.shape), c.again);
    Store wholeAgain = reloaded(*whole);
    rewriteWhole(*wholeAgain, c.after, c.shape);
    EXPECT_EQ(next->SaveToBytes(), wholeAgain->SaveToBytes());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListSectionWriterTest, ::testing::ValuesIn(listCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListSectionWriterErrors, AKeyThatIsNoElementNameIsRefusedAsTheStoreRefusesIt)
{
    TXMLIniFile ini;
    ListSectionWriter writer(ini, kParent, kList);
    // beginItem and writeString must return normally. The key with spaces is refused only when
    // finish runs.
    writer.beginItem();
    writer.writeString("not a name", "x");
    EXPECT_ANY_THROW(writer.finish());
}

} // namespace
