/*
 * Builds the column lists and grouped headings for the grid pages of the business types,
 * registration numbers and business machinery, varying by edition and category. Small private
 * builders each make one kind of column. The per-edition composers put those columns in order, and
 * the public functions pick a composer by category. The numbers in each heading group are the
 * first and last positions, inclusive, of the columns they span. Any change to a column order must
 * therefore move the matching heading group too.
 */
#include "pagerows/GridTables.h"

namespace gridtables {

namespace {

// Centred pick list offering wishItems. With the defaults it is the wish column on the ShinseiFlag
// key. The consultants grid also calls it with the TorokuFlag key and its own title to make the
// registration column.
GridColumn wish(int width, const QString& key = QStringLiteral("ShinseiFlag"),
                const QString& title = QStringLiteral("希望\n区分"))
{
    GridColumn c = GridColumn::pickList(title, key, width, wishItems());
    c.alignment = Qt::AlignCenter;
    return c;
}

// Same centred pick list as the wish column, at a fixed width of 24, used for the per-section
// flags of the goods grids.
GridColumn mark(const QString& title, const QString& key)
{
    GridColumn c = GridColumn::pickList(title, key, 24, wishItems());
    c.alignment = Qt::AlignCenter;
    return c;
}

// Read-only column with no title and no file key, centred; the name column below is the same but
// keeps the default alignment.
GridColumn code(int width)
{
    GridColumn c = GridColumn::readOnly(QString(), QString(), width);
    c.alignment = Qt::AlignCenter;
    return c;
}

GridColumn name(int width)
{
    return GridColumn::readOnly(QString(), QString(), width);
}

// Free text column that starts with Japanese input on.
GridColumn text(const QString& title, const QString& key, int width)
{
    return GridColumn::text(title, key, width, ImeMode::Hiragana);
}

// Darnow's share-of-sales cells: typed only through the ratio editor the page lays over
// them.
GridColumn ratio(const QString& title, const QString& key)
{
    GridColumn c = GridColumn::text(title, key, 49);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// Velmar gets three columns, so its code and name sit at 1 and 2. Quell and Darnow add the
// registration column, so code and name sit at 2 and 3, which is why their heading starts at 2.
// Darnow puts registration first and swaps the widths: Quell gives wish 48, registration 49;
// Darnow gives registration 48, wish 49.
QList<GridColumn> consultants(Edition edition)
{
    if (edition == Edition::Velmar)
        return {wish(48), code(29), name(220)};
    const bool darnow = edition == Edition::Darnow;
    const GridColumn wishColumn = wish(darnow ? 49 : 48);
    const GridColumn registered =
        wish(darnow ? 48 : 49, QStringLiteral("TorokuFlag"), QStringLiteral("登録\n区分"));
    return darnow ? QList<GridColumn>{registered, wishColumn, code(29), name(345)}
                  : QList<GridColumn>{wishColumn, registered, code(29), name(345)};
}

// Positions fixed here feed the goods headings. Velmar's five marks sit at 3–7. Darnow's four
// marks sit at 4–7 and its four ratios at 8–11. Quell has no marks.
QList<GridColumn> goods(Edition edition)
{
    switch (edition) {
    case Edition::Velmar:
        // Velmar's mark keys are spelled Eigyokubun (lower-case k), unlike Darnow's EigyoKubun
        // keys below; the two are different keys.
        return {wish(48),
                code(49),
                name(249),
                mark(QStringLiteral("製造"), QStringLiteral("Eigyokubun1")),
                mark(QStringLiteral("販売"), QStringLiteral("Eigyokubun2")),
                mark(QStringLiteral("リース"), QStringLiteral("Eigyokubun3")),
                mark(QStringLiteral("役務の提供"), QStringLiteral("Eigyokubun4")),
                mark(QStringLiteral("物品の買取"), QStringLiteral("Eigyokubun5")),
                text(QStringLiteral("特約・代理店"), QStringLiteral("Dairiten"), 149),
                text(QStringLiteral("主な取扱品目"), QStringLiteral("ToriatsukaiHimmoku"), 274)};
    case Edition::Quell:
        return {wish(48), code(49), name(374),
                text(QStringLiteral("特約・代理店"), QStringLiteral("Dairiten"), 149),
                text(QStringLiteral("主な取扱品目"), QStringLiteral("ToriatsukaiHimmoku"), 274)};
    case Edition::Darnow:
        break;
    }
    return {
        wish(48),
        code(40),
        name(234),
        text(QStringLiteral("主要取扱商品または業務"), QStringLiteral("ToriatsukaiHimmoku"), 424),
        mark(QStringLiteral("製造"), QStringLiteral("EigyoKubun1")),
        mark(QStringLiteral("販売"), QStringLiteral("EigyoKubun2")),
        mark(QStringLiteral("リース"), QStringLiteral("EigyoKubun3")),
        mark(QStringLiteral("役務の提供"), QStringLiteral("EigyoKubun4")),
        ratio(QStringLiteral("製造"), QStringLiteral("EigyoHiritsu1")),
        ratio(QStringLiteral("販売"), QStringLiteral("EigyoHiritsu2")),
        ratio(QStringLiteral("リース"), QStringLiteral("EigyoHiritsu3")),
        ratio(QStringLiteral("役務の\n提供"), QStringLiteral("EigyoHiritsu4"))};
}

} // namespace

// Two items; the first is a single space, not an empty string.
QStringList wishItems()
{
    return {QStringLiteral(" "), QStringLiteral("○")};
}

// Building management gives the same grid in every edition, goods depend on the edition, and
// construction and consultants share one grid per edition.
QList<GridColumn> kibogyoshuColumns(GyoshuCategory category, Edition edition)
{
    switch (category) {
    case GyoshuCategory::Tatemono:
        return {wish(49), code(29), name(220),
                text(QStringLiteral("業務内容詳細"), QStringLiteral("GyomuShosai"), 574)};
    case GyoshuCategory::Buppin:
        return goods(edition);
    case GyoshuCategory::Koji:
    case GyoshuCategory::Gyomu:
        break;
    }
    return consultants(edition);
}

// Each group's two numbers are the first and last column positions it spans; for example, Darnow
// goods {8, 11} covers the four ratio columns and {4, 7} the four marks.
QList<GridHeadingGroup> kibogyoshuHeadings(GyoshuCategory category, Edition edition)
{
    switch (category) {
    case GyoshuCategory::Tatemono:
        return {{1, 2, QStringLiteral("建築物等管理の種類")}};
    case GyoshuCategory::Buppin:
        if (edition == Edition::Velmar)
            return {{1, 2, QStringLiteral("物品購入等の種類")}, {3, 7, QStringLiteral("営業区分")}};
        if (edition == Edition::Quell)
            return {{1, 2, QStringLiteral("物品購入等の種類")}};
        return {{1, 2, QStringLiteral("物品等品目")},
                {4, 7, QStringLiteral("営業区分")},
                {8, 11, QStringLiteral("営業比率（売上構成）%")}};
    case GyoshuCategory::Koji:
    case GyoshuCategory::Gyomu:
        break;
    }
    if (edition == Edition::Velmar)
        return {{1, 2, QStringLiteral("測量・建設コンサルタント等の種類")}};
    return {{2, 3, QStringLiteral("測量・建設コンサルタント等の種類")}};
}

// Six columns. go is copied from dai after dai's alignment is set, so both are read-only, centred,
// 24 wide and keyless. Only the number column restricts entry to numbers.
QList<GridColumn> torokuKyokaNoColumns()
{
    GridColumn rowNo = GridColumn::readOnly(QString(), QStringLiteral("RowID"), 28);
    rowNo.alignment = Qt::AlignCenter;
    GridColumn dai = GridColumn::readOnly(QString(), QString(), 24);
    dai.alignment = Qt::AlignCenter;
    GridColumn go = dai;
    return {
        rowNo,
        GridColumn::text(QString(), QStringLiteral("TorokuMei"), 270, ImeMode::Hiragana),
        dai,
        GridColumn::text(QString(), QStringLiteral("TorokuNo"), 124, ImeMode::Hiragana).numbers(),
        go,
        GridColumn::date(QString(), QStringLiteral("Torokunengappi"), 124)};
}

// Groups span row number and name (0–1), the three number columns (2–4), and the date alone (5).
QList<GridHeadingGroup> torokuKyokaNoHeadings()
{
    return {{0, 1, QStringLiteral("登録業種")},
            {2, 4, QStringLiteral("登録番号")},
            {5, 5, QStringLiteral("登録年月日")}};
}

// h is shorthand for the Hiragana mode passed to every text and pick-list column; the two date
// columns take no mode.
QList<GridColumn> eigyoyoKikaikiguColumns()
{
    using C = GridColumn;
    const ImeMode h = ImeMode::Hiragana;
    return {
        C::rowNumber(53),
        C::deleteMark(44),
        C::pickList(QStringLiteral("業種区分名"), QStringLiteral("GyoshuMei"), 99,
                    eigyoyoKikaikiguItems(), h),
        C::text(QStringLiteral("名　　　称"), QStringLiteral("KikaikiguMeisho"), 174, h),
        C::text(QStringLiteral("種　　類"), QStringLiteral("Shurui"), 99, h),
        C::text(QStringLiteral("能　　力"), QStringLiteral("Noryoku"), 99, h),
        C::text(QStringLiteral("製造所名"), QStringLiteral("SeizojoMei"), 99, h),
        C::date(QStringLiteral("取得年月日"), QStringLiteral("Shutokunengappi"), 124),
        C::text(QStringLiteral("備　　考"), QStringLiteral("Biko"), 224, h),
    };
}

// Eight entries, the first empty and seven named, in the order the pick list shows them.
QStringList eigyoyoKikaikiguItems()
{
    return {QString(),
            QStringLiteral("土木一式工事"),
            QStringLiteral("法面処理工事"),
            QStringLiteral("舗装工事"),
            QStringLiteral("塗装工事"),
            QStringLiteral("さく井工事"),
            QStringLiteral("道路清掃業務"),
            QStringLiteral("その他")};
}

} // namespace gridtables
