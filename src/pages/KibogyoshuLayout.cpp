/*
 * Builds a KibogyoshuLayout for each business type category and edition. Each builder starts from
 * the category's section, its kinds list and the grid tables, then sets per edition the row count,
 * the code and name columns, the code rule, the stored item keys and the notice lines.
 * kibogyoshuLayout dispatches on category, and Koji falls back to the consultants layout. The
 * member functions derive the node, list, grid and routine names from the category alone.
 */
#include "pages/KibogyoshuLayout.h"

#include "storage/FileKeys.h"

using Rule = kibogyoshucodes::Rule;

namespace {

const QString kNoticeHead = QStringLiteral("　【注意事項】");
const QString kWishLine = QStringLiteral(
    "　・入札参加を希望する業種の「希望区分」欄をクリックし、「○」を選択してください。");

KibogyoshuLayout consultants(Edition edition)
{
    KibogyoshuLayout l;
    l.category = GyoshuCategory::Gyomu;
    l.section = WizardSection::Kibogyoshu_Gyomu;
    l.kindsList = mst::list::GyoshuDaiList(GyoshuCategory::Gyomu);
    l.codeDigits = 2;
    l.columns = gridtables::kibogyoshuColumns(l.category, edition);
    l.headingGroups = gridtables::kibogyoshuHeadings(l.category, edition);
    // Velmar uses a one-level list: No1 is the first two characters of column 1, stored with the
    // wish alone.
    if (edition == Edition::Velmar) {
        l.initialRows = 6;
        l.codeColumn = 1;
        l.nameColumn = 2;
        l.codeRule = Rule::Kind;
        l.itemKeys = {QStringLiteral("ShinseiFlag"), QStringLiteral("No1")};
        l.notice = {kNoticeHead, kWishLine};
        return l;
    }
    const bool darnow = edition == Edition::Darnow;
    if (darnow)
        l.blueTitles = {1};
    l.initialRows = 7;
    l.codeColumn = 2;
    l.nameColumn = 3;
    l.subKindsList = mst::list::GyoshuShoList(GyoshuCategory::Gyomu);
    // ConsultantSub takes No2 from the first two characters of column 2, and No1 is that
    // sub-kind's parent in subKindsList.
    l.codeRule = Rule::ConsultantSub;
    l.itemKeys = darnow ? QStringList{QStringLiteral("TorokuFlag"), QStringLiteral("ShinseiFlag"),
                                      QStringLiteral("No2"), QStringLiteral("No1")}
                        : QStringList{QStringLiteral("ShinseiFlag"), QStringLiteral("TorokuFlag"),
                                      QStringLiteral("No2"), QStringLiteral("No1")};
    l.savedRowsWhenListExists = true;
    l.tecrisId = true;
    l.tecrisEnabled = !darnow;
    l.notice = {kNoticeHead, kWishLine,
                QStringLiteral("　・登録を受けている業種は、「登録区分」欄をクリックし、"
                               "「○」を選択してください。")};
    if (darnow)
        l.redNoticeLine = 1;
    return l;
}

KibogyoshuLayout buildingManagement(Edition edition)
{
    KibogyoshuLayout l;
    l.category = GyoshuCategory::Tatemono;
    l.section = WizardSection::Kibogyoshu_Tatemono;
    l.columns = gridtables::kibogyoshuColumns(l.category, edition);
    l.headingGroups = gridtables::kibogyoshuHeadings(l.category, edition);
    // Quell and Darnow lay the grid out as Velmar does, with 15 rows, and go no further.
    l.initialRows = edition == Edition::Velmar ? 17 : 15;
    l.stored = edition == Edition::Velmar;
    l.kindsList = mst::list::GyoshuDaiList(GyoshuCategory::Tatemono);
    // KindNumber stores the whole cell as No1 when it is a number.
    l.codeRule = Rule::KindNumber;
    l.itemKeys = {QStringLiteral("ShinseiFlag"), QStringLiteral("No1"),
                  QStringLiteral("GyomuShosai")};
    l.notice = {kNoticeHead, kWishLine,
                QStringLiteral("　・希望する業種の「業務内容詳細」欄に、業務の内容を具体的に"
                               "入力してください。")};
    return l;
}

KibogyoshuLayout goods(Edition edition)
{
    KibogyoshuLayout l;
    l.category = GyoshuCategory::Buppin;
    l.section = WizardSection::Kibogyoshu_Buppin;
    l.kindsList = mst::list::GyoshuDaiList(GyoshuCategory::Buppin);
    l.columns = gridtables::kibogyoshuColumns(l.category, edition);
    l.headingGroups = gridtables::kibogyoshuHeadings(l.category, edition);
    const QString agencies = QStringLiteral("　・「特約・代理店」「主な取扱品目」欄は、具体的に"
                                            "入力してください。");
    const QString classes = QStringLiteral("　・該当する「営業区分」欄をクリックし、「○」を"
                                           "選択してください。");
    // Velmar returns with its own one-level settings. Quell and Darnow break out of the switch to
    // the shared sub-kind settings below it.
    switch (edition) {
    case Edition::Velmar:
        l.verticalTitles = {3, 4, 5, 6, 7};
        l.initialRows = 33;
        l.codeDigits = 2;
        l.codeRule = Rule::Kind;
        l.itemKeys = {QStringLiteral("ShinseiFlag"),       QStringLiteral("No1"),
                      QStringLiteral("Eigyokubun1"),       QStringLiteral("Eigyokubun2"),
                      QStringLiteral("Eigyokubun3"),       QStringLiteral("Eigyokubun4"),
                      QStringLiteral("Eigyokubun5"),       QStringLiteral("Dairiten"),
                      QStringLiteral("ToriatsukaiHimmoku")};
        l.notice = {kNoticeHead, kWishLine, classes, agencies};
        return l;
    case Edition::Quell:
        l.codeDigits = 3;
        // With 3-digit codes, the cell "123" gives No2 123 and No1 1.
        l.no2Chars = 3;
        l.no1Chars = 1;
        l.itemKeys = {QStringLiteral("ShinseiFlag"), QStringLiteral("No2"), QStringLiteral("No1"),
                      QStringLiteral("Dairiten"), QStringLiteral("ToriatsukaiHimmoku")};
        l.notice = {kNoticeHead, kWishLine, agencies};
        break;
    case Edition::Darnow:
        l.verticalTitles = {4, 5, 6, 7};
        l.blueTitles = {0};
        l.enterMoves = KvGrid::EnterMoves::Right;
        l.codeDigits = 4;
        // With 4-digit codes, the cell "1203" gives No2 1203 and No1 12.
        l.no2Chars = 4;
        l.no1Chars = 2;
        l.itemKeys = {QStringLiteral("ShinseiFlag"),   QStringLiteral("No2"),
                      QStringLiteral("No1"),           QStringLiteral("ToriatsukaiHimmoku"),
                      QStringLiteral("EigyoKubun1"),   QStringLiteral("EigyoKubun2"),
                      QStringLiteral("EigyoKubun3"),   QStringLiteral("EigyoKubun4"),
                      QStringLiteral("EigyoHiritsu1"), QStringLiteral("EigyoHiritsu2"),
                      QStringLiteral("EigyoHiritsu3"), QStringLiteral("EigyoHiritsu4")};
        l.salesRatios = true;
        l.focusGridOnEntry = true;
        l.notice = {
            kNoticeHead, kWishLine,
            QStringLiteral("　・「主要取扱商品または業務」欄は、具体的に入力してください。"),
            classes,
            QStringLiteral("　・営業比率（売上構成）は、直近２年間の売上高の平均から算出"
                           "してください。")};
        l.redNoticeLine = 1;
        break;
    }
    // Quell and Darnow: sub-kinds under parent kinds, rows from the data.
    l.initialRows = 1;
    l.codeColumn = 1;
    l.nameColumn = 2;
    l.subKindsList = mst::list::GyoshuShoList(GyoshuCategory::Buppin);
    l.codeRule = Rule::GoodsSub;
    l.savedRowsWhenListExists = true;
    return l;
}

} // namespace

QStringList kibogyoshuWishItems()
{
    return gridtables::wishItems();
}

QString KibogyoshuLayout::pageNode() const
{
    return qx9::section::ShinseiGyoshuJoho(category);
}

QString KibogyoshuLayout::listName() const
{
    return qx9::listname::ShinseiGyoshuList(category);
}

QString KibogyoshuLayout::gridName() const
{
    return QStringLiteral("jvstrgrKibogyoshu_") + categoryWord(category);
}

QString KibogyoshuLayout::routineName(bool write) const
{
    // For example, write true gives "XMLINI_Write_Kibogyoshu_" followed by categoryWord(category).
    return (write ? QStringLiteral("XMLINI_Write_Kibogyoshu_")
                  : QStringLiteral("XMLINI_Read_Kibogyoshu_")) +
           categoryWord(category);
}

KibogyoshuLayout kibogyoshuLayout(GyoshuCategory category, Edition edition)
{
    switch (category) {
    case GyoshuCategory::Gyomu:
        return consultants(edition);
    case GyoshuCategory::Tatemono:
        return buildingManagement(edition);
    case GyoshuCategory::Buppin:
        return goods(edition);
    case GyoshuCategory::Koji:
        break;
    }
    // Koji, and any category the switch does not return for, gets the consultants layout.
    return consultants(edition);
}
