// K0600 建設工事競争入札参加資格審査申請書: the construction application form, one A4
// portrait page with the applicant, the permit, the permitted and applied trades and the
// past orders.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The trades' abbreviations in code order, 15 to a line of the trade grid.
const QStringList kTradeAbbreviations = {
    QStringLiteral("土"), QStringLiteral("建"),   QStringLiteral("大"), QStringLiteral("左"),
    QStringLiteral("と"), QStringLiteral("石"),   QStringLiteral("屋"), QStringLiteral("電"),
    QStringLiteral("管"), QStringLiteral("タ"),   QStringLiteral("鋼"), QStringLiteral("鉄"),
    QStringLiteral("ほ"), QStringLiteral("しゅ"), QStringLiteral("板"), QStringLiteral("ガ"),
    QStringLiteral("塗"), QStringLiteral("防"),   QStringLiteral("内"), QStringLiteral("機"),
    QStringLiteral("熱"), QStringLiteral("通"),   QStringLiteral("造"), QStringLiteral("井"),
    QStringLiteral("具"), QStringLiteral("水"),   QStringLiteral("消"), QStringLiteral("清"),
    QStringLiteral("解")};

constexpr int kTradesPerLine = 15;
// With 29 trades, the second line holds 14 (positions 15 … 28), so position 29 has a cell but no
// abbreviation.
constexpr int kTradeCount = 29;

// The trade grid: the first column 615–704, then columns of 84.
constexpr int kGridLeft = 615;
// The first column is 615–704, and fourteen more columns of 84 from 704 reach exactly 1880 (704 +
// 14 × 84).
constexpr int kGridRight = 1880;
constexpr int kFirstRule = 704;
constexpr int kColumnWidth = 84;
// Tops of the mark rows of the permitted grid's two lines; the applied grid lies 270 lower.
constexpr int kMarkRowTop[] = {1980, 2120};
constexpr int kAppliedOffset = 270;
constexpr int kMarkRowHeight = 70;

const QString kTitle = QStringLiteral("建設工事競争入札参加資格審査申請書");

// Returns an empty string when the key is missing.
QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

// The mark slots of a grid position (0 … 29): "Permitted<n>" and "Applied<n>".
QString markKey(const char* grid, int index)
{
    // For example, ("Applied", 16) gives "Applied16". The same keys are used both for the form's
    // slots and for the data's values.
    return QString::fromLatin1(grid) + QString::number(index);
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::K0600_Form()
{
    // The description is built once, on first use, and is shared by every later call.
    static const FormDescription form = [] {
        const FormFont gothic{KvFace::Gothic, 10.5};
        const FormFont small{KvFace::Gothic, 6};
        FormDescription f;
        f.name = QStringLiteral("K0600_Shinseisho");
        f.orientation = poPortrait;
        f.texts = {formAt(230, 520, QStringLiteral("（あて先）Velmar市長"), {KvFace::Gothic, 11})};
        // Appends a label spread evenly across its box, in the given font.
        const auto just = [&](FormBox box, const char* text, const FormFont& font) {
            f.texts << FormText{box, QString::fromUtf8(text), font, FormPlace::Just};
        };
        // The applicant's block.
        just({470, 740, 650, 690}, "主たる営業所の", gothic);
        just({470, 740, 720, 760}, "所在地", gothic);
        just({470, 740, 820, 860}, "商号又は名称", gothic);
        just({470, 740, 950, 990}, "代表者職・氏名", gothic);
        just({470, 740, 1030, 1080}, "郵便番号", gothic);
        just({470, 740, 1120, 1160}, "電話番号", gothic);
        just({470, 740, 1200, 1240}, "メールアドレス", gothic);
        just({470, 740, 1280, 1320}, "委任先", gothic);
        just({1200, 1470, 1120, 1160}, "FAX番号", gothic);
        // The hyphen sits in the gap between the three-cell and four-cell postcode boxes
        // (980–1050).
        just({910, 1120, 1030, 1080}, "－", gothic);
        just({1850, 1880, 950, 990}, "印", gothic);
        just({470, 740, 800, 820}, "フリガナ", small);
        just({470, 740, 930, 950}, "フリガナ", small);

        // Postcode cells: three, a hyphen, four.
        f.rules = {
            FormRule{.box = {770, 980, 1020, 1090}, .width = 4, .shape = FormRule::Shape::Frame},
            FormRule{.box = {1050, 1330, 1020, 1090}, .width = 4, .shape = FormRule::Shape::Frame}};
        // These split 770–980 into three cells of 70 and 1050–1330 into four cells of 70, which
        // matches the cell counts of the two postcode slots.
        for (const int x : {840, 910, 1120, 1190, 1260})
            f.rules << formLine(x, x, 1020, 1090, 4);

        const char* request[] = {
            "　貴庁の発注に係る建設工事の競争入札に参加したいので、別紙指定の書類を"
            "添えて競争入札参加資格",
            "審査を申請します。",
            "　なお、この申請書及び添付書類のすべての記載事項は事実と相違ないことを"
            "誓約するとともに、市税",
            "の納付状況についての確認を行うことに同意します。"};
        // The four lines of the request are placed 60 units apart, from y 1360 to 1540.
        for (int i = 0; i < 4; ++i)
            f.texts << formAt(200, 1360 + 60 * i, QString::fromUtf8(request[i]), gothic);

        // The permit and trades table.
        f.rules << FormRule{
            .box = {190, 1880, 1600, 2610}, .width = 4, .shape = FormRule::Shape::Frame};
        just({450, 770, 1600, 1690}, "許可年月日", gothic);
        just({1290, 1630, 1600, 1690}, "許可番号", gothic);
        just({240, 580, 1970, 2010}, "許可を受けている", gothic);
        just({240, 580, 2030, 2070}, "建設業", gothic);
        just({240, 580, 2090, 2130}, "(業種の下に○を記入)", gothic);
        just({240, 580, 2240, 2280}, "資格審査を申請する", gothic);
        just({240, 580, 2300, 2340}, "建設業", gothic);
        just({240, 580, 2360, 2400}, "(業種の下に○を記入)", gothic);

        // The two trade grids: columns, then an abbreviation row over a mark row per line.
        for (int x = kFirstRule; x < kGridRight; x += kColumnWidth)
            f.rules << formLine(x, x, 1910, 2460);
        // Thin rules separate each abbreviation row from the mark row under it.
        for (const int y : {1980, 2120, 2250, 2390})
            f.rules << formLine(kGridLeft, kGridRight, y, y);
        // Each value is the centre of an abbreviation row: 1945 is the middle of 1910–1980 and
        // 2085 the middle of 2050–2120, and likewise for the applied grid. Trade t goes on line t
        // / 15.
        const int abbreviationRows[][2] = {{1945, 2085}, {2220, 2355}};
        for (const auto& rows : abbreviationRows) {
            for (int t = 0; t < kTradeCount; ++t)
                f.texts << formPoint(662 + kColumnWidth * (t % kTradesPerLine),
                                     rows[t / kTradesPerLine], kTradeAbbreviations.at(t), gothic,
                                     KvAnchor::CC);
        }
        // Thick rules close off the permit headings, the permit values, the permitted grid and the
        // applied grid.
        for (const int y : {1690, 1910, 2190, 2460})
            f.rules << formLine(190, 1880, y, y, 4);
        // Thick rules separate the two lines within each grid.
        for (const int y : {2050, 2320})
            f.rules << formLine(kGridLeft, kGridRight, y, y, 4);
        f.rules << formLine(1035, 1035, 1600, 1910, 4)
                << formLine(kGridLeft, kGridLeft, 1910, 2610, 4)
                << formLine(1015, 1015, 2460, 2610, 4) << formLine(1450, 1450, 2460, 2610, 4);

        // Past orders.
        just({240, 580, 2480, 2520}, "直前２年間のVelmar市", gothic);
        just({240, 580, 2550, 2590}, "発注工事の有無", gothic);
        just({1050, 1420, 2480, 2520}, "直前２年間のその他の", gothic);
        just({1050, 1420, 2550, 2590}, "官公庁発注工事の有無", gothic);

        // The person in charge, under the table. The captions reach to the values at x 600:
        // at 10.5 pt "（所属）" is wider than the 130 units up to x 570.
        f.texts << FormText{{240, 440, 2620, 2660},
                            QStringLiteral("申請担当者"),
                            gothic,
                            FormPlace::LeftTop}
                << FormText{{440, 600, 2620, 2660},
                            QStringLiteral("（所属）"),
                            gothic,
                            FormPlace::LeftTop}
                << FormText{{440, 600, 2660, 2700},
                            QStringLiteral("（氏名）"),
                            gothic,
                            FormPlace::LeftTop}
                << FormText{
                       {1300, 1380, 2620, 2660}, QStringLiteral("TEL"), gothic, FormPlace::LeftTop};

        // The values.
        const auto slot = [](const char* name, FormBox box, const FormFont& font, FormPlace place,
                             FormFormat format = FormFormat::Text) {
            return FormSlot{QString::fromLatin1(name), {box, {}, font, place}, format};
        };
        // The title's value comes from the fixed-values callback in K0600_Shinseisho, not from the
        // data.
        f.fields = {slot("Title", {350, 350, 300, 300}, {KvFace::Gothic, 16}, FormPlace::At)};
        FormSlot date =
            slot("Date", {1450, 1900, 450, 490}, gothic, FormPlace::Rect, FormFormat::EraDate);
        // The date is anchored at the top right, so it ends at x 1900.
        date.cell.fit.anchor = KvAnchor::RT;
        FormSlot address = slot("Address", {770, 1900, 650, 770}, gothic, FormPlace::WrappedTopFit);
        // Wrapped address lines are 60 apart, so two of them fit the 120-high box.
        address.cell.rowHeight = 60;
        FormSlot contactSection =
            slot("ContactSection", {600, 1270, 2620, 2660}, gothic, FormPlace::FitOwnLine);
        contactSection.cell.fit.anchor = KvAnchor::LT;
        FormSlot postcodeHead =
            slot("PostcodeHead", {770, 980, 1020, 1090}, gothic, FormPlace::Cells);
        // These cell counts of 3 and 4 match the rules drawn in the postcode boxes.
        postcodeHead.cell.cells = 3;
        FormSlot postcodeTail =
            slot("PostcodeTail", {1050, 1330, 1020, 1090}, gothic, FormPlace::Cells);
        postcodeTail.cell.cells = 4;
        f.fields << date << address
                 << slot("TradeNameKana", {770, 1900, 800, 820}, small, FormPlace::LeftFit)
                 << slot("RepresentativeKana", {770, 1900, 930, 950}, small, FormPlace::Left)
                 << slot("TradeName", {770, 1900, 820, 860}, gothic, FormPlace::LeftFit)
                 // The line ends before the seal mark "印" (1850-1880).
                 << slot("Representative", {770, 1840, 950, 990}, gothic, FormPlace::LeftFit)
                 << postcodeHead << postcodeTail
                 << slot("TEL", {770, 1170, 1120, 1160}, gothic, FormPlace::Left)
                 << slot("FAX", {1500, 1900, 1120, 1160}, gothic, FormPlace::Left)
                 << slot("Email", {770, 1900, 1200, 1240}, gothic, FormPlace::LeftFit)
                 << slot("Delegate", {770, 1900, 1280, 1320}, gothic, FormPlace::Left)
                 << contactSection
                 << slot("ContactName", {600, 1270, 2660, 2700}, gothic, FormPlace::LeftTop)
                 << slot("ContactTEL", {1410, 1900, 2620, 2660}, gothic, FormPlace::LeftTop)
                 << slot("PermitDate", {190, 1035, 1690, 1910}, gothic, FormPlace::Centre,
                         FormFormat::EraDate)
                 << slot("PermitNumber", {1035, 1880, 1690, 1910}, gothic, FormPlace::Centre)
                 << slot("OrdersCity", {615, 1015, 2460, 2610}, gothic, FormPlace::Centre)
                 << slot("OrdersOther", {1450, 1880, 2460, 2610}, gothic, FormPlace::Centre);
        // A mark cell under every trade of both grids.
        for (int index = 0; index < 2 * kTradesPerLine; ++index) {
            const int x1 = kGridLeft + kColumnWidth * (index % kTradesPerLine);
            const int top = kMarkRowTop[index / kTradesPerLine];
            f.fields << FormSlot{markKey("Permitted", index),
                                 {{x1, x1 + 90, top, top + kMarkRowHeight}, {}, gothic}}
                     << FormSlot{markKey("Applied", index),
                                 {{x1, x1 + 90, top + kAppliedOffset,
                                   top + kAppliedOffset + kMarkRowHeight},
                                  {},
                                  gothic}};
        }
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::K0600_Shinseisho()
{
    // The second callback supplies the title even when the form is printed blank.
    RunForm(
        K0600_Form(),
        FormSource{[](TXMLIniFile& xml) { return K0600_Data(xml); },
                   [this] {
                       // The period of the master list heads the title, the blank
                       // form's too; without the master the title stands alone.
                       QString period;
                       if (const auto master = OpenMaster())
                           period = DocReadAgency(*master, DocPeriodCategory::Koji).Ininkikan;
                       // With no master the period is empty, so the title is kTitle alone.
                       return QHash<QString, QString>{{QStringLiteral("Title"), period + kTitle}};
                   }});
}

FormData TDoc_velmar_ostrel::K0600_Data(TXMLIniFile& xml)
{
    FormData data;
    const auto put = [&](const char* key, const QString& value) {
        data.values.insert(QString::fromLatin1(key), value);
    };
    put("Date", read(xml, "ShinseishosakuseiDate"));
    put("Address", DocAddress(xml));

    const QString tradeName = DocTradeNameLine(xml);
    // A blank trade name turns the delegate and past-orders answers into both choices, left for
    // the applicant to mark by hand.
    const bool noTradeName = DocTrim(tradeName).isEmpty();
    put("TradeNameKana",
        read(xml, "ShogoMeishoKana") + QStringLiteral(" ") + read(xml, "EigyoshoKana"));
    put("RepresentativeKana", DocTrim(read(xml, "DaihyoshaYakushokuKana") + QStringLiteral(" ") +
                                      read(xml, "DaihyoshaKana")));
    put("TradeName", tradeName);
    put("Representative",
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));

    // The postcode only when it has all seven characters.
    const QStringList postcode = DocCharacters(read(xml, "Yubimbango"));
    if (postcode.size() == 7) {
        put("PostcodeHead", DocMid(postcode, 0, 3));
        put("PostcodeTail", DocMid(postcode, 3, 4));
    }
    put("TEL", read(xml, "TEL"));
    put("FAX", read(xml, "FAX"));
    put("Email", read(xml, "Email"));

    QString delegate;
    // There are three cases: a blank trade name gives both options with space for a location, flag
    // "1" gives 有 with the delegate's prefecture and city, and anything else gives 無.
    if (noTradeName)
        delegate = QStringLiteral("　有（所在地：　　　　　　　　　　　　　　）　　　無");
    else if (read(xml, "DairininFlag") == u"1")
        delegate = QStringLiteral("　有（所在地：") +
                   DocTrim(read(xml, "Inin_Todofuken") + read(xml, "Inin_Shikuchoson")) +
                   QStringLiteral("）");
    else
        delegate = QStringLiteral("　無");
    put("Delegate", delegate);

    put("ContactSection", read(xml, "ShinseitantoShozoku"));
    put("ContactName", read(xml, "Shinseitantosha"));
    put("ContactTEL", read(xml, "ShinseitantoTEL"));

    // The permit.
    if (xml.OpenNode(qx9::section::KeishinJoho, false)) {
        put("PermitDate", read(xml, "KensetsugyoKyokaDate1"));
        // The parts are joined as authority + " 許可" + number + "号" and then trimmed of outer
        // spaces.
        put("PermitNumber",
            DocTrim(read(xml, "KensetsugyoKyokaDaijinChiji1") + QStringLiteral(" 許可") +
                    read(xml, "KensetsugyoKyokaBangoNo1") + QStringLiteral("号")));
    }
    // The position goes back to the root whether or not the permit section opened, so the list
    // read below starts from there.
    xml.OpenNode(QStringLiteral("/"), false);

    // Trades: a mark under each permitted trade, and under it in the applied grid when the
    // trade is also applied for. A blank pick-list entry means "not chosen", as on the page.
    const QList<DocListItem> trades = DocReadListItems(xml, qx9::list::KeishinList);
    // At most the first 29 list items are looked at. The grid position comes from each item's No1,
    // not from its place in the list.
    for (int i = 0; i < trades.size() && i < kTradeCount; ++i) {
        const DocListItem& trade = trades.at(i);
        if (DocTrim(trade.value(QStringLiteral("TokuhanNo"))).isEmpty())
            continue;
        bool numeric = false;
        // No1 "1" gives index 0, which means Permitted0 and Applied0. A non-numeric No1 fails the
        // check below.
        const int index = DocTrim(trade.value(QStringLiteral("No1"))).toInt(&numeric) - 1;
        if (!numeric || index < 0 || index >= 2 * kTradesPerLine)
            continue;
        data.values.insert(markKey("Permitted", index), QStringLiteral("○"));
        // An applied mark is set only for an item that has already got its permitted mark above.
        if (!DocTrim(trade.value(QStringLiteral("ShinseiFlag"))).isEmpty())
            data.values.insert(markKey("Applied", index), QStringLiteral("○"));
    }

    // Past orders, when the track record page has been saved.
    if (xml.NodeExists(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji))) {
        xml.OpenNode(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji), false);
        const auto answer = [&](const char* key) {
            if (noTradeName)
                return QStringLiteral("有　　無");
            // A missing flag reads as "0" and so gives 無.
            return xml.ReadString(QString::fromLatin1(key), QStringLiteral("0")) == u"1"
                       ? QStringLiteral("有")
                       : QStringLiteral("無");
        };
        put("OrdersCity", answer("JuchuJissekiFlag1"));
        put("OrdersOther", answer("JuchuJissekiFlag2"));
        // Returns to the root node after the section has been read.
        xml.OpenNode(QStringLiteral("/"), false);
    }
    return data;
}
