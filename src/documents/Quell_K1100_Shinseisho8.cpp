// K1100 経審確認表: the management-examination check sheet, one A4 portrait page on the
// shared check-sheet form; the business types fill the rows in list order.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/KeishinCheckSheet.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

const FormDescription& TDoc_quell_marsk::K1100_Form()
{
    static const FormDescription form = [] {
        // The shared check sheet comes first, built with default wording; the slots below are
        // appended to its fields.
        FormDescription f =
            keishinCheckSheetForm(QStringLiteral("K1100_Shinseisho8"), KeishinCheckSheetWording{});
        // The applicant: two justified rows of 8 pt characters each.
        for (const auto& [name, top] : {std::pair{"Address", 500}, std::pair{"TradeName", 570},
                                        std::pair{"Representative", 640}}) {
            FormSlot slot{
                QString::fromLatin1(name),
                {{370, 1200, top, top + 60}, {}, {KvFace::Gothic, 8}, FormPlace::JustRows}};
            slot.cell.rowHeight = 30;
            slot.cell.fit.rows = 2;
            slot.cell.fit.charWidth = 25;
            f.fields << slot;
        }
        // Figure slots are 30 high, centred on 615, 655 and 695. They are right-anchored at
        // kKeishinFigureX and printed in the Amount format.
        for (const auto& [name, middle] : {std::pair{"Soshihon", 615}, std::pair{"Gokei_Kei", 655},
                                           std::pair{"Eigyonensu", 695}}) {
            FormSlot slot{QString::fromLatin1(name),
                          {{1530, kKeishinFigureX, middle - 15, middle + 15},
                           {},
                           {KvFace::Gothic, 8},
                           FormPlace::Fit},
                          FormFormat::Amount};
            slot.cell.fit.anchor = KvAnchor::RC;
            f.fields << slot;
        }
        return f;
    }();
    return form;
}

void TDoc_quell_marsk::K1100_Shinseisho8()
{
    RunForm(K1100_Form(), [this](TXMLIniFile& xml) { return K1100_Data(xml); });
}

FormData TDoc_quell_marsk::K1100_Data(TXMLIniFile& xml)
{
    FormData data;
    QHash<QString, QString>& v = data.values;
    v.insert(QStringLiteral("Address"), DocAddress(xml));
    v.insert(QStringLiteral("TradeName"), DocTradeNameLine(xml));
    v.insert(
        QStringLiteral("Representative"),
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));
    keishinCheckSheetTotals(v, xml);
    v.insert(QStringLiteral("Soshihon"),
             DocTrim(xml.ReadString(QStringLiteral("Soshihon"), QString())));
    v.insert(QStringLiteral("Eigyonensu"),
             DocTrim(xml.ReadString(QStringLiteral("Eigyonensu"), QString())));
    // Gokei_Kei lives under JikoshihonJoho. Reopening "/" afterwards makes the list below read
    // from the root again.
    if (xml.OpenNode(qx9::section::JikoshihonJoho, false)) {
        v.insert(QStringLiteral("Gokei_Kei"),
                 DocTrim(xml.ReadString(QStringLiteral("Gokei_Kei"), QString())));
        xml.OpenNode(QStringLiteral("/"), false);
    }

    // The row of a type is its place in the list; the form has thirty, and counts the rest.
    const QList<DocListItem> items = DocReadListItems(xml, qx9::list::KeishinList);
    // Rows are numbered from 1, so the k-th type fills row k + 1, up to row 30.
    for (int k = 0; k < items.size() && k < 30; ++k)
        keishinCheckSheetRow(v, items.at(k), k + 1);
    // The count passed is negative when there are fewer than thirty types: twelve types give −18.
    keishinCheckSheetMore(v, static_cast<int>(items.size()) - 30);
    return data;
}
