// What the check reads for each edition and category: the described pages and the grids,
// by page and list. Where the pages are registered must not change which page a finding
// names nor which list a grid is read from.
#include "review/ReviewGrids.h"
#include "review/ReviewPages.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A grid as "page list": the lists are those the submission file holds for the page.
QString gridOf(const char* family, const char* word)
{
    // The family picks the template and the word fills each %1. Keishin and TorokuKyokaNo ignore
    // the word and stay on one category's page. For example, gridOf("Keishin", "Koji") gives
    // "tbshtKibogyoshu_Koji /KeishinJoho/KeishinList", so the Keishin list is read from the
    // Kibogyoshu page of Koji.
    const QString w = QLatin1String(word);
    const QString f = QLatin1String(family);
    if (f == QLatin1String("Keishin"))
        return QStringLiteral("tbshtKibogyoshu_Koji /KeishinJoho/KeishinList");
    if (f == QLatin1String("Kibogyoshu"))
        return QStringLiteral("tbshtKibogyoshu_%1 /ShinseiGyoshuJoho_%1/ShinseiGyoshuList_%1")
            .arg(w);
    if (f == QLatin1String("TorokuKyokaNo"))
        return QStringLiteral(
            "tbshtTorokuKyokaNo_Gyomu /TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu");
    if (f == QLatin1String("Jisseki"))
        return QStringLiteral("tbshtJisseki_%1 /JissekiShosaiJoho_%1/JissekiShosaiList_%1").arg(w);
    if (f == QLatin1String("Sokatsu"))
        return QStringLiteral("tbshtGijutsushokuinSokatsu_%1 "
                              "/GijutsushokuinsokatsuJoho_%1/GijutsushokuinsokatsuList_%1")
            .arg(w);
    if (f == QLatin1String("Meibo"))
        return QStringLiteral("tbshtGijutsushokuimmeibo_%1 "
                              "/GijutsushokuimmeiboJoho_%1/GijutsushokuimmeiboList_%1")
            .arg(w);
    // Any family not matched above falls through to the machinery grid of Koji, whatever the word.
    // That includes "EigyoyoKikaikigu", the only other family the cases pass.
    return QStringLiteral(
        "tbshtEigyoyoKikaikigu_Koji /EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji");
}

// One edition and category, with the grids its check must read, in the order the pages come.
struct GridsCase
{
    Edition edition;
    GyoshuCategory category;
    QStringList grids;
};

TEST(ReviewGridsTest, EachEditionAndCategoryReadsTheGridsOfItsPagesInPageOrder)
{
    using C = GyoshuCategory;
    // The editions differ. Only Velmar has Tatemono. Quell's Koji adds the machinery grid. Quell's
    // Gyomu has no Meibo. Darnow's Buppin keeps a Meibo grid, which the other editions' Buppin
    // lack.
    const GridsCase cases[] = {
        {Edition::Velmar,
         C::Koji,
         {gridOf("Keishin", "Koji"), gridOf("Jisseki", "Koji"), gridOf("Sokatsu", "Koji"),
          gridOf("Meibo", "Koji")}},
        {Edition::Velmar,
         C::Gyomu,
         {gridOf("Kibogyoshu", "Gyomu"), gridOf("TorokuKyokaNo", "Gyomu"),
          gridOf("Jisseki", "Gyomu"), gridOf("Sokatsu", "Gyomu"), gridOf("Meibo", "Gyomu")}},
        {Edition::Velmar,
         C::Tatemono,
         {gridOf("Kibogyoshu", "Tatemono"), gridOf("Jisseki", "Tatemono"),
          gridOf("Sokatsu", "Tatemono"), gridOf("Meibo", "Tatemono")}},
        {Edition::Velmar, C::Buppin, {gridOf("Kibogyoshu", "Buppin"), gridOf("Jisseki", "Buppin")}},
        {Edition::Quell,
         C::Koji,
         {gridOf("Keishin", "Koji"), gridOf("Jisseki", "Koji"), gridOf("Sokatsu", "Koji"),
          gridOf("Meibo", "Koji"), gridOf("EigyoyoKikaikigu", "Koji")}},
        {Edition::Quell,
         C::Gyomu,
         {gridOf("Kibogyoshu", "Gyomu"), gridOf("TorokuKyokaNo", "Gyomu"),
          gridOf("Jisseki", "Gyomu"), gridOf("Sokatsu", "Gyomu")}},
        {Edition::Quell, C::Buppin, {gridOf("Kibogyoshu", "Buppin"), gridOf("Jisseki", "Buppin")}},
        // Darnow's machinery page is in no category's walk: its grid is not checked.
        {Edition::Darnow,
         C::Koji,
         {gridOf("Keishin", "Koji"), gridOf("Jisseki", "Koji"), gridOf("Sokatsu", "Koji"),
          gridOf("Meibo", "Koji")}},
        {Edition::Darnow,
         C::Gyomu,
         {gridOf("Kibogyoshu", "Gyomu"), gridOf("TorokuKyokaNo", "Gyomu"),
          gridOf("Jisseki", "Gyomu"), gridOf("Sokatsu", "Gyomu"), gridOf("Meibo", "Gyomu")}},
        {Edition::Darnow,
         C::Buppin,
         {gridOf("Kibogyoshu", "Buppin"), gridOf("Jisseki", "Buppin"), gridOf("Meibo", "Buppin")}},
    };
    for (const GridsCase& c : cases) {
        // The enums are streamed as integers so the trace names the failing pair.
        SCOPED_TRACE(testing::Message() << int(c.edition) << " " << int(c.category));
        QStringList read;
        // Each grid is flattened to "page listPath", so one list comparison checks the page a
        // finding would name, the list read, and their order together.
        for (const ReviewGrid& g : reviewGrids(c.edition, c.category))
            read << g.page + QLatin1Char(' ') + g.listPath;
        EXPECT_EQ(read, c.grids);
    }
}

TEST(ReviewGridsTest, TheDescribedPagesAreTheCommonOnesAndTheExaminationsResults)
{
    QStringList read;
    // The pages are checked in the order reviewPages returns them, since the expected list below
    // is compared whole.
    for (const ReviewPage& page : reviewPages()) {
        QString line = page.name;
        // A page limited to one category is written with " only <word>", so the expected list also
        // fixes which pages are restricted and to what.
        if (page.category)
            line += QStringLiteral(" only ") + categoryWord(*page.category);
        // tbshtShiten must be the only page tied to a delegate. Every other page must be read
        // whatever the entry's delegate setting.
        if (page.name == QLatin1String("tbshtShiten"))
            EXPECT_TRUE(page.onlyWithDelegate);
        else
            EXPECT_FALSE(page.onlyWithDelegate) << page.name.toStdString();
        // A described page with no rows would check nothing, so each must describe at least one.
        EXPECT_FALSE(page.rows.isEmpty()) << page.name.toStdString();
        read << line;
    }
    // The exact names and order are expected: three common pages, then the Koji examination page
    // for Koji alone.
    EXPECT_EQ(read, (QStringList{"tbshtHonten", "tbshtShiten", "tbshtKaishajoho",
                                 "tbshtKibogyoshu_Koji only Koji"}));
}

} // namespace
