/*
 * Maps each page id to a factory that constructs its page for one edition, and fills an edition's
 * table of factories keyed by page name. Layouts and variants that depend on the edition are
 * looked up once, when the factory is made, and captured in it, so running the factory later only
 * constructs the page. An empty factory marks a page that the frame handles itself or that has no
 * layout in this edition, and addPageMakers leaves such pages out of the table.
 */
#include "pages/PageMakers.h"

#include "pages/EigyoyoKikaikiguPage.h"
#include "pages/GijutsushokuimmeiboPage.h"
#include "pages/GijutsushokuinSokatsuPage.h"
#include "pages/HontenPage.h"
#include "pages/JissekiPage.h"
#include "pages/KaishajohoPage.h"
#include "pages/KibogyoshuKojiPage.h"
#include "pages/KibogyoshuPage.h"
#include "pages/RingyoJohoPage.h"
#include "pages/ShitenPage.h"
#include "pages/TorokuKyokaNoPage.h"

namespace {

// A factory for pages whose constructor needs only the frame and the spec; the lambda captures
// nothing.
template <typename Page> PageMaker plain()
{
    return [](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
        return new Page(frame, spec);
    };
}

} // namespace

PageMaker pageMaker(PageId id, Edition edition)
{
    // Every page is named here, without a default: a new page without a builder does
    // not compile.
    switch (id) {
    case PageId::Menu:
    case PageId::Print_Koji:
    case PageId::Print_Gyomu:
    case PageId::Print_Tatemono:
    case PageId::Print_Buppin:
    case PageId::QX9Save:
        return {};
    case PageId::Honten:
        return plain<HontenPage>();
    case PageId::Shiten:
        return plain<ShitenPage>();
    case PageId::Kaishajoho:
        return plain<KaishajohoPage>();
    case PageId::RingyoJoho:
        return plain<RingyoJohoPage>();
    case PageId::TorokuKyokaNo_Gyomu:
        return plain<TorokuKyokaNoPage>();
    case PageId::EigyoyoKikaikigu_Koji:
        return plain<EigyoyoKikaikiguPage>();
    case PageId::Kibogyoshu_Koji: {
        // The layout is computed here, once per factory, and copied into the lambda, so every page
        // this factory builds gets the same layout.
        const KibogyoshuKojiLayout layout = KibogyoshuKojiLayout::forEdition(edition);
        return [layout](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
            return new KibogyoshuKojiPage(frame, spec, layout);
        };
    }
    case PageId::Kibogyoshu_Gyomu:
    case PageId::Kibogyoshu_Tatemono:
    case PageId::Kibogyoshu_Buppin: {
        // The category comes from the page's registry row and is dereferenced without a check, so
        // each of these page ids must carry one.
        const KibogyoshuLayout layout = kibogyoshuLayout(*pageRow(id).category, edition);
        return [layout](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
            return new KibogyoshuPage(frame, spec, layout);
        };
    }
    case PageId::Jisseki_Koji:
    case PageId::Jisseki_Gyomu:
    case PageId::Jisseki_Tatemono:
    case PageId::Jisseki_Buppin: {
        const GyoshuCategory category = *pageRow(id).category;
        // Some editions have no record page for a category; the empty factory leaves that page
        // without a builder.
        if (!hasJissekiPage(edition, category))
            return {};
        return [edition, category](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
            return new JissekiPage(frame, spec, edition, category);
        };
    }
    case PageId::GijutsushokuinSokatsu_Koji:
    case PageId::GijutsushokuinSokatsu_Gyomu:
    case PageId::GijutsushokuinSokatsu_Tatemono:
    case PageId::GijutsushokuinSokatsu_Buppin: {
        const SokatsuVariant* v = sokatsuVariant(edition, *pageRow(id).category);
        if (!v)
            return {};
        // Only the pointer is captured, so the variant it points to must outlive the factory; it
        // is dereferenced each time a page is built.
        return [v](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
            return new GijutsushokuinSokatsuPage(frame, spec, *v);
        };
    }
    case PageId::Gijutsushokuimmeibo_Koji:
    case PageId::Gijutsushokuimmeibo_Gyomu:
    case PageId::Gijutsushokuimmeibo_Tatemono:
    case PageId::Gijutsushokuimmeibo_Buppin: {
        const MeiboVariant* v = meiboVariant(edition, *pageRow(id).category);
        if (!v)
            return {};
        return [v](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
            return new GijutsushokuimmeiboPage(frame, spec, *v);
        };
    }
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

void addPageMakers(EditionTables& tables, const QList<PageId>& only)
{
    // An empty list means every page of the edition's stack; a given list may name pages the
    // edition lacks, and the index check drops those.
    for (PageId id : only.isEmpty() ? pageStack(tables.edition) : only) {
        if (pageIndex(tables.edition, id) < 0)
            continue;
        // Pages whose factory is empty are not inserted, so they get no entry under their name.
        if (PageMaker maker = pageMaker(id, tables.edition))
            tables.pageMakers.insert(pageRow(id).name, std::move(maker));
    }
}
