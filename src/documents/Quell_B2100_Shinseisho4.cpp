// 業務経歴書 (goods): the goods business record, A4 landscape, ten entries a page. The
// entries are staged in the work table JissekiShosai and grouped by goods sub-kind (No2)
// in text order; every sub-kind starts a page headed "[kind] sub-kind".
#include "DocCompose.h"
#include "DocListItems.h"
#include "DocWorkTable.h"
#include "KvError.h"
#include "QuellDraw.h"
#include "TDoc_quell_marsk.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"
#include "WorkDatabase.h"

namespace {

constexpr int kRowsPerPage = 10;
constexpr int kRowHeight = 100;
constexpr int kHeadTop = 470;
constexpr int kHeadBottom = 570;
constexpr int kBottom = kHeadBottom + kRowsPerPage * kRowHeight; // 1570
constexpr int kWrapRow = 32;                                     // three rows inside 100
constexpr int kPad = 10;

// Column edges: client, subject, quantity, amount, delivery date, remarks.
constexpr int kX[] = {150, 650, 1450, 1700, 2080, 2420, 2820};

constexpr int kNameBoxX1 = 1800;
constexpr int kNameCaptionX2 = 2060;
constexpr int kNameBoxTop = 300;
constexpr int kNameBoxBottom = 440;

const QStringList kColumns = {QStringLiteral("RowID"),
                              QStringLiteral("No1"),
                              QStringLiteral("GyoshuMeisho1"),
                              QStringLiteral("No2"),
                              QStringLiteral("GyoshuMeisho2"),
                              QStringLiteral("Hatchusha"),
                              QStringLiteral("MotokeshitaukeType"),
                              QStringLiteral("Kemmei"),
                              QStringLiteral("Kibo"),
                              QStringLiteral("Basho"),
                              QStringLiteral("Ukeoikingaku"),
                              QStringLiteral("Chakkonengatsu"),
                              QStringLiteral("Kanseinengatsu"),
                              QStringLiteral("Suryo"),
                              QStringLiteral("Biko")};

} // namespace

void TDoc_quell_marsk::B2100_Shinseisho4()
{
    RunDocument(poLandscape, nullptr, [this](TXMLIniFile& xml) { B2100_DrawData(xml); });
}

void TDoc_quell_marsk::B2100_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(kQuellGothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    c.FontSize(18);
    c.TextRectCC(150, 2820, 200, 280, QStringLiteral("業　務　経　歴　書"));

    c.FontSize(10.5);
    c.TextRectLC(150, 420, 330, 375, QStringLiteral("（物品業種）"));
    c.PenWidth(1);
    c.Line(420, 1500, 378, 378);

    c.PenWidth(2);
    c.RectLine(kNameBoxX1, 2820, kNameBoxTop, kNameBoxBottom);
    c.Line(kNameCaptionX2, kNameCaptionX2, kNameBoxTop, kNameBoxBottom);
    c.TextRectJust(kNameBoxX1 + 15, kNameCaptionX2 - 15, 350, 390, QStringLiteral("商号又は名称"));

    QuellDrawListFrame(c,
                       {{kX[0], kX[1], QStringLiteral("発　注　者"), QString()},
                        {kX[1], kX[2], QStringLiteral("件　　　　名"), QString()},
                        {kX[2], kX[3], QStringLiteral("数　　量"), QString()},
                        {kX[3], kX[4], QStringLiteral("請負代金額（千円）"), QString()},
                        {kX[4], kX[5], QStringLiteral("納 入 年 月 日"), QString()},
                        {kX[5], kX[6], QStringLiteral("備　　考"), QString()}},
                       kHeadTop, kHeadBottom, kRowsPerPage, kRowHeight, false);

    c.FontHeight(30);
    const QString notes[] = {
        QStringLiteral("※　申請書提出時直前の１年度分決算の、Quell町発注の1件30万円以上の項目に"
                       "ついて記入のこと。"),
        QStringLiteral("※　Quell町発注がない場合は、県内の地方公共団体の発注があれば記入のこと。"),
        QStringLiteral("　　県内の地方公共団体の発注がない場合は、それ以外を記入のこと"),
        QStringLiteral("※　1件30万円以上の受注がなければ、それ以下のものを記入のこと"),
        QStringLiteral("※　物品種目ごとに記入し、書ききれない場合はコピーして記入のこと。"),
    };
    for (int i = 0; i < 5; ++i)
        c.TextOut(150, kBottom + 12 + 36 * i, notes[i]);
    c.FontSize(10.5);
}

void TDoc_quell_marsk::B2100_DrawData(TXMLIniFile& xml)
{
    const QString list = QStringLiteral("/JissekiShosaiJoho_Buppin/JissekiShosaiList_Buppin");
    if (!QuellHasNode(xml, list))
        return;
    KvCanvas& c = Canvas();

    QHash<int, QString> kinds;
    QHash<int, QString> subKinds;
    {
        const auto master = OpenMaster();
        kinds = QuellMasterNames(master.get(), QStringLiteral("/GyoshuDaiList_Buppin"));
        subKinds = QuellMasterNames(master.get(), QStringLiteral("/GyoshuShoList_Buppin"));
    }
    QList<QStringList> rows;
    for (const DocListItem& work : DocReadListItems(xml, list)) {
        QStringList row;
        for (const QString& column : kColumns) {
            int no = 0;
            if (column == u"GyoshuMeisho1")
                row << (QuellCode(work.value(QStringLiteral("No1")), no) ? kinds.value(no)
                                                                         : QString());
            else if (column == u"GyoshuMeisho2")
                row << (QuellCode(work.value(QStringLiteral("No2")), no) ? subKinds.value(no)
                                                                         : QString());
            else
                row << work.value(column);
        }
        rows << row;
    }
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    DocWorkTable table(*db, QStringLiteral("JissekiShosai"));
    table.Refill(kColumns, rows);

    bool firstPage = true;
    for (const QString& group : table.Groups(QStringLiteral("No2"))) {
        const WorkRows works = table.GroupRows(QStringLiteral("No2"), group);
        for (int r = 0; r < works.Count(); ++r) {
            const int slot = r % kRowsPerPage;
            if (slot == 0) {
                if (firstPage)
                    B2100_DrawForm();
                else
                    NextPage([this] { B2100_DrawForm(); });
                firstPage = false;
                c.FontName(kQuellGothic);
                c.FontSize(10.5);
                const QString kind = works.Field(r, QStringLiteral("GyoshuMeisho1"));
                const QString header =
                    (kind.isEmpty() ? QString()
                                    : QStringLiteral("[") + kind + QStringLiteral("] ")) +
                    works.Field(r, QStringLiteral("GyoshuMeisho2"));
                DrawLeftFit(430, 1500, 330, 375, header);
                DrawListTradeName(xml, kNameCaptionX2 + 10, (kNameBoxTop + kNameBoxBottom) / 2 - 40,
                                  2820 - kNameCaptionX2 - 20, 2);
            }
            const int top = kHeadBottom + slot * kRowHeight;
            const int bottom = top + kRowHeight;
            c.FontName(kQuellGothic);
            c.FontSize(9);
            DrawWrappedInRow(works.Field(r, QStringLiteral("Hatchusha")), kX[0] + kPad,
                             kX[1] - kPad, top, bottom, kWrapRow);
            DrawWrappedInRow(works.Field(r, QStringLiteral("Kemmei")), kX[1] + kPad, kX[2] - kPad,
                             top, bottom, kWrapRow);
            QuellRightFit(c, kX[2] + kPad, kX[3] - kPad, top, bottom,
                          DocAmountText(works.Field(r, QStringLiteral("Suryo")), true));
            QuellRightFit(c, kX[3] + kPad, kX[4] - kPad, top, bottom,
                          DocAmountText(works.Field(r, QStringLiteral("Ukeoikingaku")), true));
            QuellCentreFit(c, kX[4] + kPad, kX[5] - kPad, top, bottom,
                           DocDatePatternText(works.Field(r, QStringLiteral("Kanseinengatsu")),
                                              QStringLiteral("ggge年m月d日"),
                                              QStringLiteral("令和　年　月　日")));
            DrawWrappedInRow(works.Field(r, QStringLiteral("Biko")), kX[5] + kPad, kX[6] - kPad,
                             top, bottom, kWrapRow);
        }
    }
    c.FontSize(10.5);
}
