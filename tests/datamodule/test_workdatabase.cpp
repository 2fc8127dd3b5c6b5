/*
 * Tests WorkDatabase on an in-memory SQLite connection. The fixture creates the four work tables
 * and collects log lines through a callback. Tests then refill tables, which replaces all their
 * rows at once, and query them with bound parameters. Results are read through WorkRows by row
 * index and column name. Every failure shown, from bad SQL to unknown columns, surfaces as a
 * KvError.
 */
#include "shell/KvError.h"
#include "storage/WorkDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

QStringList columnNames(WorkDatabase& db, const QString& table)
{
    // PRAGMA cannot take a bound table name; the names here are the test's own.
    const WorkRows info = db.Query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList names;
    for (int r = 0; r < info.Count(); ++r)
        names << info.Field(r, QStringLiteral("name"));
    return names;
}

// JissekiShosai's columns after its UID key, in table order; jissekiRow indexes into this list.
const QStringList kJissekiColumns = {"RowID",
                                     "No1",
                                     "GyoshuMeisho1",
                                     "No2",
                                     "GyoshuMeisho2",
                                     "Hatchusha",
                                     "MotokeshitaukeType",
                                     "Kemmei",
                                     "Kibo",
                                     "Basho",
                                     "Ukeoikingaku",
                                     "Chakkonengatsu",
                                     "Kanseinengatsu",
                                     "Suryo",
                                     "Biko"};

// Makes a row as wide as the column list, filled with default-constructed strings, then sets RowID
// at 0, No1 at 1 and Kemmei at 7.
QStringList jissekiRow(const QString& rowId, const QString& no1, const QString& kemmei)
{
    QStringList row(kJissekiColumns.size());
    row[0] = rowId;
    row[1] = no1;
    row[7] = kemmei;
    return row;
}

class WorkDatabaseTest : public ::testing::Test
{
protected:
    // Each test gets a fresh database whose log already holds the creation lines when the test
    // body starts.
    void SetUp() override
    {
        db = std::make_unique<WorkDatabase>(QStringLiteral(":memory:"),
                                            [this](const QString& line) { log << line; });
        db->CreateWorkTables();
    }

    QStringList log;
    std::unique_ptr<WorkDatabase> db;
};

// Every table starts with UID, an integer primary key that is not null, and No1 in JissekiShosai
// is VARCHAR(255). Creation logs two connection lines, then one Create and one Delete line per
// table.
TEST_F(WorkDatabaseTest, CreatesTheFourTablesWithExactColumnsAndLogs)
{
    const QList<std::pair<QString, QStringList>> expected = {
        {"JissekiShosai", QStringList{"UID"} + kJissekiColumns},
        {"Gijutsushokuimmeib_work", {"UID", "RowID", "Shimei", "YushikakuNo"}},
        {"EigyoyoKikaikigu_work",
         {"UID", "RowID", "GyoshuMei", "KikaikiguMeisho", "Shurui", "Noryoku", "SeizojoMei",
          "Shutokunengappi", "Biko"}},
        {"ShinseiGyoshuJoho_Buppin_work",
         {"UID", "RowID", "ShinseiFlag", "No1", "No2", "Dairiten", "ToriatsukaiHimmoku"}},
    };
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(columnNames(*db, table), columns) << table.toStdString();

    const WorkRows uid = db->Query(QStringLiteral("PRAGMA table_info(JissekiShosai)"));
    EXPECT_EQ(uid.Field(0, "type"), "INTEGER");
    EXPECT_EQ(uid.Field(0, "pk"), "1");
    EXPECT_EQ(uid.Field(0, "notnull"), "1");
    EXPECT_EQ(uid.Field(2, "type"), "VARCHAR(255)");

    const QStringList expectedLog = {
        "SQLiteDB Instance Create ･･･ [:memory:]",
        "SQLiteDB Timeout ･･･ [10000]",
        "SQLiteDB WorkTable Create ･･･ [JissekiShosai]",
        "SQLiteDB WorkTable Delete ･･･ [JissekiShosai]",
        "SQLiteDB WorkTable Create ･･･ [Gijutsushokuimmeib_work]",
        "SQLiteDB WorkTable Delete ･･･ [Gijutsushokuimmeib_work]",
        "SQLiteDB WorkTable Create ･･･ [EigyoyoKikaikigu_work]",
        "SQLiteDB WorkTable Delete ･･･ [EigyoyoKikaikigu_work]",
        "SQLiteDB WorkTable Create ･･･ [ShinseiGyoshuJoho_Buppin_work]",
        "SQLiteDB WorkTable Delete ･･･ [ShinseiGyoshuJoho_Buppin_work]",
    };
    EXPECT_EQ(log, expectedLog);
}

// A second CreateWorkTables on existing tables logs only the four Delete lines and leaves the
// tables empty.
TEST_F(WorkDatabaseTest, SecondCreationOnlyEmptiesExistingTables)
{
    db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {{"1", "A"}});
    log.clear();
    db->CreateWorkTables();
    EXPECT_EQ(log.size(), 4);
    for (const QString& line : log)
        EXPECT_TRUE(line.startsWith("SQLiteDB WorkTable Delete")) << line.toStdString();
    EXPECT_TRUE(db->Query("select * from Gijutsushokuimmeib_work").IsEmpty());
}

// The quoted value is passed as a bound parameter, so it matches its rows exactly rather than
// breaking the statement text.
TEST_F(WorkDatabaseTest, GroupValueWithQuoteStillSelectsItsRows)
{
    db->Refill("JissekiShosai", kJissekiColumns,
               {jissekiRow("1", "O'Brien", "first"), jissekiRow("2", "01", "second"),
                jissekiRow("10", "O'Brien", "tenth"), jissekiRow("3", "O'Brien", "third")});

    const WorkRows groups = db->Query("select No1 from JissekiShosai group by No1 order by No1");
    EXPECT_EQ(groups.FirstColumn(), QStringList({"01", "O'Brien"}));

    const WorkRows members =
        db->Query("select * from JissekiShosai where No1=? order by RowID", {"O'Brien"});
    QStringList names;
    for (int r = 0; r < members.Count(); ++r)
        names << members.Field(r, "Kemmei");
    // RowID orders as a number, not as text.
    EXPECT_EQ(names, QStringList({"first", "third", "tenth"}));
    EXPECT_EQ(members.Field(0, "rowid"), "1"); // column names ignore letter case
}

// Each Refill replaces the table's rows: the second call leaves only its single row, and an empty
// row list empties the table.
TEST_F(WorkDatabaseTest, RefillStartsFromAnEmptyTable)
{
    db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {{"1", "A"}, {"2", "B"}});
    db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {{"1", "C"}});
    const WorkRows rows = db->Query(
        "select distinct RowID,YushikakuNo from Gijutsushokuimmeib_work order by YushikakuNo");
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Field(0, "YushikakuNo"), "C");

    db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {});
    EXPECT_TRUE(db->Query("select * from Gijutsushokuimmeib_work").IsEmpty());
}

// The whole replacement runs as one unit, so a failure partway through restores the earlier rows.
TEST_F(WorkDatabaseTest, FailedRefillRollsBackAndKeepsThePreviousRows)
{
    db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {{"1", "A"}, {"2", "B"}});
    // The second row lacks a value: the delete and the first insert are undone.
    EXPECT_THROW(
        db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {{"1", "X"}, {"2"}}),
        KvError);
    const WorkRows rows =
        db->Query("select YushikakuNo from Gijutsushokuimmeib_work order by RowID");
    EXPECT_EQ(rows.FirstColumn(), QStringList({"A", "B"}));
    // The connection is usable again: no transaction was left open.
    EXPECT_NO_THROW(db->Refill("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}, {}));
}

// Table and column names go into the statement text, so both bad names are refused with KvError,
// and the table survives.
TEST_F(WorkDatabaseTest, RefusesNamesThatAreNotPlainIdentifiers)
{
    EXPECT_THROW(db->Refill("JissekiShosai; drop table JissekiShosai", {"RowID"}, {{"1"}}),
                 KvError);
    EXPECT_THROW(db->Refill("JissekiShosai", {"RowID]) --"}, {{"1"}}), KvError);
    EXPECT_TRUE(db->TableExists("JissekiShosai"));
}

// The filter drops rows whose ShinseiFlag is empty, was given as a null QString or was left out of
// the insert. A column left out reads back equal to an empty QString.
TEST_F(WorkDatabaseTest, EmptyAndNullValuesAreFilteredByTheGoodsQuery)
{
    db->Refill("ShinseiGyoshuJoho_Buppin_work", {"RowID", "ShinseiFlag", "No1"},
               {{"1", "1", "a"}, {"2", "", "b"}, {"3", QString(), "c"}});
    db->Execute("Insert into ShinseiGyoshuJoho_Buppin_work([RowID],[No1]) VALUES(?,?)", {"4", "d"});
    const WorkRows rows = db->Query("select * from ShinseiGyoshuJoho_Buppin_work where "
                                    "ShinseiFlag<>'' and ShinseiFlag is not null");
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Field(0, "No1"), "a");
    EXPECT_EQ(db->Query("select ShinseiFlag from ShinseiGyoshuJoho_Buppin_work where RowID=4")
                  .Field(0, "ShinseiFlag"),
              QString());
}

// Each name is bracket-quoted and one ? placeholder is written per column, ending with a
// semicolon.
TEST(WorkDatabaseStatements, InsertStatementHasTheExpectedForm)
{
    EXPECT_EQ(WorkDatabase::InsertStatement("Gijutsushokuimmeib_work", {"RowID", "YushikakuNo"}),
              "Insert into Gijutsushokuimmeib_work([RowID],[YushikakuNo]) VALUES(?,?);");
}

// A default-constructed database runs statements directly. A missing table, two statements in one
// call and too few bound values all throw. Non-ASCII text survives a round trip, and reading an
// unknown column or a row past the end throws.
TEST(WorkDatabaseStatements, ErrorsAreRaisedNotIgnored)
{
    WorkDatabase db;
    EXPECT_THROW(db.Execute("select * from NoSuchTable"), KvError);
    EXPECT_THROW(db.Execute("select 1; select 2"), KvError);
    EXPECT_THROW(db.Execute("select ?", {}), KvError); // unbound parameter count
    const WorkRows rows = db.Query("select ? as a", {"髙﨑"});
    EXPECT_EQ(rows.Field(0, "a"), "髙﨑");
    EXPECT_THROW(rows.Field(0, "b"), KvError);
    EXPECT_THROW(rows.Field(1, "a"), KvError);
    EXPECT_FALSE(WorkDatabase::LibraryVersion().isEmpty());
}

} // namespace
