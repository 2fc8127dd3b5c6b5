// The rules of the construction business types page that need no window: the kind
// texts of column 2, the no-date value, the validity months and the edition layouts.
#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/KibogyoshuKojiRows.h"
#include "pages/KeishinDate.h"
#include "support/Printers.h"

#include <QDate>
#include <gtest/gtest.h>

namespace rows = kibogyoshukojirows;

namespace {

TEST(KeishinKindText, CodeAndNameRoundTrip)
{
    struct Case
    {
        int no;
        QString meisho;
        QString text;
    };
    const QList<Case> cases = {
        {1, "土木一式", "010 土木一式"},
        {29, "解体工事", "290 解体工事"},
        {91, "給排水", "910 給排水"},
        // A three-digit code keeps all its digits, both ways.
        {100, "試験", "1000 試験"},
        // A name that starts with digits does not lengthen the code.
        {5, "3級", "050 3級"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows::kindText(c.no, c.meisho), c.text);
        EXPECT_EQ(rows::kindCode(c.text), c.no) << c.text.toStdString();
    }
    EXPECT_EQ(rows::kindCode(""), 0);
    EXPECT_EQ(rows::kindCode("土木"), 0);
    EXPECT_EQ(rows::kindCode("0 "), 0);
}

TEST(KeishinDate, StoredAndShown)
{
    // What the file gets for a field.
    EXPECT_EQ(keishindate::stored(""), "1899/12/31");
    EXPECT_EQ(keishindate::stored("2024/04/01"), "2024/04/01");

    // What a field shows for a stored value.
    struct Case
    {
        QString stored;
        QString shown;
    };
    const QList<Case> cases = {
        {"", ""},
        {"1899/12/31", ""},
        {"1899/12/30", ""},
        {"2024/04/01", "2024/04/01"},
        {"2024/4/1", "2024/04/01"},
        {" 2024/04/01 ", "2024/04/01"},
        {"45383", "2024/04/01"},    // a date serial
        {"45383.75", "2024/04/01"}, // its time of day does not move the day
        {"1", ""},                  // the serial of the no-date value
        {"0", ""},
        {"2024/02/30", ""},
        {"令和6年4月1日", ""},
        {"abc", ""},
        {"1e300", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keishindate::shown(c.stored), c.shown) << c.stored.toStdString();
}

TEST(KeishinDate, ValidMonthsCountFromTheDayBeforeTheBaseDate)
{
    const QDate base(2023, 4, 1); // the day before: 2023/03/31
    struct Case
    {
        QDate application;
        int months;
    };
    const QList<Case> cases = {
        {QDate(2024, 10, 31), 19}, // 19 calendar months
        {QDate(2024, 11, 30), 20}, // 20 calendar months
        {QDate(2024, 11, 28), 19}, // 608 days: 19.98 months
        {QDate(2024, 11, 29), 20}, // 609 days: 20.01 months
        {QDate(2021, 7, 31), 19},  // before the base date counts the same way: 608 days
        {QDate(2021, 7, 30), 20},  // 609 days  {QDate(2023, 3, 31), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keishindate::monthsBetween(base, c.application), c.months)
            << c.application.toString("yyyy/MM/dd").toStdString();
}

TEST(KibogyoshuKojiLayout, EditionsDifferInColumnsTotalsAndKeys)
{
    const auto velmar = KibogyoshuKojiLayout::forEdition(Edition::Velmar);
    const auto quell = KibogyoshuKojiLayout::forEdition(Edition::Quell);
    const auto darnow = KibogyoshuKojiLayout::forEdition(Edition::Darnow);

    EXPECT_EQ(velmar.columns().size(), 13);
    EXPECT_EQ(quell.columns().size(), 14);
    EXPECT_EQ(darnow.columns().size(), 14);
    EXPECT_EQ(velmar.columns().at(2).width, 149);
    EXPECT_EQ(quell.columns().at(2).width, 200);
    EXPECT_EQ(darnow.columns().at(9).key, "GijutsushokuinKanrihosa");
    EXPECT_EQ(velmar.columns().at(9).key, "GijutsushokuinKikan");
    EXPECT_EQ(velmar.initialRows, 29);
    EXPECT_EQ(quell.initialRows, 30);
    EXPECT_EQ(darnow.initialRows, 31);

    // Each total sits under the column it adds up.
    for (const auto& l : {velmar, quell, darnow}) {
        for (const QString& key : l.totalKeys()) {
            const int c = l.totalColumn(key);
            ASSERT_GE(c, 3) << key.toStdString();
            EXPECT_EQ(l.columns().at(c).key + "Gokei", key);
        }
    }

    // Velmar reads the completed-work total but leaves writing it to the company page.
    const QString kansei = "KanseikojidakaNenheikinGokei";
    EXPECT_TRUE(velmar.readKeys().contains(kansei));
    EXPECT_FALSE(velmar.writtenKeys().contains(kansei));
    EXPECT_TRUE(quell.writtenKeys().contains(kansei));
    EXPECT_EQ(darnow.writtenKeys().first(), "HeikinFlag");
    EXPECT_FALSE(quell.writtenKeys().contains("HeikinFlag"));
    EXPECT_EQ(quell.writtenKeys().mid(0, 7),
              (QStringList{"X2", "Y", "W", "ShinsaKijumDate", "KensetsugyoKyokaDaijinChiji1",
                           "KensetsugyoKyokaBangoNo1", "KensetsugyoKyokaDate1"}));
}

TEST(KeishinRows, ItemsCarryTheRowCodeAndFiguresWithoutSeparators)
{
    const QList<GridColumn> cols = KibogyoshuKojiLayout::forEdition(Edition::Velmar).columns();
    QStringList row(cols.size());
    row[0] = "○";
    row[1] = "般";
    row[2] = "910 給排水";
    row[4] = "1,234,567";
    row[5] = "12a";
    const QList<GridRecord> items = rows::items({row, QStringList(cols.size())}, cols);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].value("RowID"), "0");
    EXPECT_EQ(items[0].value("ShinseiFlag"), "○");
    EXPECT_EQ(items[0].value("TokuhanNo"), "般");
    EXPECT_EQ(items[0].value("No1"), "91");
    EXPECT_EQ(items[0].value("KanseikojidakaNenheikin"), "1234567");
    EXPECT_EQ(items[0].value("X1"), "12a");
    EXPECT_EQ(items[0].value("P"), "");
    EXPECT_EQ(items[1].value("RowID"), "1");
    EXPECT_EQ(items[1].value("No1"), "0");
    EXPECT_EQ(rows::itemKeys(cols).mid(0, 5),
              (QStringList{"RowID", "ShinseiFlag", "TokuhanNo", "No1", "P"}));
}

} // namespace
