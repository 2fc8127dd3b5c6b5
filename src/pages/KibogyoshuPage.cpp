/*
 * Builds and runs a business types page: a fixed-row grid under a heading band, with an optional
 * company ID field above it and optional share-of-sales totals below, all shaped by the
 * KibogyoshuLayout the page was made with. setUp has to run first. It sets up the grid's columns,
 * installs the share editors, resets the fields and loads the master kinds. Reading and writing
 * later use those kinds to turn code numbers into names and back. readSection fills the rows from
 * the saved list or from the master kinds, and writeSection rebuilds the list from the grid, one
 * Item per row. Cell edits keep the other-sales total and the wish mark current.
 */
#include "pages/KibogyoshuPage.h"

#include "pagerows/SalesRatio.h"
#include "pages/GridHeadingBand.h"
#include "pages/PageStyle.h"
#include "pages/SalesRatioDelegate.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/ApplyImeMode.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kc = kibogyoshucodes;

namespace {

// The share columns run from 8 to 11 inclusive. Every loop over them also stops at the grid's
// column count, so a narrower grid simply has fewer share columns.
constexpr int kFirstRatioColumn = 8;
constexpr int kLastRatioColumn = 11;
// Columns whose typing marks the row as wished (Darnow goods).
constexpr int kFirstWishingColumn = 3;
constexpr int kLastWishingColumn = 7;
// Taller grids scroll inside themselves.
constexpr int kMaxVisibleRows = 25;

// Gives an empty path when there is no data module; MasterKinds::load then returns no kinds, so
// every kind list of the page comes out empty.
QString masterPath()
{
    const Tfrm_DataModule1* dm = DataModule1();
    return dm ? dm->MasterfilePath() : QString();
}

// A right-aligned total beside the grid, 64 pixels wide and disabled, so only setUp and
// RecalcOtherSalesRatio put text in it.
QLineEdit* ratioField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No length limit: the user never types here, and a limit would cut a shown value
    // such as "-122.5" (and what is saved from it).
    field->setEnabled(false);
    field->setFixedWidth(64);
    return field;
}

} // namespace

KibogyoshuPage::KibogyoshuPage(TMainFrame& frame, const PageSpec& spec,
                               const KibogyoshuLayout& layout)
    : WizardPage(frame, spec), m_layout(layout)
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    QLabel* notice =
        pagestyle::addNotice(titleLayout(), m_layout.notice, QStringLiteral("mmo") + spec.suffix());
    // When the layout marks one notice line, the plain notice is rebuilt as rich text. Each line
    // is HTML-escaped so that characters such as < or & show as written, the marked line is
    // wrapped in a red span, and the lines are joined with <br>. A redNoticeLine past the last
    // line colours nothing.
    if (m_layout.redNoticeLine >= 0) {
        QStringList lines;
        for (int i = 0; i < m_layout.notice.size(); ++i) {
            const QString line = m_layout.notice.at(i).toHtmlEscaped();
            lines.append(i == m_layout.redNoticeLine
                             ? QStringLiteral("<span style=\"color:#ff0000\">%1</span>").arg(line)
                             : line);
        }
        notice->setTextFormat(Qt::RichText);
        notice->setText(lines.join(QStringLiteral("<br>")));
    }
    // The grid only exists once buildFields has run, so its edit signal can be connected only
    // after that call.
    buildFields();
    connect(m_grid, &KvGrid::cellEdited, this, &KibogyoshuPage::onCellEdited);
}

// Stacks the page's parts down column 0 of the page grid, counting rows as it goes: the company ID
// line when the layout has one, then the heading band over the grid, then the totals block aligned
// right for share layouts. Example: with both the ID field and sales ratios, the grid lands in row
// 1 and the totals in row 2.
void KibogyoshuPage::buildFields()
{
    QGridLayout* grid = gridLayout();
    int row = 0;
    if (m_layout.tecrisId) {
        auto* line = new QHBoxLayout;
        auto* label =
            pagestyle::rowLabel(QStringLiteral("TECRIS企業ID（会社コード）"), false, gridPanel());
        m_tecris = new QLineEdit(gridPanel());
        m_tecris->setObjectName(QStringLiteral("plKEdtTECRISID"));
        applyImeMode(m_tecris, ImeMode::Closed);
        m_tecris->setFixedWidth(pagestyle::em(m_tecris) * 14);
        // The field exists whenever the layout asks for it, but it may be shown disabled.
        m_tecris->setEnabled(m_layout.tecrisEnabled);
        label->setBuddy(m_tecris);
        line->addWidget(label);
        line->addWidget(m_tecris);
        line->addStretch(1);
        grid->addLayout(line, row++, 0);
    }

    auto* table = new QVBoxLayout;
    // Zero spacing keeps the heading band flush against the grid it titles.
    table->setSpacing(0);
    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(m_layout.gridName());
    m_grid->setAccessibleName(spec().title);
    m_band = new GridHeadingBand(m_grid, gridPanel());
    m_band->setObjectName(QStringLiteral("hdr") + spec().suffix());
    // The band's groups, its downward titles and its blue titles all come straight from the
    // layout's column numbers.
    m_band->setGroups(m_layout.headingGroups);
    for (int c : m_layout.verticalTitles)
        m_band->setVertical(c);
    for (int c : m_layout.blueTitles)
        m_band->setColor(c, QColor(0, 0, 255));
    table->addWidget(m_band);
    table->addWidget(m_grid);
    grid->addLayout(table, row++, 0, Qt::AlignLeft | Qt::AlignTop);

    if (m_layout.salesRatios) {
        auto* totals = new QGridLayout;
        m_otherSales = ratioField(QStringLiteral("jvclcEdt_Kibogyoshu_Buppin2"), gridPanel());
        m_totalSales = ratioField(QStringLiteral("jvclcEdt_Kibogyoshu_Buppin3"), gridPanel());
        const QList<QPair<QString, QLineEdit*>> lines = {
            {QStringLiteral("物品等以外（工事関係等）の営業比率（売上構成）"), m_otherSales},
            {QStringLiteral("営業比率（売上構成）合計"), m_totalSales}};
        // Each line is a caption, its field and a percent sign in columns 0 to 2. The stretch in
        // column 3 keeps the three packed together.
        for (int i = 0; i < lines.size(); ++i) {
            auto* label = pagestyle::rowLabel(lines[i].first, false, gridPanel());
            label->setBuddy(lines[i].second);
            totals->addWidget(label, i, 0);
            totals->addWidget(lines[i].second, i, 1);
            totals->addWidget(new QLabel(QStringLiteral("％"), gridPanel()), i, 2);
        }
        totals->setColumnStretch(3, 1);
        grid->addLayout(totals, row++, 0, Qt::AlignRight | Qt::AlignTop);
    }
}

// A page whose layout is not stored lists no section, so it has nothing to read or write.
QList<WizardSection> KibogyoshuPage::sections() const
{
    if (!m_layout.stored)
        return {};
    return {m_layout.section};
}

// Grid setup comes first because it gives the grid fresh delegates, so the share editors have to
// be installed after it every time. The band and the height then follow the new columns and rows.
// The total field restarts at 100 with one decimal, and the master kinds are re-read so names
// follow the current master file.
void KibogyoshuPage::setUp()
{
    m_grid->setup(KvGrid::Kind::FixedRows, m_layout.columns, m_layout.initialRows);
    m_grid->setEnterMoves(m_layout.enterMoves);
    // Focusing these grids may scroll the page to them (they are not among the grids
    // that keep the page still).
    m_grid->setKeepPageScrollOnFocus(false);
    installRatioEditors();
    m_band->refresh();
    fitGridHeight();
    if (m_tecris)
        m_tecris->clear();
    if (m_totalSales)
        m_totalSales->setText(salesratio::oneDecimal(salesratio::kHundred));
    RecalcOtherSalesRatio();
    const QString mst = masterPath();
    m_kinds = MasterKinds::load(mst, m_layout.kindsList);
    // A one-level layout keeps an empty sub-kind list; only two-level layouts look names up in it.
    m_subKinds = m_layout.subKindsList.isEmpty() ? MasterKinds()
                                                 : MasterKinds::load(mst, m_layout.subKindsList);
}

void KibogyoshuPage::installRatioEditors()
{
    if (!m_layout.salesRatios)
        return;
    // The grid gives every set-up fresh delegates; the ratio editor replaces the text
    // editor of the share columns each time.
    for (int c = kFirstRatioColumn; c <= kLastRatioColumn && c < m_grid->columnCount(); ++c) {
        QAbstractItemDelegate* old = m_grid->itemDelegateForColumn(c);
        // The new delegate is parented to the grid. The replaced delegate is freed later through
        // the event loop rather than at once.
        m_grid->setItemDelegateForColumn(c, new SalesRatioDelegate(m_grid));
        if (old)
            old->deleteLater();
    }
}

// Shows at most 25 rows, and a taller grid scrolls inside itself. Example: 40 rows show 25 at a
// time, while 10 rows show all 10. The band is refreshed afterwards to follow the grid's new
// height.
void KibogyoshuPage::fitGridHeight()
{
    m_grid->setVisibleRows(qMin(m_grid->rowCount(), kMaxVisibleRows));
    m_band->refresh();
}

// Builds "[parent] sub" from the two lists. Example: parent 3 named A and sub-kind 12 named B give
// "[A] B". A missing sub-kind gives "[A]" once the trailing space is trimmed, and an unknown
// parent gives "[] B".
QString KibogyoshuPage::subKindName(int parentNo, int no) const
{
    return (QStringLiteral("[") + m_kinds.meisho(parentNo) + QStringLiteral("] ") +
            m_subKinds.meisho(no))
        .trimmed();
}

// Only the code and name columns are filled; other cells stay as setup left them. A one-level list
// gets max(initialRows, kinds) rows, so initialRows 5 with 3 kinds gives 5 rows with the first 3
// filled. A two-level list gets exactly one row per sub-kind, each named together with its parent.
void KibogyoshuPage::showRowsFromMaster()
{
    const bool twoLevel = !m_layout.subKindsList.isEmpty();
    const QList<MasterKinds::Kind>& kinds = twoLevel ? m_subKinds.kinds() : m_kinds.kinds();
    // Velmar keeps the set-up's rows; a longer list still shows all its kinds.
    const int rows = twoLevel ? int(kinds.size()) : qMax(m_layout.initialRows, int(kinds.size()));
    m_grid->setRowCount(rows);
    for (int r = 0; r < kinds.size(); ++r) {
        const MasterKinds::Kind& kind = kinds.at(r);
        m_grid->setCell(r, m_layout.codeColumn, kc::cellText(kind.no, m_layout.codeDigits));
        m_grid->setCell(r, m_layout.nameColumn,
                        twoLevel ? subKindName(kind.parentNo, kind.no) : kind.meisho);
    }
}

// Rows come from the records, but the code and name cells are rebuilt from No1 and No2 rather than
// taken as stored. One-level lists show No1 with its kind name. Two-level lists show No2 with the
// "[parent] sub" name built from No1 and No2.
void KibogyoshuPage::showSavedRows(const QList<GridRecord>& records)
{
    const bool twoLevel = !m_layout.subKindsList.isEmpty();
    m_grid->setRowsFromRecords(records);
    for (int r = 0; r < records.size(); ++r) {
        const GridRecord& item = records.at(r);
        const int no1 = VarToIntDef(item.value(QStringLiteral("No1")).trimmed(), 0);
        const int no2 = VarToIntDef(item.value(QStringLiteral("No2")).trimmed(), 0);
        m_grid->setCell(r, m_layout.codeColumn,
                        kc::cellText(twoLevel ? no2 : no1, m_layout.codeDigits));
        m_grid->setCell(r, m_layout.nameColumn,
                        twoLevel ? subKindName(no1, no2) : m_kinds.meisho(no1));
    }
}

void KibogyoshuPage::readSection(WizardSection section, TXMLIniFile& ini)
{
    // Sections other than the layout's own go to the base page.
    if (section != m_layout.section)
        return WizardPage::readSection(section, ini);
    const QString listPath = m_layout.pageNode() + QLatin1Char('/') + m_layout.listName();
    // The company ID lives on the page node itself and is read only when that node exists;
    // otherwise the field keeps what setUp left in it.
    if (m_tecris && ini.NodeExists(m_layout.pageNode())) {
        ini.OpenNode(m_layout.pageNode(), false);
        m_tecris->setText(ini.ReadString(QStringLiteral("TECRISID"), QString()));
        ini.CloseNode();
    }
    const QList<GridRecord> records = listitems::read(ini, listPath);
    // Decides between saved and master rows. Some layouts count an existing list node as saved
    // even when it is empty, and then the grid takes the empty saved records. Others need at least
    // one Item. Example: an empty list node gives saved rows in the first case and master rows in
    // the second.
    const bool saved =
        m_layout.savedRowsWhenListExists ? ini.NodeExists(listPath) : !records.isEmpty();
    if (saved)
        showSavedRows(records);
    else
        showRowsFromMaster();
    // Height and the other-sales total are recomputed from the rows just shown.
    fitGridHeight();
    // The stored other-sales ratio is never read: it follows from the rows.
    RecalcOtherSalesRatio();
}

void KibogyoshuPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != m_layout.section)
        return WizardPage::writeSection(section, ini);
    try {
        // An open editor may hold text that is not yet in its cell; committing it first makes the
        // written rows include that text.
        m_grid->commitEditor();
        const QString node = m_layout.pageNode();
        if (!ini.OpenNode(node, true))
            throw KvError(QStringLiteral("ノード %1 を作成できません").arg(node));
        // The old list below the page node is removed before the fields are written, and rewrite
        // later creates it afresh.
        ini.DeleteNode(m_layout.listName());
        if (m_tecris)
            ini.WriteString(QStringLiteral("TECRISID"), m_tecris->text());
        if (m_otherSales) {
            // Recomputed just before saving, so the stored value matches the rows even when no
            // edit signal fired.
            RecalcOtherSalesRatio();
            ini.WriteString(QStringLiteral("SonotaEigyohiritsu"), m_otherSales->text());
        }
        ini.CloseNode();

        QList<GridRecord> records;
        // Maps each column key to its column, so that item keys other than No1 and No2 can find
        // their cell. Columns without a key are left out.
        QHash<QString, int> columnOf;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            if (!m_grid->column(c).key.isEmpty())
                columnOf.insert(m_grid->column(c).key, c);
        for (int r = 0; r < m_grid->rowCount(); ++r) {
            // The code cell is turned into No1 and No2 by the layout's rule, with the sub-kinds
            // and the GoodsSub character counts passed along.
            const kc::Codes codes =
                kc::fromCell(m_grid->cell(r, m_layout.codeColumn), m_layout.codeRule, m_subKinds,
                             m_layout.no2Chars, m_layout.no1Chars);
            GridRecord record;
            // RowID is the row's 0-based position in the grid.
            record.insert(QStringLiteral("RowID"), QString::number(r));
            for (const QString& key : m_layout.itemKeys) {
                if (key == QLatin1String("No1"))
                    record.insert(key, QString::number(codes.no1));
                else if (key == QLatin1String("No2"))
                    record.insert(key, QString::number(codes.no2));
                else
                    record.insert(key, m_grid->cell(r, columnOf.value(key, -1)));
            }
            records.append(record);
        }
        // Each Item is written as RowID first and then the layout's item keys, in that order.
        listitems::rewrite(ini, node, m_layout.listName(), records,
                           QStringList{QStringLiteral("RowID")} + m_layout.itemKeys);
    } catch (const std::exception& e) {
        // Any std::exception raised while writing comes back as a KvError whose context is the
        // edition's class name, a dot and the write routine's name.
        throw KvError::withContext(frame().editionClassName() + QLatin1Char('.') +
                                       m_layout.routineName(true),
                                   kvErrorText(e));
    }
}

void KibogyoshuPage::enterPage()
{
    // Only layouts that ask for it focus the grid on entry; the cursor starts at row 0, column 2.
    if (!m_layout.focusGridOnEntry)
        return;
    m_grid->setCurrentCell(0, 2);
    m_grid->setFocus(Qt::OtherFocusReason);
}

// Does nothing when the page has no other-sales field. Otherwise it gathers every share cell of
// every row into one list, lets salesratio::otherSales work out the remainder, and shows the
// result with one decimal.
void KibogyoshuPage::RecalcOtherSalesRatio()
{
    if (!m_otherSales)
        return;
    QStringList cells;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = kFirstRatioColumn; c <= kLastRatioColumn && c < m_grid->columnCount(); ++c)
            cells.append(m_grid->cell(r, c));
    m_otherSales->setText(salesratio::oneDecimal(salesratio::otherSales(cells)));
}

void KibogyoshuPage::onCellEdited(int row, int column)
{
    // Only share layouts react to cell edits.
    if (!m_layout.salesRatios)
        return;
    // An edit in a share column changes the remaining ratio and never marks the row.
    if (column >= kFirstRatioColumn && column <= kLastRatioColumn) {
        RecalcOtherSalesRatio();
        return;
    }
    // Describing what is dealt in marks the row as wished; clearing it unmarks nothing.
    if (column >= kFirstWishingColumn && column <= kLastWishingColumn &&
        !m_grid->cell(row, column).trimmed().isEmpty())
        m_grid->setCell(row, 0, QStringLiteral("○"));
}
