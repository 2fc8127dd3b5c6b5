#pragma once

#include "pagerows/PageKind.h"
#include "pagerows/PageRows.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pages of the main window by name. A page's name is its object name without
// "tbsht", as saved files and the original system know it. The families of four
// (Kibogyoshu_, Jisseki_, GijutsushokuinSokatsu_, Gijutsushokuimmeibo_, Print_) follow
// GyoshuCategory's order, so that categoryPage() can reach them.
enum class PageId
{
    Menu,
    Honten,
    Shiten,
    Kaishajoho,
    RingyoJoho,
    Kibogyoshu_Koji,
    Kibogyoshu_Gyomu,
    Kibogyoshu_Tatemono,
    Kibogyoshu_Buppin,
    TorokuKyokaNo_Gyomu,
    Jisseki_Koji,
    Jisseki_Gyomu,
    Jisseki_Tatemono,
    Jisseki_Buppin,
    GijutsushokuinSokatsu_Koji,
    GijutsushokuinSokatsu_Gyomu,
    GijutsushokuinSokatsu_Tatemono,
    GijutsushokuinSokatsu_Buppin,
    Gijutsushokuimmeibo_Koji,
    Gijutsushokuimmeibo_Gyomu,
    Gijutsushokuimmeibo_Tatemono,
    Gijutsushokuimmeibo_Buppin,
    EigyoyoKikaikigu_Koji,
    Print_Koji,
    Print_Gyomu,
    Print_Tatemono,
    Print_Buppin,
    QX9Save,
};

// What the entry check reads on a page.
enum class CheckReads
{
    Nothing,
    Rows,           // the described page's rows
    RowsAndGrid,    // the rows above the page's grid, and the grid
    Grid,           // the page's grid
    GridAndSummary, // the grid and the totals block under it
};

// One page as every layer knows it: the stack builds it at its index, the check names
// its findings after it, a section of the file is fixed on it.
struct PageRow
{
    PageId id = PageId::Menu;
    QString name; // "tbshtHonten": the object name, and ReviewFinding::page
    PageKind kind = PageKind::Entry;
    // The place in the page stack, which TabPosition stores: it never changes once
    // files exist. -1: the edition has no such page.
    PerEdition<int> index;
    EdText title;   // "申請者（本店等）"; print pages set theirs by mode
    EdText heading; // a line above the title (Darnow's "【入力画面-共通1】"), else empty
    std::optional<GyoshuCategory> category; // the word that ends the name
    // The top elements of the file whose values are typed on this page
    // (qx9::section::JissekiShosaiJoho(GyoshuCategory::Koji)): a finding there belongs to it.
    QStringList sectionPaths;
    CheckReads check = CheckReads::Nothing;
    bool onlyWithDelegate = false; // the check asks for it only when DairininFlag is "1"
};

// Every row, in PageId order.
const QList<PageRow>& pageRows();
const PageRow& pageRow(PageId id);
// By object name ("tbshtJisseki_Koji"); nullptr for a name no page has.
const PageRow* pageRowNamed(const QString& name);

// The page of a family of four for a category: categoryPage(PageId::Jisseki_Koji,
// GyoshuCategory::Gyomu) is Jisseki_Gyomu.
PageId categoryPage(PageId familyKoji, GyoshuCategory category);
PageId printPage(GyoshuCategory category);

// The page's place in the edition's stack; -1 when the edition has none.
int pageIndex(Edition edition, PageId id);
// An entry page's place in the stack of any edition that shows it (it is the same in
// each); -1 for a name that is no entry page.
int entryPageIndex(const QString& name);
// The title of an entry page of the edition; the name itself when the edition has no
// such page.
QString entryPageTitle(Edition edition, const QString& name);
// The edition's pages in stack order, index 0 first.
QList<PageId> pageStack(Edition edition);

// The pages a category's entry walks through with 次へ, in order (the menu not
// included); empty for a category the edition does not offer.
QList<PageId> pageWalk(Edition edition, GyoshuCategory category);

// The page a section of the file is typed on, by the path's top element
// (qx9::list::JissekiShosaiList(GyoshuCategory::Koji) -> Jisseki_Koji); nullptr when no
// page is known for it.
const PageRow* pageOfSection(const QString& path);
