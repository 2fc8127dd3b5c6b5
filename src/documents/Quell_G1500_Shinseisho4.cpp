// G1500 業態調書: the consultants' business form survey, one A4 landscape page:
// the TECRIS company code and a table of the 58 kinds of business, marked where
// the applicant wishes to bid (希望) and, for the kinds that have a
// registration, where it is registered (登録).
#include "documents/ConsultantCategories.h"
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QMap>

namespace {

constexpr int kLeft = 246;
constexpr int kColumn = 42;
constexpr int kTop = 710;
constexpr int kLevel1 = 760; // under the group headings
constexpr int kLevel2 = 810; // under the sub-group headings
constexpr int kRegistered = 1400;
constexpr int kWished = 1500;
constexpr int kBottom = 1600;

// The right edge of column n: column n (1 … 58) spans columnX(n - 1) …
// columnX(n), and the label column kLeft … columnX(0).
int columnX(int n)
{
    return kLeft + kColumn * (n + 1);
}

bool registrable(int n)
{
    return (n >= 19 && n <= 39) || (n >= 50 && n <= 56);
}

// Where the names of a column start (under their heading lines) and where its
// area begins.
int nameTop(int n)
{
    if (n == 49)
        return 740;
    if ((n >= 40 && n <= 48) || n >= 57)
        return 790;
    return 840;
}
int areaTop(int n)
{
    if (n == 49)
        return kTop;
    if ((n >= 40 && n <= 48) || n >= 57)
        return kLevel1;
    return kLevel2;
}

} // namespace

void TDoc_quell_marsk::G1500_Shinseisho4()
{
    RunDocument(
        poLandscape, [this] { G1500_DrawForm(); },
        [this](TXMLIniFile& xml) { G1500_DrawData(xml); });
}

void TDoc_quell_marsk::G1500_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    c.FontSize(18);
    c.TextRectCC(246, 2751, 260, 430,
                 QStringLiteral("業　態　調　書（測量・建設コンサルタント等）"));
    c.FontSize(8);
    c.TextRectLC(296, 1500, 450, 495,
                 QStringLiteral("測量調査設計業務実績情報サービス（TECRIS）における会社コード"));
    c.PenWidth(2);
    c.RectLine(296, 666, 500, 560);
    c.TextRectLC(246, 1500, 660, 705, QStringLiteral("登録部門及び希望業種の確認"));

    // Headings.
    const auto heading = [&](int from, int to, int y1, int y2, const QString& text) {
        QuellCentreFit(c, columnX(from - 1) + 4, columnX(to) - 4, y1, y2, text);
    };
    heading(1, 3, kTop, kLevel2, QStringLiteral("測量"));
    heading(4, 18, kTop, kLevel2, QStringLiteral("建築関係建設コンサルタント業務"));
    heading(19, 48, kTop, kLevel1, QStringLiteral("土 木 関 係 建 設 コ ン サ ル タ ン ト 業 務"));
    heading(19, 39, kLevel1, kLevel2, QStringLiteral("建 設 コ ン サ ル タ ン ト"));
    heading(50, 58, kTop, kLevel1, QStringLiteral("補償関係コンサルタント業務"));
    heading(50, 56, kLevel1, kLevel2, QStringLiteral("補償コンサルタント"));

    // The row labels, written top to bottom, and the 58 names.
    c.TextRectJustTate(kLeft, columnX(0), 730, 1380, QStringLiteral("登録部門及び希望業務"));
    c.TextRectJustTate(kLeft, columnX(0), kRegistered + 20, kWished - 20, QStringLiteral("登録"));
    c.TextRectJustTate(kLeft, columnX(0), kWished + 20, kBottom - 20, QStringLiteral("希望"));
    for (int n = 1; n <= kConsultantCategoryCount; ++n) {
        const QString name = consultantCategoryName(n, DocEdition::Quell);
        const int length = static_cast<int>(DocCharacters(name).size());
        c.TextRectJustTate(columnX(n - 1), columnX(n), nameTop(n), nameTop(n) + 30 * length, name);
    }

    // Rules: heading lines, the two mark rows, the columns; the group edges run
    // full height.
    c.Line(columnX(0), columnX(39), kLevel2, kLevel2);
    c.Line(columnX(49), columnX(56), kLevel2, kLevel2);
    c.Line(columnX(18), columnX(48), kLevel1, kLevel1);
    c.Line(columnX(49), columnX(58), kLevel1, kLevel1);
    c.Line(kLeft, columnX(58), kRegistered, kRegistered);
    c.Line(kLeft, columnX(58), kWished, kWished);
    for (int n = 1; n < kConsultantCategoryCount; ++n) {
        if (n == 3 || n == 18 || n == 48 || n == 49)
            continue;
        const int x = columnX(n);
        c.Line(x, x, std::min(areaTop(n), areaTop(n + 1)), kRegistered);
        if (registrable(n) && registrable(n + 1))
            c.Line(x, x, kRegistered, kWished);
        if (n == 39 || n == 56) // the sub-groups' ends part their registration cells too
            c.Line(x, x, kRegistered, kWished);
        if (n < 3) {
            c.PenWidth(1);
            c.PenStyle(psDot);
        }
        c.Line(x, x, kWished, kBottom);
        c.PenStyle(psSolid);
        c.PenWidth(2);
    }
    // The groups without a registration are one struck cell each in the 登録 row.
    for (const auto& [from, to] : {std::pair{1, 3}, {4, 18}, {40, 48}, {49, 49}, {57, 58}})
        c.Line(columnX(from - 1), columnX(to), kWished, kRegistered);
    c.PenWidth(4);
    c.RectLine(kLeft, columnX(58), kTop, kBottom);
    for (const int n : {0, 3, 18, 48, 49})
        c.Line(columnX(n), columnX(n), kTop, kBottom);
    c.PenWidth(1);

    const QString notes[] = {
        QStringLiteral("記載要領"),
        QStringLiteral("　１　「測量業務」における「測量一般」、「地図の調整」及び「航空測量"
                       "」を希望する"
                       "場合は、測量法第55条の登録がなければ希望することはできません。"),
        QStringLiteral("　２　「建築関係建設コンサルタント業務」における「建築一般」を希望す"
                       "る場合は、"
                       "建築士法第23条の登録がなければ希望することはできません。"),
        QStringLiteral("　３　「補償関係コンサルタント業務」における「不動産鑑定"
                       "」を希望する場合は、不"
                       "動産の鑑定評価に関する法律第22条による登録がなければ希望"
                       "することはできません。"),
        QStringLiteral("　４　工事監理（建築）、工事監理（電気）及び工事監理（機"
                       "械）については、自社の設"
                       "計した事案以外の工事監理業務についても希望する場合、記載"
                       "してください。"),
    };
    c.FontSize(8);
    for (int i = 0; i < 5; ++i)
        DrawLeftFit(246, 2751, 1620 + 50 * i, 1670 + 50 * i, notes[i]);
}

void TDoc_quell_marsk::G1500_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(8);
    if (xml.OpenNode(qx9::section::ShinseiGyoshuJoho(GyoshuCategory::Gyomu), false)) {
        QuellCentreFit(c, 300, 662, 500, 560,
                       xml.ReadString(QStringLiteral("TECRISID"), QString()));
        xml.OpenNode(QStringLiteral("/"), false);
    }
    // The first item of each kind decides; codes are numbers ("05" is kind 5).
    QMap<int, DocListItem> kinds;
    for (const DocListItem& item :
         DocReadListItems(xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Gyomu))) {
        int n = 0;
        if (QuellCode(item.value(QStringLiteral("No2")), n) && n >= 1 &&
            n <= kConsultantCategoryCount && !kinds.contains(n))
            kinds.insert(n, item);
    }
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        const int n = it.key();
        // A blank pick is no mark.
        if (QuellMarkSet(it.value().value(QStringLiteral("ShinseiFlag"))))
            c.TextRectCC(columnX(n - 1), columnX(n), kWished, kBottom, QStringLiteral("○"));
        if (registrable(n) && QuellMarkSet(it.value().value(QStringLiteral("TorokuFlag"))))
            c.TextRectCC(columnX(n - 1), columnX(n), kRegistered, kWished, QStringLiteral("○"));
    }
}
