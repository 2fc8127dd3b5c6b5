// The company figures page (tbshtKaishajoho): finances, history, staff, ISO and the
// person in charge, kept in four nodes of the file.
#include "pagerows/PageTables.h"
#include "storage/FileKeys.h"

namespace {

// The node the equity breakdown and its totals are placed in through at().
const QString kEquity = qx9::section::JikoshihonJoho;
// The node the staff counts are placed in through staff().
const QString kStaff = qx9::section::YakuinJugyoinsuJoho;

// An amount with no node override, used for the single-figure finance rows.
FieldSpec yen(const QString& name, const QString& key)
{
    return amount(name, key);
}

// A breakdown cell the user cannot change; its stored value is kept as it stands.
FieldSpec grey(const QString& name, const QString& key)
{
    // Built on edit rather than amount: right-aligned, nine characters wide and disabled.
    return edit(name, key).at(kEquity).right().disabled().width(9);
}

FieldSpec cell(const QString& key)
{
    // The editor name is "plKEdt" plus the key, so cell("Kei_Shihonkin") is "plKEdtKei_Shihonkin",
    // stored under "Kei_Shihonkin" in the equity node.
    return amount(QStringLiteral("plKEdt") + key, key).at(kEquity);
}

FieldSpec staff(const QString& name, const QString& key)
{
    // Five characters wide, stored in the staff node.
    return amount(name, key).at(kStaff).width(5);
}

FieldSpec ratio(const QString& key)
{
    // The ratio result: a five-character, right-aligned numeric edit named "plKEdt" plus the key,
    // with no node override.
    return edit(QStringLiteral("plKEdt") + key, key).right().width(5).numbers();
}

// Lays out "numerator / denominator × 100 = result %". The two operands are amountCopy fields
// named by their own editor names, separate from the suffix-1 editors on the figure rows. In the
// three-text captions, the first variant puts "=" into the "× 100" text and leaves the next
// caption empty; the other two variants show "=" as its own caption.
QList<FieldSpec> ratioRow(const QString& numerator, const QString& denominator, const QString& key)
{
    return {amountCopy(numerator),
            caption("/"),
            amountCopy(denominator),
            caption({"× 100 =", "✕100", "✕100"}),
            caption({"", "=", "="}),
            ratio(key),
            caption({"％　（小数第2位四捨五入）", "％　（小数第２位四捨五入）",
                     "％　（小数第２位四捨五入）"})};
}

FieldSpec plain(const QString& name, const QString& key, int chars)
{
    // A kana field with the IME closed, used for the phone, fax and mail fields of the person in
    // charge.
    return kana(name, key).ime(ImeMode::Closed).width(chars);
}

TableSpec breakdown()
{
    // Five rows by five columns. Each key is column plus "_" plus row, as in
    // "Zogengaku_Tsumitatekin", stored in the equity node unless built as a copy.
    TableSpec t;
    t.id = QStringLiteral("tblJikoshihon");
    t.title = "自己資本内訳";
    t.note = "（千円単位）";
    t.columns = {"直前決算時", "余剰欠損金処分", "計", "決算後の増減額", "合計"};
    // The capital row has two first-column cells, each limited by only(), so every edition gets
    // five cells: Quell and Darnow edit the capital here, while Velmar shows a display
    // placeholder. The last cell of the total row is a copy of the Gokei_Kei editor rather than a
    // field with its own key.
    t.rows = {
        {QStringLiteral("rowShihonkin"),
         "払込資本金元入金",
         QStringLiteral("plButton204"),
         {cell("Chokuzenkessanji_Shihonkin").only(kQuell | kDarnow),
          // Velmar takes the capital in its own row at the top; this cell only keeps
          // the table's shape.
          display("plKEdtChokuzenkessanji_Shihonkin_dummy").right().width(9).only(kVelmar),
          grey("plKEdtJoyokessonkin_Shihonkin", "Joyokessonkin_Shihonkin"), cell("Kei_Shihonkin"),
          cell("Zogengaku_Shihonkin"), cell("Gokei_Shihonkin")}},
        {QStringLiteral("rowShihonkinGaishi"),
         "（うち外国資本）",
         QString(),
         {cell("Chokuzenkessanji_Shihonkin_Gaishi"),
          grey("plKEdtJoyokessonkin_Shihonkin_Gaishi", "Joyokessonkin_Shihonkin_Gaishi"),
          cell("Kei_Shihonkin_Gaishi"), cell("Zogengaku_Shihonkin_Gaishi"),
          cell("Gokei_Shihonkin_Gaishi")}},
        {QStringLiteral("rowTsumitatekin"),
         "準備金・積立金",
         QString(),
         {cell("Chokuzenkessanji_Tsumitatekin"), cell("Joyokessonkin_Tsumitatekin"),
          cell("Kei_Tsumitatekin"), cell("Zogengaku_Tsumitatekin"), cell("Gokei_Tsumitatekin")}},
        {QStringLiteral("rowKurikoshikin"),
         "次期繰越利益（欠損）金",
         QString(),
         {grey("plKEdtChokuzenkessanji_Kurikoshikin", "Chokuzenkessanji_Kurikoshikin"),
          cell("Joyokessonkin_Kurikoshikin"), cell("Kei_Kurikoshikin"),
          grey("plKEdtZogengaku_Kurikoshikin", "Zogengaku_Kurikoshikin"),
          cell("Gokei_Kurikoshikin")}},
        {QStringLiteral("rowKei"),
         "計",
         QString(),
         {cell("Chokuzenkessanji_Kei"), cell("Joyokessonkin_Kei"), cell("Kei_Kei"),
          cell("Zogengaku_Kei"), amountCopy("plKEdtGokei_Kei2")}},
    };
    return t;
}

TableSpec darnowStaff()
{
    // Builds the two cells of a row, for the 全社 and 委任先 columns, each named "plKEdt" plus its key.
    auto both = [](const QString& key, const QString& key2) {
        return QList<FieldSpec>{staff(QStringLiteral("plKEdt") + key, key),
                                staff(QStringLiteral("plKEdt") + key2, key2)};
    };
    TableSpec t;
    t.id = QStringLiteral("tblShokuinsu");
    t.note = "委任先はある場合のみ記入";
    t.columns = {"全社", "委任先"};
    // The "other staff" cells cannot be edited. Their row has an empty caption, so each cell
    // carries its own name instead.
    QList<FieldSpec> other = {
        staff("plKEdtShokuinsu4", "Shokuinsu4").disabled().named("その他職員数 全社"),
        staff("plKEdtShokuinsu4_2", "Shokuinsu4_2").disabled().named("その他職員数 委任先")};
    // The rows follow the same order as the Darnow branch of kaishajohoKeyOrder.
    t.rows = {
        {QStringLiteral("rowShokuinsu3"), "事務職員数", QString(),
         both("Shokuinsu3", "Shokuinsu3_2")},
        {QStringLiteral("rowShokuinsu1"), "技術職員数", QString(),
         both("Shokuinsu1", "Shokuinsu1_2")},
        {QStringLiteral("rowUchiwake1"), "内訳　一級", QString(),
         both("Shokuinsu1Uchiwake1", "Shokuinsu1_2Uchiwake1")},
        {QStringLiteral("rowUchiwake2"), "内訳　二級", QString(),
         both("Shokuinsu1Uchiwake2", "Shokuinsu1_2Uchiwake2")},
        {QStringLiteral("rowUchiwake3"), "内訳　その他", QString(),
         both("Shokuinsu1Uchiwake3", "Shokuinsu1_2Uchiwake3")},
        {QStringLiteral("rowShokuinsu4"), "", QString(), other},
        {QStringLiteral("rowGokeiSu"), "従業員数合計", QString(), both("GokeiSu", "GokeiSu_2")},
    };
    return t;
}

TableSpec iso()
{
    // n is the row suffix on every editor name and key, so row "1" gives "ISOType1" and
    // "plKEdtISOType1".
    auto line = [](const QString& n) {
        return QList<FieldSpec>{
            edit(QStringLiteral("plKEdtISOType") + n, QStringLiteral("ISOType") + n).width(9),
            edit(QStringLiteral("plKEdtISONo") + n, QStringLiteral("ISONo") + n).width(7).numbers(),
            edit(QStringLiteral("plKEdtISOHani") + n, QStringLiteral("ISOHani") + n)
                .ime(ImeMode::Hiragana)
                .width(14),
            date(QStringLiteral("jvdbdpedtISONengappi") + n, QStringLiteral("ISONengappi") + n),
            date(QStringLiteral("jvdbdpedtISOYukokigen") + n, QStringLiteral("ISOYukokigen") + n)};
    };
    TableSpec t;
    t.id = QStringLiteral("tblISO");
    t.columns = {"ISOの種類", "認証登録番号", "認証登録範囲", "取得年月日", "有効期限"};
    // Row 1 is for ISO9001 and row 2 for ISO14001. The example row is display-only and reuses the
    // same widths, so its samples line up under the columns.
    t.rows = {
        {QStringLiteral("rowISO1"), "ISO9001記載欄", QString(), line(QStringLiteral("1"))},
        {QStringLiteral("rowISO2"), "ISO14001記載欄", QString(), line(QStringLiteral("2"))},
        {QStringLiteral("rowISOExample"),
         "入力例）",
         QString(),
         {display("edtISOExample1", "ISO(9001:2000)").width(9),
          display("edtISOExample2", "1234").width(7),
          display("edtISOExample3", "土木構造物の施工").width(14),
          display("edtISOExample4", "2004/12/1").width(9),
          display("edtISOExample5", "2007/11/30").width(9)}},
    };
    return t;
}

} // namespace

// Rows appear on the page in list order, and only() limits a row to the listed editions. The
// Velmar capital row edits Chokuzenkessanji_Shihonkin, which the breakdown leaves to a placeholder
// for Velmar. The equity total is edited once, as plKEdtGokei_Kei1, and is copied elsewhere. The
// Velmar sales row stores KanseikojidakaNenheikinGokei in the KeishinJoho node. Staff is a single
// column of rows for Velmar and Quell and a two-column table for Darnow. Hidden rows keep their
// keys in the file.
QList<RowSpec> kaishajohoRows()
{
    // One caption text shared by every thousand-yen row.
    const EdText thousand("千円");
    return {
        row("資本金", {cell("Chokuzenkessanji_Shihonkin"), caption(thousand)})
            .as("rowVelmarShihonkin")
            .only(kVelmar),
        row("総資本①", {yen("plKEdtSoshihon1", "Soshihon"), caption(thousand)}),
        row("固定資産②", {yen("plKEdtKoteishisan1", "Koteishisan"), caption(thousand)}),
        row("自己資本③", {amount("plKEdtGokei_Kei1", "Gokei_Kei").at(kEquity), caption(thousand)})
            .labelAs("plButton37"),
        row("完成工事高/売上高",
            {yen("plKEdtUriagedaka", "KanseikojidakaNenheikinGokei").at(qx9::section::KeishinJoho),
             caption(thousand)})
            .labelAs("plButton20")
            .only(kVelmar),
        table(breakdown()),
        row("税引前当期利益④",
            {yen("plKEdtZeibikimaetTokirieki1", "ZeibikimaetTokirieki"), caption(thousand)}),
        row("経常利益⑤", {yen("plKEdtKeijoRieki1", "KeijoRieki"), caption(thousand)}),
        row("流動資産⑥", {yen("plKEdtRyudoShisan1", "RyudoShisan"), caption(thousand)}),
        row("流動負債⑦", {yen("plKEdtRyudoFusai1", "RyudoFusai"), caption(thousand)}),
        row("総資本対自己資本比率",
            ratioRow("plKEdtGokei_Kei3", "plKEdtSoshihon2", "JikoshihonHiritsu"))
            .as("rowJikoshihonHiritsu"),
        row("自己資本固定比率",
            ratioRow("plKEdtGokei_Kei4", "plKEdtKoteishisan2", "JikoshihonKoteihiritsu"))
            .as("rowJikoshihonKoteihiritsu"),
        row("流動比率", ratioRow("plKEdtRyudoShisan2", "plKEdtRyudoFusai2", "RyudoHiritsu"))
            .as("rowRyudoHiritsu"),
        row("総資本対経常利益率",
            ratioRow("plKEdtKeijoRieki2", "plKEdtSoshihon3", "SoshihonKeijoriekiritsu"))
            .as("rowSoshihonKeijoriekiritsu"),
        row("総資本純利益率",
            ratioRow("plKEdtZeibikimaetTokirieki2", "plKEdtSoshihon4", "SoshihonJunriekiritsu"))
            .as("rowSoshihonJunriekiritsu"),
        // Foreign capital: kept in the file, never shown.
        heading("hdrGaishi", "外資状況").hidden(),
        row("会社国籍", {radio("rdbtnGaikokusekiFlag", "GaikokusekiFlag", Mapping::Flag,
                               {"日本国籍", "外国籍"})})
            .hidden(),
        row("国名1", {edit("plKEdtGaishiKokumei1", "GaishiKokumei1").width(12)}).hidden(),
        row("国名1資本比率",
            {edit("plKEdtGaishiHiritsu1", "GaishiHiritsu1").right().width(5).numbers(),
             caption("％　（小数第１位未満四捨五入）")})
            .hidden(),
        row("国名２", {edit("plKEdtGaishiKokumei2", "GaishiKokumei2").width(12)}).hidden(),
        row("国名２資本比率",
            {edit("plKEdtGaishiHiritsu2", "GaishiHiritsu2").right().width(5).numbers(),
             caption("％　（小数第１位未満四捨五入）")})
            .hidden(),
        separator("lineKaishajoho1"),
        row("創業年月日", {date("jvdbdpedtSogyoDate", "SogyoDate")})
            .hint("1900年以前の日付を入力する場合は直接入力してください。"),
        row("休業・転（廃）業期間",
            {date("jvdbdpedtKyugyoKikanKaishiDate", "KyugyoKikanKaishiDate"), caption("～"),
             date("jvdbdpedtKyugyoKikanShuryoDate", "KyugyoKikanShuryoDate")})
            .example("例）794年10月22日の場合…0794/10/22"),
        row("現組織への変更", {date("jvdbdpedtGenSoshikiHenkoDate", "GenSoshikiHenkoDate")}),
        row("営業年数", {edit("plKEdtEigyonensu", "Eigyonensu").right().width(4).numbers()}),
        heading("hdrShokuinsu", "常勤職員数"),
        row("技術職員数", {staff("plKEdtShokuinsu1", "Shokuinsu1"), caption("人")})
            .labelAs("plButton176")
            .only(kVelmar | kQuell),
        row("販売職員数", {staff("plKEdtShokuinsu2", "Shokuinsu2"), caption("人")})
            .only(kVelmar | kQuell),
        row("事務職員数", {staff("plKEdtShokuinsu3", "Shokuinsu3"), caption("人")})
            .only(kVelmar | kQuell),
        row("その他職員数", {staff("plKEdtShokuinsu4", "Shokuinsu4"), caption("人")})
            .only(kVelmar | kQuell),
        row("合計", {staff("plKEdtGokeiSu", "GokeiSu"), caption("人")}).only(kVelmar | kQuell),
        row("うち役員数", {staff("plKEdtYakuinSu", "YakuinSu"), caption("人")})
            .only(kVelmar | kQuell),
        table(darnowStaff()).only(kDarnow),
        heading("hdrISO", {"ISO取得状況", "ISO取得状況", "事業所として取得している資格"}),
        note("noteISO", "※主たる営業所または委任先の所在地がVelmar市内にある場合は、該当するもの"
                        "を入力して下さい。")
            .only(kVelmar),
        table(iso()),
        row("ISMS/Pマーク",
            {radio("rdbtnISMSPMarkFlag", "ISMSPMarkFlag", Mapping::Flag, {"無", "有"})})
            .only(kDarnow),
        row("その他の資格", {edit("plKEdtSonotaShikaku1", "SonotaShikaku1")}).only(kDarnow),
        row("", {edit("plKEdtSonotaShikaku2", "SonotaShikaku2").named("その他の資格2")})
            .only(kDarnow),
        row("", {edit("plKEdtSonotaShikaku3", "SonotaShikaku3").named("その他の資格3")})
            .only(kDarnow),
        row("適格組合証明番号", {edit("plKEdtTekikakukumiaiNo", "TekikakukumiaiNo").numbers()})
            .only(kVelmar | kQuell)
            .hidden(),
        row("適格組合証明年月日", {date("jvdbdpedtTekikakukumiaiDate", "TekikakukumiaiDate")})
            .only(kVelmar | kQuell)
            .hidden(),
        row("申請書作成日", {date("jvdbdpedtShinseishosakuseiDate", "ShinseishosakuseiDate")})
            .only(kVelmar | kQuell),
        separator("lineKaishajoho2"),
        heading("hdrTanto", "内容に関する担当").only(kDarnow),
        row("申請担当者所属", {kana("plKEdtShinseitantoShozoku", "ShinseitantoShozoku")}),
        row("申請担当者名",
            {kana("plKEdtShinseitantosha", "Shinseitantosha").readingTo("edtShinseitantoshaKana")}),
        row("申請担当者名フリガナ",
            {edit("edtShinseitantoshaKana", "ShinseitantoshaKana").ime(ImeMode::Katakana)}),
        row("申請担当TEL",
            {plain("plKEdtShinseitantoTEL", "ShinseitantoTEL", 10).numbers(), caption("(内線番号)"),
             plain("plKEdtShinseitantoTELNaisen", "ShinseitantoTELNaisen", 5).numbers()}),
        row("申請担当FAX", {plain("plKEdtShinseitantoFAX", "ShinseitantoFAX", 10).numbers()}),
        row("申請担当メールアドレス", {plain("plKEdtShinseitantoEmail", "ShinseitantoEmail", 20)}),
    };
}

// Lists the page's keys in a fixed order. Keys for rows shown only in some editions, such as
// ISMSPMarkFlag or the hidden foreign-capital and Tekikakukumiai keys, are listed for every
// edition; only the staff keys depend on the edition.
QStringList kaishajohoKeyOrder(Edition edition)
{
    // Chokuzenkessanji_Shihonkin is already listed here, ahead of the breakdown.
    QStringList keys = {QStringLiteral("KanseikojidakaNenheikinGokei"), QStringLiteral("Soshihon"),
                        QStringLiteral("Koteishisan"),
                        QStringLiteral("Chokuzenkessanji_Shihonkin")};
    // The breakdown column by column.
    const QStringList columns = {QStringLiteral("Chokuzenkessanji"),
                                 QStringLiteral("Joyokessonkin"), QStringLiteral("Kei"),
                                 QStringLiteral("Zogengaku"), QStringLiteral("Gokei")};
    const QStringList rows = {QStringLiteral("Shihonkin"), QStringLiteral("Shihonkin_Gaishi"),
                              QStringLiteral("Tsumitatekin"), QStringLiteral("Kurikoshikin"),
                              QStringLiteral("Kei")};
    // Columns form the outer loop, so all five rows of one column come before the next column. The
    // first pair, Chokuzenkessanji_Shihonkin, is already present and is skipped, so 24 keys are
    // added and the list holds 28.
    for (const QString& c : columns)
        for (const QString& r : rows) {
            const QString key = c + QLatin1Char('_') + r;
            if (!keys.contains(key))
                keys.append(key);
        }
    keys << QStringLiteral("ZeibikimaetTokirieki") << QStringLiteral("KeijoRieki")
         << QStringLiteral("RyudoShisan") << QStringLiteral("RyudoFusai")
         << QStringLiteral("JikoshihonHiritsu") << QStringLiteral("JikoshihonKoteihiritsu")
         << QStringLiteral("RyudoHiritsu") << QStringLiteral("SoshihonKeijoriekiritsu")
         << QStringLiteral("SoshihonJunriekiritsu") << QStringLiteral("Eigyonensu")
         << QStringLiteral("KyugyoKikanKaishiDate") << QStringLiteral("KyugyoKikanShuryoDate")
         << QStringLiteral("GenSoshikiHenkoDate") << QStringLiteral("SogyoDate");
    // Staff: Velmar and Quell in their rows' order; Darnow column by column.
    if (edition != Edition::Darnow)
        keys << QStringLiteral("Shokuinsu1") << QStringLiteral("Shokuinsu2")
             << QStringLiteral("Shokuinsu3") << QStringLiteral("Shokuinsu4")
             << QStringLiteral("GokeiSu") << QStringLiteral("YakuinSu");
    else
        for (const QString& suffix : {QString(), QStringLiteral("_2")}) {
            // The outer suffix loop lists all seven 全社 keys first, then the 委任先 keys:
            // "Shokuinsu1%1Uchiwake1" becomes "Shokuinsu1Uchiwake1" with the empty suffix and
            // "Shokuinsu1_2Uchiwake1" with "_2".
            for (const QString& k :
                 {QStringLiteral("Shokuinsu3%1"), QStringLiteral("Shokuinsu1%1"),
                  QStringLiteral("Shokuinsu1%1Uchiwake1"), QStringLiteral("Shokuinsu1%1Uchiwake2"),
                  QStringLiteral("Shokuinsu1%1Uchiwake3"), QStringLiteral("Shokuinsu4%1"),
                  QStringLiteral("GokeiSu%1")}) {
                const QString key = k.arg(suffix);
                if (!keys.contains(key))
                    keys.append(key);
            }
        }
    keys << QStringLiteral("GaikokusekiFlag") << QStringLiteral("GaishiKokumei1")
         << QStringLiteral("GaishiHiritsu1") << QStringLiteral("GaishiKokumei2")
         << QStringLiteral("GaishiHiritsu2");
    // Grouped field by field, each field's two rows together: ISOType1, ISOType2, ISONo1 and so
    // on, not row by row as on the page.
    for (const QString& k :
         {QStringLiteral("ISOType"), QStringLiteral("ISONo"), QStringLiteral("ISOHani"),
          QStringLiteral("ISONengappi"), QStringLiteral("ISOYukokigen")})
        keys << k + QLatin1Char('1') << k + QLatin1Char('2');
    keys << QStringLiteral("TekikakukumiaiNo") << QStringLiteral("TekikakukumiaiDate")
         << QStringLiteral("ShinseishosakuseiDate") << QStringLiteral("ISMSPMarkFlag")
         << QStringLiteral("SonotaShikaku1") << QStringLiteral("SonotaShikaku2")
         << QStringLiteral("SonotaShikaku3") << QStringLiteral("ShinseitantoShozoku")
         << QStringLiteral("Shinseitantosha") << QStringLiteral("ShinseitantoshaKana")
         << QStringLiteral("ShinseitantoTEL") << QStringLiteral("ShinseitantoTELNaisen")
         << QStringLiteral("ShinseitantoFAX") << QStringLiteral("ShinseitantoEmail");
    return keys;
}
