// K0800 工事経歴書: the record of works, A4 landscape, the works of each trade on pages of
// their own, 14 to a page. The works are staged in the work table JissekiShosai so that
// they can be grouped by trade and kept in list order.
#include "DocCompose.h"
#include "DocListItems.h"
#include "DocWorkTable.h"
#include "KvError.h"
#include "TDoc_velmar_ostrel.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"
#include "WorkDatabase.h"

#include <QHash>

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kMincho = QStringLiteral("ＭＳ 明朝");

constexpr int kRowsPerPage = 14;
constexpr int kFirstRowTop = 530;
constexpr int kRowHeight = 90;
constexpr int kLeft = 160;
constexpr int kRight = 2795;
constexpr int kHeadTop = 410;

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

// The master's trade names by code.
QHash<int, QString> tradeNames(TXMLIniFile* master)
{
    QHash<int, QString> names;
    if (!master)
        return names;
    for (const DocListItem& item : DocReadListItems(*master, QStringLiteral("/KeishinList"))) {
        bool ok = false;
        const int no = DocTrim(item.value(QStringLiteral("No"))).toInt(&ok);
        if (ok && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}

} // namespace

void TDoc_velmar_ostrel::K0800_JissekiAnken()
{
    // The form comes with the first work: without works the page stays empty.
    RunDocument(poLandscape, nullptr, [this](TXMLIniFile& xml) { K0800_DrawData(xml); });
}

void TDoc_velmar_ostrel::K0800_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    c.FontName(kGothic);
    c.FontSize(20);
    c.TextRectJust(1170, 1780, 210, 270, QStringLiteral("工事経歴書"));

    c.FontName(kMincho);
    c.FontSize(8);
    c.TextOut(160, 340, QStringLiteral("（建設工事の種類）"));
    c.TextOut(960, 340, QStringLiteral("工事"));
    c.PenWidth(1);
    c.Line(440, 955, 380, 380);

    // Column captions; the place caption's three lines are fitted to their column.
    const int headBottom = kFirstRowTop;
    c.TextRectCC(kLeft, 550, kHeadTop, headBottom, QStringLiteral("発注者"));
    c.TextRectCC(550, 740, kHeadTop, 470, QStringLiteral("元請又は"));
    c.TextRectCC(550, 740, 470, headBottom, QStringLiteral("下請の区別"));
    c.TextRectCC(740, 1765, kHeadTop, headBottom, QStringLiteral("工事名"));
    c.TextRectJust(1775, 2035, kHeadTop, 450, QStringLiteral("工事場所のある都道"));
    c.TextRectJust(1775, 2035, 450, 490, QStringLiteral("府県名（Ostrel県内の工"));
    c.TextRectJust(1775, 2035, 490, headBottom, QStringLiteral("事にあっては市町名）"));
    c.TextRectCC(2045, 2400, kHeadTop, headBottom, QStringLiteral("請負代金の額"));
    c.TextRectRB(2045, 2390, kHeadTop, headBottom - 5, QStringLiteral("千円"));
    c.TextRectCC(2400, kRight, kHeadTop, 470, QStringLiteral("着工年月"));
    c.TextRectCC(2400, kRight, 470, headBottom, QStringLiteral("完成(予定)年月"));

    // Rows, the date column halved, then the columns and the frame.
    const int bottom = kFirstRowTop + kRowsPerPage * kRowHeight;
    for (int i = 0; i < kRowsPerPage; ++i) {
        const int top = kFirstRowTop + i * kRowHeight;
        c.Line(kLeft, kRight, top, top);
    }
    c.PenStyle(psDot);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const int middle = kFirstRowTop + i * kRowHeight + kRowHeight / 2;
        c.Line(2400, kRight, middle, middle);
    }
    c.PenStyle(psSolid);
    for (const int x : {550, 740, 1765, 2045, 2400})
        c.Line(x, x, kHeadTop, bottom);
    c.PenWidth(4);
    c.RectLine(kLeft, kRight, kHeadTop, bottom);
    c.PenWidth(1);
}

void TDoc_velmar_ostrel::K0800_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();

    // Stage the works. The table is refilled even without a list, so no works of an
    // earlier document stay behind.
    QHash<int, QString> names;
    {
        const auto master = OpenMaster();
        names = tradeNames(master.get());
    }
    QList<QStringList> rows;
    for (const DocListItem& work :
         DocReadListItems(xml, QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji"))) {
        bool ok = false;
        const int no = DocTrim(work.value(QStringLiteral("No1"))).toInt(&ok);
        QStringList row;
        for (const QString& column : kColumns) {
            if (column == u"GyoshuMeisho1")
                row << (ok ? names.value(no) : QString());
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
    for (const QString& trade : table.Groups(QStringLiteral("No1"))) {
        const WorkRows works = table.GroupRows(QStringLiteral("No1"), trade);
        for (int r = 0; r < works.Count(); ++r) {
            const int j = r % kRowsPerPage;
            if (j == 0) {
                if (firstPage)
                    K0800_DrawForm();
                else
                    NextPage([this] { K0800_DrawForm(); });
                firstPage = false;
                c.FontName(kGothic);
                c.FontStyle({});
                c.FontSize(10.5);
                c.TextRectLT(450, 960, 340, 380, works.Field(r, QStringLiteral("GyoshuMeisho1")));
            }
            const int top = kFirstRowTop + j * kRowHeight;
            const int bottom = top + kRowHeight;
            const int middle = top + kRowHeight / 2;
            c.FontName(kGothic);
            c.FontSize(9);
            DrawWrappedInRow(works.Field(r, QStringLiteral("Hatchusha")), 170, 540, top, bottom,
                             40);
            c.TextRectCC(550, 740, top, bottom,
                         works.Field(r, QStringLiteral("MotokeshitaukeType")));
            DrawWrappedInRow(works.Field(r, QStringLiteral("Kemmei")), 750, 1755, top, bottom, 40);
            DrawWrappedInRow(works.Field(r, QStringLiteral("Basho")), 1775, 2035, top, bottom, 40);
            c.TextOutRC(2350, middle,
                        DocAmountText(works.Field(r, QStringLiteral("Ukeoikingaku")), true));
            c.TextRectJust(2450, 2760, top, middle,
                           DocYearMonthText(works.Field(r, QStringLiteral("Chakkonengatsu")),
                                            kDocBlankEraYearMonth));
            c.TextRectJust(2450, 2760, middle, bottom,
                           DocYearMonthText(works.Field(r, QStringLiteral("Kanseinengatsu")),
                                            kDocBlankEraYearMonth));
        }
    }
}
