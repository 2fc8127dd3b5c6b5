// 様式第１号の３（測）: page 3 of the consultants' set. The registrations the
// applicant holds, and the record of the two last business years by kind of
// service.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/TorokuNames.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// One row per registration number 101..112.
constexpr int kRegistrationRows = 12;
constexpr int kRegistrationRowH = 76;
// Six kinds of service and the total row.
constexpr int kRecordRows = 7; // six kinds of service and the total

// The top of registration row g (from 0) below the header.
int registrationTop(int g)
{
    // Row 0 starts under the header band 460..536; row 12 starts at 536 + 76 * 12 = 1448, the
    // table's bottom.
    return 536 + kRegistrationRowH * g;
}

// The business year's bound as "令和7年4月から", or the value as stored when it
// is no date.
QString yearMonth(const QString& value, const QString& suffix)
{
    // The text is empty when the value is no date, and then the stored value is shown as is.
    const QString text = DocDatePatternText(value, QStringLiteral("ggge年m月") + suffix, QString());
    return text.isEmpty() ? value : text;
}

} // namespace

// Pairs the ruled form with its data drawer, as one page of the set.
TKV_Docs_Base::DocPage TDoc_Darnow_marsk::G0403_Shinseisho()
{
    return {[this] { G0403_DrawForm(); }, [this](TXMLIniFile& xml) { G0403_DrawData(xml); }};
}

void TDoc_Darnow_marsk::G0403_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectLC(220, 700, 250, 300, QStringLiteral("様式第１号の３（測）"));
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.FontName(KvFace::Mincho);

    // Registrations.
    c.FontSize(12);
    c.TextRectLC(280, 870, 390, 440, QStringLiteral("登録事業者に関する登録事項"));
    c.FontSize(10);
    // 1448, so the table ends with its last row.
    const int bottom = registrationTop(kRegistrationRows);
    c.RectLine(280, 1860, 460, bottom);
    for (const int x : {430, 870, 1380})
        c.Line(x, x, 460, bottom);
    c.TextRectCC(280, 430, 460, 536, QStringLiteral("番号"));
    c.TextRectCC(430, 870, 460, 536, QStringLiteral("登録事業者名"));
    c.TextRectCC(870, 1380, 460, 536, QStringLiteral("登録番号"));
    c.TextRectCC(1380, 1860, 460, 536, QStringLiteral("登録年月日"));
    for (int g = 0; g < kRegistrationRows; ++g) {
        const int y = registrationTop(g);
        c.Line(280, 1860, y, y);
        // Each row is numbered 101 + g, so 101 to 112.
        c.TextRectCC(280, 430, y, y + kRegistrationRowH, QString::number(101 + g));
    }

    // Track record.
    c.FontSize(12);
    c.TextRectLC(280, 870, 1530, 1580, QStringLiteral("実績高"));
    c.FontSize(10);
    // Header band 1600..1800, then seven rows of 90 down to 2430.
    c.RectLine(280, 1860, 1600, 2430);
    for (const int x : {870, 1200, 1550})
        c.Line(x, x, 1600, 2430);
    c.PenWidth(2);
    // Splits the two year columns' header: the title is 1600..1650, then the start 1650..1700, the
    // end 1700..1750 and the unit 1750..1800.
    c.Line(870, 1550, 1650, 1650);
    c.PenWidth(4);
    // A heavy rule under the header. The six thin rules at 1800 + 90 * i close the rows; the
    // seventh row, 2340..2430, is the total.
    c.Line(280, 1860, 1800, 1800);
    c.PenWidth(2);
    for (int i = 1; i <= 6; ++i)
        c.Line(280, 1860, 1800 + 90 * i, 1800 + 90 * i);
    c.PenWidth(4);
    c.TextRectJust(300, 850, 1600, 1800, QStringLiteral("競争入札参加希望業種区分"));
    c.TextRectCC(870, 1200, 1600, 1650, QStringLiteral("前々年度決算分"));
    c.TextRectCC(1200, 1550, 1600, 1650, QStringLiteral("前年度決算分"));
    c.TextRectRC(870, 1200, 1750, 1800, QStringLiteral("（千円）"));
    c.TextRectRC(1200, 1550, 1750, 1800, QStringLiteral("（千円）"));
    c.TextRectJust(1600, 1810, 1620, 1670, QStringLiteral("左記２ヵ年度の"));
    c.TextRectJust(1600, 1810, 1670, 1720, QStringLiteral("平均実績高"));
    c.TextRectRC(1600, 1810, 1720, 1800, QStringLiteral("（千円）"));
    const char* const kinds[] = {
        "測量業務",     "建築関係コンサルタント業務", "土木関係コンサルタント業務",
        "地質調査業務", "補償関係コンサルタント業務", "その他（上記以外の業務）"};
    // Kind i takes the band 1710 + 90 * i to 1800 + 90 * i; for example, i 1 gives 1800..1890.
    for (int i = 1; i <= 6; ++i)
        c.TextRectJust(330, 820, 1710 + 90 * i, 1800 + 90 * i, QString::fromUtf8(kinds[i - 1]));
    c.TextRectCC(330, 820, 2340, 2430, QStringLiteral("合　　　　計"));
}

void TDoc_Darnow_marsk::G0403_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Mincho);
    c.FontSize(10);

    // Only registrations entered take a row: the names the page offers alone are
    // none, a name typed without its number or date is one (printed with the
    // blanks of its row).
    QList<DocListItem> held;
    // The test on name, number and date is done by isEnteredRegistration. List order decides which
    // entries get rows.
    for (const DocListItem& item : DocReadListItems(xml, qx9::list::TorokuKyokaNoList_Gyomu)) {
        if (isEnteredRegistration(item.value(QStringLiteral("TorokuMei")),
                                  item.value(QStringLiteral("TorokuNo")),
                                  item.value(QStringLiteral("Torokunengappi"))))
            held << item;
    }
    // At most twelve are printed; leftOut counts the rest. For example, 15 held gives 12 printed
    // and 3 left out.
    const int printed = std::min<int>(held.size(), kRegistrationRows);
    const int leftOut = held.size() - printed;
    for (int g = 0; g < printed; ++g) {
        const DocListItem& item = held.at(g);
        const int y1 = registrationTop(g);
        const int y2 = y1 + kRegistrationRowH;
        // A blank name leaves its cell empty instead of justifying nothing.
        if (!item.value(QStringLiteral("TorokuMei")).isEmpty())
            c.TextRectJust(480, 820, y1, y2, item.value(QStringLiteral("TorokuMei")));
        c.TextRectLC(880, 930, y1, y2, QStringLiteral("第"));
        DrawFit(KvAnchor::CC, 930, 1320, y1, y2, item.value(QStringLiteral("TorokuNo")));
        c.TextRectRC(1320, 1370, y1, y2, QStringLiteral("号"));
        // When the value is no date, the blank date pattern is printed in its place.
        const QString date =
            DocDatePatternText(item.value(QStringLiteral("Torokunengappi")),
                               QStringLiteral("ggge年m月d日"), QStringLiteral("　　　年　月　日"));
        // The date is narrowed to 1380..1700 so the count fits at the right of the same row.
        if (leftOut > 0 && g == printed - 1) {
            // The last row also says how many held registrations found no row.
            DrawFit(KvAnchor::CC, 1380, 1700, y1, y2, date);
            DrawFit(KvAnchor::RC, 1700, 1850, y1, y2, QStringLiteral("ほか %1 件").arg(leftOut));
        } else {
            c.TextRectCC(1380, 1860, y1, y2, date);
        }
    }

    // The business years' bounds are printed only when the summary section exists; the amounts
    // below are read either way.
    if (xml.NodeExists(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Gyomu))) {
        const QString section = qx9::section::JissekiSokatsuJoho(GyoshuCategory::Gyomu);
        const struct
        {
            int x1, x2;
            const char* start;
            // The suffixes 1 and 3 feed the earlier and the later year column.
            const char* end;
        } years[] = {{870, 1200, "EigyonendoKaishi1", "EigyonendoShuryo1"},
                     {1200, 1550, "EigyonendoKaishi3", "EigyonendoShuryo3"}};
        for (const auto& y : years) {
            DrawFit(KvAnchor::CC, y.x1, y.x2, 1650, 1700,
                    yearMonth(SectionValue(xml, section, QString::fromLatin1(y.start)),
                              QStringLiteral("から")));
            DrawFit(KvAnchor::CC, y.x1, y.x2, 1700, 1750,
                    yearMonth(SectionValue(xml, section, QString::fromLatin1(y.end)),
                              QStringLiteral("まで")));
        }
    }
    const QList<DocListItem> rows =
        DocReadListItems(xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Gyomu));
    // Six kinds and the total: a longer list has no rows left on the page.
    for (int g = 0; g < rows.size() && g < kRecordRows; ++g) {
        const DocListItem& row = rows.at(g);
        // Row g starts at 1800 + 90 * g, so g 6 fills the total row at 2340.
        const int y1 = 1800 + 90 * g;
        const int y2 = y1 + 90;
        const auto amount = [&](const char* key) {
            return DocAmountText(row.value(QString::fromLatin1(key)), true);
        };
        // Each amount is right-aligned 10 units inside its column's rules.
        DrawFit(KvAnchor::RC, 880, 1190, y1, y2, amount("ZenzennenJissekidaka"));
        DrawFit(KvAnchor::RC, 1210, 1540, y1, y2, amount("ChokuzenJissekidaka"));
        DrawFit(KvAnchor::RC, 1560, 1850, y1, y2, amount("HeikinJissekidaka"));
    }
}
