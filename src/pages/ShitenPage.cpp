/*
 * Builds the delegate office page from the Sub2 row table and wires the two flag radio buttons to
 * show or hide the delegate rows. It also adds a postcode lookup for the delegate's address
 * fields. On entry the page copies the applicant's names and shows rows according to the data
 * module's flag. After each read or write it stores the checked radio button back into that flag,
 * so the next entry sees the choice that matches the file.
 */
#include "pages/ShitenPage.h"

#include "pagerows/PageTables.h"
#include "pages/HontenPage.h"
#include "pages/PageStyle.h"
#include "pages/PostcodeLookup.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/TMainFrame.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString kFlagRow = QStringLiteral("rdbtnDairininFlag");

} // namespace

ShitenPage::ShitenPage(TMainFrame& frame, const PageSpec& spec)
    : DescribedPage(frame, spec, WizardSection::Sub2, shitenRows())
{
    pagestyle::addNotice(titleLayout(), pagestyle::standardNotice(),
                         QStringLiteral("memoShitenNotice"));
    connect(field<QRadioButton>(QStringLiteral("rdbtnDairininFlag1")), &QRadioButton::clicked, this,
            [this] { ShowDelegateFields(false); });
    connect(field<QRadioButton>(QStringLiteral("rdbtnDairininFlag2")), &QRadioButton::clicked, this,
            [this] { ShowDelegateFields(true); });
    addPostcodeLookup(form(), this, QStringLiteral("plKEdtInin_Yubimbango"),
                      QStringLiteral("cmbInin_Todofuken"), QStringLiteral("plKEdtInin_Shikuchoson"),
                      QStringLiteral("plKEdtInin_Choiki"));
}

void ShitenPage::ShowDelegateFields(bool visible)
{
    // Every row except the flag row is toggled, so the choice itself stays on screen and the user
    // can always switch it back.
    for (const QString& id : form().rowIds())
        if (id != kFlagRow)
            form().setRowVisible(id, visible);
}

void ShitenPage::enterPage()
{
    // When the applicant page is not found or is not a HontenPage, the two copied fields keep
    // their current text.
    if (auto* applicant =
            qobject_cast<HontenPage*>(frame().pageNamed(pageRow(PageId::Honten).name))) {
        field<QLineEdit>(QStringLiteral("plKEdtHoujinKubun2"))->setText(applicant->legalForm());
        field<QLineEdit>(QStringLiteral("plKEdtShogoMeisho2"))->setText(applicant->tradeName());
    }
    const Tfrm_DataModule1* module = DataModule1();
    // Without a data module the delegate rows stay hidden.
    ShowDelegateFields(module && module->FDairininFlag == 1);
}

bool ShitenPage::delegateChecked() const
{
    return field<QRadioButton>(QStringLiteral("rdbtnDairininFlag2"))->isChecked();
}

void ShitenPage::recordFlag()
{
    if (Tfrm_DataModule1* module = DataModule1())
        module->FDairininFlag = delegateChecked() ? 1 : 0;
}

void ShitenPage::readFields(TXMLIniFile& ini)
{
    binder().read(ini);
    recordFlag();
    ShowDelegateFields(delegateChecked());
}

void ShitenPage::writeFields(TXMLIniFile& ini)
{
    binder().write(ini);
    recordFlag();
}
