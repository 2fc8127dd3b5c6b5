#include "review/ReviewGrids.h"

#include "pagerows/GijutsushokuimmeiboTables.h"
#include "pagerows/GijutsushokuinSokatsuTables.h"
#include "pagerows/GridTables.h"
#include "pagerows/JissekiLayout.h"
#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/PageRegistry.h"
#include "shell/KvError.h"
#include "shell/TorokuNames.h"
#include "storage/FileKeys.h"

#include <QHash>
#include <optional>

namespace {

using K = ReviewCellKind;

const QString kWishKey = QStringLiteral("ShinseiFlag");
const QString kMark = QStringLiteral("○");

QString word(GyoshuCategory category)
{
    return categoryWord(category);
}

// The heading of a column from its own title, else from the group heading above it.
QString captionOf(const GridColumn& c, int column, const QList<GridHeadingGroup>& groups)
{
    if (!c.title.isEmpty())
        return reviewHeading(c.title);
    for (const GridHeadingGroup& g : groups)
        if (column >= g.first && column <= g.last)
            return reviewHeading(g.text);
    return c.key;
}

// Columns that share a heading ("有資格区分コード" over five) are told apart by number.
void numberSharedCaptions(QList<ReviewColumn>& columns)
{
    QHash<QString, int> uses;
    for (const ReviewColumn& c : columns)
        ++uses[c.caption];
    QHash<QString, int> seen;
    for (ReviewColumn& c : columns)
        if (uses.value(c.caption) > 1)
            c.caption += QString::number(++seen[c.caption]);
}

ReviewColumn fromGridColumn(const GridColumn& c, int column,
                            const QList<GridHeadingGroup>& groups = {})
{
    ReviewColumn r;
    r.key = c.key;
    r.caption = captionOf(c, column, groups);
    r.column = column;
    switch (c.kind) {
    case GridColumn::Kind::Number:
        r.kind = K::Number;
        break;
    case GridColumn::Kind::Date:
        r.kind = K::Date;
        break;
    case GridColumn::Kind::PickList:
        r.kind = K::Choice;
        for (const QString& item : c.items)
            if (!item.trimmed().isEmpty())
                r.items << item;
        break;
    default:
        r.kind = K::Text;
        break;
    }
    return r;
}

void require(QList<ReviewColumn>& columns, const QStringList& keys)
{
    for (ReviewColumn& c : columns)
        if (keys.contains(c.key))
            c.required = true;
}

// Desired construction types: one row per kind of work of the management examination.
// A kind wished for needs its permit class (般 or 特): the application is for the kinds
// the company holds a permit for; and its scores (P, X1, Z), which the check sheet prints
// for every kind: a kind without its examination cannot be applied for.
ReviewGrid keishin(Edition edition)
{
    const KibogyoshuKojiLayout layout = KibogyoshuKojiLayout::forEdition(edition);
    ReviewGrid g;
    g.widget = QStringLiteral("jvstrgrKibogyoshu_Koji");
    g.listPath = qx9::list::KeishinList;
    const QList<GridColumn> columns = layout.columns();
    const QList<GridHeadingGroup> groups = {
        {layout.firstStaffColumn(), layout.lastStaffColumn(), QStringLiteral("技術職員数")}};
    for (int c = 0; c < columns.size(); ++c) {
        ReviewColumn r = fromGridColumn(columns.at(c), c);
        if (c >= layout.firstStaffColumn() && c <= layout.lastStaffColumn())
            r.caption = reviewHeading(groups.first().text) + QLatin1Char(' ') + r.caption;
        if (columns.at(c).kind == GridColumn::Kind::ReadOnly) {
            r.kind = K::Code;
            r.list = mst::list::KeishinList;
        }
        g.columns << r;
    }
    require(g.columns, {QStringLiteral("TokuhanNo"), QStringLiteral("P"), QStringLiteral("X1"),
                        QStringLiteral("Z")});
    g.inUse = {kWishKey};
    g.wishKey = kWishKey;
    // Darnow's sub-kinds take the wish only; their other cells are locked.
    if (layout.subKinds)
        for (int row = kKeishinFirstSubKindRow; row <= kKeishinLastSubKindRow; ++row)
            g.exemptRows << row;
    return g;
}

// The other categories' desired types: rows from a kinds list, the code read-only. A
// kind of goods wished for needs the main goods handled, which the application lists
// for every kind it applies for. (The building-management form prints the details of the
// work for its "other" kind only, so they are not asked for every kind.)
ReviewGrid kibogyoshu(Edition edition, GyoshuCategory category)
{
    ReviewGrid g;
    g.widget = QStringLiteral("jvstrgrKibogyoshu_") + word(category);
    g.listPath = qx9::list::ShinseiGyoshuList(category);
    const QList<GridColumn> columns = gridtables::kibogyoshuColumns(category, edition);
    const QList<GridHeadingGroup> groups = gridtables::kibogyoshuHeadings(category, edition);
    // Velmar keeps the kind's code in No1; Quell and Darnow the sub-kind's in No2.
    const bool subKinds = edition != Edition::Velmar && category != GyoshuCategory::Tatemono;
    QString list;
    switch (category) {
    case GyoshuCategory::Tatemono:
        list = mst::list::GyoshuDaiList(GyoshuCategory::Tatemono);
        break;
    case GyoshuCategory::Buppin:
        list = subKinds ? mst::list::GyoshuShoList(GyoshuCategory::Buppin)
                        : mst::list::GyoshuDaiList(GyoshuCategory::Buppin);
        break;
    case GyoshuCategory::Koji:
    case GyoshuCategory::Gyomu:
        list = subKinds ? mst::list::GyoshuShoList(GyoshuCategory::Gyomu)
                        : mst::list::GyoshuDaiList(GyoshuCategory::Gyomu);
        break;
    }
    bool codeSeen = false;
    for (int c = 0; c < columns.size(); ++c) {
        const GridColumn& column = columns.at(c);
        if (column.kind == GridColumn::Kind::ReadOnly) {
            // The code column, then the name the page looks up for it.
            if (codeSeen)
                continue;
            codeSeen = true;
            ReviewColumn r = fromGridColumn(column, c, groups);
            r.key = subKinds ? QStringLiteral("No2") : QStringLiteral("No1");
            r.kind = K::Code;
            r.list = list;
            g.columns << r;
            continue;
        }
        ReviewColumn r = fromGridColumn(column, c, groups);
        // Darnow's shares of sales, typed through the ratio editor.
        if (r.key.startsWith(QLatin1String("EigyoHiritsu"))) {
            r.kind = K::Ratio;
            r.caption = reviewHeading(groups.last().text) + QLatin1Char(' ') + r.caption;
        }
        g.columns << r;
    }
    // The goods handled are asked for where the printed form shows them; Quell's form
    // lists the wished kinds only.
    if (edition != Edition::Quell)
        require(g.columns, {QStringLiteral("ToriatsukaiHimmoku")});
    g.inUse = {kWishKey};
    g.wishKey = kWishKey;
    return g;
}

// Registration numbers: a registration with a number, a date or a name of its own needs
// its name, number and date; the rows the page offers with a name only are not in use.
ReviewGrid torokuKyokaNo()
{
    ReviewGrid g;
    g.listPath = qx9::list::TorokuKyokaNoList_Gyomu;
    const QList<GridColumn> columns = gridtables::torokuKyokaNoColumns();
    const QList<GridHeadingGroup> groups = gridtables::torokuKyokaNoHeadings();
    for (int c = 0; c < columns.size(); ++c)
        if (columns.at(c).isEditable())
            g.columns << fromGridColumn(columns.at(c), c, groups);
    g.inUse = {QStringLiteral("TorokuNo"), QStringLiteral("Torokunengappi")};
    g.offeredKey = QStringLiteral("TorokuMei");
    g.offered = offeredRegistrationNames();
    require(g.columns, {QStringLiteral("TorokuMei"), QStringLiteral("TorokuNo"),
                        QStringLiteral("Torokunengappi")});
    return g;
}

// Track records: a work needs its orderer, name and amount, and, where the printed record
// lists the works under their business type, the type. Velmar's goods form lists them
// without it.
ReviewGrid jisseki(Edition edition, GyoshuCategory category)
{
    const JissekiLayout layout = jissekiLayout(edition, category);
    ReviewGrid g;
    g.listPath = qx9::list::JissekiShosaiList(category);
    for (int c = 0; c < layout.columns.size(); ++c) {
        const GridColumn& column = layout.columns.at(c);
        if (!column.isEditable())
            continue;
        ReviewColumn r = fromGridColumn(column, c);
        if (c == layout.codeColumn) {
            r.kind = K::Code;
            r.list = layout.comboFromChosenTypes ? mst::list::GyoshuDaiList(GyoshuCategory::Koji)
                                                 : layout.master.list;
            if (layout.code == JissekiCode::Goods3)
                r.key = QStringLiteral("No2");
            if (layout.code == JissekiCode::Text)
                r.codeChars = 2; // the cell as the combo wrote it, "010" for kind 1
            r.required = layout.code != JissekiCode::Text;
        }
        g.columns << r;
    }
    require(g.columns, {QStringLiteral("Hatchusha"), QStringLiteral("Kemmei"),
                        QStringLiteral("Ukeoikingaku")});
    return g;
}

// Staff summaries: counts only; the rows and names come from the master list.
ReviewGrid sokatsu(const SokatsuVariant& v)
{
    ReviewGrid g;
    g.listPath = qx9::list::GijutsushokuinsokatsuList(v.category);
    for (int i = 0; i < v.counts.size(); ++i) {
        ReviewColumn r;
        r.key = v.counts.at(i).key;
        r.caption = reviewHeading(v.counts.at(i).caption);
        r.column = 2 + i;
        r.kind = K::Number;
        g.columns << r;
    }
    g.totalNameKey = QStringLiteral("ShikakuMei");
    return g;
}

// Staff lists: every row is a person, who needs a name; in Darnow a row is one
// qualification of a person, which needs the qualification as well.
ReviewGrid meibo(const MeiboVariant& v)
{
    ReviewGrid g;
    g.listPath = qx9::list::GijutsushokuimmeiboList(v.category);
    for (int i = 0; i < v.columns.size(); ++i) {
        const MeiboColumn& m = v.columns.at(i);
        ReviewColumn r;
        r.key = m.key;
        r.caption = reviewHeading(m.caption);
        r.column = 2 + i;
        switch (m.kind) {
        case MeiboColumn::Kind::Date:
            r.kind = K::Date;
            break;
        case MeiboColumn::Kind::Number:
            r.kind = K::Number;
            break;
        case MeiboColumn::Kind::Combo:
            r.kind = K::Code;
            r.list = m.items == MeiboColumn::Items::Qualifications ? m.list : m.typeList;
            break;
        case MeiboColumn::Kind::Text:
            break;
        }
        g.columns << r;
    }
    numberSharedCaptions(g.columns);
    require(g.columns, {QStringLiteral("Shimei")});
    // Where the form names each person's business type (Quell's construction list, Velmar's
    // building management), that type is the row's code: a person without it is printed
    // under no type.
    if ((v.edition == Edition::Quell && v.category == GyoshuCategory::Koji) ||
        (v.edition == Edition::Velmar && v.category == GyoshuCategory::Tatemono))
        require(g.columns, {QStringLiteral("GyoshuNo1")});
    if (v.edition == Edition::Darnow)
        require(g.columns, {QStringLiteral("YushikakuNo1")});
    return g;
}

// Business machinery (Quell): a machine needs its name. Its business type may be any
// text, so it is not held to the pick list.
ReviewGrid eigyoyoKikaikigu()
{
    ReviewGrid g;
    g.listPath = qx9::list::EigyoyoKikaikiguList_Koji;
    const QList<GridColumn> columns = gridtables::eigyoyoKikaikiguColumns();
    for (int c = 0; c < columns.size(); ++c) {
        if (!columns.at(c).isEditable())
            continue;
        ReviewColumn r = fromGridColumn(columns.at(c), c);
        if (r.kind == K::Choice)
            r.kind = K::Text;
        g.columns << r;
    }
    require(g.columns, {QStringLiteral("KikaikiguMeisho")});
    return g;
}

} // namespace

const ReviewColumn* ReviewGrid::column(const QString& key) const
{
    for (const ReviewColumn& c : columns)
        if (c.key == key)
            return &c;
    return nullptr;
}

QString reviewHeading(const QString& title)
{
    return title.simplified().remove(u' ');
}

QList<ReviewGrid> reviewGrids(Edition edition, GyoshuCategory category)
{
    // The grids of the pages the category walks through.
    QList<ReviewGrid> grids;
    for (PageId id : pageWalk(edition, category)) {
        const PageRow& row = pageRow(id);
        if (row.check != CheckReads::RowsAndGrid && row.check != CheckReads::Grid &&
            row.check != CheckReads::GridAndSummary)
            continue;
        const GyoshuCategory c = row.category.value_or(category);
        std::optional<ReviewGrid> grid;
        switch (id) {
        case PageId::Kibogyoshu_Koji:
            grid = keishin(edition);
            break;
        case PageId::Kibogyoshu_Gyomu:
        case PageId::Kibogyoshu_Tatemono:
        case PageId::Kibogyoshu_Buppin:
            grid = kibogyoshu(edition, c);
            break;
        case PageId::TorokuKyokaNo_Gyomu:
            grid = torokuKyokaNo();
            break;
        case PageId::Jisseki_Koji:
        case PageId::Jisseki_Gyomu:
        case PageId::Jisseki_Tatemono:
        case PageId::Jisseki_Buppin:
            if (hasJissekiPage(edition, c))
                grid = jisseki(edition, c);
            break;
        case PageId::GijutsushokuinSokatsu_Koji:
        case PageId::GijutsushokuinSokatsu_Gyomu:
        case PageId::GijutsushokuinSokatsu_Tatemono:
        case PageId::GijutsushokuinSokatsu_Buppin:
            if (const SokatsuVariant* v = sokatsuVariant(edition, c))
                grid = sokatsu(*v);
            break;
        case PageId::Gijutsushokuimmeibo_Koji:
        case PageId::Gijutsushokuimmeibo_Gyomu:
        case PageId::Gijutsushokuimmeibo_Tatemono:
        case PageId::Gijutsushokuimmeibo_Buppin:
            if (const MeiboVariant* v = meiboVariant(edition, c))
                grid = meibo(*v);
            break;
        case PageId::EigyoyoKikaikigu_Koji:
            grid = eigyoyoKikaikigu();
            break;
        default:
            throw KvError(QStringLiteral("検査する表のないページです: ") + row.name);
        }
        if (grid) {
            grid->page = row.name;
            grids << *grid;
        }
    }
    return grids;
}
