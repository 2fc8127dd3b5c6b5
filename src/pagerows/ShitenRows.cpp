// The delegate office page (tbshtShiten): the branch to which the applicant delegates
// the application. All keys live at the root of the file.
#include "pagerows/PageTables.h"
#include "storage/FileKeys.h"

namespace {

// The first of the three edition slots gets Disabled and the other two get Closed. Only the two
// display fields for legal-entity type and name use it.
const PerEdition<ImeMode> kOffInVelmar{ImeMode::Disabled, ImeMode::Closed, ImeMode::Closed};
// This hint is shared by the three katakana reading rows.
const EdText kKatakanaHint("※全角カタカナで入力");
// This hint is shared by the phone and fax rows.
const EdText kTelHint("※数値をハイフンで区切って入力");

// These are the reading fields that the kana fields name through readingTo. For example,
// plKEdtInin_Eigyosho names edtInin_EigyoshoKana.
FieldSpec reading(const QString& name, const QString& key)
{
    return edit(name, key).ime(ImeMode::Katakana);
}

// The phone and fax fields use 10 characters and the email field uses 20. Phone and fax also get
// .numbers().
FieldSpec plain(const QString& name, const QString& key, int chars)
{
    return kana(name, key).ime(ImeMode::Closed).width(chars);
}

} // namespace

// The rows appear in page order, with labels lblShiten1 to lblShiten17 and separators between the
// groups. Where three examples are given they are one per edition, and a single string serves all
// editions.
QList<RowSpec> shitenRows()
{
    // The flag, the two display fields, fax and email are not required. The display fields are
    // given no file key here.
    return {
        row("代理人の有無",
            {radio("rdbtnDairininFlag", "DairininFlag", Mapping::Flag, {"無", "有"})})
            .labelAs("lblShiten1")
            .hint("※代理人（支店等）がある場合は「有」を、それ以外は「無」を選択"),
        separator("lineShiten1"),
        row("法人区分", {display("plKEdtHoujinKubun2").ime(kOffInVelmar).width(12)})
            .labelAs("lblShiten2"),
        row("商号又は名称", {display("plKEdtShogoMeisho2").ime(kOffInVelmar)})
            .labelAs("lblShiten3"),
        separator("lineShiten2"),
        row("営業所名",
            {kana("plKEdtInin_Eigyosho", "Inin_Eigyosho").readingTo("edtInin_EigyoshoKana")})
            .req()
            .labelAs("lblShiten4")
            .example({"例）Velmar支店", "例）Quell営業所", "例）Darnow営業所"}),
        row("営業所名フリガナ", {reading("edtInin_EigyoshoKana", "Inin_EigyoshoKana")})
            .req()
            .labelAs("lblShiten5")
            .hint(kKatakanaHint)
            .example(
                {"例）ベルマーシテン", "例）クエルエイギョウショ", "例）ダーナウエイギョウショ"}),
        separator("lineShiten3"),
        row("代理人氏名",
            {kana("plKEdtInin_Daihyosha", "Inin_Daihyosha").readingTo("edtInin_DaihyoshaKana")})
            .req()
            .labelAs("lblShiten6")
            .example("例）さんぷる　次郎"),
        row("代理人フリガナ", {reading("edtInin_DaihyoshaKana", "Inin_DaihyoshaKana")})
            .req()
            .labelAs("lblShiten7")
            .hint(kKatakanaHint)
            .example("例）サンプル　ジロウ"),
        separator("lineShiten4"),
        row("代理人役職", {kana("plKEdtInin_DaihyoshaYakushoku", "Inin_DaihyoshaYakushoku")
                               .readingTo("edtInin_DaihyoshaYakushokuKana")})
            .req()
            .labelAs("lblShiten8")
            .example("例）取締役"),
        row("代理人役職フリガナ",
            {reading("edtInin_DaihyoshaYakushokuKana", "Inin_DaihyoshaYakushokuKana")})
            .req()
            .labelAs("lblShiten9")
            .hint(kKatakanaHint)
            .example("例）トリシマリヤク"),
        separator("lineShiten5"),
        row("郵便番号", {postal("plKEdtInin_Yubimbango", "Inin_Yubimbango")})
            .req()
            .labelAs("lblShiten10")
            .hint("※半角数値7桁で入力")
            .example({"例）9870018", "例）9860034", "例）9850026"}),
        separator("lineShiten6"),
        row("所在地（都道府県）",
            {listCombo("cmbInin_Todofuken", "Inin_Todofuken", mst::list::TodofukenList)
                 .ime(ImeMode::Disabled)
                 .width(8)})
            .req()
            .labelAs("lblShiten11")
            .example({"例）Ostrel県", "例）Marsk県", "例）Marsk県"}),
        row("所在地（市区町村）", {kana("plKEdtInin_Shikuchoson", "Inin_Shikuchoson")})
            .req()
            .labelAs("lblShiten12")
            .example({"例）Velmar市", "例）Quell町", "例）Darnow町"}),
        row("所在地（字・番地等）", {kana("plKEdtInin_Choiki", "Inin_Choiki")})
            .req()
            .labelAs("lblShiten13")
            .example({"例）本町四丁目5番6号", "例）大字新田78番地", "例）字南原9番地"}),
        row("所在地フリガナ", {reading("edtInin_ShozaichiFurigana", "Inin_ShozaichiFurigana")})
            .req()
            .labelAs("lblShiten14")
            .example({"例）ホンマチ4チョウメ5バン6ゴウ", "例）オオアザシンデン78バンチ",
                      "例）アザミナミハラ9バンチ"}),
        separator("lineShiten7"),
        row("電話番号", {plain("plKEdtInin_TEL", "Inin_TEL", 10).numbers()})
            .req()
            .labelAs("lblShiten15")
            .hint(kTelHint)
            .example({"例）0123-45-1111", "例）0124-56-2222", "例）0125-67-3333"}),
        row("FAX番号", {plain("plKEdtInin_FAX", "Inin_FAX", 10).numbers()})
            .labelAs("lblShiten16")
            .hint(kTelHint)
            .example({"例）0123-45-1112", "例）0124-56-2223", "例）0125-67-3334"}),
        separator("lineShiten8"),
        row("メールアドレス", {plain("plKEdtInin_Email", "Inin_Email", 20)})
            .labelAs("lblShiten17")
            .example("例）branch@example.jp"),
    };
}
