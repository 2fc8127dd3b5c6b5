/*
 * Builds the table of the main window's pages once and answers lookups on it. makeRows appends one
 * PageRow per PageId in enum order, each with its stack index for the three editions, titles,
 * category and file sections, and throws KvError when a row's position differs from its id.
 * pageRow indexes that list by id, pageRowNamed and pageOfSection use hashes built on first use
 * over the same static list, and pageStack lays an edition's rows out by index.
 */
#include "pagerows/PageRegistry.h"

#include "shell/KvError.h"
#include "storage/FileKeys.h"

#include <QHash>

namespace {

using C = GyoshuCategory;
using P = PageId;

// Index for an edition that lacks the page; the lookups below treat any negative index that way.
constexpr int kNone = -1;

// An entry page at the same place in every edition.
PageRow entry(P id, const char* name, int index, EdText title, const char* darnowHeading = "",
              std::optional<C> category = std::nullopt, QStringList sections = {},
              CheckReads check = CheckReads::Nothing)
{
    // Same index in every edition and a heading for Darnow only; the family loops pass an empty
    // name, filled in at the end of makeRows.
    PageRow row;
    row.id = id;
    row.name = QString::fromLatin1(name);
    row.kind = PageKind::Entry;
    row.index = PerEdition<int>(index);
    row.title = std::move(title);
    row.heading = EdText("", "", darnowHeading);
    row.category = category;
    row.sectionPaths = std::move(sections);
    row.check = check;
    return row;
}

// Velmar's title, also Quell's; Darnow words some pages its own way.
EdText titled(const char* common, const char* darnow)
{
    return EdText(common, common, darnow);
}

PageRow only(PageRow row, int velmar, int quell, int darnow)
{
    row.index = PerEdition<int>(velmar, quell, darnow);
    return row;
}

PageRow printRow(P id, C category)
{
    PageRow row;
    row.id = id;
    row.name = QStringLiteral("tbshtPrint_") + categoryWord(category);
    row.kind = PageKind::Print;
    // After the entry pages: Velmar has 20 of them, Quell and Darnow 21.
    row.index = PerEdition<int>(21 + int(category), 22 + int(category), 22 + int(category));
    row.category = category;
    return row;
}

QList<PageRow> makeRows()
{
    QList<PageRow> rows;

    PageRow menu;
    menu.id = P::Menu;
    menu.name = QStringLiteral("tbshtMenu");
    menu.kind = PageKind::Menu;
    menu.index = PerEdition<int>(0);
    rows << menu;

    rows << entry(P::Honten, "tbshtHonten", 1, "申請者（本店等）", "【入力画面-共通1】",
                  std::nullopt, {}, CheckReads::Rows);
    PageRow shiten = entry(P::Shiten, "tbshtShiten", 2, "代理人（支店等）", "【入力画面-共通2】",
                           std::nullopt, {}, CheckReads::Rows);
    shiten.onlyWithDelegate = true;
    rows << shiten;
    rows << entry(P::Kaishajoho, "tbshtKaishajoho", 3, "会社情報（経営状況・従業員数・その他）",
                  "【入力画面-共通3】", std::nullopt,
                  {qx9::section::JikoshihonJoho, qx9::section::YakuinJugyoinsuJoho},
                  CheckReads::Rows);
    rows << entry(P::RingyoJoho, "tbshtRingyoJoho", 4, "林業関連情報", "", std::nullopt,
                  {qx9::section::RingyoJoho});

    rows << entry(P::Kibogyoshu_Koji, "tbshtKibogyoshu_Koji", 5,
                  "経営事項審査結果及び入札参加希望業種", "【入力画面-建設工事1】", C::Koji,
                  {qx9::section::KeishinJoho}, CheckReads::RowsAndGrid);
    rows << entry(P::Kibogyoshu_Gyomu, "tbshtKibogyoshu_Gyomu", 6,
                  titled("入札参加希望業種区分（測量・建設コンサルタント等）",
                         "入札参加希望業種区分（測量等）"),
                  "【入力画面-測量等1】", C::Gyomu, {qx9::section::ShinseiGyoshuJoho(C::Gyomu)},
                  CheckReads::Grid);
    rows << entry(P::Kibogyoshu_Tatemono, "tbshtKibogyoshu_Tatemono", 7,
                  "入札参加希望業種区分（建築物等管理業務）", "", C::Tatemono,
                  {qx9::section::ShinseiGyoshuJoho(C::Tatemono)}, CheckReads::Grid);
    rows << entry(P::Kibogyoshu_Buppin, "tbshtKibogyoshu_Buppin", 8,
                  titled("入札参加希望業種区分（物品購入等）", "入札参加希望品目（物品等）"),
                  "【入力画面-物品等1】", C::Buppin, {qx9::section::ShinseiGyoshuJoho(C::Buppin)},
                  CheckReads::Grid);
    rows << entry(P::TorokuKyokaNo_Gyomu, "tbshtTorokuKyokaNo_Gyomu", 9,
                  titled("登録業種（測量・建設コンサルタント等）", "登録業種（測量等）"),
                  "【入力画面-測量等2】", C::Gyomu, {qx9::section::TorokuKyokaNoJoho_Gyomu},
                  CheckReads::Grid);

    const struct
    {
        C category;
        EdText title;
        const char* heading;
    } jisseki[] = {
        {C::Koji, "実績（建設工事）", "【入力画面-建設工事2】"},
        {C::Gyomu, titled("実績（測量・建設コンサルタント等）", "実績（測量等）"),
         "【入力画面-測量等3】"},
        {C::Tatemono, "実績（建築物等管理業務）", ""},
        {C::Buppin, titled("実績（物品購入等）", "実績（物品等）"), "【入力画面-物品等2】"},
    };
    // Indexes 10 + category, so these pages take 10 to 13.
    for (const auto& j : jisseki)
        rows << entry(categoryPage(P::Jisseki_Koji, j.category), "", 10 + int(j.category), j.title,
                      j.heading, j.category,
                      {qx9::section::JissekiShosaiJoho(j.category),
                       qx9::section::JissekiSokatsuJoho(j.category)},
                      CheckReads::GridAndSummary);

    const struct
    {
        C category;
        EdText title;
        const char* heading;
    } sokatsu[] = {
        {C::Koji, "技術職員数総括（建設工事）", "【入力画面-建設工事3】"},
        {C::Gyomu,
         titled("技術職員数総括（測量・建設コンサルタント等）", "技術職員数総括（測量等）"),
         "【入力画面-測量等4】"},
        {C::Tatemono, "技術職員数総括（建築物等管理業務）", ""},
        {C::Buppin, titled("技術職員数総括（物品購入等）", "技術職員数総括（物品等）"), ""},
    };
    for (const auto& s : sokatsu)
        rows << entry(categoryPage(P::GijutsushokuinSokatsu_Koji, s.category), "",
                      14 + int(s.category), s.title, s.heading, s.category,
                      {qx9::section::GijutsushokuinsokatsuJoho(s.category)}, CheckReads::Grid);

    const struct
    {
        C category;
        EdText title;
        const char* heading;
    } meibo[] = {
        {C::Koji, "技術職員（建設工事）", "【入力画面-建設工事4】"},
        {C::Gyomu, titled("技術職員（測量・建設コンサルタント）", "技術職員（測量等）"),
         "【入力画面-測量等5】"},
        {C::Tatemono, "技術職員（建築物等管理業務）", ""},
        {C::Buppin, "技術職員（物品等）", "【入力画面-物品等3】"},
    };
    // Staff lists at 18 to 21, before the lines below re-place the last two.
    for (const auto& m : meibo)
        rows << entry(categoryPage(P::Gijutsushokuimmeibo_Koji, m.category), "",
                      18 + int(m.category), m.title, m.heading, m.category,
                      {qx9::section::GijutsushokuimmeiboJoho(m.category)}, CheckReads::Grid);
    // Darnow's goods staff list takes the place of the building-management one.
    rows.last() = only(rows.last(), kNone, kNone, 20);
    // This second-to-last row is the building-management list, kept at 20 in Velmar and Quell and
    // dropped from Darnow, where the goods list takes 20 instead.
    rows[rows.size() - 2] = only(rows[rows.size() - 2], 20, 20, kNone);

    // Absent from Velmar and at 21 elsewhere: hence Velmar's 20 entry pages against the others'
    // 21.
    rows << only(entry(P::EigyoyoKikaikigu_Koji, "tbshtEigyoyoKikaikigu_Koji", 21,
                       "営業用機械器具調べ（建設工事）", "", C::Koji,
                       {qx9::section::EigyoyoKikaikiguJoho_Koji}, CheckReads::Grid),
                 kNone, 21, 21);

    for (C c : {C::Koji, C::Gyomu, C::Tatemono, C::Buppin})
        rows << printRow(printPage(c), c);

    PageRow save;
    save.id = P::QX9Save;
    save.name = QStringLiteral("tbshtQX9Save");
    save.kind = PageKind::Save;
    // Right after the last print page: 25 in Velmar, 26 in the others.
    save.index = PerEdition<int>(25, 26, 26);
    save.title = EdText("提出データ保存");
    rows << save;

    // The families' names end with their category's word.
    for (PageRow& row : rows)
        if (row.name.isEmpty()) {
            static const char* const families[] = {"tbshtJisseki_", "tbshtGijutsushokuinSokatsu_",
                                                   "tbshtGijutsushokuimmeibo_"};
            // The family follows from the id range; Jisseki_Gyomu becomes "tbshtJisseki_" plus
            // Gyomu's word.
            const int family = row.id < P::GijutsushokuinSokatsu_Koji ? 0
                               : row.id < P::Gijutsushokuimmeibo_Koji ? 1
                                                                      : 2;
            row.name = QLatin1String(families[family]) + categoryWord(*row.category);
        }
    // Row i must carry PageId i, which pageRow relies on; a missing or misplaced row throws on
    // first use of pageRows.
    for (int i = 0; i < rows.size(); ++i)
        if (int(rows[i].id) != i)
            throw KvError(QStringLiteral("ページ表の順序が不正です: ") + rows[i].name);
    return rows;
}

} // namespace

const QList<PageRow>& pageRows()
{
    // Built on first call; by C++ rules, if makeRows throws, the next call tries again.
    static const QList<PageRow> rows = makeRows();
    return rows;
}

const PageRow& pageRow(PageId id)
{
    return pageRows().at(int(id));
}

const PageRow* pageRowNamed(const QString& name)
{
    // Pointers into the static list stay valid because it never changes; for a repeated name the
    // later row wins.
    static const QHash<QString, const PageRow*> byName = [] {
        QHash<QString, const PageRow*> h;
        for (const PageRow& row : pageRows())
            h.insert(row.name, &row);
        return h;
    }();
    return byName.value(name, nullptr);
}

PageId categoryPage(PageId familyKoji, GyoshuCategory category)
{
    // Plain enum arithmetic with no range check; meaningful only for a family's Koji member.
    return PageId(int(familyKoji) + int(category));
}

PageId printPage(GyoshuCategory category)
{
    return categoryPage(PageId::Print_Koji, category);
}

int pageIndex(Edition edition, PageId id)
{
    return pageRow(id).index.in(edition);
}

int entryPageIndex(const QString& name)
{
    const PageRow* row = pageRowNamed(name);
    if (!row || row->kind != PageKind::Entry)
        return -1;
    // Takes the first edition, in Velmar, Quell, Darnow order, that shows the page: the goods
    // staff list, shown only in Darnow, gives 20.
    for (Edition e : {Edition::Velmar, Edition::Quell, Edition::Darnow})
        if (row->index.in(e) >= 0)
            return row->index.in(e);
    return -1;
}

QString entryPageTitle(Edition edition, const QString& name)
{
    const PageRow* row = pageRowNamed(name);
    if (!row || row->kind != PageKind::Entry || row->index.in(edition) < 0)
        return name;
    return row->title.in(edition);
}

QList<PageId> pageStack(Edition edition)
{
    QList<PageId> stack;
    for (const PageRow& row : pageRows()) {
        const int index = row.index.in(edition);
        if (index < 0)
            continue;
        // The stack grows to the highest index seen, padding with Menu; Velmar's 0 to 25 give 26
        // pages, Quell's and Darnow's 27.
        if (stack.size() <= index)
            stack.resize(index + 1, PageId::Menu);
        stack[index] = row.id;
    }
    return stack;
}

const PageRow* pageOfSection(const QString& path)
{
    static const QHash<QString, const PageRow*> byTop = [] {
        QHash<QString, const PageRow*> h;
        for (const PageRow& row : pageRows())
            for (const QString& section : row.sectionPaths)
                h.insert(section.mid(1), &row);
        return h;
    }();
    // The key is the text between the first and second slash: "/KeishinJoho/KeishinList" gives
    // "KeishinJoho".
    return byTop.value(path.section(u'/', 1, 1), nullptr);
}
