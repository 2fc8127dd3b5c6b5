/*
 * Builds a technical staff list page from an edition's variant table: a notes label, a list grid
 * with an add-row button and a caption strip, and a certificate-holder count edit where the
 * variant asks for one. Each variant column becomes a grid column after a row-number column and a
 * delete-mark column, so variant column i is grid column 2 + i throughout. Set-up rebuilds the
 * columns and fills the qualification combos. Reads and writes go to the category's section node
 * and its list, and a write commits the open cell edit first.
 */
#include "pages/GijutsushokuimmeiboPage.h"

#include "pages/StaffCaptionStrip.h"
#include "pages/StaffLists.h"
#include "pages/StaffSectionIo.h"
#include "shell/AmountText.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Key of the certificate-holder count, kept directly in the section node beside the list.
const QString kCountKey = QStringLiteral("KanrigijutsushaSu");
constexpr int kVisibleRows = 15;
// The column the cursor starts in when the page is entered (Quell, Darnow).
constexpr int kEntryColumn = 3;

} // namespace

GijutsushokuimmeiboPage::GijutsushokuimmeiboPage(TMainFrame& frame, const PageSpec& spec,
                                                 const MeiboVariant& variant)
    : WizardPage(frame, spec), m_variant(variant)
{
    const QString suffix = spec.suffix();
    // The notes are joined one per line, and the label is hidden when the variant has none.
    m_notes = new QLabel(variant.notes.join(QLatin1Char('\n')), titlePanel());
    m_notes->setObjectName(QStringLiteral("lblNotes") + suffix);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->setVisible(!variant.notes.isEmpty());
    titleLayout()->addWidget(m_notes);

    m_grid = new KvGrid(gridPanel());
    m_grid->setObjectName(QStringLiteral("jvstrgr") + suffix);
    m_grid->setAccessibleName(spec.title);
    m_grid->setKeepPageScrollOnFocus(variant.keepPageScroll);
    // Enter moves right inside the grid; the page's Enter-as-Tab must not take it.
    m_grid->setProperty("kvEnterKeepsOwn", true);
    m_grid->setup(KvGrid::Kind::List, columns());
    m_grid->setHeadingsVisible(false);
    m_grid->setVisibleRows(kVisibleRows);

    m_addRow = m_grid->createAddRowButton(gridPanel());
    m_addRow->setObjectName(QStringLiteral("plbtnNew_") + suffix);
    m_addRow->setAutoDefault(false);

    // One caption box over each run of columns that share a caption.
    m_captions = new StaffCaptionStrip(m_grid, gridPanel());
    m_captions->setObjectName(QStringLiteral("pnlCaptions") + suffix);
    QList<StaffCaptionStrip::Caption> captions;
    // Only adjacent runs of equal captions merge. For captions A, A, B the first A opens {2, 1};
    // the second A finds column 2 + span 1 equal to 2 + 1 and widens the span to 2; B then opens
    // {4, 1}.
    for (int i = 0; i < variant.columns.size(); ++i) {
        const QString& caption = variant.columns.at(i).caption;
        if (!captions.isEmpty() && captions.last().text == caption &&
            captions.last().column + captions.last().span == 2 + i)
            ++captions.last().span;
        else
            captions.append({2 + i, 1, caption});
    }
    m_captions->setCaptions(captions);

    gridLayout()->setSpacing(0);
    gridLayout()->addWidget(m_addRow, 0, 0, Qt::AlignLeft);
    gridLayout()->setRowMinimumHeight(1, 6);
    gridLayout()->addWidget(m_captions, 2, 0, Qt::AlignLeft);
    gridLayout()->addWidget(m_grid, 3, 0, Qt::AlignLeft);
    // The count edit exists only when the variant's count is not None; otherwise countEdit() stays
    // nullptr and reads and writes skip it.
    if (variant.count != MeiboCount::None)
        buildCount();
}

void GijutsushokuimmeiboPage::buildCount()
{
    m_count = new CalcEdit(gridPanel());
    m_count->setObjectName(QStringLiteral("plKEdtKanrigijutsushaSu"));
    if (m_variant.count != MeiboCount::Shown) {
        // Not shown, but its value is still read and written.
        m_count->setVisible(false);
        // A hidden count is built but never laid out, and it is enabled for every hidden kind
        // except HiddenPlain.
        m_count->setEnabled(m_variant.count != MeiboCount::HiddenPlain);
        m_count->setAccessibleName(QStringLiteral("監理技術者資格者証被交付者人数"));
        return;
    }
    auto* box = new QWidget(gridPanel());
    box->setObjectName(QStringLiteral("pnlKanrigijutsushaSu"));
    auto* row = new QHBoxLayout(box);
    // The top margin of 8 spaces the count row, which sits in grid-panel row 4, away from the grid
    // above it.
    row->setContentsMargins(0, 8, 0, 0);
    auto* caption = new QLabel(QStringLiteral("監理技術者資格者証被交付者人数\n者証交付番号"), box);
    caption->setFrameShape(QFrame::Box);
    caption->setAlignment(Qt::AlignCenter);
    caption->setBuddy(m_count);
    m_count->setParent(box);
    m_count->setFixedWidth(99);
    row->addWidget(caption);
    row->addWidget(m_count);
    row->addWidget(new QLabel(QStringLiteral("人"), box));
    row->addStretch(1);
    gridLayout()->addWidget(box, 4, 0, Qt::AlignLeft);
}

GridColumn GijutsushokuimmeiboPage::gridColumn(const MeiboColumn& m) const
{
    GridColumn c;
    // Text and Number columns return straight from their case, so only Date and Combo columns take
    // the change-commit, type-list and code conversions below.
    switch (m.kind) {
    case MeiboColumn::Kind::Text:
        c = GridColumn::text(m.caption, m.key, m.width, m.ime);
        c.halfWidthDigits = m.halfWidthDigits;
        return c;
    case MeiboColumn::Kind::Date:
        c = GridColumn::date(m.caption, m.key, m.width);
        break;
    case MeiboColumn::Kind::Number:
        c = GridColumn::number(m.caption, m.key, m.width);
        if (!m.plainNumber) {
            // Written as shown and shown as stored.
            c.toFile = nullptr;
            c.fromFile = nullptr;
        }
        return c;
    case MeiboColumn::Kind::Combo:
        c = GridColumn::codeCombo(m.caption, m.key, m.width, m.codeWidth);
        break;
    }
    if (m.onChange)
        c.commit = GridColumn::Commit::OnChange;
    if (m.items == MeiboColumn::Items::ChosenTypes || m.items == MeiboColumn::Items::AllTypes) {
        // Asked each time the combo opens, so types chosen since then are offered.
        const auto form = m_variant.edition == Edition::Velmar
                              ? stafflists::TypeItemForm::MasterNo
                              : stafflists::TypeItemForm::TwoDigits;
        const bool chosenOnly = m.items == MeiboColumn::Items::ChosenTypes;
        // The lambda keeps its own copies of the list names and choices, so it does not depend on
        // the column it came from.
        c.itemsProvider = [list = m.list, typeList = m.typeList, form, chosenOnly] {
            return stafflists::businessTypeItems(list, typeList, form, chosenOnly);
        };
    }
    if (m.integerCode) {
        const int width = m.codeWidth;
        // An integer code is written as the number that codeNumber reads from the cell at the
        // column's code width. It is read back padded by codeWithDigits, and a no-code value is
        // shown as an empty cell.
        c.toFile = [width](const QString& cell) {
            return QString::number(staffio::codeNumber(cell, width));
        };
        c.fromFile = [width](const QString& stored) {
            const QString code = staffio::codeWithDigits(stored, width);
            return GridColumn::isNoCode(code) ? QString() : code;
        };
    } else if (m.trimCode) {
        // Without integer coding, trimCode only trims the cell on write; reading keeps whatever
        // the factory set.
        c.toFile = [](const QString& cell) { return cell.trimmed(); };
    }
    return c;
}

QList<GridColumn> GijutsushokuimmeiboPage::columns() const
{
    // The row number and the delete mark always come first, which gives the offset of 2 used for
    // captions and column items.
    QList<GridColumn> cols = {GridColumn::rowNumber(), GridColumn::deleteMark()};
    for (const MeiboColumn& m : m_variant.columns)
        cols.append(gridColumn(m));
    return cols;
}

QString GijutsushokuimmeiboPage::sectionPath() const
{
    return qx9::section::GijutsushokuimmeiboJoho(m_variant.category);
}

QString GijutsushokuimmeiboPage::listName() const
{
    return qx9::listname::GijutsushokuimmeiboList(m_variant.category);
}

QList<WizardSection> GijutsushokuimmeiboPage::sections() const
{
    switch (m_variant.category) {
    case GyoshuCategory::Koji:
        return {WizardSection::Gijutsushokuimmeibo_Koji};
    case GyoshuCategory::Gyomu:
        return {WizardSection::Gijutsushokuimmeibo_Gyomu};
    case GyoshuCategory::Tatemono:
        return {WizardSection::Gijutsushokuimmeibo_Tatemono};
    case GyoshuCategory::Buppin:
        return {WizardSection::Gijutsushokuimmeibo_Buppin};
    }
    // Reached only for a category value outside the four cases; the page then claims no section.
    return {};
}

void GijutsushokuimmeiboPage::setUp()
{
    m_grid->setup(KvGrid::Kind::List, columns());
    m_grid->setHeadingsVisible(false);
    // The qualification combos are filled once per set-up; columns sharing a list share
    // one read of the master file.
    QHash<QString, QStringList> itemsByList;
    for (int i = 0; i < m_variant.columns.size(); ++i) {
        const MeiboColumn& m = m_variant.columns.at(i);
        if (m.items != MeiboColumn::Items::Qualifications)
            continue;
        // The cache key joins the list and the digit count, so the same list asked for with
        // different digits is read once for each digit count.
        const QString id = m.list + QLatin1Char('#') + QString::number(m.digits);
        if (!itemsByList.contains(id))
            itemsByList.insert(id, stafflists::qualificationItems(m.list, m.digits));
        m_grid->setColumnItems(2 + i, itemsByList.value(id));
    }
    if (m_count)
        m_count->setStoredText(QStringLiteral("0"));
}

// The section argument is not checked; the page reads its own category's node whichever section it
// is called for.
void GijutsushokuimmeiboPage::readSection(WizardSection, TXMLIniFile& ini)
{
    // A file without the section node leaves everything as set up.
    if (!ini.OpenNode(sectionPath(), false))
        return;
    if (m_count && ini.ValueExists(kCountKey))
        m_count->setStoredText(ini.ReadString(kCountKey, QString()));
    const QString listPath = sectionPath() + QLatin1Char('/') + listName();
    if (!ini.NodeExists(listPath))
        return;
    // Only the grid's own record keys are read from each item.
    m_grid->setRowsFromRecords(stafflists::listRecords(ini, listPath, m_grid->recordKeys()));
}

void GijutsushokuimmeiboPage::writeSection(WizardSection, TXMLIniFile& ini)
{
    try {
        m_grid->commitEditor();
        ini.OpenNode(sectionPath(), true);
        if (m_count) {
            const QString stored = m_count->storedText();
            // HiddenAsShown writes the amount's display text; every other kind writes the stored
            // text as it is.
            ini.WriteString(kCountKey, m_variant.count == MeiboCount::HiddenAsShown
                                           ? amountDisplayText(stored)
                                           : stored);
        }
        // The keys of integer-code columns are handed to rewriteList together with the rows.
        QSet<QString> integerKeys;
        for (const MeiboColumn& m : m_variant.columns)
            if (m.integerCode)
                integerKeys.insert(m.key);
        staffio::rewriteList(ini, sectionPath(), listName(), m_grid->rowsAsRecords(),
                             m_grid->recordKeys(), integerKeys);
    } catch (const std::exception& e) {
        // The context is the edition's class name followed by the variant's write routine.
        throw KvError::withContext(
            frame().editionClassName() + QLatin1Char('.') + m_variant.writeRoutine, kvErrorText(e));
    }
}

void GijutsushokuimmeiboPage::enterPage()
{
    if (!m_variant.focusGridOnEntry)
        return;
    m_grid->setCurrentCell(0, kEntryColumn);
    m_grid->setFocus(Qt::OtherFocusReason);
}

QWidget* GijutsushokuimmeiboPage::firstInput() const
{
    // The grid is the first input only when the variant focuses it on entry; otherwise the base
    // page chooses.
    return m_variant.focusGridOnEntry ? m_grid : WizardPage::firstInput();
}
