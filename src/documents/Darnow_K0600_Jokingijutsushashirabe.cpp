// 常勤技術者調べ（建）: the full-time engineers, 14 to a page in slots of 150 units: the
// qualification with its number and date, the person, the supervising-engineer certificate,
// the employment and the years of experience.
#include "DocCompose.h"
#include "DocListItems.h"
#include "LocalFunc.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"

namespace {

constexpr int kSlots = 14;
constexpr int kSlotH = 150;

} // namespace

void TDoc_Darnow_marsk::DrawStaffGrid(int split, const QList<int>& verticals)
{
    KvCanvas& c = Canvas();
    c.PenColor(clBlack);
    c.PenWidth(1);
    c.PenStyle(psSolid);
    c.RectLine(280, 1910, 450, 2700);
    c.Line(split, split, 450, 2700);
    for (const int x : verticals)
        c.Line(x, x, 450, 2700);
    for (int k = 1; k < 15; ++k)
        c.Line(280, 1910, 450 + kSlotH * k, 450 + kSlotH * k);
    // Inside each slot the qualification column takes three rows (60/45/45), the others
    // two halves.
    c.PenStyle(psDot);
    for (int k = 1; k <= 15; ++k) {
        c.Line(280, split, 360 + kSlotH * k, 360 + kSlotH * k);
        c.Line(280, split, 405 + kSlotH * k, 405 + kSlotH * k);
        c.Line(split, 1910, 375 + kSlotH * k, 375 + kSlotH * k);
    }
    c.PenStyle(psSolid);
    c.FontName(KvFace::Mincho);
    c.FontStyle({});
    c.FontSize(10);
    c.TextRectCC(280, split, 450, 510, QStringLiteral("資 格 ・ 免 許 等 の 種 類"));
    c.TextRectCC(280, split, 510, 555, QStringLiteral("証　　番　　号"));
    c.TextRectCC(280, split, 555, 600, QStringLiteral("取　得　年　月　日"));
}

void TDoc_Darnow_marsk::K0600_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 250, 300, QStringLiteral("様式第４号（建）"));
    c.FontSize(16);
    c.TextRectCC(220, 1910, 300, 400, QStringLiteral("常　勤　技　術　者　調　べ"));
    DrawStaffGrid(830, {1150, 1590});
    c.TextRectCC(830, 1150, 450, 525, QStringLiteral("氏　　　名"));
    c.TextRectCC(830, 1150, 525, 600, QStringLiteral("生　年　月　日"));
    c.TextRectCC(1150, 1590, 450, 525, QStringLiteral("監理技術者証の番号"));
    c.TextRectCC(1150, 1590, 525, 600, QStringLiteral("監理技術者資格取得年月日"));
    c.TextRectCC(1590, 1910, 450, 525, QStringLiteral("雇　用　年　月"));
    c.TextRectCC(1590, 1910, 525, 600, QStringLiteral("実 務 経 験 年 数"));
}

void TDoc_Darnow_marsk::K0600_Jokingijutsushashirabe()
{
    const QHash<int, QString> names = MasterNames(QStringLiteral("/YushikakuKubunList_Koji"));
    const QString date = QStringLiteral("ggge年m月d日");
    const QString blankDate = QStringLiteral("　　年　月　日");
    RunListPages(
        [](TXMLIniFile& xml) {
            QList<FormRecord> records;
            for (const DocListItem& item : DocReadListItems(
                     xml,
                     QStringLiteral("/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji")))
                records << item.values;
            return records;
        },
        kSlots, QString(), 2750, [this] { K0600_DrawForm(); },
        [&](const FormRecord& r, int slot) {
            KvCanvas& c = Canvas();
            const int v = kSlotH * slot;
            const auto value = [&r](const char* key) { return r.value(QString::fromLatin1(key)); };
            c.FontName(KvFace::Gothic);
            c.FontSize(7);
            const QString code = DocTrim(value("YushikakuNo1"));
            if (IsNumericText(code))
                DrawWrappedBox(names.value(code.toInt()), 290, 820, 605 + v, 665 + v, 30);
            c.FontSize(9);
            DrawFit(KvAnchor::CC, 290, 820, 660 + v, 705 + v, value("MenkyoNo"));
            DrawFit(KvAnchor::CC, 280, 820, 705 + v, 750 + v,
                    DocDatePatternText(value("MenkyoNengappi"), date, blankDate));
            DrawFit(KvAnchor::LC, 840, 1140, 600 + v, 675 + v, value("Shimei"));
            DrawFit(KvAnchor::CC, 840, 1140, 675 + v, 750 + v,
                    DocDatePatternText(value("Seinengappi"), date, blankDate));
            DrawFit(KvAnchor::CC, 1160, 1580, 600 + v, 675 + v, value("KanrigijutsushaNo"));
            DrawFit(KvAnchor::CC, 1160, 1580, 675 + v, 750 + v,
                    DocDatePatternText(value("KanrigijutsushaNengappi"), date, blankDate));
            DrawFit(KvAnchor::CC, 1600, 1900, 600 + v, 675 + v,
                    DocDatePatternText(value("KoyoNengappi"), QStringLiteral("ggge年m月"),
                                       QStringLiteral("　　年　月")));
            DrawFit(KvAnchor::RC, 1600, 1840, 675 + v, 750 + v, value("JitsumukeikenNensu"));
            c.TextRectRC(1850, 1900, 675 + v, 750 + v, QStringLiteral("年"));
        });
}
