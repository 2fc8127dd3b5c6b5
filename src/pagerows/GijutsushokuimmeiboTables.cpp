/*
 * Builds the fixed table of staff list page variants, one for each edition and category that has
 * such a page, and looks them up. Small builders each start from text and set only what their kind
 * needs; the variant functions compose them into column lists, and some variants copy another
 * variant and replace parts of it. meiboVariant builds all seven variants once into a
 * function-local static list and returns pointers into it, which stay valid for the rest of the
 * run; a pair without a page gets nullptr.
 */
#include "pagerows/GijutsushokuimmeiboTables.h"

#include "storage/FileKeys.h"

namespace {

using C = GyoshuCategory;
using E = Edition;
using K = MeiboColumn::Kind;
using I = MeiboColumn::Items;

const QString kNotesHead = QStringLiteral("　【注意事項】");
const QString kKeishinList = qx9::list::KeishinList;
const QString kGyoshuDaiKoji = mst::list::GyoshuDaiList(GyoshuCategory::Koji);

// Base of every other builder, so caption, key, width and IME are set the same way everywhere;
// kind stays Text and the IME defaults to Disabled.
MeiboColumn text(const QString& caption, const QString& key, int width,
                 ImeMode ime = ImeMode::Disabled)
{
    MeiboColumn c;
    c.caption = caption;
    c.key = key;
    c.width = width;
    c.ime = ime;
    return c;
}

MeiboColumn hiragana(const QString& caption, const QString& key, int width)
{
    return text(caption, key, width, ImeMode::Hiragana);
}

// onChange true makes the date editor write its cell on every change instead of only when it is
// left; the Velmar building page and the Darnow non-construction pages pass true.
MeiboColumn date(const QString& caption, const QString& key, int width, bool onChange = false)
{
    MeiboColumn c = text(caption, key, width);
    c.kind = K::Date;
    c.onChange = onChange;
    return c;
}

// plain defaults to true, meaning the value is written without commas; only darnowGyomu's years
// column passes false, and darnowBuppin inherits it.
MeiboColumn number(const QString& caption, const QString& key, int width, bool plain = true)
{
    MeiboColumn c = text(caption, key, width);
    c.kind = K::Number;
    c.plainNumber = plain;
    return c;
}

// digits is the code length of the master list items and codeWidth the characters written into the
// cell; for example quellKoji passes 4 and 4, darnowKoji 3 and 4, and the Velmar pages 3 and 3.
MeiboColumn qualification(const QString& caption, const QString& key, int width,
                          const QString& list, int digits, int codeWidth)
{
    MeiboColumn c = text(caption, key, width);
    c.kind = K::Combo;
    c.items = I::Qualifications;
    c.list = list;
    c.digits = digits;
    c.codeWidth = codeWidth;
    return c;
}

// Every business-type combo writes two characters into its cell; items chooses between the working
// copy's chosen types and all of its types, list names that working-copy list and typeList the
// master list naming the types.
MeiboColumn businessType(const QString& caption, const QString& key, int width, I items,
                         const QString& list, const QString& typeList)
{
    MeiboColumn c = text(caption, key, width);
    c.kind = K::Combo;
    c.items = items;
    c.list = list;
    c.typeList = typeList;
    c.codeWidth = 2;
    return c;
}

// Gives count columns keyed YushikakuNo1 to YushikakuNoN with one shared caption, so they sit
// under a single heading box; for example count 5 yields YushikakuNo1 to YushikakuNo5, each 49
// wide with 3-digit codes.
QList<MeiboColumn> qualifications(int count, const QString& list)
{
    QList<MeiboColumn> cols;
    for (int n = 1; n <= count; ++n)
        cols.append(qualification(QStringLiteral("有資格区分コード"),
                                  QStringLiteral("YushikakuNo%1").arg(n), 49, list, 3, 3));
    return cols;
}

// Name column shared by all three Velmar pages, typed with the Hiragana IME.
const MeiboColumn kVelmarShimei = hiragana(QStringLiteral("氏名"), QStringLiteral("Shimei"), 149);

// Base of the other two Velmar variants, which copy it and so inherit its notes, keepPageScroll
// and writeRoutine unless they replace them.
MeiboVariant velmarKoji()
{
    MeiboVariant v;
    v.edition = E::Velmar;
    v.category = C::Koji;
    v.notes = {kNotesHead,
               QStringLiteral("　・Velmar市以外の様式（県または国土交通省様式）で技術職員"
                              "名簿の提出を希望する場合は、下記入力を省略可")};
    // Name and birth date come first, then five qualification codes, two chosen business types and
    // the certificate number typed with half-width digits.
    v.columns = {kVelmarShimei, date(QStringLiteral("生年月日\n（西暦で入力）"),
                                     QStringLiteral("Seinengappi"), 124)};
    v.columns += qualifications(5, mst::list::YushikakuKubunList(GyoshuCategory::Koji));
    for (int n = 1; n <= 2; ++n)
        v.columns.append(businessType(QStringLiteral("実務経験者\n担当業種コード"),
                                      QStringLiteral("GyoshuNo%1").arg(n), 49, I::ChosenTypes,
                                      kKeishinList, kGyoshuDaiKoji));
    v.columns.append(text(QStringLiteral("監理技術者資格\n者証交付番号"),
                          QStringLiteral("KanrigijutsushaNo"), 174)
                         .numbers());
    v.count = MeiboCount::Shown;
    v.keepPageScroll = true;
    v.writeRoutine = QStringLiteral("XMLINI_Write_Gijutsushokuin");
    return v;
}

MeiboVariant velmarGyomu()
{
    // Keeps the notes, keepPageScroll and writeRoutine of velmarKoji but rebuilds the columns
    // without business types or certificate number, and the count is hidden but written with its
    // separators.
    MeiboVariant v = velmarKoji();
    v.category = C::Gyomu;
    v.columns = {kVelmarShimei, date(QStringLiteral("生年月日\n（西暦で入力）"),
                                     QStringLiteral("Seinengappi"), 124)};
    v.columns += qualifications(5, mst::list::YushikakuKubunList(GyoshuCategory::Gyomu));
    v.count = MeiboCount::HiddenAsShown;
    return v;
}

MeiboVariant velmarTatemono()
{
    MeiboVariant v = velmarKoji();
    v.category = C::Tatemono;
    // The building page shows no notes at all.
    v.notes = {};
    // This page's editors also write their cell on every change.
    v.columns = {kVelmarShimei, date(QStringLiteral("生年月日\n（西暦で入力）"),
                                     QStringLiteral("Seinengappi"), 124, true)};
    MeiboColumn type =
        businessType(QStringLiteral("主に従事する\n業種コード"), QStringLiteral("GyoshuNo1"), 99,
                     I::ChosenTypes, qx9::list::ShinseiGyoshuList(GyoshuCategory::Tatemono),
                     mst::list::GyoshuDaiList(GyoshuCategory::Tatemono));
    // Blanks are dropped from the code when it is written.
    type.trimCode = true;
    type.onChange = true;
    v.columns.append(type);
    // The loop variable is a copy, so onChange is set on each of the fifteen qualification columns
    // before it is appended.
    for (MeiboColumn c :
         qualifications(15, mst::list::YushikakuKubunList(GyoshuCategory::Tatemono))) {
        c.onChange = true;
        v.columns.append(c);
    }
    v.count = MeiboCount::HiddenAsShown;
    return v;
}

MeiboVariant quellKoji()
{
    MeiboVariant v;
    v.edition = E::Quell;
    v.category = C::Koji;
    v.notes = {
        kNotesHead,
        QStringLiteral("　・技術職員１名に付き参加希望工事は１種類とします。"),
        QStringLiteral("　　技術職員１名が２種類以上を兼務することはできません。（町内業者以外）"),
        QStringLiteral("　・県内の営業所、支店等で申請する場合は、県外に勤務する技術者は入力"),
        QStringLiteral("　　しないでください。"),
        QStringLiteral("　・管理技術者資格証所有者は交付番号を忘れずに入力してください。")};
    MeiboColumn chosen =
        businessType(QStringLiteral("希望業種\n区分コード"), QStringLiteral("GyoshuNo1"), 74,
                     I::ChosenTypes, kKeishinList, kGyoshuDaiKoji);
    // Both business-type columns of this page are written as the integer of their first two
    // characters.
    chosen.integerCode = true;
    MeiboColumn all = businessType(QStringLiteral("監理技術者免許\n業種区分コード"),
                                   QStringLiteral("kanrigijutsushaGyoshuNo"), 124, I::AllTypes,
                                   kKeishinList, kGyoshuDaiKoji);
    all.integerCode = true;
    v.columns = {
        chosen,
        hiragana(QStringLiteral("氏名"), QStringLiteral("Shimei"), 149),
        number(QStringLiteral("年齢"), QStringLiteral("Nenrei"), 49),
        qualification(QStringLiteral("主な資格\n区分コード"), QStringLiteral("YushikakuNo1"), 99,
                      mst::list::YushikakuKubunList(GyoshuCategory::Koji), 4, 4),
        text(QStringLiteral("免許番号"), QStringLiteral("MenkyoNo"), 99, ImeMode::Closed).numbers(),
        date(QStringLiteral("免許年月日"), QStringLiteral("MenkyoNengappi"), 124),
        text(QStringLiteral("監理技術者\n免許番号"), QStringLiteral("KanrigijutsushaNo"), 124,
             ImeMode::Closed)
            .numbers(),
        all,
        hiragana(QStringLiteral("最終学歴"), QStringLiteral("Saishugakureki"), 124),
        number(QStringLiteral("実務経験\n年数"), QStringLiteral("JitsumukeikenNensu"), 74),
        date(QStringLiteral("雇用年月日"), QStringLiteral("KoyoNengappi"), 124),
        hiragana(QStringLiteral("備考"), QStringLiteral("Biko"), 74),
    };
    v.count = MeiboCount::Shown;
    v.keepPageScroll = true;
    v.focusGridOnEntry = true;
    v.writeRoutine = QStringLiteral("XMLINI_Write_Gijutsushokuin");
    return v;
}

// The construction page gets one extra line before the closing line, so it has six lines and the
// other Darnow pages five.
QStringList darnowNotes(bool construction)
{
    QStringList notes = {
        kNotesHead,
        QStringLiteral(
            "　・常勤技術者調べの記載量が多く、入力が困難な場合は、Darnow町様式と同様の項目の"
            "記載がある任意様式での提出も可とする。"),
        QStringLiteral("　・委任先がある場合については、委任先のみ記入してください。"),
        QStringLiteral(
            "　・資格毎に記入し、一人が複数の資格を保有する場合は、資格毎に氏名等を複数入力し"
            "てください。")};
    if (construction)
        notes.append(
            QStringLiteral("　・管理技術者資格証所有者は交付番号を忘れずに入力してください。"));
    notes.append(
        QStringLiteral("　・「雇用年月」は、年・月まで解れば良いので、日付けは１日と入力で可と"
                       "する。（2018年12月の場合は「2018/12/1」）"));
    return notes;
}

// Captions shared by more than one Darnow page.
const QString kShurui = QStringLiteral("資格・免許等\nの種類");
const QString kKoyo = QStringLiteral("雇用年月\n（日付は1日で可）");

MeiboVariant darnowKoji()
{
    MeiboVariant v;
    v.edition = E::Darnow;
    v.category = C::Koji;
    v.notes = darnowNotes(true);
    v.columns = {
        qualification(kShurui, QStringLiteral("YushikakuNo1"), 99,
                      mst::list::YushikakuKubunList(GyoshuCategory::Koji), 3, 4),
        hiragana(QStringLiteral("証番号"), QStringLiteral("MenkyoNo"), 124).numbers(),
        date(QStringLiteral("取得年月日"), QStringLiteral("MenkyoNengappi"), 124),
        hiragana(QStringLiteral("氏名"), QStringLiteral("Shimei"), 99),
        date(QStringLiteral("生年月日"), QStringLiteral("Seinengappi"), 124),
        hiragana(QStringLiteral("監理技術者証番号"), QStringLiteral("KanrigijutsushaNo"), 124)
            .numbers(),
        date(QStringLiteral("監理技術者資格\n取得年月日"),
             QStringLiteral("KanrigijutsushaNengappi"), 124),
        date(kKoyo, QStringLiteral("KoyoNengappi"), 124),
        number(QStringLiteral("実務経験年数"), QStringLiteral("JitsumukeikenNensu"), 124),
    };
    // The certificate-holder count is neither shown nor enabled and is written without commas.
    v.count = MeiboCount::HiddenPlain;
    v.keepPageScroll = true;
    v.focusGridOnEntry = true;
    v.writeRoutine = QStringLiteral("XMLINI_Write_Gijutsushokuimmeibo_Koji");
    return v;
}

MeiboVariant darnowGyomu()
{
    // Sets no count, so the page has no certificate-holder value, and leaves keepPageScroll off.
    MeiboVariant v;
    v.edition = E::Darnow;
    v.category = C::Gyomu;
    v.notes = darnowNotes(false);
    // The date editors copy their text into the cell on every change.
    v.columns = {
        qualification(kShurui, QStringLiteral("YushikakuNo1"), 99,
                      mst::list::YushikakuKubunList(GyoshuCategory::Gyomu), 5, 5),
        text(QStringLiteral("証番号"), QStringLiteral("MenkyoNo"), 124).numbers(),
        date(QStringLiteral("取得年月日"), QStringLiteral("MenkyoNengappi"), 124, true),
        hiragana(QStringLiteral("氏名"), QStringLiteral("Shimei"), 99),
        date(QStringLiteral("生年月日"), QStringLiteral("Seinengappi"), 124, true),
        date(kKoyo, QStringLiteral("KoyoNengappi"), 124, true),
        number(QStringLiteral("実務経験年数"), QStringLiteral("JitsumukeikenNensu"), 124, false),
    };
    v.focusGridOnEntry = true;
    v.writeRoutine = QStringLiteral("XMLINI_Write_Gijutsushokuimmeibo_Gyomu");
    return v;
}

MeiboVariant darnowBuppin()
{
    // Copies darnowGyomu, keeping its notes, its on-change dates and its comma-keeping years
    // column, and swaps only the first two columns: the qualification combo becomes free Hiragana
    // text and the certificate number takes the Hiragana IME with half-width digits.
    MeiboVariant v = darnowGyomu();
    v.category = C::Buppin;
    v.columns[0] = hiragana(kShurui, QStringLiteral("YushikakuNo1"), 99);
    v.columns[1] = hiragana(QStringLiteral("証番号"), QStringLiteral("MenkyoNo"), 124).numbers();
    v.writeRoutine = QStringLiteral("XMLINI_Write_Gijutsushokuimmeibo_Buppin");
    return v;
}

} // namespace

const MeiboVariant* meiboVariant(Edition edition, GyoshuCategory category)
{
    // Built on first call only; the C++ runtime makes that initialisation happen once even with
    // concurrent callers.
    static const QList<MeiboVariant> variants = {velmarKoji(),  velmarGyomu(), velmarTatemono(),
                                                 quellKoji(),   darnowKoji(),  darnowGyomu(),
                                                 darnowBuppin()};
    // Linear search returning the first variant that matches both edition and category.
    for (const MeiboVariant& v : variants)
        if (v.edition == edition && v.category == category)
            return &v;
    return nullptr;
}
