// The applicant page (tbshtHonten): identity of the applicant as a business. All keys
// live at the root of the file.
#include "pagerows/PageTables.h"
#include "storage/FileKeys.h"

namespace {

// One mode per edition in the order the three-text hints below use (Velmar, Quell, Darnow).
// Velmar's combos get no input method at all; Quell and Darnow get one that is present but off.
const PerEdition<ImeMode> kOffInVelmar{ImeMode::Disabled, ImeMode::Closed, ImeMode::Closed};
// Shared hint texts, reused by every reading row and by the phone and fax rows.
const EdText kKatakanaHint("※全角カタカナで入力");
const EdText kTelHint("※数値をハイフンで区切って入力");

// Reading field: a plain edit starting in Katakana mode. The kana fields name it as their reading
// target by its widget name through readingTo.
FieldSpec reading(const QString& name, const QString& key)
{
    return edit(name, key).ime(ImeMode::Katakana);
}

// Used for phone, fax and mail; the phone and fax rows add numbers() on top. Input starts
// alphanumeric, and the width is given in characters.
FieldSpec plain(const QString& name, const QString& key, int chars)
{
    // Kana edits without a reading field behave as plain edits.
    return kana(name, key).ime(ImeMode::Closed).width(chars);
}

} // namespace

// Rows are listed in page order, and each field pairs a widget name with its file key. req() marks
// a row required and only() limits it to the listed editions. Where a hint, example or radio
// caption gives three texts, they follow the edition order of kOffInVelmar.
QList<RowSpec> hontenRows()
{
    // The corporate number row is Darnow-only and accepts up to 13 digits with no input method.
    // The address parts have no readingTo, so the address reading is typed on its own. The slot
    // row reserves a place for a widget the page supplies. Each separator names a dividing line
    // between groups of rows.
    return {
        row("申請日", {date("jvdbdpedtShinseishosakuseiDate", "ShinseishosakuseiDate")})
            .req()
            .only(kDarnow)
            .hint("※入力しないと警告が出る項目があるため、空欄で進まないようにしてください。"),
        row("新規継続区分", {codeCombo("cmbShinkiKeizokuKubun", "ShinkikeizokuFlag", "新規", "継続")
                                 .ime(kOffInVelmar)
                                 .width(6)})
            .req()
            .hint({"※Velmar市に初めて申請する場合は「新規」、それ以外は「継続」を選択",
                   "※Quell町に初めて申請する場合は「新規」、それ以外は「継続」を選択",
                   "※Darnow町に初めて申請する場合は「新規」、それ以外は「継続」を選択"}),
        row("定期/随時区分",
            {codeCombo("cmbTeikiZuijiKubun", "TeikiZuijiFlag", "定期", "随時").width(6)})
            .req()
            .only(kQuell | kDarnow)
            .hint("※受付期間中の申請の場合は「定期」、受付期間外の場合は「随時」を選択"),
        row("法人/個人区分", {codeCombo("cmbHoujinKojinKubun", "KojinHojinKubun", "法人", "個人")
                                  .ime(kOffInVelmar)
                                  .width(6)})
            .req()
            .hint("※申請事業者が法人なのか個人なのかを選択"),
        row("法人番号", {edit("edtHojinBango", "HojinBango")
                             .limit(13)
                             .digits()
                             .ime(ImeMode::Disabled)
                             .width(10)})
            .only(kDarnow)
            .hint("※法人の申請の場合は国税庁から指定された法人番号（13桁）を入力"),
        separator("lineHonten1"),
        row("法人区分", {masterCombo("cmbHoujinKubun1", "HojinKubun", mst::list::HojinkubunList)
                             .ime(kOffInVelmar)
                             .width(12)}),
        row("法人前後区分",
            {radio("rdbtnHojinZengoKubun", "HojinZengoKubun", Mapping::Radio3,
                   {EdText("「商号又は名称」の前", "商号又は名称の前", "商号又は名称の前"),
                    EdText("「商号又は名称」の後", "商号又は名称の後", "商号又は名称の後")})}),
        row("商号又は名称",
            {kana("plKEdtShogoMeisho1", "ShogoMeisho").readingTo("edtShogoMeishoKana")})
            .req(),
        row("商号又は名称フリガナ", {reading("edtShogoMeishoKana", "ShogoMeishoKana")})
            .req()
            .hint(kKatakanaHint),
        row("営業所名", {kana("plKEdtEigyosho", "Eigyosho").readingTo("edtEigyoshoKana")}),
        row("営業所名フリガナ", {reading("edtEigyoshoKana", "EigyoshoKana")}).hint(kKatakanaHint),
        // How a company name splits into the fields above (HontenPage puts it here).
        slot("memoHojinKubunExample"),
        separator("lineHonten2"),
        row("代表者氏名", {kana("plKEdtDaihyosha", "Daihyosha").readingTo("edtDaihyoshaKana")})
            .req()
            .hint("※姓と名の間にスペース入力")
            .example("例）さんぷる　太郎"),
        row("代表者フリガナ", {reading("edtDaihyoshaKana", "DaihyoshaKana")})
            .req()
            .hint(kKatakanaHint)
            .example("例）サンプル　タロウ"),
        row("代表者役職", {kana("plKEdtDaihyoshaYakushoku", "DaihyoshaYakushoku")
                               .readingTo("edtDaihyoshaYakushokuKana")})
            .req()
            .example("例）代表取締役"),
        row("代表者役職フリガナ", {reading("edtDaihyoshaYakushokuKana", "DaihyoshaYakushokuKana")})
            .req()
            .hint(kKatakanaHint)
            .example("例）ダイヒョウトリシマリヤク"),
        separator("lineHonten3"),
        row("郵便番号", {postal("plKEdtYubimbango", "Yubimbango")})
            .req()
            .hint("※半角数値7桁で入力")
            .example({"例）9870017", "例）9860033", "例）9850025"}),
        row("所在地（都道府県）", {listCombo("cmbTodofuken", "Todofuken", mst::list::TodofukenList)
                                       .ime(ImeMode::Hiragana)
                                       .width(8)})
            .req()
            .example({"例）Ostrel県", "例）Marsk県", "例）Marsk県"}),
        row("所在地（市区町村）", {kana("plKEdtShikuchoson", "Shikuchoson")})
            .req()
            .example({"例）Velmar市", "例）Quell町", "例）Darnow町"}),
        row("所在地（字・番地等）", {kana("plKEdtChoiki", "Choiki")})
            .req()
            .example({"例）中央一丁目2番3号", "例）大字本郷123番地", "例）字北原45番地"}),
        row("所在地フリガナ", {reading("edtShozaichiKana", "ShozaichiKana")})
            .req()
            .example({"例）チュウオウ1チョウメ2バン3ゴウ", "例）オオアザホンゴウ123バンチ",
                      "例）アザキタハラ45バンチ"}),
        separator("lineHonten4"),
        row("電話番号", {plain("plKEdtTEL", "TEL", 10).numbers()})
            .req()
            .hint(kTelHint)
            .example({"例）0123-45-6789", "例）0124-56-7890", "例）0125-67-8901"}),
        row("FAX番号", {plain("plKEdtFAX", "FAX", 10).numbers()})
            .hint(kTelHint)
            .example({"例）0123-45-6780", "例）0124-56-7891", "例）0125-67-8902"}),
        row("メールアドレス", {plain("plKEdtEmail", "Email", 20)}).example("例）sample@example.jp"),
    };
}
