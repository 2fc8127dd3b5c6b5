/*
 * Builds the forestry information page from its row table, adds a careers table below the rows,
 * and binds the fields to stored keys through the binder. A two-button radio choice hides (first
 * button) or shows (second) every row except the flag row, together with the careers box; on
 * entering the page, the flag saved in the data module decides. Writing is split into two
 * sections: the bound fields, with the flag copied into the data module, and the careers grid,
 * rewritten as a list.
 */
#include "pages/RingyoJohoPage.h"

#include "pagerows/RingyoJohoRows.h"
#include "pages/GridHeadingBand.h"
#include "pages/PageBuilder.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kCareersNode = qx9::section::RingyoGijutsushokuinKeirekiJoho;
const QString kCareersList = qx9::listname::RingyoGijutsushokuinKeirekiList;

} // namespace

RingyoJohoPage::RingyoJohoPage(TMainFrame& frame, const PageSpec& spec) : WizardPage(frame, spec)
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    PageBuilder builder(gridPanel(), gridLayout(), frame.edition());
    m_form = builder.build(ringyojoho::rows());
    m_binder = PageBinder(m_form);
    m_binder.setKeyOrder(ringyojoho::keyOrder());
    // Must follow build, because the box goes into the grid row after the last one the builder
    // used.
    buildCareers();

    // Each connection is made only if the builder built that button in this edition.
    if (auto* no = m_form.get<QRadioButton>(QStringLiteral("rdbtnRingyoJigyotaiFlag1")))
        connect(no, &QRadioButton::clicked, this, [this] { ShowForestryFields(false); });
    if (auto* yes = m_form.get<QRadioButton>(QStringLiteral("rdbtnRingyoJigyotaiFlag2")))
        connect(yes, &QRadioButton::clicked, this, [this] { ShowForestryFields(true); });
}

void RingyoJohoPage::buildCareers()
{
    auto* box = new QWidget(gridPanel());
    box->setObjectName(QStringLiteral("box_RingyoGijutsushokuinKeireki"));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 10, 0, 0);
    v->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("（技術職員の経歴）"), box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);
    v->addWidget(new QLabel(QStringLiteral("・林業に従事する技術職員の経歴を入力してください。"
                                           "行を追加するときは「新規行追加」ボタンを押して"
                                           "ください。"),
                            box));

    m_grid = new KvGrid(box);
    m_grid->setObjectName(QStringLiteral("jvstrgrRingyoJoho"));
    m_grid->setAccessibleName(QStringLiteral("技術職員の経歴"));
    m_addRow = m_grid->createAddRowButton(box);
    m_addRow->setObjectName(QStringLiteral("plbtnNew_Ringyo"));
    auto* buttonLine = new QHBoxLayout;
    buttonLine->addWidget(m_addRow);
    buttonLine->addStretch(1);
    v->addLayout(buttonLine);

    m_band = new GridHeadingBand(m_grid, box);
    m_band->setObjectName(QStringLiteral("hdrRingyoJoho"));
    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    table->addWidget(m_band, 0, Qt::AlignLeft);
    table->addWidget(m_grid, 0, Qt::AlignLeft);
    v->addLayout(table);
    v->addStretch(1);
    // rowCount is one past the last used row, so the box lands below all built rows and spans all
    // four columns.
    gridLayout()->addWidget(box, gridLayout()->rowCount(), 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    // Kept separately because the box is not a form row, so ShowForestryFields has to hide it
    // itself.
    m_careerWidgets = {box};
}

void RingyoJohoPage::setUp()
{
    const Tfrm_DataModule1* dm = DataModule1();
    // With no data module, the lists are loaded from an empty path.
    m_binder.loadLists(dm ? dm->MasterfilePath() : QString());
    m_binder.reset();
    m_grid->setup(KvGrid::Kind::List, ringyojoho::careerColumns());
    m_grid->setVisibleRows(8);
    m_band->setGroups(
        {{4, 5, QStringLiteral("最終学校")}, {6, 7, QStringLiteral("法令による免許等")}});
}

void RingyoJohoPage::readSection(WizardSection, TXMLIniFile&) {}

void RingyoJohoPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    switch (section) {
    // Each section's write is wrapped, so a failure is rethrown with the edition class and the
    // section's write routine as context.
    case WizardSection::Sub4:
        try {
            writeSub4(ini);
        } catch (const std::exception& e) {
            throw KvError::withContext(
                frame().editionClassName() + QStringLiteral(".XMLINI_WriteSub4"), kvErrorText(e));
        }
        return;
    case WizardSection::RingyoGijutsushokuin:
        try {
            writeCareers(ini);
        } catch (const std::exception& e) {
            throw KvError::withContext(frame().editionClassName() +
                                           QStringLiteral(".XMLINI_Write_RingyoGijutsushokuin"),
                                       kvErrorText(e));
        }
        return;
    // Sections this page does not write itself go to the base page.
    default:
        WizardPage::writeSection(section, ini);
    }
}

void RingyoJohoPage::writeSub4(TXMLIniFile& ini)
{
    m_binder.write(ini);
    QString flag;
    // Every stored field is scanned, and the last one keyed RingyoJigyotaiFlag wins; if there is
    // none, the flag stays empty.
    for (const BuiltField& f : m_binder.storedFields())
        if (f.spec.key == QLatin1String("RingyoJigyotaiFlag"))
            flag = m_binder.storedValue(f);
    if (Tfrm_DataModule1* dm = DataModule1())
        dm->FRingyoJigyotaiFlag = flag == QLatin1String("1") ? 1 : 0;
}

void RingyoJohoPage::writeCareers(TXMLIniFile& ini)
{
    // A cell still being edited is committed first, so its text is part of the records written.
    m_grid->commitEditor();
    listitems::rewrite(ini, kCareersNode, kCareersList, m_grid->rowsAsRecords(),
                       m_grid->recordKeys());
}

void RingyoJohoPage::enterPage()
{
    const Tfrm_DataModule1* dm = DataModule1();
    // With no data module the test fails, and the fields are hidden.
    ShowForestryFields(dm && dm->FRingyoJigyotaiFlag == 1);
}

void RingyoJohoPage::ShowForestryFields(bool visible)
{
    // The flag row always stays visible, so the choice can be changed back.
    for (const QString& id : m_form.rowIds())
        if (id != QLatin1String(ringyojoho::flagRow()))
            m_form.setRowVisible(id, visible);
    for (QWidget* w : m_careerWidgets)
        w->setVisible(visible);
}
