/*
 * Holds the qualification lines of the staff-count pages and draws one page of them.
 * staffCountLaws gives the law captions. staffCountCommonLines builds the shared lines in print
 * order, numbering them as add appends them and tagging each with its law's index in that caption
 * list. A StaffCountTable combines such lines with totals and a page split. Its lookups translate
 * between codes, line numbers, pages and rows by linear search. drawStaffCountPage uses them to
 * draw a page's header, ruled rows, captions and law column.
 */
#include "documents/StaffCountTable.h"

#include "documents/KvCanvas.h"
#include "documents/KvFonts.h"
#include "documents/KvTextFit.h"
#include "documents/TextLayout.h"

namespace {

// The enumerators' values (Kensetsugyo 0 … Sonota 9) are stored as each line's law and index
// staffCountLaws(), so the two orders must stay in step.
enum Law
{
    Kensetsugyo,
    Kenchikushi,
    Gijutsushi,
    DenkiKojishi,
    DenkiJigyo,
    DenkiTsushin,
    Suido,
    Shobo,
    Shokugyo,
    Sonota
};

struct Entry
{
    int code;
    const char* caption;
};

void add(QList<StaffCountLine>& lines, Law law, std::initializer_list<Entry> entries)
{
    for (const Entry& e : entries)
        lines << StaffCountLine{static_cast<int>(lines.size()) + 1, e.code,
                                QString::fromUtf8(e.caption), law};
}

} // namespace

// Ruled lines are searched before totals, and the first match wins; an unknown code gives 0.
int StaffCountTable::lineOf(int code) const
{
    for (const StaffCountLine& l : lines) {
        if (l.code == code)
            return l.line;
    }
    for (const StaffCountLine& l : totals) {
        if (l.code == code)
            return l.line;
    }
    return 0;
}

// Lines past the last ruled line can only be totals, which go on the last page if find knows them
// and give 0 otherwise.
int StaffCountTable::pageOf(int line) const
{
    if (line <= 0 || pageFirstLines.isEmpty())
        return 0;
    // The check is skipped when there are no ruled lines.
    if (!lines.isEmpty() && line > lines.constLast().line)
        return find(line) ? pageCount() : 0;
    int page = 0;
    for (int p = 0; p < pageFirstLines.size(); ++p) {
        if (line >= pageFirstLines.at(p))
            page = p + 1;
    }
    return page;
}

int StaffCountTable::rowOnPage(int line) const
{
    const int page = pageOf(line);
    return page > 0 ? line - pageFirstLines.at(page - 1) + 1 : 0;
}

// The returned pointer points into the table's own lists, so it is only good while the table is
// left unchanged.
const StaffCountLine* StaffCountTable::find(int line) const
{
    for (const StaffCountLine& l : lines) {
        if (l.line == line)
            return &l;
    }
    for (const StaffCountLine& l : totals) {
        if (l.line == line)
            return &l;
    }
    return nullptr;
}

QStringList staffCountLaws()
{
    // The order matches the Law enum. The ninth caption holds a "\n" and is drawn as two stacked
    // lines.
    return {QStringLiteral("建設業法"),
            QStringLiteral("建築士法"),
            QStringLiteral("技術士法"),
            QStringLiteral("電気工事士法"),
            QStringLiteral("電気事業法"),
            QStringLiteral("電気通信事業法"),
            QStringLiteral("水道法"),
            QStringLiteral("消防法"),
            QStringLiteral("職業能力\n開発促進法"),
            QStringLiteral("その他")};
}

QList<StaffCountLine> staffCountCommonLines()
{
    QList<StaffCountLine> l;
    add(l, Kensetsugyo,
        {{10, "法第７条第2号　イ　該当（指定学科卒業＋実務経験）"},
         {20, "法第７条第２号　ロ　該当（１０年の実務経験）"},
         {30, "法第15条第２号　ハ　該当（同号イと同等以上）"},
         {40, "法第15条第２号　ハ　該当（同号ロと同等以上）"},
         {50, "令第28条該当"},
         {1110, "１級建設機械施工管理技士"},
         {1112, "１級建設機械施工管理技士補"},
         {2120, "２級建設機械施工管理技士　（第１種～第６種）"},
         {2122, "２級建設機械施工管理技士補　（第１種～第６種）"},
         {1130, "１級土木施工管理技士"},
         {1132, "１級土木施工管理技士補"},
         {2140, "２級土木施工管理技士（土木）"},
         {2142, "２級土木施工管理技士補（土木）"},
         {2150, "２級土木施工管理技士（鋼構造物塗装）"},
         {2152, "２級土木施工管理技士補（鋼構造物塗装）"},
         {2160, "２級土木施工管理技士（薬液注入）"},
         {2162, "２級土木施工管理技士補（薬液注入）"},
         {1200, "１級建築施工管理技士"},
         {1202, "１級建築施工管理技士補"},
         {2210, "２級建築施工管理技士（建築）"},
         {2220, "２級建築施工管理技士（躯体）"},
         {2230, "２級建築施工管理技士（仕上げ）"},
         {2232, "２級建築施工管理技士補"},
         {1270, "１級電気工事施工管理技士"},
         {1272, "１級電気工事施工管理技士補"},
         {2280, "２級電気工事施工管理技士"},
         {2282, "２級電気工事施工管理技士補"},
         {1290, "１級管工事施工管理技士"},
         {1292, "１級管工事施工管理技士補"},
         {2300, "２級管工事施工管理技士"},
         {2302, "２級管工事施工管理技士補"},
         {1310, "１級電気通信工事施工管理技士"},
         {1312, "１級電気通信工事施工管理技士補"},
         {2320, "２級電気通信工事施工管理技士"},
         {2322, "２級電気通信工事施工管理技士補"},
         {1330, "１級造園施工管理技士"},
         {1332, "１級造園施工管理技士補"},
         {2340, "２級造園施工管理技士"},
         {2342, "２級造園施工管理技士補"}});
    add(l, Kenchikushi, {{1370, "１級建築士"}, {2380, "２級建築士"}, {2390, "木造建築士"}});
    add(l, Gijutsushi,
        {{1410, "建設 ・ 総合技術監理（建設）"},
         {1420,
          "建設 「鋼構造及びコンクリート」 ・ 総合技術監理 （建設 「鋼構造及びコンクリート」 ）"},
         {1430, "農業 「農業土木」 ・ 総合技術監理 （農業 「農業土木」 ）"},
         {1440, "電気電子 ・ 総合技術監理 （電気電子）"},
         {1450, "機械 ・ 総合技術監理 （機械）"},
         {1460,
          "機械 「流体工学」又は「熱工学」 ・ 総合技術監理 （機械 「流体工学」又は「熱工学」）"},
         {1470, "上下水道 ・ 総合技術監理 （上下水道）"},
         {1480, "上下水道 「上水道及び工業用水道」 ・ 総合技術監理 （上下水道 "
                "「上水道及び工業用水道」）"},
         {1490, "水産 「水産土木」 ・ 総合技術監理 （水産 「水産土木」）"},
         {1500, "森林 「林業」 ・ 総合技術監理 （森林 「林業」）"},
         {1510, "森林 「森林土木」 ・ 総合技術監理 （森林 「森林土木」）"},
         {1520, "衛生工学 ・ 総合技術監理 （衛生工学）"},
         {1530, "衛生工学 「水質管理」 ・ 総合技術監理 （衛生工学 「水質管理」）"},
         {1540, "衛生工学 「廃棄物管理」 ・ 総合技術監理 （衛生工学 「廃棄物管理」）"}});
    add(l, DenkiKojishi, {{1550, "第１種電気工事士"}, {2560, "第２種電気工事士【３年】"}});
    add(l, DenkiJigyo,
        {{2581, "電気主任技術者（第1種）"},
         {2582, "電気主任技術者（第2種）"},
         {2583, "電気主任技術者（第3種）"}});
    // Line numbers follow the listing order, not the codes, so 2350 comes after 2590 here.
    add(l, DenkiTsushin, {{2590, "電気通信主任技術者【５年】"}, {2350, "工事担任者【３年】"}});
    add(l, Suido, {{2650, "給水装置工事主任技術者【１年】"}});
    add(l, Shobo, {{1680, "甲種 消防設備士"}, {1690, "乙種 消防設備士"}});
    add(l, Shokugyo,
        {{1710, "建築大工（１級）"},
         {2710, "建築大工（２級）"},
         {1640, "型枠施工（１級）"},
         {2640, "型枠施工（２級）"},
         {1720, "左官（１級）"},
         {2720, "左官（２級）"},
         {1570, "とび・とび工（１級）"},
         {2570, "とび・とび工（２級）"},
         {1730, "コンクリート圧送施工（１級）"},
         {2730, "コンクリート圧送施工（２級）"},
         {1660, "ウェルポイント施工（１級）"},
         {2660, "ウェルポイント施工（２級）"},
         {1740, "冷凍空気調和機器施工 ・ 空気調和設備配管（１級）"},
         {2740, "冷凍空気調和機器施工 ・ 空気調和設備配管（２級）"},
         {1750, "給排水衛生設備配管（１級）"},
         {2750, "給排水衛生設備配管（２級）"},
         {1760, "配管・配管工（１級）"},
         {2760, "配管・配管工（２級）"},
         {1700, "建築板金「ダクト板金作業」（１級）"},
         {2700, "建築板金「ダクト板金作業」（２級）"},
         {1770, "タイル張り・タイル張り工（１級）"},
         {2770, "タイル張り・タイル張り工（２級）"},
         {1780, "築炉・築炉工・ れんが積み（１級）"},
         {2780, "築炉・築炉工・ れんが積み（２級）"},
         {1790, "ブロック建築・ブロック建築工・コンクリート積みブロック施工（１級）"},
         {2790, "ブロック建築・ブロック建築工・コンクリート積みブロック施工（２級）"},
         {1800, "石工・石材施工・石積み（１級）"},
         {2800, "石工・石材施工・石積み（２級）"},
         {1810, "鉄工・製罐（１級）"},
         {2810, "鉄工・製罐（２級）"},
         {1820, "鉄筋組立て・鉄筋施工（１級）"},
         {2820, "鉄筋組立て・鉄筋施工（２級）"},
         {1830, "工場板金（１級）"},
         {2830, "工場板金（２級）"},
         {1840, "板金・建築板金・板金工（１級）"},
         {2840, "板金・建築板金・板金工（２級）"},
         {1850, "板金・板金工・打出し板金（１級）"},
         {2850, "板金・板金工・打出し板金（２級）"},
         {1860, "かわらぶき・スレート施工（１級）"},
         {2860, "かわらぶき・スレート施工（２級）"},
         {1870, "ガラス施工（１級）"},
         {2870, "ガラス施工（２級）"},
         {1880, "塗装・木工塗装・木工塗装工（１級）"},
         {2880, "塗装・木工塗装・木工塗装工（２級）"},
         {1890, "建築塗装・建築塗装工（１級）"},
         {2890, "建築塗装・建築塗装工（２級）"},
         {1900, "金属塗装・金属塗装工（１級）"},
         {2900, "金属塗装・金属塗装工（２級）"},
         {1910, "噴霧塗装（１級）"},
         {2910, "噴霧塗装（２級）"},
         {1670, "路面標示施工"},
         {1920, "畳製作 ・ 畳工（１級）"},
         {2920, "畳製作 ・ 畳工（２級）"},
         {1930,
          "内装仕上げ施工 ・ カーテン施工 ・ 天井仕上げ施工 ・ 床仕上げ施工 ・ 表装 ・ 表具 ・ "
          "表具工（１級）"},
         {2930,
          "内装仕上げ施工 ・ カーテン施工 ・ 天井仕上げ施工 ・ 床仕上げ施工 ・ 表装 ・ 表具 ・ "
          "表具工（２級）"},
         {1940, "熱絶縁施工（１級）"},
         {2940, "熱絶縁施工（２級）"},
         {1950, "建具製作・建具工・木工・カーテンウォール施工・サッシ施工（１級）"},
         {2950, "建具製作・建具工・木工・カーテンウォール施工・サッシ施工（２級）"},
         {1960, "造園（１級）"},
         {2960, "造園（２級）"},
         {1970, "防水施工（１級）"},
         {2970, "防水施工（２級）"},
         {1980, "さく井（１級）"},
         {2980, "さく井（２級）"}});
    // The last group closes the common lines at 137, with 640 on that line.
    add(l, Sonota,
        {{610, "地すべり防止工事【１年】"},
         {400, "基礎ぐい工事"},
         {620, "建築設備士【１年】"},
         {630, "計装【１年】"},
         {600, "解体工事"},
         {640, "基幹技能者"}});
    return l;
}

void drawStaffCountPage(KvCanvas& c, const StaffCountTable& table, const StaffCountLayout& layout,
                        int page, int extraLawRows)
{
    // A page outside 1…pageCount() draws nothing.
    if (page < 1 || page > table.pageCount())
        return;
    const int first = table.pageFirstLines.at(page - 1);
    // The last page ends at the last ruled line, so totals are never drawn here. This reads
    // lines.constLast() and needs at least one ruled line.
    const int last =
        page < table.pageCount() ? table.pageFirstLines.at(page) - 1 : table.lines.constLast().line;
    // The right edge is the last value column's x2, or captionX2 when the edition has no value
    // columns.
    const int right = layout.values.isEmpty() ? layout.captionX2 : layout.values.constLast().x2;
    const int rowTop = layout.headTop + layout.lineHeight;
    // With the defaults, rowTop is 480 and bottom is 480 + 56 × 40 = 2720.
    const int bottom = rowTop + layout.ruledRows * layout.lineHeight;
    // Row r's top, for example: yOf(1) = 480 and yOf(2) = 520 with the defaults.
    const auto yOf = [&](int row) { return rowTop + (row - 1) * layout.lineHeight; };

    c.FontName(layout.captionFace);
    c.FontSize(layout.captionPoints);
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);

    // Header: the caption column's heading stands where its captions start.
    c.TextRectLC(layout.lawX2 + 5, layout.captionX2 - 5, layout.headTop, rowTop,
                 QStringLiteral("資格区分"));
    // Value headings are set at 7 points, and the caption size is restored right after.
    c.FontSize(7);
    for (const auto& v : layout.values)
        c.TextRectCC(v.x1 + 5, v.x2 - 5, layout.headTop, rowTop, v.caption);
    c.FontSize(layout.captionPoints);
    c.RectLine(layout.lawX1, right, layout.headTop, bottom);
    c.Line(layout.lawX1, right, rowTop, rowTop);
    c.Line(layout.lawX2, layout.lawX2, layout.headTop, bottom);
    c.Line(layout.captionX2, layout.captionX2, layout.headTop, bottom);
    for (const auto& v : layout.values)
        c.Line(v.x1, v.x1, layout.headTop, bottom);

    // The lines, ruled across caption and values; blank rows below the last line.
    c.PenWidth(1);
    // Inner rules start at row 2, because row 1's top is the header rule at rowTop and the frame
    // closes the bottom. They run from lawX2, leaving the law column unruled.
    for (int row = 2; row <= layout.ruledRows; ++row)
        c.Line(layout.lawX2, right, yOf(row), yOf(row));
    for (int line = first; line <= last; ++line) {
        const StaffCountLine* l = table.find(line);
        // A line the table lacks leaves its row blank.
        if (!l)
            continue;
        const int row = line - first + 1;
        // The caption is fitted into a box ending 10 short of captionX2 instead of being clipped.
        kvFitLine(c, KvAnchor::LC, layout.lawX2 + 5, layout.captionX2 - 10, yOf(row),
                  yOf(row) + layout.lineHeight, l->caption);
    }

    // The laws, each centred over its lines on this page, parted by rules.
    c.PenWidth(2);
    int groupStart = first;
    for (int line = first; line <= last; ++line) {
        const StaffCountLine* l = table.find(line);
        const StaffCountLine* next = line < last ? table.find(line + 1) : nullptr;
        // A group closes at a line whose next line has another law, is missing, or does not exist
        // because the line is the page's last.
        if (!l || (next && next->law == l->law))
            continue;
        const int top = yOf(groupStart - first + 1);
        int end = yOf(line - first + 2);
        // The last group stretches over extraLawRows blank rows, so its caption centres lower.
        if (line == last)
            end += extraLawRows * layout.lineHeight;
        // A law index outside laws yields an empty caption through value().
        const QStringList caption = table.laws.value(l->law).split(u'\n');
        const int h = layout.lineHeight;
        const int middle = (top + end) / 2;
        const int n = static_cast<int>(caption.size());
        for (int k = 0; k < n; ++k) {
            // The caption lines are stacked around the middle: n = 2, h = 40 and middle = 560 give
            // tops 520 and 560.
            const int y = middle - n * h / 2 + k * h;
            c.TextRectCC(layout.lawX1 + 5, layout.lawX2 - 5, y, y + h, caption.at(k));
        }
        // A rule is drawn only between groups, not under the page's last one.
        if (line != last)
            c.Line(layout.lawX1, layout.lawX2, end, end);
        groupStart = line + 1;
    }
    // The pen width is reset to 1 for whatever the caller draws next.
    c.PenWidth(1);
}
