/*
 * Maps a consultant kind number to its printed name through a fixed table indexed by number minus
 * one. Each entry holds the Quell wording and, where Darnow words it otherwise, a Darnow override.
 * The lookup checks the range before indexing. It falls back to the Quell wording when the edition
 * is not Darnow or the entry has no override.
 */
#include "documents/ConsultantCategories.h"

namespace {

struct Category
{
    const char* quell;
    const char* darnow; // null: worded as in Quell
};

// Row order is the numbering: entry i holds kind i + 1, so inserting or moving a row renumbers
// every kind after it.
const Category kCategories[kConsultantCategoryCount] = {
    {"測量一般", nullptr},
    {"地図の調整", nullptr},
    {"航空測量", nullptr},
    {"建築一般", nullptr},
    {"意匠", nullptr},
    {"構造", nullptr},
    {"冷暖房", "暖冷房"},
    {"衛生", nullptr},
    {"電気", nullptr},
    {"建築積算", nullptr},
    {"機械積算", nullptr},
    {"電気積算", nullptr},
    {"工事監理（建築）", nullptr},
    {"工事監理（電気）", nullptr},
    {"工事監理（機械）", nullptr},
    {"調査", nullptr},
    {"耐震診断", nullptr},
    {"地区計画及び地域計画", nullptr},
    {"河川・砂防及び海岸", nullptr},
    {"港湾及び空港", nullptr},
    {"電力土木", nullptr},
    {"道路", nullptr},
    {"鉄道", nullptr},
    {"上水道及び工業用水", nullptr},
    {"下水道", nullptr},
    {"農業土木", nullptr},
    {"森林土木", nullptr},
    {"水産土木", nullptr},
    {"廃棄物", nullptr},
    {"造園", nullptr},
    {"都市計画及び地方計画", nullptr},
    {"地質", nullptr},
    {"土質及び基礎", nullptr},
    {"鋼構造物及びコンクリート", "鋼構造及びコンクリート"},
    {"トンネル", nullptr},
    {"施工計画・施工設備及び積算", nullptr},
    {"建設環境", nullptr},
    {"機械", nullptr},
    {"電気電子", nullptr},
    {"交通量調査", nullptr},
    {"環境調査", nullptr},
    {"経済調査", nullptr},
    {"分析・解析", nullptr},
    {"宅地造成", nullptr},
    {"電算関係", nullptr},
    {"計算業務", nullptr},
    {"資料等整理", nullptr},
    {"施工管理", nullptr},
    {"地　質　調　査", "地質調査"},
    {"土地調査", nullptr},
    {"土地評価", nullptr},
    {"物件", nullptr},
    {"機械工作物", nullptr},
    {"営業補償・特殊補償", nullptr},
    {"事業損失", nullptr},
    {"補償関連", nullptr},
    {"不動産鑑定", nullptr},
    {"登記手続等", nullptr},
};

} // namespace

QString consultantCategoryName(int no, DocEdition edition)
{
    // Checked before indexing: for example, 0 or 59 returns an empty string rather than reading
    // outside the table.
    if (no < 1 || no > kConsultantCategoryCount)
        return QString();
    const Category& c = kCategories[no - 1];
    // Both conditions must hold: for example, kind 7 gives 暖冷房 under Darnow and 冷暖房 under any
    // other edition.
    const char* name = edition == DocEdition::Darnow && c.darnow ? c.darnow : c.quell;
    return QString::fromUtf8(name);
}
