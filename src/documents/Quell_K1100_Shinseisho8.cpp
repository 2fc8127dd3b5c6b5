// K1100 経審確認表: the management-examination check sheet, one A4 portrait page on the
// shared check-sheet form; the business types fill the rows in list order.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/KeishinCheckSheet.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/TXMLIniFile.h"

void TDoc_quell_marsk::K1100_Shinseisho8()
{
    RunDocument(
        poPortrait, [this] { K1100_DrawForm(); },
        [this](TXMLIniFile& xml) { K1100_DrawData(xml); });
}

void TDoc_quell_marsk::K1100_DrawForm()
{
    drawKeishinCheckSheetForm(Canvas(), KeishinCheckSheetWording{});
}

void TDoc_quell_marsk::K1100_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    MyTextRectJust(8, 25, 830, 2, 30, 370, 500, DocAddress(xml));
    MyTextRectJust(8, 25, 830, 2, 30, 370, 570, DocTradeNameLine(xml));
    MyTextRectJust(
        8, 25, 830, 2, 30, 370, 640,
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));
    c.FontSize(8);

    drawKeishinCheckSheetTotals(c, xml);
    const auto figure = [&](int middle, const QString& value) {
        QuellRightFit(c, 1530, kKeishinFigureX, middle - 15, middle + 15,
                      DocAmountText(DocTrim(value), false));
    };
    figure(615, xml.ReadString(QStringLiteral("Soshihon"), QString()));
    figure(695, xml.ReadString(QStringLiteral("Eigyonensu"), QString()));
    if (xml.OpenNode(QStringLiteral("/JikoshihonJoho"), false)) {
        figure(655, xml.ReadString(QStringLiteral("Gokei_Kei"), QString()));
        xml.OpenNode(QStringLiteral("/"), false);
    }

    // The row of a type is its place in the list; the form has thirty, and counts the rest.
    const QList<DocListItem> items =
        DocReadListItems(xml, QStringLiteral("/KeishinJoho/KeishinList"));
    for (int k = 0; k < items.size() && k < 30; ++k)
        drawKeishinCheckSheetRow(c, items.at(k), k + 1);
    drawKeishinCheckSheetMore(c, static_cast<int>(items.size()) - 30);
}
