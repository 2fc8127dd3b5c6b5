/*
 * Describes, for each edition, the construction-work wish grid and the form rows around it.
 * forEdition sets the row count, the kind column width, the feature flags and the notice text.
 * columns() builds the grid and inserts the 監理補佐 column only when kanrihosa is set. totalKeys
 * derives the "Gokei" total keys from column keys in grid order, and totalColumn maps such a key
 * back to its column index. readKeys and writtenKeys list the node keys: writtenKeys drops the
 * sales total when the company page supplies it. scoreRows and permitRows describe the score and
 * permit rows.
 */
#include "pagerows/KibogyoshuKojiLayout.h"

#include "storage/FileKeys.h"

namespace {

// Node for the score and permit fields, and the node in which the Velmar company page keeps
// KanseikojidakaNenheikinGokei.
const QString kNode = qx9::section::KeishinJoho;

QString gokei(const QString& columnKey)
{
    // Appends "Gokei", so "Gijutsushokuin1" gives "Gijutsushokuin1Gokei"; totalColumn strips it
    // again.
    return columnKey + QStringLiteral("Gokei");
}

// Used as the last notice line for Quell and as the boxed notice for Darnow.
QString wishLine()
{
    return QStringLiteral(
        "・入札参加を希望する業種については「希望区分」で\"○\"を選択してください。");
}

} // namespace

KibogyoshuKojiLayout KibogyoshuKojiLayout::forEdition(Edition edition)
{
    // Members a case does not set keep the defaults declared in KibogyoshuKojiLayout.
    KibogyoshuKojiLayout l;
    l.edition = edition;
    const QString head = QStringLiteral("　【注意事項】");
    const QString basis = QStringLiteral(
        "　・提出される経営規模等評価結果通知書（総合評価値通知書）に基づき入力してください。");
    switch (edition) {
    case Edition::Velmar:
        l.initialRows = 29;
        // The company page edits KanseikojidakaNenheikinGokei in the same node for Velmar, so
        // writtenKeys leaves that total out.
        l.salesTotalFromCompanyPage = true;
        l.notice = {head, basis,
                    QStringLiteral("　・入札参加を希望する業種については「希望区分」をクリックし、"
                                   "“○”を選択してください。")};
        break;
    case Edition::Quell:
        l.initialRows = 30;
        l.kindColumnWidth = 200;
        // Adds the 監理補佐 grid column and its total key.
        l.kanrihosa = true;
        l.rowsFromSavedItems = true;
        l.notice = {head,
                    basis,
                    QStringLiteral("　　ただし、委任先で許可を受けていない許可業種、または新規許可"
                                   "業種において審査基準日の"),
                    QStringLiteral("　　前日時点で許可取得後２年以上経過していない。または審査基準"
                                   "日の直前２年の施工実績が"),
                    QStringLiteral("　　ない許可業種については登録しないでください。"),
                    wishLine()};
        break;
    case Edition::Darnow:
        l.initialRows = 31;
        l.kindColumnWidth = 200;
        l.kanrihosa = true;
        // Adds HeikinFlag to readKeys, matching the Darnow-only 2/3-year radio in scoreRows.
        l.heikinFlag = true;
        l.subKinds = true;
        l.validityCheck = true;
        l.blueWishHeading = true;
        l.notice = {head, basis};
        l.boxedNotice = wishLine();
        break;
    }
    return l;
}

QList<GridColumn> KibogyoshuKojiLayout::columns() const
{
    using C = GridColumn;
    // The column order here sets the indices that totalColumn returns. The pick lists, the kind
    // column, P, X1 and Z have no totals.
    QList<C> cols = {
        C::pickList(QStringLiteral("希望\n区分"), QStringLiteral("ShinseiFlag"), 48,
                    {QStringLiteral(" "), QStringLiteral("○")}, ImeMode::Hiragana),
        C::pickList(QStringLiteral("許可\n区分"), QStringLiteral("TokuhanNo"), 49,
                    {QStringLiteral("般"), QStringLiteral("特")}, ImeMode::Hiragana),
        C::readOnly(QStringLiteral("建設工事の\n種類"), QStringLiteral("No1"), kindColumnWidth),
        C::number(QStringLiteral("総合評点\n(P)"), QStringLiteral("P"), 74),
        C::number(QStringLiteral("完成工事高\n2又は3年平均"),
                  QStringLiteral("KanseikojidakaNenheikin"), 99),
        C::number(QStringLiteral("評点(X1)"), QStringLiteral("X1"), 74),
        C::number(QStringLiteral("元請完成工事高\n2又は3年平均"),
                  QStringLiteral("MotokeKanseikojidakaNenheikin"), 99),
        C::number(QStringLiteral("一級"), QStringLiteral("Gijutsushokuin1"), 49),
        C::number(QStringLiteral("講習\n受講"), QStringLiteral("GijutsushokuinKoshujuko"), 49),
    };
    if (kanrihosa)
        cols.append(
            C::number(QStringLiteral("監理\n補佐"), QStringLiteral("GijutsushokuinKanrihosa"), 49));
    cols += {
        C::number(QStringLiteral("基幹"), QStringLiteral("GijutsushokuinKikan"), 49),
        C::number(QStringLiteral("二級"), QStringLiteral("Gijutsushokuin2"), 49),
        C::number(QStringLiteral("その他"), QStringLiteral("GijutsushokuinSonota"), 49),
        C::number(QStringLiteral("評点(Z)"), QStringLiteral("Z"), 49),
    };
    return cols;
}

QStringList KibogyoshuKojiLayout::totalKeys() const
{
    // Same order as the counted grid columns, with the 監理補佐 total only when that column exists.
    QStringList keys = {gokei(QStringLiteral("KanseikojidakaNenheikin")),
                        gokei(QStringLiteral("MotokeKanseikojidakaNenheikin")),
                        gokei(QStringLiteral("Gijutsushokuin1")),
                        gokei(QStringLiteral("GijutsushokuinKoshujuko"))};
    if (kanrihosa)
        keys.append(gokei(QStringLiteral("GijutsushokuinKanrihosa")));
    keys += {gokei(QStringLiteral("GijutsushokuinKikan")), gokei(QStringLiteral("Gijutsushokuin2")),
             gokei(QStringLiteral("GijutsushokuinSonota"))};
    return keys;
}

int KibogyoshuKojiLayout::totalColumn(const QString& totalKey) const
{
    // Drops the five characters of "Gokei". For "GijutsushokuinKikanGokei", the search then finds
    // column 9 without kanrihosa and column 10 with it.
    const QString columnKey = totalKey.chopped(int(QStringLiteral("Gokei").size()));
    // Rebuilt on each call, so the index always follows the current kanrihosa setting.
    const QList<GridColumn> cols = columns();
    for (int c = 0; c < cols.size(); ++c)
        if (cols.at(c).key == columnKey)
            return c;
    // Returned when no grid column has the derived key.
    return -1;
}

QStringList KibogyoshuKojiLayout::readKeys() const
{
    QStringList keys;
    if (heikinFlag)
        keys.append(QStringLiteral("HeikinFlag"));
    // ShinsaKijumDate and KensetsugyoKyokaDate1 are listed here even though their date editors in
    // permitRows carry no key.
    keys += {QStringLiteral("X2"),
             QStringLiteral("Y"),
             QStringLiteral("W"),
             QStringLiteral("ShinsaKijumDate"),
             QStringLiteral("KensetsugyoKyokaDaijinChiji1"),
             QStringLiteral("KensetsugyoKyokaBangoNo1"),
             QStringLiteral("KensetsugyoKyokaDate1")};
    // The totals always come last, after the score and permit keys.
    return keys + totalKeys();
}

QStringList KibogyoshuKojiLayout::writtenKeys() const
{
    QStringList keys = readKeys();
    // Only the sales total is removed, so the other totals are still written.
    if (salesTotalFromCompanyPage)
        keys.removeAll(gokei(QStringLiteral("KanseikojidakaNenheikin")));
    return keys;
}

QList<RowSpec> KibogyoshuKojiLayout::scoreRows() const
{
    // Each score is an eight-character amount in the KeishinJoho node.
    auto score = [](const char* label, const char* name, const char* key) {
        return row(QString::fromUtf8(label),
                   {amount(QString::fromUtf8(name), QString::fromUtf8(key)).at(kNode).width(8)});
    };
    return {
        score("評点(X2)", "plKEdtX2", "X2"),
        score("評点(Y)", "plKEdtY", "Y"),
        score("評点(W)", "plKEdtW", "W"),
        // Read and written by the page itself: the file's codes are "2" and "3".
        row("2又は3年平均", {radio(QStringLiteral("rdbtnHeikinFlag"), QString(), Mapping::None,
                                   {"2年平均", "3年平均"})})
            .only(kDarnow),
    };
}

// The permit number is a combo filled from DaijinChijiList plus a six-digit numeric edit. That
// edit has its own name because its row caption covers both fields.
QList<RowSpec> KibogyoshuKojiLayout::permitRows() const
{
    // The dates have no key here: the page stores a missing date as 1899/12/31 itself.
    return {
        row("審査基準日", {date(QStringLiteral("jvdbdpedtShinsaKijumDate"), QString())}),
        row("建設業許可番号",
            {listCombo(QStringLiteral("cmbKensetsugyoKyokaDaijinChiji1"),
                       QStringLiteral("KensetsugyoKyokaDaijinChiji1"), mst::list::DaijinChijiList)
                 .at(kNode)
                 .width(11),
             caption("許可"),
             edit(QStringLiteral("plKEdtKensetsugyoKyokaBangoNo1"),
                  QStringLiteral("KensetsugyoKyokaBangoNo1"))
                 .at(kNode)
                 .right()
                 .width(6)
                 .numbers()
                 .named(QStringLiteral("建設業許可番号 番号")),
             caption("号")}),
        row("建設業許可年月日",
            {date(QStringLiteral("jvdbdpedtKensetsugyoKyokaDate1"), QString())}),
    };
}
