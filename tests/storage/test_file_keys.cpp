// The paths of a category's sections and lists, as files of every edition spell them.
// A test states the paths literally: they are the file's shape, not the program's.
#include "storage/FileKeys.h"

#include <gtest/gtest.h>

namespace {

using C = GyoshuCategory;

// The spellings follow fixed patterns. A section path is a slash, the base name, an underscore and
// the category word. A list name has no slash. A full list path puts the list inside its own
// section, as in /JissekiShosaiJoho_Koji/JissekiShosaiList_Koji. Master lists sit at the top
// level.
TEST(FileKeys, CategoryPathsEndWithTheCategorysWord)
{
    // Each case holds the path as the code builds it and as a file spells it.
    const struct
    {
        QString built;
        const char* expected;
    } cases[] = {
        {qx9::section::ShinseiGyoshuJoho(C::Gyomu), "/ShinseiGyoshuJoho_Gyomu"},
        {qx9::section::JissekiShosaiJoho(C::Koji), "/JissekiShosaiJoho_Koji"},
        {qx9::section::JissekiSokatsuJoho(C::Buppin), "/JissekiSokatsuJoho_Buppin"},
        {qx9::section::GijutsushokuinsokatsuJoho(C::Tatemono),
         "/GijutsushokuinsokatsuJoho_Tatemono"},
        {qx9::section::GijutsushokuimmeiboJoho(C::Koji), "/GijutsushokuimmeiboJoho_Koji"},
        {qx9::listname::ShinseiGyoshuList(C::Buppin), "ShinseiGyoshuList_Buppin"},
        {qx9::listname::JissekiShosaiList(C::Gyomu), "JissekiShosaiList_Gyomu"},
        {qx9::listname::GijutsushokuimmeiboList(C::Koji), "GijutsushokuimmeiboList_Koji"},
        {qx9::list::ShinseiGyoshuList(C::Tatemono),
         "/ShinseiGyoshuJoho_Tatemono/ShinseiGyoshuList_Tatemono"},
        {qx9::list::JissekiShosaiList(C::Koji), "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji"},
        {qx9::list::JissekiSokatsuList(C::Gyomu),
         "/JissekiSokatsuJoho_Gyomu/JissekiSokatsuList_Gyomu"},
        {qx9::list::GijutsushokuinsokatsuList(C::Koji),
         "/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji"},
        {qx9::list::GijutsushokuimmeiboList(C::Buppin),
         "/GijutsushokuimmeiboJoho_Buppin/GijutsushokuimmeiboList_Buppin"},
        {mst::list::GyoshuDaiList(C::Tatemono), "/GyoshuDaiList_Tatemono"},
        {mst::list::GyoshuShoList(C::Buppin), "/GyoshuShoList_Buppin"},
        {mst::list::YushikakuKubunList(C::Gyomu), "/YushikakuKubunList_Gyomu"},
        {mst::list::YushikakuSokatsuKubunList(C::Koji), "/YushikakuSokatsuKubunList_Koji"},
    };
    // The expected spellings are plain ASCII, so reading them as Latin-1 changes no character.
    for (const auto& c : cases)
        EXPECT_EQ(c.built, QString::fromLatin1(c.expected));
}

} // namespace
