// 経審確認表（建）: the management-examination check sheet on the shared check-sheet form,
// with Darnow's header, capital caption and the average the applicant chose. The kinds fill
// the rows by position; the two sub-kinds of 管 have no row of their own.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormPainter.h"
#include "documents/KeishinCheckSheet.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

void TDoc_Darnow_marsk::K0800_KeishinKakuninhyo()
{
    // The form only with a working copy: without one the page carries only the mark.
    StartDocument(poPortrait);
    KvCanvas& c = Canvas();
    try {
        DrawConfirmationMark();
        if (const auto xml = OpenSource()) {
            K0800_DrawForm();
            K0800_DrawData(*xml);
        }
    } catch (...) {
        c.EndDoc();
        throw;
    }
    c.EndDoc();
}

void TDoc_Darnow_marsk::K0800_DrawForm()
{
    KvCanvas& c = Canvas();
    // Both average columns say which average the applicant chose (2 years unless 3).
    QString heikin;
    if (const auto xml = OpenSource())
        heikin = SectionValue(*xml, qx9::section::KeishinJoho, QStringLiteral("HeikinFlag"));
    KeishinCheckSheetWording wording;
    wording.header = QStringLiteral("様式第７号（建）");
    wording.capitalCaption = QStringLiteral("資本金");
    wording.averageCaption = heikin == u"3" ? QStringLiteral("3年平均") : QStringLiteral("2年平均");
    FormPainter(c).drawForm(
        keishinCheckSheetForm(QStringLiteral("K0800_KeishinKakuninhyo"), wording));
}

void TDoc_Darnow_marsk::K0800_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontSize(8);
    DrawWrappedBox(DocAddress(xml), 370, 1200, 500, 560, 30);
    DrawSplitRows(DocTradeNameLine(xml), 34, 25, 850, 370, 570, 30);
    DrawFit(
        KvAnchor::LC, 370, 1200, 640, 670,
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));
    QHash<QString, QString> values;
    keishinCheckSheetTotals(values, xml);
    c.FontName(KvFace::Gothic);
    c.FontSize(8);
    const auto figure = [&](int middle, const QString& value) {
        DrawFit(KvAnchor::RC, 1530, kKeishinFigureX, middle - 15, middle + 15,
                DocAmountText(DocTrim(value), false));
    };
    figure(615, SectionValue(xml, qx9::section::JikoshihonJoho,
                             QStringLiteral("Chokuzenkessanji_Shihonkin")));
    figure(655, SectionValue(xml, qx9::section::JikoshihonJoho, QStringLiteral("Gokei_Kei")));
    figure(695, xml.ReadString(QStringLiteral("Eigyonensu"), QString()));

    // Items 0–8 on rows 1–9, the sub-kinds of 管 (items 9 and 10) left out, items 11–31 on
    // rows 10–30; the form has thirty rows and counts any item past them.
    const QList<DocListItem> items = DocReadListItems(xml, qx9::list::KeishinList);
    int leftOut = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (i == 9 || i == 10)
            continue;
        const int row = (i < 9 ? i : i - 2) + 1;
        if (row > 30)
            ++leftOut;
        else
            keishinCheckSheetRow(values, items.at(i), row);
    }
    keishinCheckSheetMore(values, leftOut);
    drawKeishinCheckSheetValues(c, values);
}
