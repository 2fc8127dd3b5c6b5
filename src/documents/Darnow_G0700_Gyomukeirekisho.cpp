// 業務経歴書 of consultants (様式第６号（測）) and goods (様式第６号（物）):
// the services in list order, 17 a page, without grouping.
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

const FormDescription& TDoc_Darnow_marsk::G0700_Form()
{
    static const FormDescription form = [] {
        // The list's column edges sit at 640, 1180, 1370 and 1580. The 業務名 column runs 640–1180,
        // and the place column runs 1180–1370.
        FormDescription f = RecordListForm(QStringLiteral("G0700_Gyomukeirekisho"), QString(), 700,
                                           QStringLiteral("業　務　経　歴　書"),
                                           {640, 1180, 1370, 1580}, QStringLiteral("業務"));
        const FormFont mincho8{KvFace::Mincho, 8};
        // Each head caption is Mincho 8 placed in its whole box, and only the anchor varies.
        const auto caption = [&](FormBox box, const char* text, KvAnchor anchor) {
            FormText t{box, QString::fromUtf8(text), mincho8, FormPlace::Rect};
            t.fit.anchor = anchor;
            return t;
        };
        // The place caption is three stacked boxes of about 36 units across 530–640. Anchoring
        // them bottom, centre and top pulls the three lines toward the middle one.
        f.list->headTexts << caption({280, 640, 530, 640}, "発　注　者", KvAnchor::CC)
                          << caption({640, 1180, 530, 640}, "業　　務　　名", KvAnchor::CC)
                          << caption({1180, 1370, 530, 566}, "履行場所の", KvAnchor::CB)
                          << caption({1180, 1370, 566, 602}, "ある都道府", KvAnchor::CC)
                          << caption({1180, 1370, 602, 640}, "県市町村名", KvAnchor::CT);
        // What the amount is called: the fee of a service, the price of goods.
        f.fields << FormSlot{QStringLiteral("AmountCaption"),
                             {{1390, 1560, 550, 585}, {}, mincho8, FormPlace::Just}};
        // Kemmei fills the 業務名 column, inset 10 units on each side, from 5 to 95 within each
        // record row.
        f.list->rowParts << RecordPart({650, 1170, 5, 95}, QStringLiteral("Kemmei"));
        return f;
    }();
    return form;
}

void TDoc_Darnow_marsk::G0700_Gyomukeirekisho()
{
    G0700_Run(qx9::list::JissekiShosaiList(GyoshuCategory::Gyomu));
}

void TDoc_Darnow_marsk::B0700_Gyomukeirekisho()
{
    G0700_Run(qx9::list::JissekiShosaiList(GyoshuCategory::Buppin));
}

void TDoc_Darnow_marsk::G0700_Run(const QString& section)
{
    // The section is captured by value, so the lambda does not depend on the caller's string
    // staying alive.
    RunForm(G0700_Form(), [this, section](TXMLIniFile& xml) {
        // Only "02" counts as consultants. This one test chooses both the form number and the
        // amount caption, so the two always agree.
        const bool consultants = CategoryCode() == u"02";
        FormData data;
        data.values = {{QStringLiteral("FormNo"), consultants ? QStringLiteral("様式第６号（測）")
                                                              : QStringLiteral("様式第６号（物）")},
                       {QStringLiteral("AmountCaption"),
                        consultants ? QStringLiteral("業務委託料") : QStringLiteral("請負代金額")}};
        // In list order: the services are not grouped, so they need no staging.
        for (const DocListItem& item : DocReadListItems(xml, section))
            data.records << WorkRecord(item.values);
        return data;
    });
}
