// 常勤技術者調べ of consultants (様式第４号－Ａ（測）) and goods (様式第４号（物）): one form
// with three columns, 14 engineers a page. Consultants name the qualification by its code,
// goods type it as text.
#include "DarnowCategory.h"
#include "DocCompose.h"
#include "DocListItems.h"
#include "LocalFunc.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"

namespace {

constexpr int kSlots = 14;
constexpr int kSlotH = 150;

} // namespace

void TDoc_Darnow_marsk::G0600_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 250, 300,
                 CategoryCode() == u"02" ? QStringLiteral("様式第４号－Ａ（測）")
                                         : QStringLiteral("様式第４号（物）"));
    c.FontSize(16);
    c.TextRectCC(220, 1910, 300, 400, QStringLiteral("常　勤　技　術　者　調　べ"));
    DrawStaffGrid(900, {1405});
    c.TextRectCC(900, 1405, 450, 525, QStringLiteral("氏　　　　名"));
    c.TextRectCC(900, 1405, 525, 600, QStringLiteral("生　年　月　日"));
    c.TextRectCC(1405, 1910, 450, 525, QStringLiteral("雇　用　年　月"));
    c.TextRectCC(1405, 1910, 525, 600, QStringLiteral("実 務 経 験 年 数"));
}

void TDoc_Darnow_marsk::G0600_Jokingijutsushashirabe()
{
    G0600_Run(QStringLiteral("/GijutsushokuimmeiboJoho_Gyomu/GijutsushokuimmeiboList_Gyomu"),
              false);
}

void TDoc_Darnow_marsk::B0600_Jokingijutsushashirabe()
{
    G0600_Run(QStringLiteral("/GijutsushokuimmeiboJoho_Buppin/GijutsushokuimmeiboList_Buppin"),
              true);
}

void TDoc_Darnow_marsk::G0600_Run(const QString& section, bool qualificationsAsText)
{
    const QHash<int, QString> names =
        qualificationsAsText ? QHash<int, QString>()
                             : MasterNames(QStringLiteral("/YushikakuKubunList_Gyomu"));
    const QString date = QStringLiteral("ggge年m月d日");
    const QString blankDate = QStringLiteral("　　年　月　日");
    RunListPages(
        [section](TXMLIniFile& xml) {
            QList<FormRecord> records;
            for (const DocListItem& item : DocReadListItems(xml, section))
                records << item.values;
            return records;
        },
        kSlots, QString(), 2750, [this] { G0600_DrawForm(); },
        [&](const FormRecord& r, int slot) {
            KvCanvas& c = Canvas();
            const int v = kSlotH * slot;
            const auto value = [&r](const char* key) { return r.value(QString::fromLatin1(key)); };
            c.FontName(KvFace::Gothic);
            c.FontSize(7);
            QString qualification = value("YushikakuNo1");
            if (!qualificationsAsText) {
                const QString code = DocTrim(qualification);
                qualification = IsNumericText(code) ? names.value(code.toInt()) : QString();
            }
            DrawWrappedBox(qualification, 290, 890, 605 + v, 665 + v, 30);
            c.FontSize(9);
            DrawFit(KvAnchor::CC, 290, 890, 660 + v, 705 + v, value("MenkyoNo"));
            DrawFit(KvAnchor::CC, 280, 890, 705 + v, 750 + v,
                    DocDatePatternText(value("MenkyoNengappi"), date, blankDate));
            DrawFit(KvAnchor::LC, 910, 1395, 600 + v, 675 + v, value("Shimei"));
            DrawFit(KvAnchor::CC, 910, 1395, 675 + v, 750 + v,
                    DocDatePatternText(value("Seinengappi"), date, blankDate));
            DrawFit(KvAnchor::CC, 1415, 1900, 600 + v, 675 + v,
                    DocDatePatternText(value("KoyoNengappi"), QStringLiteral("ggge年m月"),
                                       QStringLiteral("　　年　月")));
            DrawFit(KvAnchor::RC, 1415, 1840, 675 + v, 750 + v, value("JitsumukeikenNensu"));
            c.TextRectRC(1850, 1900, 675 + v, 750 + v, QStringLiteral("年"));
        });
}
