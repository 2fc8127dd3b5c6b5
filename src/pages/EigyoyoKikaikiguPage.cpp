/*
 * Builds the business machinery page as a list grid under an add-row button and a heading band,
 * and moves its rows to and from one list node of the file. Set-up rebuilds the grid's columns and
 * refreshes the band. A read fills the grid from the list's items, and a write commits any open
 * cell edit before rewriting the list. Sections other than its own are passed to the base page.
 */
#include "pages/EigyoyoKikaikiguPage.h"

#include "pagerows/GridTables.h"
#include "pages/GridHeadingBand.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kNode = qx9::section::EigyoyoKikaikiguJoho_Koji;
const QString kListName = qx9::listname::EigyoyoKikaikiguList_Koji;
// Used both when the page is built and on every set-up, so the grid keeps the same height.
constexpr int kVisibleRows = 15;

QList<GridColumn> columns()
{
    return gridtables::eigyoyoKikaikiguColumns();
}

} // namespace

EigyoyoKikaikiguPage::EigyoyoKikaikiguPage(TMainFrame& frame, const PageSpec& spec)
    : WizardPage(frame, spec)
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(QStringLiteral("jvstrgrEigyoyoKikaikigu_Koji"));
    m_grid->setAccessibleName(QStringLiteral("営業用機械器具"));
    m_grid->setup(KvGrid::Kind::List, columns());
    m_grid->setVisibleRows(kVisibleRows);

    m_addRow = m_grid->createAddRowButton(gridPanel());
    m_addRow->setObjectName(QStringLiteral("plbtnNew_EigyoyoKikaikigu_Koji"));
    m_band = new GridHeadingBand(m_grid, gridPanel());
    m_band->setObjectName(QStringLiteral("hdrEigyoyoKikaikigu_Koji"));

    // The button row, a 4-pixel gap, the heading band and the grid are stacked with no other
    // spacing in the grid panel's top-left cell.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addRow);
    buttons->addStretch(1);
    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    table->addLayout(buttons);
    table->addSpacing(4);
    table->addWidget(m_band);
    table->addWidget(m_grid);
    gridLayout()->addLayout(table, 0, 0, Qt::AlignLeft | Qt::AlignTop);
}

QStringList EigyoyoKikaikiguPage::gyoshuItems()
{
    return gridtables::eigyoyoKikaikiguItems();
}

void EigyoyoKikaikiguPage::setUp()
{
    // Rebuilds the grid with the same columns and height, then refreshes the band laid over it.
    m_grid->setup(KvGrid::Kind::List, columns());
    m_grid->setVisibleRows(kVisibleRows);
    m_band->refresh();
}

void EigyoyoKikaikiguPage::readSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != WizardSection::EigyoyoKikaikigu_Koji)
        return WizardPage::readSection(section, ini);
    XMLINI_Read_EigyoyoKikaikigu_Koji(ini);
}

void EigyoyoKikaikiguPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != WizardSection::EigyoyoKikaikigu_Koji)
        return WizardPage::writeSection(section, ini);
    XMLINI_Write_EigyoyoKikaikigu_Koji(ini);
}

void EigyoyoKikaikiguPage::XMLINI_Read_EigyoyoKikaikigu_Koji(TXMLIniFile& ini)
{
    // A file without the section keeps the set-up's one empty row.
    if (!ini.NodeExists(kNode))
        return;
    QList<GridRecord> records = listitems::read(ini, kNode + QLatin1Char('/') + kListName);
    // Items saved without a RowID are given "0", so every record handed to the grid carries that
    // key.
    for (GridRecord& record : records)
        if (!record.contains(QStringLiteral("RowID")))
            record.insert(QStringLiteral("RowID"), QStringLiteral("0"));
    m_grid->setRowsFromRecords(records);
}

void EigyoyoKikaikiguPage::XMLINI_Write_EigyoyoKikaikigu_Koji(TXMLIniFile& ini)
{
    try {
        // Commits an open cell editor first, so a value still being typed is part of the rows
        // written.
        m_grid->commitEditor();
        listitems::rewrite(ini, kNode, kListName, m_grid->rowsAsRecords(), m_grid->recordKeys());
    } catch (const std::exception& e) {
        // Any failure is raised again with the edition's class name and this routine's name as
        // context.
        throw KvError::withContext(frame().editionClassName() +
                                       QStringLiteral(".XMLINI_Write_EigyoyoKikaikigu_Koji"),
                                   kvErrorText(e));
    }
}

void EigyoyoKikaikiguPage::enterPage()
{
    m_grid->setCurrentCell(0, 3);
    m_grid->setFocus(Qt::OtherFocusReason);
}
