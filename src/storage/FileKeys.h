#pragma once

#include "shell/GyoshuCategory.h"

#include <QLatin1StringView>
#include <QString>

// The sections, lists and keys of the files this program reads and writes, spelled once.
// qx9: the submission data file; mst: the installation's master lists.
// A section path starts at the document element ("/KeishinJoho"); a list path names the
// list below its section ("/KeishinJoho/KeishinList"); a list name is the last element
// alone, for the writers that append items to an open section. The names are the file's
// own, with its spelling (GijutsushokuinsokatsuJoho, kikaisosaShikakushaJoho).
namespace qx9 {

inline constexpr QLatin1StringView Root{"/"};

namespace section {
inline constexpr QLatin1StringView JikoshihonJoho{"/JikoshihonJoho"};
inline constexpr QLatin1StringView YakuinJugyoinsuJoho{"/YakuinJugyoinsuJoho"};
inline constexpr QLatin1StringView KeishinJoho{"/KeishinJoho"};
inline constexpr QLatin1StringView RingyoJoho{"/RingyoJoho"};
inline constexpr QLatin1StringView ZorinkojidakaJoho{"/RingyoJoho/ZorinkojidakaJoho"};
inline constexpr QLatin1StringView kikaisosaShikakushaJoho{"/RingyoJoho/kikaisosaShikakushaJoho"};
inline constexpr QLatin1StringView KikaiHoyudaisuJoho{"/RingyoJoho/KikaiHoyudaisuJoho"};
inline constexpr QLatin1StringView RingyoGijutsushokuinKeirekiJoho{
    "/RingyoJoho/RingyoGijutsushokuinKeirekiJoho"};
inline constexpr QLatin1StringView TorokuKyokaNoJoho_Gyomu{"/TorokuKyokaNoJoho_Gyomu"};
inline constexpr QLatin1StringView EigyoyoKikaikiguJoho_Koji{"/EigyoyoKikaikiguJoho_Koji"};
QString ShinseiGyoshuJoho(GyoshuCategory category);         // "/ShinseiGyoshuJoho_Gyomu"
QString JissekiShosaiJoho(GyoshuCategory category);         // "/JissekiShosaiJoho_Koji"
QString JissekiSokatsuJoho(GyoshuCategory category);        // "/JissekiSokatsuJoho_Koji"
QString GijutsushokuinsokatsuJoho(GyoshuCategory category); // "/GijutsushokuinsokatsuJoho_Koji"
QString GijutsushokuimmeiboJoho(GyoshuCategory category);   // "/GijutsushokuimmeiboJoho_Koji"
// The summary section's path without its category word, for the tables that name the
// category by that word.
inline constexpr QLatin1StringView JissekiSokatsuJohoPrefix{"/JissekiSokatsuJoho_"};
} // namespace section

namespace listname {
inline constexpr QLatin1StringView KeishinList{"KeishinList"};
inline constexpr QLatin1StringView RingyoGijutsushokuinKeirekiList{
    "RingyoGijutsushokuinKeirekiList"};
inline constexpr QLatin1StringView TorokuKyokaNoList_Gyomu{"TorokuKyokaNoList_Gyomu"};
inline constexpr QLatin1StringView EigyoyoKikaikiguList_Koji{"EigyoyoKikaikiguList_Koji"};
QString ShinseiGyoshuList(GyoshuCategory category); // "ShinseiGyoshuList_Gyomu"
QString JissekiShosaiList(GyoshuCategory category);
QString JissekiSokatsuList(GyoshuCategory category);
QString GijutsushokuinsokatsuList(GyoshuCategory category);
QString GijutsushokuimmeiboList(GyoshuCategory category);
inline constexpr QLatin1StringView JissekiSokatsuListPrefix{"JissekiSokatsuList_"};
} // namespace listname

// Section and list name together, for reading a list's items.
namespace list {
inline constexpr QLatin1StringView KeishinList{"/KeishinJoho/KeishinList"};
inline constexpr QLatin1StringView RingyoGijutsushokuinKeirekiList{
    "/RingyoJoho/RingyoGijutsushokuinKeirekiJoho/RingyoGijutsushokuinKeirekiList"};
inline constexpr QLatin1StringView TorokuKyokaNoList_Gyomu{
    "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu"};
inline constexpr QLatin1StringView EigyoyoKikaikiguList_Koji{
    "/EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji"};
QString
ShinseiGyoshuList(GyoshuCategory category); // "/ShinseiGyoshuJoho_Gyomu/ShinseiGyoshuList_Gyomu"
QString JissekiShosaiList(GyoshuCategory category);
QString JissekiSokatsuList(GyoshuCategory category);
QString GijutsushokuinsokatsuList(GyoshuCategory category);
QString GijutsushokuimmeiboList(GyoshuCategory category);
} // namespace list

// Keys of the root that more than one layer reads or writes.
namespace key {
inline constexpr QLatin1StringView ShinseikikanNo{"ShinseikikanNo"};
inline constexpr QLatin1StringView Haifunendo{"Haifunendo"};
inline constexpr QLatin1StringView SystemVersion{"SystemVersion"};
inline constexpr QLatin1StringView OperationMode{"OperationMode"};
inline constexpr QLatin1StringView TabPosition{"TabPosition"};
inline constexpr QLatin1StringView GyoshuType{"GyoshuType"};
inline constexpr QLatin1StringView DairininFlag{"DairininFlag"};
} // namespace key

} // namespace qx9

// The master lists of an installation.
namespace mst::list {
inline constexpr QLatin1StringView KeishinList{"/KeishinList"};
inline constexpr QLatin1StringView HojinkubunList{"/HojinkubunList"};
inline constexpr QLatin1StringView TodofukenList{"/TodofukenList"};
inline constexpr QLatin1StringView DaijinChijiList{"/DaijinChijiList"};
inline constexpr QLatin1StringView GyoshuTypeList{"/GyoshuTypeList"};
QString GyoshuDaiList(GyoshuCategory category);             // "/GyoshuDaiList_Gyomu"
QString GyoshuShoList(GyoshuCategory category);             // "/GyoshuShoList_Buppin"
QString YushikakuKubunList(GyoshuCategory category);        // "/YushikakuKubunList_Koji"
QString YushikakuSokatsuKubunList(GyoshuCategory category); // "/YushikakuSokatsuKubunList_Koji"
} // namespace mst::list
