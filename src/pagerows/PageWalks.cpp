#include "pagerows/PageRegistry.h"

namespace {

using C = GyoshuCategory;
using P = PageId;

struct Walk
{
    Edition edition;
    C category;
    QList<PageId> pages;
};

// What 次へ walks through for each edition and category. The common pages come first;
// the delegate office is in every walk (the page says when it is not needed).
const QList<Walk>& walks()
{
    static const QList<Walk> all = {
        {Edition::Velmar,
         C::Koji,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Koji, P::Jisseki_Koji,
          P::GijutsushokuinSokatsu_Koji, P::Gijutsushokuimmeibo_Koji, P::Print_Koji, P::QX9Save}},
        {Edition::Velmar,
         C::Gyomu,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Gyomu, P::TorokuKyokaNo_Gyomu,
          P::Jisseki_Gyomu, P::GijutsushokuinSokatsu_Gyomu, P::Gijutsushokuimmeibo_Gyomu,
          P::Print_Gyomu, P::QX9Save}},
        {Edition::Velmar,
         C::Tatemono,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Tatemono, P::Jisseki_Tatemono,
          P::GijutsushokuinSokatsu_Tatemono, P::Gijutsushokuimmeibo_Tatemono, P::Print_Tatemono,
          P::QX9Save}},
        {Edition::Velmar,
         C::Buppin,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Buppin, P::Jisseki_Buppin,
          P::Print_Buppin, P::QX9Save}},

        {Edition::Quell,
         C::Koji,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Koji, P::Jisseki_Koji,
          P::GijutsushokuinSokatsu_Koji, P::Gijutsushokuimmeibo_Koji, P::EigyoyoKikaikigu_Koji,
          P::Print_Koji, P::QX9Save}},
        {Edition::Quell,
         C::Gyomu,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Gyomu, P::TorokuKyokaNo_Gyomu,
          P::Jisseki_Gyomu, P::GijutsushokuinSokatsu_Gyomu, P::Print_Gyomu, P::QX9Save}},
        {Edition::Quell,
         C::Buppin,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Buppin, P::Jisseki_Buppin,
          P::Print_Buppin, P::QX9Save}},

        // Darnow's entries go from their last page straight to saving (its print pages are
        // reached from the menu only), and its machinery page is in no walk: that section
        // only passes from a loaded file to the written one.
        {Edition::Darnow,
         C::Koji,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Koji, P::Jisseki_Koji,
          P::GijutsushokuinSokatsu_Koji, P::Gijutsushokuimmeibo_Koji, P::QX9Save}},
        {Edition::Darnow,
         C::Gyomu,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Gyomu, P::TorokuKyokaNo_Gyomu,
          P::Jisseki_Gyomu, P::GijutsushokuinSokatsu_Gyomu, P::Gijutsushokuimmeibo_Gyomu,
          P::QX9Save}},
        {Edition::Darnow,
         C::Buppin,
         {P::Honten, P::Shiten, P::Kaishajoho, P::Kibogyoshu_Buppin, P::Jisseki_Buppin,
          P::Gijutsushokuimmeibo_Buppin, P::QX9Save}},
    };
    return all;
}

} // namespace

QList<PageId> pageWalk(Edition edition, GyoshuCategory category)
{
    for (const Walk& w : walks())
        if (w.edition == edition && w.category == category)
            return w.pages;
    return {};
}
