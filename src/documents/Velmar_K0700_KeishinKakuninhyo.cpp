// K0700 経審確認表: the management-examination check sheet, one A4 portrait page with the
// applicant, the permit and the examination figures of every trade.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The trades in code order; the sheet's rows carry the codes 010 … 290 and 300 その他.
const QStringList kTradeNames = {QStringLiteral("土木一式"),
                                 QStringLiteral("建築一式"),
                                 QStringLiteral("大工"),
                                 QStringLiteral("左官"),
                                 QStringLiteral("とび・土工・コンクリート"),
                                 QStringLiteral("石"),
                                 QStringLiteral("屋根"),
                                 QStringLiteral("電気"),
                                 QStringLiteral("管"),
                                 QStringLiteral("タイル・れんが・ブロック"),
                                 QStringLiteral("鋼構造物"),
                                 QStringLiteral("鉄筋"),
                                 QStringLiteral("ほ装"),
                                 QStringLiteral("しゅんせつ"),
                                 QStringLiteral("板金"),
                                 QStringLiteral("ガラス"),
                                 QStringLiteral("塗装"),
                                 QStringLiteral("防水"),
                                 QStringLiteral("内装仕上"),
                                 QStringLiteral("機械器具設置"),
                                 QStringLiteral("熱絶縁"),
                                 QStringLiteral("電気通信"),
                                 QStringLiteral("造園"),
                                 QStringLiteral("さく井"),
                                 QStringLiteral("建具"),
                                 QStringLiteral("水道施設"),
                                 QStringLiteral("消防施設"),
                                 QStringLiteral("清掃施設"),
                                 QStringLiteral("解体"),
                                 QStringLiteral("その他")};

// Thirty rows, one for each entry of kTradeNames, which K0700_Form reads with at(i) for i below
// kRows, so the list must hold at least this many names.
constexpr int kRows = 30;
// Row i spans rowTop(i) to rowTop(i) + 50, so row 29 runs from 2450 to 2500.
constexpr int kRowHeight = 50;
// The header spans 830 to this line, so the first row's top rule also closes the header.
constexpr int kFirstRowTop = 1000;
// The outer frame's left edge and the left edge of each row's rule, from the permit-kind column to
// the last one.
constexpr int kTableLeft = 140;
// The right edge of the frame and row rules, and the end of the underlines in the right-hand
// permit block.
constexpr int kTableRight = 1970;

// The figure columns of a row: key, the column's left rule and the x the value ends at.
struct FigureColumn
{
    // Serves both as the suffix of the slot name Row<n>.<key> and as the field name read from each
    // trade's list item, so the form and the data meet through it.
    const char* key;
    // Each value box sits a few units inside its rules: P runs from 600 to 725, ending 5 short of
    // the rule at 730.
    int left;
    int right;
};
// Ten figures per row, so the thirty rows carry three hundred figure slots beside the permit kind.
const FigureColumn kFigures[] = {
    {"P", 600, 725},
    {"KanseikojidakaNenheikin", 730, 955},
    {"X1", 960, 1075},
    {"MotokeKanseikojidakaNenheikin", 1080, 1305},
    {"Gijutsushokuin1", 1310, 1425},
    {"GijutsushokuinKoshujuko", 1430, 1565},
    {"GijutsushokuinKikan", 1570, 1665},
    {"Gijutsushokuin2", 1670, 1765},
    {"GijutsushokuinSonota", 1770, 1865},
    {"Z", 1870, 1965},
};

// The figures under the table and of the whole company: key and box (the value ends at X2,
// centred in Y1 … Y2).
struct TotalFigure
{
    // The same name is the slot name and the key read inside the KeishinJoho node.
    const char* key;
    FormBox box;
};
// The staff totals use only the lower band, 2550 to 2600, because the band above holds their
// caption. X2, Y and W fill the three company score rows between 2650 and 2800.
const TotalFigure kTotals[] = {
    {"KanseikojidakaNenheikinGokei", {730, 955, 2500, 2600}},
    {"MotokeKanseikojidakaNenheikinGokei", {1080, 1305, 2500, 2600}},
    {"Gijutsushokuin1Gokei", {1310, 1425, 2550, 2600}},
    {"GijutsushokuinKoshujukoGokei", {1430, 1565, 2550, 2600}},
    {"GijutsushokuinKikanGokei", {1570, 1665, 2550, 2600}},
    {"Gijutsushokuin2Gokei", {1670, 1765, 2550, 2600}},
    {"GijutsushokuinSonotaGokei", {1770, 1865, 2550, 2600}},
    {"X2", {600, 725, 2650, 2700}},
    {"Y", {600, 725, 2700, 2750}},
    {"W", {600, 725, 2750, 2800}},
};

// Column rules of the table body (the frame carries the outer edges).
const int kBodyRules[] = {240, 600, 730, 960, 1080, 1310, 1430, 1570, 1670, 1770, 1870};

// An absent key yields the empty default rather than failing, so its slot simply gets an empty
// string.
QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

// The slot of a value in row `row` of the table.
QString rowKey(int row, const char* key)
{
    // For example, rowKey(3, "P") gives "Row3.P". Keys count from 0, while the printed code of
    // that row is 040.
    return QStringLiteral("Row%1.").arg(row) + QString::fromLatin1(key);
}

// rowTop(kRows) is 2500, the table's bottom edge, where the totals block begins.
int rowTop(int row)
{
    return kFirstRowTop + row * kRowHeight;
}

} // namespace

// The description is built once, on the first call, by the lambda that initialises the
// function-local static, and is shared by every later call.
const FormDescription& TDoc_velmar_ostrel::K0700_Form()
{
    static const FormDescription form = [] {
        const FormFont gothic{KvFace::Gothic, 8};
        const FormFont subscript{KvFace::Gothic, 5};
        FormDescription f;
        f.name = QStringLiteral("K0700_KeishinKakuninhyo");
        f.orientation = poPortrait;
        // Anchored at its centre top on x 1055, near the middle of the 140 to 1970 table.
        f.texts = {formPoint(1055, 190, QStringLiteral("経 審 確 認 表"), {KvFace::Gothic, 16},
                             KvAnchor::CT)};

        // The applicant and the permit.
        f.texts << formAt(kTableLeft, 400, QStringLiteral("申請者"), gothic)
                << FormText{{140, 340, 450, 480}, QStringLiteral("所在地"), gothic, FormPlace::Just}
                << FormText{{140, 340, 520, 550},
                            QStringLiteral("商号または名称"),
                            gothic,
                            FormPlace::Just}
                << FormText{{140, 340, 590, 620},
                            QStringLiteral("代表者職氏名"),
                            gothic,
                            FormPlace::Just};
        // Underlines for the address box (450 to 510), the trade name (520 to 550) and the
        // representative (590 to 620). Each rule meets the lower edge of the slot placed in
        // K0800_Data's fields.
        for (const int y : {510, 550, 620})
            f.rules << formLine(370, 1200, y, y);
        const struct
        {
            const char* caption;
            int top;
        } right[] = {{"審査基準日", 390}, {"建設業許可番号", 450}, {"建設業許可年月日", 490},
                     {"資本金", 550},     {"自己資本", 590},       {"営業年数", 630}};
        // Each caption is 30 units tall, and its underline at top + 30 matches the value slot
        // below. For example, 資本金 at 550 gets a rule at 580, the bottom of the
        // Chokuzenkessanji_Shihonkin box.
        for (const auto& r : right) {
            f.texts << FormText{{1260, 1520, r.top, r.top + 30},
                                QString::fromUtf8(r.caption),
                                gothic,
                                FormPlace::Just};
            f.rules << formLine(1550, kTableRight, r.top + 30, r.top + 30);
        }

        // The gaps after each X leave room for the subscripts 1 and 2, which are set at 281 and
        // 422, 9 units lower and in the 5-point font.
        f.texts << formAt(kTableLeft, 800,
                          QStringLiteral("P = 0.25 X  + 0.15 X  + 0.2 Y + 0.25 Z + 0.15 W"), gothic)
                << formAt(281, 809, QStringLiteral("1"), subscript)
                << formAt(422, 809, QStringLiteral("2"), subscript)
                << formPoint(kTableRight, 800, QStringLiteral("[金額単位:千円]"), gothic,
                             KvAnchor::RT);

        // The table: a header of 170 units, then thirty rows.
        const int headTop = 830;
        const int headBottom = kFirstRowTop;
        // rowTop(30) = 1000 + 30 × 50 = 2500.
        const int tableBottom = rowTop(kRows);
        // Only 1430, 1570, 1670 and 1770 start at 910, below the 技術職員数 caption band, so that
        // caption spans all five staff columns. 1310 and 1870 run the full height.
        for (const int x : kBodyRules)
            f.rules << formLine(x, x, x > 1310 && x < 1870 ? 910 : headTop, tableBottom);
        // Closes the band that spans the staff columns; the five sub-captions start at this line.
        f.rules << formLine(1310, 1870, 910, 910);
        // Rules at the top of each row, from 1000 to 2450. The table's bottom at 2500 comes from
        // the frame drawn below.
        for (int i = 0; i < kRows; ++i)
            f.rules << formLine(kTableLeft, kTableRight, rowTop(i), rowTop(i));
        // Two-line captions are split at 915; the staff group is split at 910, on its drawn rule.
        const struct
        {
            FormBox box;
            const char* caption;
        } captions[] = {
            {{kTableLeft, 240, headTop, 915}, "許可"},
            {{kTableLeft, 240, 915, headBottom}, "区分"},
            {{240, 600, headTop, headBottom}, "建設工事の種類"},
            {{600, 730, headTop, 915}, "総合評点"},
            {{600, 730, 915, headBottom}, "(Ｐ)"},
            {{730, 960, headTop, 915}, "完成工事高"},
            {{730, 960, 915, headBottom}, "2/3年平均"},
            {{960, 1080, headTop, headBottom}, "評点(X1)"},
            {{1080, 1310, headTop, 915}, "元請完成工事高"},
            {{1080, 1310, 915, headBottom}, "2/3年平均"},
            {{1310, 1870, headTop, 910}, "技術職員数"},
            {{1310, 1430, 910, headBottom}, "一級"},
            {{1430, 1570, 910, headBottom}, "講習受講"},
            {{1570, 1670, 910, headBottom}, "基幹"},
            {{1670, 1770, 910, headBottom}, "二級"},
            {{1770, 1870, 910, headBottom}, "その他"},
            {{1870, 1970, headTop, headBottom}, "評点(Z)"},
        };
        for (const auto& caption : captions)
            f.texts << FormText{caption.box, QString::fromUtf8(caption.caption), gothic};
        for (int i = 0; i < kRows; ++i) {
            // The code is right-aligned at 310 on the row's middle and zero-padded to three
            // digits: row 0 gives 010 and row 29 gives 300.
            f.texts << formPoint(310, rowTop(i) + kRowHeight / 2,
                                 QStringLiteral("%1").arg((i + 1) * 10, 3, 10, QLatin1Char('0')),
                                 gothic, KvAnchor::RC)
                    << FormText{{330, 580, rowTop(i), rowTop(i + 1)},
                                kTradeNames.at(i),
                                gothic,
                                FormPlace::Just};
        }
        // Drawn after the thin rules, with a width of 4, around the header and all thirty rows.
        f.rules << FormRule{.box = {kTableLeft, kTableRight, headTop, tableBottom},
                            .width = 4,
                            .shape = FormRule::Shape::Frame};

        // Totals under the table; the staff totals under their own caption band.
        for (const int x : {730, 960, 1080, 1310})
            f.rules << formLine(x, x, tableBottom, 2600);
        // Splits the staff totals into a caption band (2500 to 2550) and a value band (2550 to
        // 2600), matching the staff boxes in kTotals.
        f.rules << formLine(1310, 1870, 2550, 2550);
        for (const int x : {1430, 1570, 1670, 1770})
            f.rules << formLine(x, x, 2550, 2600);
        // 485 is the middle of 240 to 730, and 2550 is the middle of 2500 to 2600. Likewise 1590
        // and 2525 are the centre of the staff caption band from 1310 to 1870.
        f.texts << formPoint(485, 2550, QStringLiteral("完成工事高合計"), gothic, KvAnchor::CC)
                << formPoint(1590, 2525, QStringLiteral("技術職員数合計"), gothic, KvAnchor::CC);
        f.rules << FormRule{
            .box = {240, 1870, tableBottom, 2600}, .width = 4, .shape = FormRule::Shape::Frame};

        // The scores of the whole company.
        f.rules << formLine(600, 600, 2650, 2800);
        // Separate the X2, Y and W rows; each is 50 tall, matching their boxes in kTotals.
        for (const int y : {2700, 2750})
            f.rules << formLine(240, 730, y, y);
        f.texts
            << FormText{{260, 590, 2650, 2700}, QStringLiteral("評点(X2)"), gothic, FormPlace::Left}
            << FormText{{260, 590, 2700, 2750}, QStringLiteral("評点(Y)"), gothic, FormPlace::Left}
            << FormText{{260, 590, 2750, 2800}, QStringLiteral("評点(W)"), gothic, FormPlace::Left};
        f.rules << FormRule{
            .box = {240, 730, 2650, 2800}, .width = 4, .shape = FormRule::Shape::Frame};

        // The values.
        const auto slot = [&](const QString& name, FormBox box, FormPlace place,
                              FormFormat format = FormFormat::Text) {
            // Wraps a box, placement and format into a slot in the sheet's 8-point font. The
            // format defaults to plain text.
            return FormSlot{name, {box, {}, gothic, place}, format};
        };
        FormSlot address =
            slot(QStringLiteral("Address"), {370, 1200, 450, 510}, FormPlace::WrappedTopFit);
        // Two rows (450 and 480): a third would stand on the trade name's line at 520.
        address.cell.rowHeight = 30;
        // These names must match the keys K0700_Data puts, or the slots print nothing.
        f.fields = {
            address,
            slot(QStringLiteral("TradeName"), {370, 1200, 520, 550}, FormPlace::LeftFit),
            slot(QStringLiteral("Representative"), {370, 1200, 590, 620}, FormPlace::LeftFit),
            slot(QStringLiteral("Eigyonensu"), {1550, 1870, 630, 660}, FormPlace::Right,
                 FormFormat::Amount),
            slot(QStringLiteral("Chokuzenkessanji_Shihonkin"), {1550, 1870, 550, 580},
                 FormPlace::RightAt, FormFormat::Amount),
            slot(QStringLiteral("Gokei_Kei"), {1550, 1870, 590, 620}, FormPlace::RightAt,
                 FormFormat::Amount),
            slot(QStringLiteral("ShinsaKijumDate"), {1550, 1970, 390, 420}, FormPlace::Left,
                 FormFormat::EraDate),
            slot(QStringLiteral("Permit"), {1550, 1970, 450, 480}, FormPlace::LeftFit),
            slot(QStringLiteral("KensetsugyoKyokaDate1"), {1550, 1970, 490, 520}, FormPlace::Left,
                 FormFormat::EraDate)};
        // The totals are right-aligned in their kTotals boxes and formatted as amounts.
        for (const TotalFigure& total : kTotals)
            f.fields << slot(QString::fromLatin1(total.key), total.box, FormPlace::RightAt,
                             FormFormat::Amount);
        // Each row: the permit's kind, then its figures ending at their column's right.
        for (int i = 0; i < kRows; ++i) {
            // The permit kind is centred in the 140 to 240 許可区分 column of each row.
            f.fields << slot(rowKey(i, "TokuhanNo"), {kTableLeft, 240, rowTop(i), rowTop(i + 1)},
                             FormPlace::Centre);
            for (const FigureColumn& column : kFigures)
                f.fields << slot(rowKey(i, column.key),
                                 {column.left, column.right, rowTop(i), rowTop(i + 1)},
                                 FormPlace::RightAt, FormFormat::Amount);
        }
        return f;
    }();
    return form;
}

// RunForm is passed the shared description together with a callback that fills it from the open
// file.
void TDoc_velmar_ostrel::K0700_KeishinKakuninhyo()
{
    RunForm(K0700_Form(), [](TXMLIniFile& xml) { return K0700_Data(xml); });
}

FormData TDoc_velmar_ostrel::K0700_Data(TXMLIniFile& xml)
{
    FormData data;
    const auto put = [&](const QString& key, const QString& value) {
        data.values.insert(key, value);
    };
    // The values stored under the slot's own key at the node open now.
    const auto copy = [&](const char* key) { put(QString::fromLatin1(key), read(xml, key)); };
    // These values are read before any node is opened, so they come from where the file stands on
    // entry.
    put(QStringLiteral("Address"), DocAddress(xml));
    put(QStringLiteral("TradeName"), DocTradeNameLine(xml));
    // The title and name are joined with one space, and the result is passed through DocTrim.
    put(QStringLiteral("Representative"),
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));
    copy("Eigyonensu");

    // If the node cannot be opened, neither value is put, and their slots get nothing.
    if (xml.OpenNode(qx9::section::JikoshihonJoho, false)) {
        copy("Chokuzenkessanji_Shihonkin");
        copy("Gokei_Kei");
    }

    if (xml.OpenNode(qx9::section::KeishinJoho, false)) {
        copy("ShinsaKijumDate");
        // The permit authority and number are joined into one line, as "<authority> 許可<number>号",
        // and passed through DocTrim.
        put(QStringLiteral("Permit"),
            DocTrim(read(xml, "KensetsugyoKyokaDaijinChiji1") + QStringLiteral(" 許可") +
                    read(xml, "KensetsugyoKyokaBangoNo1") + QStringLiteral("号")));
        copy("KensetsugyoKyokaDate1");
        // The totals and company scores are read inside KeishinJoho, under the same keys as their
        // slots.
        for (const TotalFigure& total : kTotals)
            copy(total.key);
    }
    // Returns to the root so the trade list is read from there, whichever nodes were opened above.
    xml.OpenNode(QStringLiteral("/"), false);

    const QList<DocListItem> trades = DocReadListItems(xml, qx9::list::KeishinList);
    // At most thirty trades are placed, in list order; any further items have no row and are
    // dropped.
    for (int k = 0; k < trades.size() && k < kRows; ++k) {
        const DocListItem& trade = trades.at(k);
        // A trade without a value for a key gets whatever trade.value returns for it, which fills
        // that row's slot.
        put(rowKey(k, "TokuhanNo"), trade.value(QStringLiteral("TokuhanNo")));
        for (const FigureColumn& column : kFigures)
            put(rowKey(k, column.key), trade.value(QString::fromLatin1(column.key)));
    }
    return data;
}
