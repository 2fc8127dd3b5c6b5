// 営業用機械器具調べ: the business machinery, A4 landscape, fourteen machines a page. The
// machines are staged in the work table EigyoyoKikaikigu_work and grouped by the typed
// business-type name (text order; machines without one come first under an empty header).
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

constexpr int kRowsPerPage = 14;
constexpr int kRowHeight = 90;
constexpr int kHeadTop = 430;
constexpr int kHeadBottom = 510;
constexpr int kBottom = kHeadBottom + kRowsPerPage * kRowHeight; // 1770
constexpr int kPad = 10;

// Column edges: name, kind, capacity, maker, acquired, remarks.
constexpr int kX[] = {150, 750, 1150, 1500, 1900, 2250, 2820};
const char* const kKeys[] = {"KikaikiguMeisho", "Shurui",          "Noryoku",
                             "SeizojoMei",      "Shutokunengappi", "Biko"};

constexpr int kTypeX1 = 350;
constexpr int kTypeX2 = 1100;
constexpr int kNameBoxX1 = 1800;
constexpr int kNameCaptionX2 = 2060;
constexpr int kNameBoxTop = 300;
constexpr int kNameBoxBottom = 400;

const QStringList kColumns = {QStringLiteral("RowID"),           QStringLiteral("GyoshuMei"),
                              QStringLiteral("KikaikiguMeisho"), QStringLiteral("Shurui"),
                              QStringLiteral("Noryoku"),         QStringLiteral("SeizojoMei"),
                              QStringLiteral("Shutokunengappi"), QStringLiteral("Biko")};

} // namespace

void TDoc_quell_marsk::K0700_Shinseisho4()
{
    RunDocument(poLandscape, nullptr, [this](TXMLIniFile& xml) { K0700_DrawData(xml); });
}

void TDoc_quell_marsk::K0700_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(kQuellGothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    c.FontSize(14);
    c.TextRectCC(150, 2820, 200, 270, QStringLiteral("営 業 用 機 械 器 具 調 べ"));

    c.FontSize(10.5);
    c.PenWidth(2);
    c.RectLine(150, kTypeX2, kNameBoxTop, kNameBoxBottom);
    c.Line(kTypeX1 - 20, kTypeX1 - 20, kNameBoxTop, kNameBoxBottom);
    c.TextRectJust(170, kTypeX1 - 40, 330, 370, QStringLiteral("業　種"));
    c.RectLine(kNameBoxX1, 2820, kNameBoxTop, kNameBoxBottom);
    c.Line(kNameCaptionX2, kNameCaptionX2, kNameBoxTop, kNameBoxBottom);
    c.TextRectJust(kNameBoxX1 + 15, kNameCaptionX2 - 15, 330, 370, QStringLiteral("商号又は名称"));

    QuellDrawListFrame(c,
                       {{kX[0], kX[1], QStringLiteral("名　　　　称"), QString()},
                        {kX[1], kX[2], QStringLiteral("種　　類"), QString()},
                        {kX[2], kX[3], QStringLiteral("能　　力"), QString()},
                        {kX[3], kX[4], QStringLiteral("製造所名"), QString()},
                        {kX[4], kX[5], QStringLiteral("取得年月日"), QString()},
                        {kX[5], kX[6], QStringLiteral("備　　　考"), QString()}},
                       kHeadTop, kHeadBottom, kRowsPerPage, kRowHeight, false);

    c.FontSize(8);
    c.TextOut(150, kBottom + 12,
              QStringLiteral("（注）１「業種」の欄には、土木一式工事、法面処理工事、舗装工事、塗装"
                             "工事、"));
    c.TextOut(150, kBottom + 47,
              QStringLiteral("さく井工事、道路清掃業務、その他いずれかを記入し、それぞれ別の用紙に"
                             "記入してください。"));
    c.TextOut(150, kBottom + 82,
              QStringLiteral("　　　２「備考」の欄には、機械の登録番号、型式、製造番号を記入してく"
                             "ださい。"));
    c.FontSize(10.5);
}

void TDoc_quell_marsk::K0700_DrawData(TXMLIniFile& xml)
{
    const QString list = QStringLiteral("/EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji");
    if (!QuellHasNode(xml, list))
        return;
    QList<QStringList> rows;
    for (const DocListItem& machine : DocReadListItems(xml, list)) {
        QStringList row;
        for (const QString& column : kColumns)
            row << machine.value(column);
        rows << row;
    }
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    DocWorkTable table(*db, QStringLiteral("EigyoyoKikaikigu_work"));
    table.Refill(kColumns, rows);

    bool firstPage = true;
    for (const QString& group : table.Groups(QStringLiteral("GyoshuMei"))) {
        // The name travels as a bound value: "O'Brien工事" selects its own machines.
        const WorkRows machines = table.GroupRows(QStringLiteral("GyoshuMei"), group);
        for (int r = 0; r < machines.Count(); ++r) {
            const int slot = r % kRowsPerPage;
            if (slot == 0) {
                if (firstPage)
                    K0700_DrawForm();
                else
                    NextPage([this] { K0700_DrawForm(); });
                firstPage = false;
                Canvas().FontName(kQuellGothic);
                MyTextRectJust(10, 35, kTypeX2 - kTypeX1 - 10, 1, 40, kTypeX1, 330, group);
                DrawListTradeName(xml, kNameCaptionX2 + 10, (kNameBoxTop + kNameBoxBottom) / 2 - 40,
                                  2820 - kNameCaptionX2 - 20, 2);
            }
            const int top = kHeadBottom + slot * kRowHeight;
            for (int k = 0; k < 6; ++k) {
                QString value = machines.Field(r, QString::fromLatin1(kKeys[k]));
                if (k == 4)
                    value = DocDatePatternText(value, QStringLiteral("ggge年m月d日"),
                                               QStringLiteral("令和　年　月　日"));
                MyTextRectJust(10, 35, kX[k + 1] - kX[k] - 2 * kPad, 1, 40, kX[k] + kPad,
                               top + (kRowHeight - 40) / 2, value);
            }
        }
    }
    Canvas().FontSize(10.5);
}
