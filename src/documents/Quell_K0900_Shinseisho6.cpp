// 常勤技術者調べ（技術者経歴書）: the full-time engineers, A4 landscape, ten a
// page in list order, each page numbered "k/n" at its foot. Business types and
// qualifications are the master list's names of the codes the staff page
// stores.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The slots start just right of the divider at 2060 and end at 2810, inside the frame; kTradeWidth
// is passed to both the slots and QuellTradeNameValues.
constexpr int kTradeX = 2070;
constexpr int kTradeWidth = 740;

// The name of a numeric code; a code that is no number leaves the cell blank.
QString nameOf(const QHash<int, QString>& names, const QString& code)
{
    // QHash::value gives an empty QString for a code the master does not hold, so that case is
    // blank too.
    int no = 0;
    return QuellCode(code, no) ? names.value(no) : QString();
}

} // namespace

const FormDescription& TDoc_quell_marsk::K0900_Form()
{
    // Built once, on the first call; later calls return the same description.
    static const FormDescription form = [] {
        FormDescription f;
        f.name = QStringLiteral("K0900_Shinseisho6");
        f.orientation = poLandscape;
        f.whenNoRows = FormEmpty::MarkOnly;
        f.texts = {
            {{150, 2820, 200, 280},
             QStringLiteral("常勤技術者調べ（技術者経歴書）"),
             {KvFace::Gothic, 18}},
            {{1815, 2045, 340, 380},
             QStringLiteral("商号又は名称"),
             {KvFace::Gothic, 10.5},
             FormPlace::Just},
        };
        // The box spans 1800–2820, with a divider at 2060 between 商号又は名称 (1815–2045) and the
        // trade-name slots.
        f.rules = {
            {{1800, 2820, 300, 420}, 2, psSolid, true},
            {{2060, 2060, 300, 420}, 2},
        };
        QuellAddTradeNameSlots(f, kTradeX, 320, kTradeWidth, 2);

        // Ten rows of 130 from 550 end at 550 + 10 × 130 = 1850, which leaves room for the page
        // count at 1990.
        FormListBlock list;
        list.X1 = 150;
        list.X2 = 2820;
        list.headTop = 450;
        list.firstRowTop = 550;
        list.rowHeight = 130;
        list.rowsPerPage = 10;
        list.captionFont = {KvFace::Gothic, 9};
        list.cellFont = {KvFace::Mincho, 10};
        list.frameWidth = 2;
        // Three rows inside 130; a text that needs more is set smaller as a whole,
        // and one that not even the smallest size holds shows that it was cut.
        list.wrapRowHeight = 40;
        // Every cell uses the Text format with the same 8, 8 settings; only the key and the
        // placement differ.
        const auto cell = [](const QString& key, FormPlace place) {
            return FormCell{key, place, FormFormat::Text, 8, 8};
        };
        // The captions are non-ASCII literals, so they are read as UTF-8; reading them as Latin-1
        // would garble them.
        const auto two = [](const char* upper, const char* lower) {
            return QStringList{QString::fromUtf8(upper), QString::fromUtf8(lower)};
        };
        // The licence column stacks the number above the date.
        FormColumn licence = QuellColumn(1290, 1610, two("免許番号", "免許年月日"),
                                         cell(QStringLiteral("MenkyoNo"), FormPlace::Centre));
        licence.lower = cell(QStringLiteral("MenkyoNengappi"), FormPlace::Centre);
        // The supervisor column stacks the licence number above the business-type name, which
        // K0900_Data looks up in the trade master.
        FormColumn supervisor =
            QuellColumn(1610, 1950, two("監理技術者免許番号", "業　　　　　　　種"),
                        cell(QStringLiteral("KanrigijutsushaNo"), FormPlace::Centre));
        supervisor.lower = cell(QStringLiteral("KanrigijutsushaGyoshu"), FormPlace::LeftFit);
        // The first column has no caption and shows kFormRowNumber rather than a file value; the
        // column edges run contiguously from 150 to 2820.
        list.columns = {
            QuellColumn(150, 220, {}, cell(kFormRowNumber, FormPlace::Right)),
            QuellColumn(220, 520, two("業　種", "区　分"),
                        cell(QStringLiteral("Gyoshu"), FormPlace::WrappedFit)),
            QuellColumn(520, 820, {QStringLiteral("氏　名")},
                        cell(QStringLiteral("Shimei"), FormPlace::LeftFit)),
            QuellColumn(820, 910, {QStringLiteral("年齢")},
                        cell(QStringLiteral("Nenrei"), FormPlace::Right)),
            QuellColumn(910, 1290, {QStringLiteral("主な資格")},
                        cell(QStringLiteral("Shikaku"), FormPlace::WrappedFit)),
            licence,
            supervisor,
            QuellColumn(1950, 2250, {QStringLiteral("最終学歴")},
                        cell(QStringLiteral("Saishugakureki"), FormPlace::WrappedFit)),
            QuellColumn(2250, 2400, two("実務経験", "年　　数"),
                        cell(QStringLiteral("JitsumukeikenNensu"), FormPlace::Right)),
            QuellColumn(2400, 2610, {QStringLiteral("雇用年月日")},
                        cell(QStringLiteral("KoyoNengappi"), FormPlace::Centre)),
            QuellColumn(2610, 2820, {QStringLiteral("備考")},
                        cell(QStringLiteral("Biko"), FormPlace::WrappedFit)),
        };
        list.footer = FormFooter::Always;
        // The point 1485 is the middle of 150–2820, and the CT anchor centres "%1/%2" on it.
        list.footerText = {{1485, 1485, 1990, 1990},
                           QStringLiteral("%1/%2"),
                           {KvFace::Mincho, 9},
                           FormPlace::Point};
        list.footerText.fit.anchor = KvAnchor::CT;
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_quell_marsk::K0900_Shinseisho6()
{
    RunForm(K0900_Form(), [this](TXMLIniFile& xml) { return K0900_Data(xml); });
}

FormData TDoc_quell_marsk::K0900_Data(TXMLIniFile& xml)
{
    FormData data;
    const QString list = qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Koji);
    // Both masters are read in one block, so the master goes out of scope before the list is read.
    QHash<int, QString> trades;
    QHash<int, QString> qualifications;
    {
        const auto master = OpenMaster();
        trades = QuellMasterNames(master.get(), mst::list::KeishinList);
        qualifications =
            QuellMasterNames(master.get(), mst::list::YushikakuKubunList(GyoshuCategory::Koji));
    }
    // Records go straight into data.records in list order, with no work-table staging and no
    // database access.
    for (const DocListItem& item : DocReadListItems(xml, list)) {
        FormRecord record = item.values;
        // Gyoshu and KanrigijutsushaGyoshu are both resolved through the trade master; Shikaku is
        // resolved through the Koji qualification master.
        record.insert(QStringLiteral("Gyoshu"),
                      nameOf(trades, item.value(QStringLiteral("GyoshuNo1"))));
        record.insert(QStringLiteral("Shikaku"),
                      nameOf(qualifications, item.value(QStringLiteral("YushikakuNo1"))));
        record.insert(QStringLiteral("KanrigijutsushaGyoshu"),
                      nameOf(trades, item.value(QStringLiteral("kanrigijutsushaGyoshuNo"))));
        data.records << record;
    }
    // Row count 2 matches the slots laid out at 362.
    QuellTradeNameValues(data, xml, kTradeWidth, 2);
    return data;
}
