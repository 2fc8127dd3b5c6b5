// 工事経歴書（建）: the record of works, 17 a page, every business type on pages of its own
// in the text order of its code (1, 10, 11, 2), the works of a type in list order.
#include "DocCompose.h"
#include "DocListItems.h"
#include "FormStaging.h"
#include "KvError.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"

namespace {

constexpr int kRows = 17;
constexpr int kRowH = 110;

const QStringList kStaged = {QStringLiteral("RowID"),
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

} // namespace

void TDoc_Darnow_marsk::DrawRecordGrid(const QList<int>& verticals)
{
    KvCanvas& c = Canvas();
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.RectLine(280, 1930, 530, 2510);
    for (const int x : verticals)
        c.Line(x, x, 530, 2510);
    for (int k = 1; k <= kRows; ++k)
        c.Line(280, 1930, 530 + kRowH * k, 530 + kRowH * k);
    c.PenWidth(2);
    for (int k = 1; k <= kRows + 1; ++k)
        c.Line(1580, 1930, 475 + kRowH * k, 475 + kRowH * k);

    c.FontName(KvFace::Mincho);
    c.FontStyle({});
    c.FontSize(8);
    c.TextRectJust(1590, 1920, 530, 585, QStringLiteral("着手年月"));
    c.TextRectJust(1590, 1920, 585, 640, QStringLiteral("完成(予定)年月"));
    c.TextRectRC(1390, 1560, 585, 620, QStringLiteral("(千円)"));
    c.FontSize(10);
}

void TDoc_Darnow_marsk::K0700_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 770, 250, 300, QStringLiteral("様式第６号（建）"));
    c.FontSize(18);
    c.TextRectCC(280, 1930, 310, 410, QStringLiteral("工　事　経　歴　書"));
    DrawRecordGrid({550, 640, 770, 1180, 1370, 1580});
    c.FontSize(8);
    c.TextRectCC(280, 550, 530, 640, QStringLiteral("発　注　者"));
    c.TextRectCB(550, 640, 530, 566, QStringLiteral("元請"));
    c.TextRectCC(550, 640, 566, 602, QStringLiteral("下請"));
    c.TextRectCT(550, 640, 602, 640, QStringLiteral("の別"));
    c.TextRectCC(640, 770, 530, 585, QStringLiteral("工事の"));
    c.TextRectCC(640, 770, 585, 640, QStringLiteral("種　類"));
    c.TextRectCC(770, 1180, 530, 640, QStringLiteral("工　　事　　名"));
    c.TextRectCB(1180, 1370, 530, 566, QStringLiteral("工事場所の"));
    c.TextRectCC(1180, 1370, 566, 602, QStringLiteral("ある都道府"));
    c.TextRectCT(1180, 1370, 602, 640, QStringLiteral("県市町村名"));
    c.TextRectJust(1390, 1560, 550, 585, QStringLiteral("請負代金額"));
    c.FontSize(10);
    DrawFit(KvAnchor::LC, 280, 1930, 2560, 2610,
            QStringLiteral("　※１　申請書提出日の直前１年度分決算にかかるMarsk県内の工事実績"
                           "について記入すること。"));
    DrawFit(KvAnchor::LC, 280, 1930, 2630, 2680,
            QStringLiteral("　※２　Marsk県内の発注がない場合は、それ以外の工事実績を記入する"
                           "こと。"));
}

void TDoc_Darnow_marsk::K0700_Kojikeirekisho()
{
    const QHash<int, QString> kinds = MasterNames(QStringLiteral("/GyoshuDaiList_Koji"));
    RunListPages(
        [this, &kinds](TXMLIniFile& xml) {
            QList<FormRecord> works;
            for (const DocListItem& item : DocReadListItems(
                     xml, QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji"))) {
                FormRecord work = item.values;
                bool ok = false;
                const int no = DocTrim(item.value(QStringLiteral("No1"))).toInt(&ok);
                work.insert(QStringLiteral("GyoshuMeisho1"), ok ? kinds.value(no) : QString());
                works << work;
            }
            WorkDatabase* db = DataModule().SQLiteDB();
            if (!db)
                throw KvError(QStringLiteral("作業データベースが開かれていません"));
            // Refilled even for an empty list, so no works of an earlier document stay.
            return formStageGrouped(*db, QStringLiteral("JissekiShosai"), kStaged, works,
                                    QStringLiteral("No1"), FormGroupOrder::Text);
        },
        kRows, QStringLiteral("No1"), 2800, [this] { K0700_DrawForm(); },
        [this](const FormRecord& r, int slot) {
            KvCanvas& c = Canvas();
            const int u = kRowH * slot;
            const auto value = [&r](const char* key) { return r.value(QString::fromLatin1(key)); };
            c.FontName(KvFace::Gothic);
            c.FontSize(8);
            DrawWrappedBox(value("Hatchusha"), 290, 540, 645 + u, 735 + u, 30);
            DrawFit(KvAnchor::CC, 550, 640, 640 + u, 750 + u, value("MotokeshitaukeType"));
            DrawWrappedBox(value("GyoshuMeisho1"), 650, 760, 645 + u, 735 + u, 30);
            DrawWrappedBox(value("Kemmei"), 780, 1170, 645 + u, 735 + u, 30);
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
