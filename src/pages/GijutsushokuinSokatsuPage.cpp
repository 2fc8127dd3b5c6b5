/*
 * Builds a technical staff summary page. It has a fixed-row grid with a zero-width code column, a
 * read-only qualification name, one count column per variant count and an optional read-only code
 * column, plus two certificate-holder totals below where the variant asks for them. Set-up sizes
 * the grid from the variant or from the master list's count. A read either fills the rows from the
 * saved list or the master, or merges saved counts into master rows by code. A write commits the
 * open cell edit and rewrites the category's list, and the totals go to the construction staff
 * list section.
 */
#include "pages/GijutsushokuinSokatsuPage.h"

#include "pages/StaffCaptionStrip.h"
#include "pages/StaffLists.h"
#include "pages/StaffSectionIo.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Record keys of the grid's code, name and code-column values, used in both the saved list and the
// grid.
const QString kNo = QStringLiteral("ShikakuNo");
const QString kMei = QStringLiteral("ShikakuMei");
const QString kBiko = QStringLiteral("Biko");
const QString kMeiboKoji = qx9::section::GijutsushokuimmeiboJoho(GyoshuCategory::Koji);
// The two totals' keys, stored in the construction staff list section rather than in this page's
// own.
const QString kZenshaKey = QStringLiteral("KanrigijutsushaZenshaSu");
const QString kIninsakiKey = QStringLiteral("KanrigijutsushaIninsakiSu");
// Rows the grid shows before it scrolls; the page scrolls for the rest.
constexpr int kMaxVisibleRows = 30;

QLabel* boxLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

} // namespace

GijutsushokuinSokatsuPage::GijutsushokuinSokatsuPage(TMainFrame& frame, const PageSpec& spec,
                                                     const SokatsuVariant& variant)
    : WizardPage(frame, spec), m_variant(variant)
{
    // A fixed heading line is put before the variant's notes, and the label is shown even when the
    // variant has no notes.
    m_notes = new QLabel(
        (QStringList{QStringLiteral("　【注意事項】")} + variant.notes).join(QLatin1Char('\n')),
        titlePanel());
    m_notes->setObjectName(QStringLiteral("lblNotes") + spec.suffix());
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titleLayout()->addWidget(m_notes);

    const QString suffix = spec.suffix();
    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(QStringLiteral("jvstrgr") + suffix);
    m_grid->setAccessibleName(spec.title);
    m_grid->setKeepPageScrollOnFocus(variant.keepPageScroll);
    // Enter moves down inside the grid; the page's Enter-as-Tab must not take it.
    m_grid->setProperty("kvEnterKeepsOwn", true);
    // At construction a setUpRows of zero or less still gives one row; set-up later resizes the
    // grid from the master list.
    m_grid->setup(KvGrid::Kind::FixedRows, columns(), qMax(1, variant.setUpRows));
    m_grid->setHeadingsVisible(false);

    m_captions = new StaffCaptionStrip(m_grid, gridPanel());
    m_captions->setObjectName(QStringLiteral("pnlCaptions") + suffix);
    // Caption column 1 is the qualification name, since grid column 0 is the zero-width code. The
    // counts follow from column 2, and the code column comes after the last count.
    QList<StaffCaptionStrip::Caption> captions = {{1, 1, QStringLiteral("資　　格")}};
    for (int i = 0; i < variant.counts.size(); ++i)
        captions.append({2 + int(i), 1, variant.counts.at(i).caption});
    if (variant.codeColumn)
        captions.append({2 + int(variant.counts.size()), 1, QStringLiteral("コード")});
    m_captions->setCaptions(captions);

    gridLayout()->setSpacing(0);
    gridLayout()->addWidget(m_captions, 0, 0, Qt::AlignLeft);
    gridLayout()->addWidget(m_grid, 1, 0, Qt::AlignLeft);
    if (variant.totals)
        buildTotals();
}

void GijutsushokuinSokatsuPage::buildTotals()
{
    auto* box = new QWidget(gridPanel());
    box->setObjectName(QStringLiteral("pnlKanrigijutsushaSu"));
    auto* layout = new QGridLayout(box);
    // The left margin equals the grid's frame width, so the boxes line up with the grid's cells.
    layout->setContentsMargins(m_grid->frameWidth(), 8, 0, 0);
    layout->setSpacing(0);
    QLabel* caption = boxLabel(QStringLiteral("監理技術者資格者証被交付者人数\n者証交付番号"), box);
    caption->setFixedWidth(m_variant.nameWidth);
    // The caption spans both layout rows; each count's label sits in row 0 and its edit in row 1.
    layout->addWidget(caption, 0, 0, 2, 1);
    const QStringList names = {QStringLiteral("plKEdtKanrigijutsushaZenshaSu"),
                               QStringLiteral("plKEdtKanrigijutsushaIninsakiSu")};
    // Reads counts 0 and 1, so a variant with totals needs at least two counts. The first edit
    // becomes the Zensha total and the second the Ininsaki total.
    for (int i = 0; i < 2; ++i) {
        const SokatsuCount& count = m_variant.counts.at(i);
        QLabel* label = boxLabel(count.caption, box);
        auto* edit = new CalcEdit(box);
        edit->setObjectName(names.at(i));
        // Exactly under the count column of the same caption.
        edit->setFixedWidth(count.width);
        label->setFixedWidth(count.width);
        label->setBuddy(edit);
        layout->addWidget(label, 0, 1 + i);
        layout->addWidget(edit, 1, 1 + i);
        (i == 0 ? m_zensha : m_ininsaki) = edit;
    }
    gridLayout()->addWidget(box, 2, 0, Qt::AlignLeft);
}

QList<GridColumn> GijutsushokuinSokatsuPage::columns() const
{
    QList<GridColumn> cols = {
        GridColumn::readOnly(QString(), kNo, 0),
        GridColumn::readOnly(QStringLiteral("資　　格"), kMei, m_variant.nameWidth)};
    for (const SokatsuCount& count : m_variant.counts) {
        GridColumn c = GridColumn::number(count.caption, count.key, count.width);
        // countsAsShown drops the cell-to-file conversion, and a false readFormatsCounts drops the
        // file-to-cell one; each works on its own.
        if (m_variant.countsAsShown)
            c.toFile = nullptr;
        if (!m_variant.readFormatsCounts)
            c.fromFile = nullptr;
        cols.append(c);
    }
    if (m_variant.codeColumn)
        cols.append(GridColumn::readOnly(QStringLiteral("コード"), kBiko, 149));
    return cols;
}

QString GijutsushokuinSokatsuPage::sectionPath() const
{
    return qx9::section::GijutsushokuinsokatsuJoho(m_variant.category);
}

QString GijutsushokuinSokatsuPage::listName() const
{
    return qx9::listname::GijutsushokuinsokatsuList(m_variant.category);
}

QString GijutsushokuinSokatsuPage::masterList() const
{
    return mst::list::YushikakuSokatsuKubunList(m_variant.category);
}

QString GijutsushokuinSokatsuPage::writeRoutine() const
{
    // This is the routine named in write errors: the fixed prefix followed by categoryWord for the
    // category.
    return QStringLiteral("XMLINI_Write_GijutsushokuinSokatsu_") + categoryWord(m_variant.category);
}

QList<WizardSection> GijutsushokuinSokatsuPage::sections() const
{
    switch (m_variant.category) {
    case GyoshuCategory::Koji:
        return {WizardSection::GijutsushokuinSokatsu_Koji};
    case GyoshuCategory::Gyomu:
        return {WizardSection::GijutsushokuinSokatsu_Gyomu};
    case GyoshuCategory::Tatemono:
        return {WizardSection::GijutsushokuinSokatsu_Tatemono};
    case GyoshuCategory::Buppin:
        // Buppin has no summary section, so the page claims none.
        break;
    }
    return {};
}

void GijutsushokuinSokatsuPage::setUp()
{
    int rows = m_variant.setUpRows;
    // A setUpRows of zero or less means one row per master-list entry, and qMax keeps at least one
    // row when the master is empty. For example, 45 entries give 45 rows, of which 30 are visible.
    if (rows <= 0)
        rows = stafflists::masterCount(masterList());
    m_grid->setup(KvGrid::Kind::FixedRows, columns(), qMax(1, rows));
    m_grid->setHeadingsVisible(false);
    m_grid->setVisibleRows(qMin(m_grid->rowCount(), kMaxVisibleRows));
    // The totals reset to 0 for a new entry, on pages that have them.
    if (m_zensha)
        m_zensha->setStoredText(QStringLiteral("0"));
    if (m_ininsaki)
        m_ininsaki->setStoredText(QStringLiteral("0"));
}

QList<GridRecord> GijutsushokuinSokatsuPage::masterRows() const
{
    QList<GridRecord> rows;
    const QStringList fields = {QStringLiteral("No"), QStringLiteral("Meisho"), kBiko};
    for (const GridRecord& m : stafflists::masterRecords(masterList(), fields)) {
        GridRecord row;
        // A master entry without a number is given code 0.
        row.insert(kNo, m.value(QStringLiteral("No")).isEmpty() ? QStringLiteral("0")
                                                                : m.value(QStringLiteral("No")));
        row.insert(kMei, m.value(QStringLiteral("Meisho")));
        if (m_variant.codeColumn)
            row.insert(kBiko, m.value(kBiko));
        rows.append(row);
    }
    return rows;
}

void GijutsushokuinSokatsuPage::showRecords(QList<GridRecord> records, int minRows)
{
    // The records are taken by value, so padding with empty rows up to minRows leaves the caller's
    // list alone.
    while (records.size() < minRows)
        records.append(GridRecord());
    m_grid->setRowsFromRecords(records);
    m_grid->setVisibleRows(qMin(m_grid->rowCount(), kMaxVisibleRows));
}

void GijutsushokuinSokatsuPage::readSection(WizardSection, TXMLIniFile& ini)
{
    const QString listPath = sectionPath() + QLatin1Char('/') + listName();
    QStringList keys = {kNo, kMei};
    for (const SokatsuCount& count : m_variant.counts)
        keys.append(count.key);
    if (m_variant.codeColumn)
        keys.append(kBiko);

    if (m_variant.rows == SokatsuVariant::Rows::SavedOrMaster) {
        const bool listExists = ini.NodeExists(listPath);
        const QList<GridRecord> saved =
            listExists ? stafflists::listRecords(ini, listPath, keys) : QList<GridRecord>();
        // With savedWhenListExists the saved list wins whenever its node exists, even when it is
        // empty; otherwise it must hold at least one record.
        if (m_variant.savedWhenListExists ? listExists : !saved.isEmpty()) {
            showRecords(saved, 0);
            return;
        }
        const QList<GridRecord> master = masterRows();
        if (master.isEmpty())
            return; // no master file: the grid stays as set up
        // Unless the master sets the row count, the master rows are padded up to the current row
        // count. A grid set up with 20 rows and a master of 18 gives 18 master rows and 2 empty
        // ones.
        showRecords(master, m_variant.masterSetsRowCount ? 0 : m_grid->rowCount());
        return;
    }

    // The rows always follow today's master list; a saved count finds its row by code,
    // so a qualification dropped from the master drops its count, and a new one starts
    // empty.
    QList<GridRecord> rows = masterRows();
    const QList<GridRecord> saved = stafflists::listRecords(ini, listPath, keys);
    if (!saved.isEmpty()) {
        QHash<QString, GridRecord> byCode;
        // The first saved record for a code wins, and later duplicates are ignored.
        for (const GridRecord& s : saved)
            if (!byCode.contains(s.value(kNo)))
                byCode.insert(s.value(kNo), s);
        for (GridRecord& row : rows) {
            const auto it = byCode.constFind(row.value(kNo));
            if (it == byCode.constEnd())
                continue;
            for (const SokatsuCount& count : m_variant.counts)
                row.insert(count.key, it->value(count.key));
        }
    }
    // With no master rows, the grid keeps its set-up rows and the saved counts are not shown.
    if (!rows.isEmpty())
        showRecords(rows, 0);
    // The totals are read from the construction staff list section, each only if its key exists;
    // otherwise the set-up 0 stays.
    if (m_variant.totals && ini.OpenNode(kMeiboKoji, false)) {
        if (ini.ValueExists(kZenshaKey))
            m_zensha->setStoredText(ini.ReadString(kZenshaKey, QString()));
        if (ini.ValueExists(kIninsakiKey))
            m_ininsaki->setStoredText(ini.ReadString(kIninsakiKey, QString()));
    }
}

void GijutsushokuinSokatsuPage::writeSection(WizardSection, TXMLIniFile& ini)
{
    try {
        m_grid->commitEditor();
        if (m_variant.totals) {
            // The two totals live in the staff list's section.
            ini.OpenNode(kMeiboKoji, true);
            ini.WriteString(kZenshaKey, m_zensha->storedText());
            ini.WriteString(kIninsakiKey, m_ininsaki->storedText());
        }
        staffio::rewriteList(ini, sectionPath(), listName(), m_grid->rowsAsRecords(),
                             m_grid->recordKeys());
    } catch (const std::exception& e) {
        throw KvError::withContext(frame().editionClassName() + QLatin1Char('.') + writeRoutine(),
                                   kvErrorText(e));
    }
}

QWidget* GijutsushokuinSokatsuPage::firstInput() const
{
    // The grid is always the first input, whatever the variant.
    return m_grid;
}
