/*
 * Builds the registration numbers page as a heading band stacked over a fixed-row grid, and reads
 * and writes its one list section. setUp gives the grid five empty rows. Reading fills the grid
 * from the file's items, or from the twelve default names when the list is empty. In both cases it
 * refills the fixed 第 and 号 cells and fits the visible height to the row count. Writing commits
 * the open editor, then rewrites the whole list from the grid's rows.
 */
#include "pages/TorokuKyokaNoPage.h"

#include "pagerows/GridTables.h"
#include "pages/GridHeadingBand.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "shell/TorokuNames.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kNode = qx9::section::TorokuKyokaNoJoho_Gyomu;
const QString kList = qx9::listname::TorokuKyokaNoList_Gyomu;
const QString kDai = QStringLiteral("第");
const QString kGo = QStringLiteral("号");

// Column positions in the grid's column table; Dai and Go hold fixed text that the page writes
// into every row.
enum Column
{
    RowNo = 0,
    Name = 1,
    Dai = 2,
    Number = 3,
    Go = 4,
    Date = 5
};

} // namespace

QList<GridColumn> TorokuKyokaNoPage::columns()
{
    return gridtables::torokuKyokaNoColumns();
}

QStringList TorokuKyokaNoPage::defaultNames()
{
    return offeredRegistrationNames();
}

TorokuKyokaNoPage::TorokuKyokaNoPage(TMainFrame& frame, const PageSpec& spec)
    : WizardPage(frame, spec)
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    pagestyle::addNotice(
        titleLayout(),
        {QStringLiteral("　【注意事項】"),
         QStringLiteral("　・登録を受けた業種の登録番号及び登録年月日を入力してください。")},
        QStringLiteral("mmo") + spec.suffix());

    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(QStringLiteral("jvstrgrTorokuKyokaNo_Gyomu"));
    m_grid->setAccessibleName(spec.title);
    m_band = new GridHeadingBand(m_grid, gridPanel());
    m_band->setObjectName(QStringLiteral("hdrTorokuKyokaNo_Gyomu"));
    m_band->setGroups(gridtables::torokuKyokaNoHeadings());
    table->addWidget(m_band);
    table->addWidget(m_grid);
    gridLayout()->addLayout(table, 0, 0, Qt::AlignLeft | Qt::AlignTop);
}

void TorokuKyokaNoPage::setUp()
{
    m_grid->setup(KvGrid::Kind::FixedRows, columns(), kSetUpRows);
    m_grid->setEnterMoves(KvGrid::EnterMoves::Right);
    fitGridHeight();
}

void TorokuKyokaNoPage::fitGridHeight()
{
    m_grid->setVisibleRows(m_grid->rowCount());
    m_band->refresh();
}

void TorokuKyokaNoPage::showDefaultRows()
{
    const QStringList names = defaultNames();
    m_grid->setRowCount(kDefaultRows);
    for (int r = 0; r < kDefaultRows; ++r) {
        m_grid->setCell(r, RowNo, QString::number(r + 1));
        // names.value gives an empty string past the end of the list, so rows beyond the given
        // names get a blank name.
        m_grid->setCell(r, Name, names.value(r));
        m_grid->setCell(r, Dai, kDai);
        m_grid->setCell(r, Go, kGo);
    }
}

void TorokuKyokaNoPage::readSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != WizardSection::TorokuKyokaNo_Gyomu)
        return WizardPage::readSection(section, ini);
    const QList<GridRecord> items = listitems::read(ini, kNode + QLatin1Char('/') + kList);
    if (items.isEmpty()) {
        showDefaultRows();
    } else {
        m_grid->setRowsFromRecords(items);
        // The fixed text is set again after loading, so these cells show 第 and 号 whatever the
        // loaded items held.
        for (int r = 0; r < items.size(); ++r) {
            m_grid->setCell(r, Dai, kDai);
            m_grid->setCell(r, Go, kGo);
        }
    }
    fitGridHeight();
}

void TorokuKyokaNoPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != WizardSection::TorokuKyokaNo_Gyomu)
        return WizardPage::writeSection(section, ini);
    try {
        // Committing first makes a value still being typed part of the rows that are written.
        m_grid->commitEditor();
        listitems::rewrite(ini, kNode, kList, m_grid->rowsAsRecords(), m_grid->recordKeys());
    } catch (const std::exception& e) {
        // Any failure is rethrown with the edition's class name and the write routine's name as
        // context.
        throw KvError::withContext(frame().editionClassName() +
                                       QStringLiteral(".XMLINI_Write_TorokuKyokaNo_Gyomu"),
                                   kvErrorText(e));
    }
}
