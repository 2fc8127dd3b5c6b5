// 常勤技術者調べ（技術者経歴書）: the full-time engineers, A4 landscape, ten a page in list
// order, each page numbered "k/n" at its foot. Business types and qualifications are the
// master list's names of the codes the staff page stores.
#include "DocCompose.h"
#include "DocListItems.h"
#include "QuellDraw.h"
#include "TDoc_quell_marsk.h"
#include "TXMLIniFile.h"

namespace {

constexpr int kRowsPerPage = 10;
constexpr int kRowHeight = 130;
constexpr int kHeadTop = 450;
constexpr int kHeadBottom = 550;
constexpr int kWrapRow = 40; // three rows inside 130
constexpr int kPad = 8;

// Column edges: number, business type, name, age, qualification, licence number/date,
// supervising engineer number/type, schooling, experience, employed, remarks.
constexpr int kX[] = {150, 220, 520, 820, 910, 1290, 1610, 1950, 2250, 2400, 2610, 2820};

constexpr int kNameBoxX1 = 1800;
constexpr int kNameCaptionX2 = 2060;
constexpr int kNameBoxTop = 300;
constexpr int kNameBoxBottom = 420;

// The name of a numeric code; a code that is no number leaves the cell blank.
QString nameOf(const QHash<int, QString>& names, const QString& code)
{
    int no = 0;
    return QuellCode(code, no) ? names.value(no) : QString();
}

} // namespace

void TDoc_quell_marsk::K0900_Shinseisho6()
{
    RunDocument(poLandscape, nullptr, [this](TXMLIniFile& xml) { K0900_DrawData(xml); });
}

void TDoc_quell_marsk::K0900_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(kQuellGothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    c.FontSize(18);
    c.TextRectCC(150, 2820, 200, 280, QStringLiteral("常勤技術者調べ（技術者経歴書）"));

    c.FontSize(10.5);
    c.PenWidth(2);
    c.RectLine(kNameBoxX1, 2820, kNameBoxTop, kNameBoxBottom);
    c.Line(kNameCaptionX2, kNameCaptionX2, kNameBoxTop, kNameBoxBottom);
    c.TextRectJust(kNameBoxX1 + 15, kNameCaptionX2 - 15, 340, 380, QStringLiteral("商号又は名称"));

    c.FontSize(9);
    QuellDrawListFrame(
        c,
        {{kX[0], kX[1], QString(), QString()},
         {kX[1], kX[2], QStringLiteral("業　種"), QStringLiteral("区　分")},
         {kX[2], kX[3], QStringLiteral("氏　名"), QString()},
         {kX[3], kX[4], QStringLiteral("年齢"), QString()},
         {kX[4], kX[5], QStringLiteral("主な資格"), QString()},
         {kX[5], kX[6], QStringLiteral("免許番号"), QStringLiteral("免許年月日")},
         {kX[6], kX[7], QStringLiteral("監理技術者免許番号"), QStringLiteral("業　　　　　　　種")},
         {kX[7], kX[8], QStringLiteral("最終学歴"), QString()},
         {kX[8], kX[9], QStringLiteral("実務経験"), QStringLiteral("年　　数")},
         {kX[9], kX[10], QStringLiteral("雇用年月日"), QString()},
         {kX[10], kX[11], QStringLiteral("備考"), QString()}},
        kHeadTop, kHeadBottom, kRowsPerPage, kRowHeight, false);
    c.FontSize(10.5);
}

void TDoc_quell_marsk::K0900_DrawData(TXMLIniFile& xml)
{
    const QString list =
        QStringLiteral("/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji");
    if (!QuellHasNode(xml, list))
        return;
    const QList<DocListItem> staff = DocReadListItems(xml, list);
    if (staff.isEmpty())
        return;
    KvCanvas& c = Canvas();

    QHash<int, QString> trades;
    QHash<int, QString> qualifications;
    {
        const auto master = OpenMaster();
        trades = QuellMasterNames(master.get(), QStringLiteral("/KeishinList"));
        qualifications = QuellMasterNames(master.get(), QStringLiteral("/YushikakuKubunList_Koji"));
    }

    const int n = static_cast<int>(staff.size());
    const int pages = (n - 1) / kRowsPerPage + 1;
    for (int i = 0; i < n; ++i) {
        const int slot = i % kRowsPerPage;
        if (slot == 0) {
            if (i == 0)
                K0900_DrawForm();
            else
                NextPage([this] { K0900_DrawForm(); });
            c.FontName(kQuellMincho);
            c.FontSize(9);
            DrawPageFooter(i / kRowsPerPage + 1, pages, 1485, 1990);
            DrawListTradeName(xml, kNameCaptionX2 + 10, (kNameBoxTop + kNameBoxBottom) / 2 - 40,
                              2820 - kNameCaptionX2 - 20, 2);
        }
        const DocListItem& s = staff.at(i);
        const auto v = [&s](const char* key) { return s.value(QString::fromLatin1(key)); };
        const int top = kHeadBottom + slot * kRowHeight;
        const int bottom = top + kRowHeight;
        const int middle = top + kRowHeight / 2;
        c.FontName(kQuellMincho);
        c.FontSize(10);
        QuellRightFit(c, kX[0] + kPad, kX[1] - kPad, top, bottom, QString::number(i + 1));
        DrawWrappedInRow(nameOf(trades, v("GyoshuNo1")), kX[1] + kPad, kX[2] - kPad, top, bottom,
                         kWrapRow);
        DrawLeftFit(kX[2] + kPad, kX[3] - kPad, top, bottom, v("Shimei"));
        QuellRightFit(c, kX[3] + kPad, kX[4] - kPad, top, bottom, v("Nenrei"));
        DrawWrappedInRow(nameOf(qualifications, v("YushikakuNo1")), kX[4] + kPad, kX[5] - kPad, top,
                         bottom, kWrapRow);
        QuellCentreFit(c, kX[5] + kPad, kX[6] - kPad, top, middle, v("MenkyoNo"));
        QuellCentreFit(c, kX[5] + kPad, kX[6] - kPad, middle, bottom, v("MenkyoNengappi"));
        QuellCentreFit(c, kX[6] + kPad, kX[7] - kPad, top, middle, v("KanrigijutsushaNo"));
        DrawWrappedInRow(nameOf(trades, v("kanrigijutsushaGyoshuNo")), kX[6] + kPad, kX[7] - kPad,
                         middle, bottom, kWrapRow);
        DrawWrappedInRow(v("Saishugakureki"), kX[7] + kPad, kX[8] - kPad, top, bottom, kWrapRow);
        QuellRightFit(c, kX[8] + kPad, kX[9] - kPad, top, bottom, v("JitsumukeikenNensu"));
        QuellCentreFit(c, kX[9] + kPad, kX[10] - kPad, top, bottom, v("KoyoNengappi"));
        DrawWrappedInRow(v("Biko"), kX[10] + kPad, kX[11] - kPad, top, bottom, kWrapRow);
    }
    c.FontSize(10.5);
}
