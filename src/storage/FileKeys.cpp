/*
 * Builds the category-dependent names and paths of FileKeys.h by appending "_" and the category's
 * word to a fixed ASCII name. A section path adds a leading "/", and a list path joins the section
 * path and the list name, both with the same word. With category word W, list::ShinseiGyoshuList
 * gives "/ShinseiGyoshuJoho_W/ShinseiGyoshuList_W".
 */
#include "storage/FileKeys.h"

namespace {

// name + "_" + the category's word.
QString nameOf(const char* name, GyoshuCategory category)
{
    // The literals are ASCII, so Latin-1 decoding keeps them exactly.
    return QString::fromLatin1(name) + QLatin1Char('_') + categoryWord(category);
}

// "/" + name + "_" + the category's word.
QString sectionOf(const char* name, GyoshuCategory category)
{
    return QLatin1Char('/') + nameOf(name, category);
}

// Section and list always get the same category word, so a list is never looked up under another
// category's section.
QString listOf(const char* section, const char* list, GyoshuCategory category)
{
    return sectionOf(section, category) + QLatin1Char('/') + nameOf(list, category);
}

} // namespace

namespace qx9 {

namespace section {
QString ShinseiGyoshuJoho(GyoshuCategory c)
{
    return sectionOf("ShinseiGyoshuJoho", c);
}
QString JissekiShosaiJoho(GyoshuCategory c)
{
    return sectionOf("JissekiShosaiJoho", c);
}
QString JissekiSokatsuJoho(GyoshuCategory c)
{
    return sectionOf("JissekiSokatsuJoho", c);
}
QString GijutsushokuinsokatsuJoho(GyoshuCategory c)
{
    return sectionOf("GijutsushokuinsokatsuJoho", c);
}
QString GijutsushokuimmeiboJoho(GyoshuCategory c)
{
    return sectionOf("GijutsushokuimmeiboJoho", c);
}
} // namespace section

namespace listname {
QString ShinseiGyoshuList(GyoshuCategory c)
{
    return nameOf("ShinseiGyoshuList", c);
}
QString JissekiShosaiList(GyoshuCategory c)
{
    return nameOf("JissekiShosaiList", c);
}
QString JissekiSokatsuList(GyoshuCategory c)
{
    return nameOf("JissekiSokatsuList", c);
}
QString GijutsushokuinsokatsuList(GyoshuCategory c)
{
    return nameOf("GijutsushokuinsokatsuList", c);
}
QString GijutsushokuimmeiboList(GyoshuCategory c)
{
    return nameOf("GijutsushokuimmeiboList", c);
}
} // namespace listname

namespace list {
// Each full list path pairs a section with the list name used by the matching listname function.
QString ShinseiGyoshuList(GyoshuCategory c)
{
    return listOf("ShinseiGyoshuJoho", "ShinseiGyoshuList", c);
}
QString JissekiShosaiList(GyoshuCategory c)
{
    return listOf("JissekiShosaiJoho", "JissekiShosaiList", c);
}
QString JissekiSokatsuList(GyoshuCategory c)
{
    return listOf("JissekiSokatsuJoho", "JissekiSokatsuList", c);
}
QString GijutsushokuinsokatsuList(GyoshuCategory c)
{
    return listOf("GijutsushokuinsokatsuJoho", "GijutsushokuinsokatsuList", c);
}
QString GijutsushokuimmeiboList(GyoshuCategory c)
{
    return listOf("GijutsushokuimmeiboJoho", "GijutsushokuimmeiboList", c);
}
} // namespace list

} // namespace qx9

namespace mst::list {
// The master lists are built as section paths, a single element directly below the root, with no
// list name under them.
QString GyoshuDaiList(GyoshuCategory c)
{
    return sectionOf("GyoshuDaiList", c);
}
QString GyoshuShoList(GyoshuCategory c)
{
    return sectionOf("GyoshuShoList", c);
}
QString YushikakuKubunList(GyoshuCategory c)
{
    return sectionOf("YushikakuKubunList", c);
}
QString YushikakuSokatsuKubunList(GyoshuCategory c)
{
    return sectionOf("YushikakuSokatsuKubunList", c);
}
} // namespace mst::list
