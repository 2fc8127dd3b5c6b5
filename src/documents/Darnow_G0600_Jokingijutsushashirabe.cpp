// 常勤技術者調べ of consultants (様式第４号－Ａ（測）) and goods
// (様式第４号（物）): one form with three columns, 14 engineers a page.
// Consultants name the qualification by its code, goods type it as text.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

const FormDescription& TDoc_Darnow_marsk::G0600_Form()
{
    // Built once and reused. The split at 900 and the one vertical at 1405 give three columns: the
    // qualification (280–900), name and birth date (900–1405), and employment and years
    // (1405–1910). The form number is empty, so StaffListForm leaves it as the slot "FormNo", and
    // each run fills that slot.
    static const FormDescription form =
        StaffListForm(QStringLiteral("G0600_Jokingijutsushashirabe"), QString(), 900, {1405},
                      {{QStringLiteral("氏　　　　名"), QStringLiteral("生　年　月　日")},
                       {QStringLiteral("雇　用　年　月"), QStringLiteral("実 務 経 験 年 数")}});
    return form;
}

void TDoc_Darnow_marsk::G0600_Jokingijutsushashirabe()
{
    G0600_Run(qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Gyomu), false);
}

void TDoc_Darnow_marsk::B0600_Jokingijutsushashirabe()
{
    G0600_Run(qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Buppin), true);
}

void TDoc_Darnow_marsk::G0600_Run(const QString& section, bool qualificationsAsText)
{
    RunForm(G0600_Form(), [&](TXMLIniFile& xml) {
        // Goods keep YushikakuNo1 as typed, so no master is loaded for them and the hash stays
        // empty. Consultants read it as a code into the Gyomu qualification master.
        const QHash<int, QString> names =
            qualificationsAsText
                ? QHash<int, QString>()
                : MasterNames(mst::list::YushikakuKubunList(GyoshuCategory::Gyomu));
        FormData data;
        // Only category code "02" gets the consultants' form number; any other code prints the
        // goods' number.
        data.values.insert(QStringLiteral("FormNo"), CategoryCode() == u"02"
                                                         ? QStringLiteral("様式第４号－Ａ（測）")
                                                         : QStringLiteral("様式第４号（物）"));
        for (const DocListItem& item : DocReadListItems(xml, section)) {
            QString qualification = item.value(QStringLiteral("YushikakuNo1"));
            if (!qualificationsAsText) {
                const QString code = DocTrim(qualification);
                // A code that is not numeric, or a numeric code missing from the master, leaves
                // the qualification cell empty rather than printing the raw code.
                qualification = IsNumericText(code) ? names.value(code.toInt()) : QString();
            }
            data.records << StaffRecord(item.values, qualification);
        }
        return data;
    });
}
