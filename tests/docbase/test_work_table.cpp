// Staging a list section into a work table and reading it back by group.
#include "documents/DocListItems.h"
#include "documents/DocWorkTable.h"
#include "shell/KvError.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "support/DocInstallation.h"

#include <gtest/gtest.h>

namespace {

// A construction track record: RowIDs 1, 2, 3 and 10, a group value with an apostrophe, an escaped
// ampersand, and a last item without Kemmei.
const char* kTrackRecord = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <ShogoMeisho Type="10">テスト建設</ShogoMeisho>
  <JissekiShosaiJoho_Koji>
    <JissekiShosaiList_Koji>
      <Item><RowID Type="10">1</RowID><No1 Type="10">020</No1><Kemmei Type="10">橋</Kemmei></Item>
      <Item><RowID Type="10">2</RowID><No1 Type="10">O'Brien</No1><Kemmei Type="10">A &amp; B</Kemmei></Item>
      <Item><RowID Type="10">3</RowID><No1 Type="10">020</No1><Kemmei Type="10">道</Kemmei></Item>
      <Item><RowID Type="10">10</RowID><No1 Type="10">010</No1></Item>
    </JissekiShosaiList_Koji>
  </JissekiShosaiJoho_Koji>
</root>)";

// Turns each item into a row of RowID, No1 and Kemmei, the same order as the columns given to
// Refill. A missing field gives an empty string.
QList<QStringList> stageRows(const QList<DocListItem>& items)
{
    QList<QStringList> rows;
    for (const DocListItem& item : items)
        rows << QStringList{item.value("RowID"), item.value("No1"), item.value("Kemmei")};
    return rows;
}

// A list no page of this program writes, but a file may hold: an element not named
// Item, an element with no field (no row), a field that holds a section, text between the
// items.
const char* kOddList = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <KeishinJoho>
    <KeishinList>
      <Item><RowID Type="10">0</RowID><No1 Type="10">1</No1><ShinseiFlag Type="10">○</ShinseiFlag></Item>
      <Extra><No1 Type="10">29</No1></Extra>
      text
      <Item/>
      <Item><No1><Nested Type="10">5</Nested></No1><TokuhanNo Type="10">2</TokuhanNo></Item>
    </KeishinList>
  </KeishinJoho>
</root>)";

} // namespace

// Pages and the tool read lists with listitems::read; a document must print exactly the
// rows a page shows, value for value.
TEST(DocWorkTable, DocumentsReadTheSameRowsAsPagesFromAnOddList)
{
    const auto xml = TXMLIniFile::fromBytes(kOddList);
    const QString path = QStringLiteral("/KeishinJoho/KeishinList");
    // The page reader and the document reader both find three rows. The element named Extra counts
    // as a row, the empty Item gives none, and the text between items is ignored.
    const QList<ListRow> pageRows = listitems::read(*xml, path);
    const QList<DocListItem> docRows = DocReadListItems(*xml, path);
    ASSERT_EQ(pageRows.size(), 3);
    ASSERT_EQ(docRows.size(), pageRows.size());
    for (int i = 0; i < pageRows.size(); ++i) {
        SCOPED_TRACE(i);
        // Each document row has exactly as many fields as the page row, and each field has the
        // same value.
        EXPECT_EQ(QStringList(docRows[i].values.keys()).size(), pageRows[i].size());
        for (auto it = pageRows[i].cbegin(); it != pageRows[i].cend(); ++it)
            EXPECT_EQ(docRows[i].value(it.key()), it.value()) << qPrintable(it.key());
    }
    EXPECT_EQ(docRows[1].value("No1"), QStringLiteral("29"));
    // A field that holds a section reads as empty; only its sibling field is kept.
    EXPECT_EQ(docRows[2].value("No1"), QString());
    EXPECT_EQ(docRows[2].value("TokuhanNo"), QStringLiteral("2"));
}

TEST(DocWorkTable, ListItemsAreReadInOrderAndTheStoreStaysWhereItWas)
{
    const auto xml = TXMLIniFile::fromBytes(kTrackRecord);
    // The store is opened at the root first, so the checks at 676 and 679 show that reading the
    // list leaves it there.
    xml->OpenNode(QStringLiteral("/"), false);
    const auto items =
        DocReadListItems(*xml, QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji"));
    ASSERT_EQ(items.size(), 4);
    // The escaped &amp; comes back as a plain ampersand, and a missing field reads as empty.
    EXPECT_EQ(items[1].value("Kemmei"), QStringLiteral("A & B"));
    EXPECT_EQ(items[3].value("Kemmei"), QString());
    EXPECT_EQ(xml->ReadString(QStringLiteral("ShogoMeisho"), QString()),
              QStringLiteral("テスト建設"));
    // A section that is not in the file gives no items rather than an error.
    EXPECT_TRUE(DocReadListItems(*xml, QStringLiteral("/JissekiShosaiJoho_Gyomu/List")).isEmpty());
    EXPECT_EQ(xml->CurrentXPath(), QStringLiteral("/"));
}

TEST(DocWorkTable, GroupsInTextOrderAndRowsByRowIdWithQuotedGroupValues)
{
    DocInstallation install(QStringLiteral("velmar"));
    const auto xml = TXMLIniFile::fromBytes(kTrackRecord);
    // The work table lives in the installation's SQLite database under the name JissekiShosai.
    DocWorkTable table(*install.dm().SQLiteDB(), QStringLiteral("JissekiShosai"));
    const QStringList columns{"RowID", "No1", "Kemmei"};
    table.Refill(columns,
                 stageRows(DocReadListItems(
                     *xml, QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji"))));

    // Groups are distinct values in text order, so "010" < "020" < "O'Brien", digits before
    // letters.
    EXPECT_EQ(table.Groups(QStringLiteral("No1")), QStringList({"010", "020", "O'Brien"}));
    // A group value with an apostrophe still matches its own row.
    const WorkRows quoted = table.GroupRows(QStringLiteral("No1"), QStringLiteral("O'Brien"));
    ASSERT_EQ(quoted.Count(), 1);
    EXPECT_EQ(quoted.Field(0, "Kemmei"), QStringLiteral("A & B"));
    const WorkRows bridge = table.GroupRows(QStringLiteral("No1"), QStringLiteral("020"));
    // Both "020" rows come back, in RowID order.
    ASSERT_EQ(bridge.Count(), 2);
    EXPECT_EQ(bridge.Field(0, "Kemmei"), QStringLiteral("橋"));
    EXPECT_EQ(bridge.Field(1, "Kemmei"), QStringLiteral("道"));
    // A third argument of 1 gives one of the two rows.
    EXPECT_EQ(table.GroupRows(QStringLiteral("No1"), QStringLiteral("020"), 1).Count(), 1);
    // RowID orders as a number: 10 comes last.
    const WorkRows all = table.AllRows();
    ASSERT_EQ(all.Count(), 4);
    EXPECT_EQ(all.Field(3, "RowID"), QStringLiteral("10"));

    // The next document starts from an empty table.
    table.Refill(columns, {{"1", "030", "次"}});
    EXPECT_EQ(table.Groups(QStringLiteral("No1")), QStringList({"030"}));
    // A column name with a statement appended is refused with KvError instead of reaching the
    // database.
    EXPECT_THROW(table.Groups(QStringLiteral("No1; drop table JissekiShosai")), KvError);
}
