// 主観的事項調査票 (ＩＳＯ取得状況): the applicant and its two ISO certifications, under
// a fixed example. One A4 portrait page.
#include "documents/DocCompose.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormParts.h"
#include "storage/TXMLIniFile.h"

namespace {

// The applicant block: captions, then the data column.
constexpr int kCaptionX1 = 820;
// The captions end 30 units short of the data column, which starts at 1050.
constexpr int kCaptionX2 = 1020;
constexpr int kDataX1 = 1050;
constexpr int kDataX2 = 1740;
// The address takes two rows of 40 (880 to 960), so the trade name starts at 980, 20 below it.
constexpr int kAddressTop = 880;
constexpr int kNameTop = 980;
// The seal mark is centred on this row at y 1100, right of the data column's end at 1740.
constexpr int kRepresentativeTop = 1080;
constexpr int kRow = 40;

// The ISO table: column edges left to right (row label, type, number, range, date
// obtained, valid until), the heading, the two-line example and the two data rows.
constexpr int kCol[] = {200, 300, 640, 940, 1420, 1660, 1900};
// The heading band runs from 1250 to the example's top at 1350, and the table frame starts here
// too.
constexpr int kHeadTop = 1250;
constexpr int kExampleTop = 1350;
// Each example certification takes one line of 80, so the two end at 1510, where the data rows
// start.
constexpr int kExampleLine = 80;
constexpr int kDataTop = 1510;
// Two data rows of 160 put the table's bottom at 1510 + 320 = 1830.
constexpr int kDataRow = 160;
constexpr int kTableBottom = kDataTop + 2 * kDataRow;
// The range wraps in rows of 35 inside the cell, four at most.
constexpr int kRangeRow = 35;
constexpr int kRangePad = 10;

// The grey band with the note under the table.
constexpr int kNoteTop = kTableBottom + 40;
// The note's band is 1870 to 1930, 40 below the table.
constexpr int kNoteBottom = kNoteTop + 60;

// The key of a value of the table's data row n (1, 2).
QString rowKey(const char* key, int n)
{
    // The same key names the form's slot and the file's value, so "ISOType" and 2 give "ISOType2"
    // in both places.
    return QString::fromLatin1(key) + QString::number(n);
}

} // namespace

// The description is built once, on the first call, and every later call returns the same object.
const FormDescription& TDoc_velmar_ostrel::C0500_Form()
{
    static const FormDescription form = [] {
        const FormFont title{KvFace::Gothic, 20};
        const FormFont gothic{KvFace::Gothic, 10.5};
        const FormFont gothic9{KvFace::Gothic, 9};
        // The table's data are set smaller, at a cell height of 30.
        const FormFont data{KvFace::Gothic, 10.5, {}, 30};
        FormDescription f;
        f.name = QStringLiteral("C0500_Chosahyo");
        f.orientation = poPortrait;
        f.texts = {
            {{650, 1450, 420, 490}, QStringLiteral("主観的事項調査票"), title, FormPlace::Just},
            {{650, 1450, 510, 580}, QStringLiteral("(ＩＳＯ取得状況)"), title},
            {{kCaptionX1, kCaptionX2, kAddressTop, kAddressTop + kRow},
             QStringLiteral("所在地"),
             gothic,
             FormPlace::Just},
            {{kCaptionX1, kCaptionX2, kNameTop, kNameTop + kRow},
             QStringLiteral("商号又は名称"),
             gothic,
             FormPlace::Just},
            {{kCaptionX1, kCaptionX2, kRepresentativeTop, kRepresentativeTop + kRow},
             QStringLiteral("代表者氏名"),
             gothic,
             FormPlace::Just},
            formPoint(1790, kRepresentativeTop + kRow / 2, QStringLiteral("印"), gothic9,
                      KvAnchor::CC),
        };
        const QString heads[] = {QStringLiteral("ＩＳＯの種類"), QStringLiteral("認証登録番号"),
                                 QStringLiteral("認証登録範囲"), QStringLiteral("取得年月日"),
                                 QStringLiteral("有効期限")};
        // Heading i spans kCol[i + 1] to kCol[i + 2], so the row label column (200 to 300) gets no
        // heading. For example, i = 0 gives 300 to 640.
        for (int i = 0; i < 5; ++i)
            f.texts << FormText{
                {kCol[i + 1], kCol[i + 2], kHeadTop, kExampleTop}, heads[i], gothic};
        // The "例" label fills the label column over both example lines, from 1350 to 1510.
        f.texts << FormText{
            {kCol[0], kCol[1], kExampleTop, kDataTop}, QStringLiteral("例"), gothic};
        const QString examples[2][3] = {
            {QStringLiteral("ISO(9001:2000)"), QStringLiteral("1234"),
             QStringLiteral("土木構造物の施工")},
            {QStringLiteral("ISO(14001:1996)"), QStringLiteral("9876"),
             QStringLiteral("登録組織における事業活動")},
        };
        for (int row = 0; row < 2; ++row) {
            // Row 0 takes 1350 to 1430 and row 1 takes 1430 to 1510. The cells are inset 10 on
            // each side of their columns.
            const int y1 = kExampleTop + kExampleLine * row;
            for (int i = 0; i < 3; ++i)
                f.texts << FormText{{kCol[i + 1] + 10, kCol[i + 2] - 10, y1, y1 + kExampleLine},
                                    examples[row][i],
                                    gothic9,
                                    FormPlace::Left};
        }
        // The note starts 20 in from the table's left edge and sits on the grey band drawn below.
        f.texts << FormText{{kCol[0] + 20, kCol[6], kNoteTop, kNoteBottom},
                            QStringLiteral("注）登録証等の写しを添付すること。"),
                            gothic,
                            FormPlace::Left};

        // The seal mark; the table: a heavier frame, thin inner rules, the example's two
        // certifications parted by a dotted rule; the grey band under the note.
        f.rules = {formCircle(1790, kRepresentativeTop + kRow / 2, 35),
                   {.box = {kCol[0], kCol[6], kHeadTop, kTableBottom},
                    .width = 3,
                    .shape = FormRule::Shape::Frame}};
        // Only the inner columns get lines here, because the frame draws the outer edges at
        // kCol[0] and kCol[6].
        for (int i = 1; i < 6; ++i)
            f.rules << formLine(kCol[i], kCol[i], kHeadTop, kTableBottom);
        // The table gets rules at 1350, 1510 and 1670; 1250 and 1830 are the frame's top and
        // bottom.
        for (const int y : {kExampleTop, kDataTop, kDataTop + kDataRow})
            f.rules << formLine(kCol[0], kCol[6], y, y);
        // The dotted rule at 1430 starts at kCol[1], so the "例" cell stays whole across both
        // example lines.
        f.rules << formLine(kCol[1], kCol[6], kExampleTop + kExampleLine,
                            kExampleTop + kExampleLine, 1, psDot)
                << FormRule{.box = {kCol[0], kCol[6], kNoteTop, kNoteBottom},
                            .shape = FormRule::Shape::Fill,
                            .brush = clSilver};

        // Slots are left-centred unless a call passes another anchor.
        const auto slot = [](const QString& name, FormBox box, const FormFont& font,
                             FormPlace place, KvAnchor anchor = KvAnchor::LC) {
            FormSlot s{name, {box, {}, font, place}};
            s.cell.fit.anchor = anchor;
            return s;
        };
        FormSlot date =
            slot(QStringLiteral("Date"), {1330, 1740, 750, 800}, gothic, FormPlace::Right);
        date.format = FormFormat::EraDate;
        f.fields = {
            date,
            // Two rows of 40 for the address, set smaller rather than cut.
            slot(QStringLiteral("Address"), {kDataX1, kDataX2, kAddressTop, kAddressTop + 2 * kRow},
                 gothic, FormPlace::WrappedTopFit),
            slot(QStringLiteral("TradeName"), {kDataX1, kDataX2, kNameTop, kNameTop + kRow}, gothic,
                 FormPlace::FitOwnLine, KvAnchor::LT),
            slot(QStringLiteral("Representative"),
                 {kDataX1, kDataX2, kRepresentativeTop, kRepresentativeTop + kRow}, gothic,
                 FormPlace::FitOwnLine, KvAnchor::LT),
        };
        for (int n = 1; n <= 2; ++n) {
            // Row 1 spans 1510 to 1670 and row 2 spans 1670 to 1830.
            const int y1 = kDataTop + kDataRow * (n - 1);
            const int y2 = y1 + kDataRow;
            FormSlot range =
                slot(rowKey("ISOHani", n),
                     {kCol[3] + 10, kCol[4] - 10, y1 + kRangePad, y1 + kRangePad + 4 * kRangeRow},
                     data, FormPlace::WrappedTop);
            // The range's row pitch matches the four rows of 35 its box was sized for.
            range.cell.rowHeight = kRangeRow;
            range.cell.kinsoku = 2;
            // The type and number cells are inset 10 on each side. The two date cells take their
            // full columns, centred.
            f.fields << slot(rowKey("ISOType", n), {kCol[1] + 10, kCol[2] - 10, y1, y2}, data,
                             FormPlace::LeftFit)
                     << slot(rowKey("ISONo", n), {kCol[2] + 10, kCol[3] - 10, y1, y2}, data,
                             FormPlace::LeftFit)
                     << range
                     << slot(rowKey("ISONengappi", n), {kCol[4], kCol[5], y1, y2}, data,
                             FormPlace::Centre)
                     << slot(rowKey("ISOYukokigen", n), {kCol[5], kCol[6], y1, y2}, data,
                             FormPlace::Centre);
        }
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::C0500_Chosahyo()
{
    RunForm(C0500_Form(), [](TXMLIniFile& xml) { return C0500_Data(xml); });
}

FormData TDoc_velmar_ostrel::C0500_Data(TXMLIniFile& xml)
{
    FormData data;
    // A missing date reads as empty.
    data.values.insert(QStringLiteral("Date"),
                       xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()));
    // With no prefix, the company's values land under plain keys; the Title and Name read below
    // are among them.
    velmarPartyValues(data, xml, DocParty::Company);
    // This must come after the party values are filled. It joins the title and the name with one
    // space, so when both are missing the value is a single space.
    data.values.insert(QStringLiteral("Representative"),
                       data.values.value(QStringLiteral("Title")) + QStringLiteral(" ") +
                           data.values.value(QStringLiteral("Name")));
    const auto read = [&xml](const char* key, int n) {
        return xml.ReadString(rowKey(key, n), QString());
    };
    // The loop fills both table rows with the same key names as the form's slots, suffixed 1 and
    // 2.
    for (int n = 1; n <= 2; ++n) {
        for (const char* key : {"ISOType", "ISONo", "ISOHani"})
            data.values.insert(rowKey(key, n), read(key, n));
        // The dates compact; a missing one leaves its cell empty.
        for (const char* key : {"ISONengappi", "ISOYukokigen"})
            data.values.insert(rowKey(key, n), DocDateText(read(key, n), 4, QString()));
    }
    return data;
}
