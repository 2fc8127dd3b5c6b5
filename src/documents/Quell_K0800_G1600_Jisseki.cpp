// 工事経歴書 (K0800) and 測量等実績調書 (G1600): the track records of construction and of
// surveying, A4 landscape, eight works a page. One body: the works are staged in the work
// table JissekiShosai, grouped by business type in text order (1, 10, 11, 2) and every
// group starts a page of its own under its type's name.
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

constexpr int kRowsPerPage = 8;
constexpr int kRowHeight = 120;
constexpr int kHeadTop = 470;
constexpr int kHeadBottom = 570;
constexpr int kBottom = kHeadBottom + kRowsPerPage * kRowHeight; // 1530
constexpr int kWrapRow = 38;                                     // three rows inside 120
constexpr int kPad = 10;

// Column edges: client, prime/sub, name, place, amount, start over completion.
constexpr int kX[] = {150, 600, 780, 1600, 2000, 2380, 2820};

// The trade name box at the top right.
constexpr int kNameBoxX1 = 1800;
constexpr int kNameCaptionX2 = 2060;
constexpr int kNameBoxTop = 300;
constexpr int kNameBoxBottom = 440;

const QStringList kColumns = {QStringLiteral("RowID"),
                              QStringLiteral("No1"),
                              QStringLiteral("GyoshuMeisho1"),
                              QStringLiteral("Hatchusha"),
                              QStringLiteral("MotokeshitaukeType"),
                              QStringLiteral("Kemmei"),
                              QStringLiteral("Kibo"),
                              QStringLiteral("Basho"),
                              QStringLiteral("Ukeoikingaku"),
                              QStringLiteral("Chakkonengatsu"),
                              QStringLiteral("Kanseinengatsu")};

void drawJissekiForm(KvCanvas& c, const QString& title, const QString& nameCaption,
                     const QString& placeCaption, const QString& firstNote)
{
    c.FontName(kQuellGothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    c.FontSize(18);
    c.TextRectCC(150, 2820, 200, 280, title);

    c.FontSize(10.5);
    c.TextRectLC(150, 380, 330, 375, QStringLiteral("（業種）"));
    c.PenWidth(1);
    c.Line(380, 1200, 378, 378);

    c.PenWidth(2);
    c.RectLine(kNameBoxX1, 2820, kNameBoxTop, kNameBoxBottom);
    c.Line(kNameCaptionX2, kNameCaptionX2, kNameBoxTop, kNameBoxBottom);
    c.TextRectJust(kNameBoxX1 + 15, kNameCaptionX2 - 15, 350, 390, QStringLiteral("商号又は名称"));

    QuellDrawListFrame(
        c,
        {{kX[0], kX[1], QStringLiteral("発　注　者"), QString()},
         {kX[1], kX[2], QStringLiteral("元請又は"), QStringLiteral("下請の別")},
         {kX[2], kX[3], nameCaption, QString()},
         {kX[3], kX[4], placeCaption, QString()},
         {kX[4], kX[5], QStringLiteral("請 負 代 金 額"), QString()},
         {kX[5], kX[6], QStringLiteral("着手年月"), QStringLiteral("完成（予定）年月")}},
        kHeadTop, kHeadBottom, kRowsPerPage, kRowHeight, true);

    c.FontHeight(30);
    const QString notes[] = {
        firstNote,
        QStringLiteral("※　Quell町発注がない場合は、県内の地方公共団体の発注があれば記入のこと。"),
        QStringLiteral("　　県内の地方公共団体の発注がない場合は、それ以外を記入のこと"),
        QStringLiteral("※　業種ごとに記入し、書ききれない場合はコピーして記入のこと。"),
    };
    for (int i = 0; i < 4; ++i)
        c.TextOut(150, kBottom + 15 + 38 * i, notes[i]);
    c.FontSize(10.5);
}

} // namespace

void TDoc_quell_marsk::K0800_Shinseisho5()
{
    // The form comes with the first work: without works the page carries only the mark.
    RunDocument(poLandscape, nullptr, [this](TXMLIniFile& xml) { Jisseki_DrawData(xml, false); });
}

void TDoc_quell_marsk::G1600_Shinseisho5()
{
    RunDocument(poLandscape, nullptr, [this](TXMLIniFile& xml) { Jisseki_DrawData(xml, true); });
}

void TDoc_quell_marsk::K0800_DrawForm()
{
    drawJissekiForm(Canvas(), QStringLiteral("工　事　経　歴　書"),
                    QStringLiteral("工　　事　　名"), QStringLiteral("工事場所"),
                    QStringLiteral("※　申請書提出時直前の１年度分決算の、Quell町発注における工事"
                                   "について記入のこと。"));
}

void TDoc_quell_marsk::G1600_DrawForm()
{
    drawJissekiForm(Canvas(), QStringLiteral("測 量 等 実 績 調 書"),
                    QStringLiteral("業　　務　　名"), QStringLiteral("業務実施箇所"),
                    QStringLiteral("※　申請書提出時直前の１年度分決算の、Quell町発注における委託"
                                   "業務について記入のこと。"));
}

void TDoc_quell_marsk::Jisseki_DrawData(TXMLIniFile& xml, bool surveying)
{
    const QString section = surveying ? QStringLiteral("/JissekiShosaiJoho_Gyomu")
                                      : QStringLiteral("/JissekiShosaiJoho_Koji");
    const QString list = section + (surveying ? QStringLiteral("/JissekiShosaiList_Gyomu")
                                              : QStringLiteral("/JissekiShosaiList_Koji"));
    if (!QuellHasNode(xml, list))
        return;
    KvCanvas& c = Canvas();

    QHash<int, QString> names;
    {
        const auto master = OpenMaster();
        names = QuellMasterNames(master.get(), surveying ? QStringLiteral("/GyoshuDaiList_Gyomu")
                                                         : QStringLiteral("/KeishinList"));
    }
    QList<QStringList> rows;
    for (const DocListItem& work : DocReadListItems(xml, list)) {
        int no = 0;
        const bool known = QuellCode(work.value(QStringLiteral("No1")), no);
        QStringList row;
        for (const QString& column : kColumns)
            row << (column == u"GyoshuMeisho1" ? (known ? names.value(no) : QString())
                                               : work.value(column));
        rows << row;
    }
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    DocWorkTable table(*db, QStringLiteral("JissekiShosai"));
    table.Refill(kColumns, rows);

    const auto form = [this, surveying] {
        if (surveying)
            G1600_DrawForm();
        else
            K0800_DrawForm();
    };
    bool firstPage = true;
    for (const QString& group : table.Groups(QStringLiteral("No1"))) {
        const WorkRows works = table.GroupRows(QStringLiteral("No1"), group);
        for (int r = 0; r < works.Count(); ++r) {
            const int slot = r % kRowsPerPage;
            if (slot == 0) {
                if (firstPage)
                    form();
                else
                    NextPage(form);
                firstPage = false;
                c.FontName(kQuellGothic);
                c.FontSize(10.5);
                DrawLeftFit(390, 1200, 330, 375, works.Field(r, QStringLiteral("GyoshuMeisho1")));
                const int rowsOfName = surveying ? 3 : 2;
                DrawListTradeName(xml, kNameCaptionX2 + 10,
                                  (kNameBoxTop + kNameBoxBottom) / 2 - 20 * rowsOfName,
                                  2820 - kNameCaptionX2 - 20, rowsOfName);
            }
            const int top = kHeadBottom + slot * kRowHeight;
            const int bottom = top + kRowHeight;
            const int middle = top + kRowHeight / 2;
            c.FontName(kQuellGothic);
            c.FontSize(9);
            DrawWrappedInRow(works.Field(r, QStringLiteral("Hatchusha")), kX[0] + kPad,
                             kX[1] - kPad, top, bottom, kWrapRow);
            QuellCentreFit(c, kX[1] + kPad, kX[2] - kPad, top, bottom,
                           works.Field(r, QStringLiteral("MotokeshitaukeType")));
            DrawWrappedInRow(works.Field(r, QStringLiteral("Kemmei")), kX[2] + kPad, kX[3] - kPad,
                             top, bottom, kWrapRow);
            DrawWrappedInRow(works.Field(r, QStringLiteral("Basho")), kX[3] + kPad, kX[4] - kPad,
                             top, bottom, kWrapRow);
            QuellRightFit(c, kX[4] + kPad, kX[5] - kPad, top, bottom,
                          DocAmountText(works.Field(r, QStringLiteral("Ukeoikingaku")), true));
            c.TextRectJust(kX[5] + 30, kX[6] - 30, top, middle,
                           DocYearMonthText(works.Field(r, QStringLiteral("Chakkonengatsu")),
                                            kDocBlankEraYearMonth));
            c.TextRectJust(kX[5] + 30, kX[6] - 30, middle, bottom,
                           DocYearMonthText(works.Field(r, QStringLiteral("Kanseinengatsu")),
                                            kDocBlankEraYearMonth));
        }
    }
    c.FontSize(10.5);
}
