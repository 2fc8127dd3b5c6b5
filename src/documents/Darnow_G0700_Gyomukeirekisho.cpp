// 業務経歴書 of consultants (様式第６号（測）) and goods (様式第６号（物）): the services in
// list order, 17 a page, without grouping.
#include "DocCompose.h"
#include "DocListItems.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"

namespace {

constexpr int kRows = 17;
constexpr int kRowH = 110;

} // namespace

void TDoc_Darnow_marsk::G0700_DrawForm()
{
    KvCanvas& c = Canvas();
    const bool consultants = CategoryCode() == u"02";
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 250, 300,
                 consultants ? QStringLiteral("様式第６号（測）")
                             : QStringLiteral("様式第６号（物）"));
    c.FontSize(18);
    c.TextRectCC(280, 1930, 310, 410, QStringLiteral("業　務　経　歴　書"));
    DrawRecordGrid({640, 1180, 1370, 1580});
    c.FontSize(8);
    c.TextRectCC(280, 640, 530, 640, QStringLiteral("発　注　者"));
    c.TextRectCC(640, 1180, 530, 640, QStringLiteral("業　　務　　名"));
    c.TextRectCB(1180, 1370, 530, 566, QStringLiteral("履行場所の"));
    c.TextRectCC(1180, 1370, 566, 602, QStringLiteral("ある都道府"));
    c.TextRectCT(1180, 1370, 602, 640, QStringLiteral("県市町村名"));
    c.TextRectJust(1390, 1560, 550, 585,
                   consultants ? QStringLiteral("業務委託料") : QStringLiteral("請負代金額"));
    c.FontSize(10);
    DrawFit(KvAnchor::LC, 280, 1930, 2560, 2610,
            QStringLiteral("　※１　申請書提出日の直前１年度分決算にかかるMarsk県内の業務実績"
                           "について記入すること。"));
    DrawFit(KvAnchor::LC, 280, 1930, 2630, 2680,
            QStringLiteral("　※２　Marsk県内の発注がない場合は、それ以外の業務実績を記入する"
                           "こと。"));
}

void TDoc_Darnow_marsk::G0700_Gyomukeirekisho()
{
    G0700_Run(QStringLiteral("/JissekiShosaiJoho_Gyomu/JissekiShosaiList_Gyomu"));
}

void TDoc_Darnow_marsk::B0700_Gyomukeirekisho()
{
    G0700_Run(QStringLiteral("/JissekiShosaiJoho_Buppin/JissekiShosaiList_Buppin"));
}

void TDoc_Darnow_marsk::G0700_Run(const QString& section)
{
    RunListPages(
        [section](TXMLIniFile& xml) {
            // In list order: the services are not grouped, so they need no staging.
            QList<FormRecord> services;
            for (const DocListItem& item : DocReadListItems(xml, section))
                services << item.values;
            return services;
        },
        kRows, QString(), 2800, [this] { G0700_DrawForm(); },
        [this](const FormRecord& r, int slot) {
            const int u = kRowH * slot;
            const auto value = [&r](const char* key) { return r.value(QString::fromLatin1(key)); };
            KvCanvas& c = Canvas();
            c.FontName(KvFace::Gothic);
            c.FontSize(8);
            DrawWrappedBox(value("Hatchusha"), 290, 630, 645 + u, 735 + u, 30);
            DrawWrappedBox(value("Kemmei"), 650, 1170, 645 + u, 735 + u, 30);
            DrawWrappedBox(value("Basho"), 1190, 1360, 645 + u, 735 + u, 30);
            DrawFit(KvAnchor::RC, 1380, 1570, 670 + u, 720 + u,
                    DocAmountText(value("Ukeoikingaku"), true));
            const QString pattern = QStringLiteral("ggg e 年 m 月");
            const QString blank = QStringLiteral("　　　　年　　月");
            DrawFit(KvAnchor::CC, 1590, 1920, 640 + u, 695 + u,
                    DocDatePatternText(value("Chakkonengatsu"), pattern, blank));
            DrawFit(KvAnchor::CC, 1590, 1920, 695 + u, 750 + u,
                    DocDatePatternText(value("Kanseinengatsu"), pattern, blank));
        });
}
