/*
 * Builds one table per edition of the wizard's entry pages: stack index, object name, title and
 * screen heading. Velmar uses the 20 common pages as they are. Quell adds the machinery page as
 * page 21. Darnow overlays its own titles and headings on the common pages, replaces page 20 and
 * then adds the machinery page. entryPageTitles builds each table once and hands out a reference
 * to it. entryPageTitle looks up a title by object name.
 */
#include "pagerows/PageTitles.h"

namespace {

// Each entry's index is its list position plus one. darnowPages relies on this when it reaches a
// page through pages[index - 1].
QList<EntryPageTitle> commonPages()
{
    return {
        {1, QStringLiteral("tbshtHonten"), QStringLiteral("申請者（本店等）"), {}},
        {2, QStringLiteral("tbshtShiten"), QStringLiteral("代理人（支店等）"), {}},
        {3, QStringLiteral("tbshtKaishajoho"),
         QStringLiteral("会社情報（経営状況・従業員数・その他）"), {}},
        {4, QStringLiteral("tbshtRingyoJoho"), QStringLiteral("林業関連情報"), {}},
        {5, QStringLiteral("tbshtKibogyoshu_Koji"),
         QStringLiteral("経営事項審査結果及び入札参加希望業種"), {}},
        {6, QStringLiteral("tbshtKibogyoshu_Gyomu"),
         QStringLiteral("入札参加希望業種区分（測量・建設コンサルタント等）"), {}},
        {7, QStringLiteral("tbshtKibogyoshu_Tatemono"),
         QStringLiteral("入札参加希望業種区分（建築物等管理業務）"), {}},
        {8, QStringLiteral("tbshtKibogyoshu_Buppin"),
         QStringLiteral("入札参加希望業種区分（物品購入等）"), {}},
        {9, QStringLiteral("tbshtTorokuKyokaNo_Gyomu"),
         QStringLiteral("登録業種（測量・建設コンサルタント等）"), {}},
        {10, QStringLiteral("tbshtJisseki_Koji"), QStringLiteral("実績（建設工事）"), {}},
        {11, QStringLiteral("tbshtJisseki_Gyomu"),
         QStringLiteral("実績（測量・建設コンサルタント等）"), {}},
        {12, QStringLiteral("tbshtJisseki_Tatemono"), QStringLiteral("実績（建築物等管理業務）"),
         {}},
        {13, QStringLiteral("tbshtJisseki_Buppin"), QStringLiteral("実績（物品購入等）"), {}},
        {14, QStringLiteral("tbshtGijutsushokuinSokatsu_Koji"),
         QStringLiteral("技術職員数総括（建設工事）"), {}},
        {15, QStringLiteral("tbshtGijutsushokuinSokatsu_Gyomu"),
         QStringLiteral("技術職員数総括（測量・建設コンサルタント等）"), {}},
        {16, QStringLiteral("tbshtGijutsushokuinSokatsu_Tatemono"),
         QStringLiteral("技術職員数総括（建築物等管理業務）"), {}},
        {17, QStringLiteral("tbshtGijutsushokuinSokatsu_Buppin"),
         QStringLiteral("技術職員数総括（物品購入等）"), {}},
        {18, QStringLiteral("tbshtGijutsushokuimmeibo_Koji"), QStringLiteral("技術職員（建設工事）"),
         {}},
        {19, QStringLiteral("tbshtGijutsushokuimmeibo_Gyomu"),
         QStringLiteral("技術職員（測量・建設コンサルタント）"), {}},
        {20, QStringLiteral("tbshtGijutsushokuimmeibo_Tatemono"),
         QStringLiteral("技術職員（建築物等管理業務）"), {}},
    };
}

// Index 21 follows the 20 common pages, so wherever it is appended its index again equals its
// position plus one.
EntryPageTitle machinery()
{
    return {21, QStringLiteral("tbshtEigyoyoKikaikigu_Koji"),
            QStringLiteral("営業用機械器具調べ（建設工事）"), {}};
}

// Darnow's own titles and the screen headings it shows; an empty title keeps the
// common one.
QList<EntryPageTitle> darnowPages()
{
    // The common pages keep their object names; Darnow only changes their titles and headings.
    QList<EntryPageTitle> pages = commonPages();
    // Only index, title and heading are read from these entries; their empty names are never
    // copied.
    const QList<EntryPageTitle> own = {
        {1, {}, {}, QStringLiteral("【入力画面-共通1】")},
        {2, {}, {}, QStringLiteral("【入力画面-共通2】")},
        {3, {}, {}, QStringLiteral("【入力画面-共通3】")},
        {5, {}, {}, QStringLiteral("【入力画面-建設工事1】")},
        {6, {}, QStringLiteral("入札参加希望業種区分（測量等）"),
         QStringLiteral("【入力画面-測量等1】")},
        {8, {}, QStringLiteral("入札参加希望品目（物品等）"), QStringLiteral("【入力画面-物品等1】")},
        {9, {}, QStringLiteral("登録業種（測量等）"), QStringLiteral("【入力画面-測量等2】")},
        {10, {}, {}, QStringLiteral("【入力画面-建設工事2】")},
        {11, {}, QStringLiteral("実績（測量等）"), QStringLiteral("【入力画面-測量等3】")},
        {13, {}, QStringLiteral("実績（物品等）"), QStringLiteral("【入力画面-物品等2】")},
        {14, {}, {}, QStringLiteral("【入力画面-建設工事3】")},
        {15, {}, QStringLiteral("技術職員数総括（測量等）"), QStringLiteral("【入力画面-測量等4】")},
        {17, {}, QStringLiteral("技術職員数総括（物品等）"), {}},
        {18, {}, {}, QStringLiteral("【入力画面-建設工事4】")},
        {19, {}, QStringLiteral("技術職員（測量等）"), QStringLiteral("【入力画面-測量等5】")},
    };
    // An empty title keeps the common one, but the heading is always overwritten. For example,
    // entry 6 gives pages[5] the title "入札参加希望業種区分（測量等）" and the heading 測量等1. Entry 17 leaves
    // page 17 with an empty heading, and unlisted pages keep their empty heading too.
    for (const EntryPageTitle& t : own) {
        EntryPageTitle& page = pages[t.index - 1];
        if (!t.title.isEmpty())
            page.title = t.title;
        page.heading = t.heading;
    }
    // Darnow's goods staff list takes the place of the building-management one.
    pages[19] = {20, QStringLiteral("tbshtGijutsushokuimmeibo_Buppin"),
                 QStringLiteral("技術職員（物品等）"), QStringLiteral("【入力画面-物品等3】")};
    // Appending after the replacement puts the machinery page at position 20, which matches its
    // index of 21.
    pages.append(machinery());
    return pages;
}

} // namespace

// The three static tables are built on first use, and the returned reference stays valid for the
// rest of the program.
const QList<EntryPageTitle>& entryPageTitles(Edition edition)
{
    static const QList<EntryPageTitle> velmar = commonPages();
    static const QList<EntryPageTitle> quell = commonPages() << machinery();
    static const QList<EntryPageTitle> darnow = darnowPages();
    switch (edition) {
    case Edition::Quell:
        return quell;
    case Edition::Darnow:
        return darnow;
    // Velmar, and any value outside the three cases, falls through to the Velmar table.
    case Edition::Velmar:
        break;
    }
    return velmar;
}

QString entryPageTitle(Edition edition, const QString& name)
{
    // This is a linear scan by object name, and the first match wins.
    for (const EntryPageTitle& page : entryPageTitles(edition))
        if (page.name == name)
            return page.title;
    // A name the edition lacks is returned as is. For example, "tbshtEigyoyoKikaikigu_Koji" under
    // Velmar gives the name back, and so does "tbshtGijutsushokuimmeibo_Tatemono" under Darnow,
    // whose page 20 was replaced.
    return name;
}
