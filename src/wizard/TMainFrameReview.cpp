// The check before handing in, on the save page: the report before 保存, the jump from a
// finding to its field and the one-click replacement.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/TKV_Docs_Base.h"
#include "review/EntryReview.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/KvGrid.h"
#include "wizard/ReviewDialog.h"
#include "wizard/SavePage.h"
#include "wizard/TMainFrame.h"
#include "wizard/WizardPage.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

KvGrid* gridWithColumn(WizardPage* page, const QString& key, int* column)
{
    for (KvGrid* grid : page->findChildren<KvGrid*>()) {
        const QList<GridColumn>& columns = grid->columns();
        for (int c = 0; c < columns.size(); ++c) {
            if (columns.at(c).key == key) {
                *column = c;
                return grid;
            }
        }
    }
    return nullptr;
}

// A row finding whose field no column is keyed by (the read-only code of a business
// type, say): its row in the page's grid, at the first cell the user can change.
KvGrid* gridOfRow(WizardPage* page, int* column)
{
    KvGrid* grid = page->findChild<KvGrid*>();
    if (!grid)
        return nullptr;
    *column = 0;
    const QList<GridColumn>& columns = grid->columns();
    for (int c = 0; c < columns.size(); ++c) {
        if (columns.at(c).isEditable()) {
            *column = c;
            break;
        }
    }
    return grid;
}

// The texts that the documents of the entry's print page cannot show legibly, drawn from
// the entry as it was read for the check.
QList<PrintedText> printedTexts(const TXMLIniFile& entry, Edition edition, Tfrm_DataModule1& module)
{
    const TXMLIniFile::Node root = entry.RootNode();
    const std::optional<DocCategory> category =
        DocCategoryOf(entry.ReadString(QStringLiteral("GyoshuType"), QString(), root));
    if (!category)
        return {};
    const bool delegate =
        entry.ReadString(QStringLiteral("DairininFlag"), QString(), root) == QLatin1String("1");
    QList<PrintedText> texts;
    try {
        const auto printer = DocumentCatalog::CreatePrinter(edition, module);
        printer->SetSourceStore(&entry);
        for (const DocumentSet::TextNotFitting& t :
             DocumentSet::NotFitting(*printer, DocumentSet::Offered(edition, *category, delegate)))
            texts.append({t.title, t.note.text, t.note.scale, t.note.restLeftOut});
    } catch (const std::exception& e) {
        // The other checks stand without it; printing will say the same.
        kvmsg::error(kvErrorText(e));
    }
    return texts;
}

} // namespace

QList<ReviewFinding> TMainFrame::reviewWorkingCopy()
{
    const QString tmp = dm().TemporaryfilePath();
    if (!QFileInfo::exists(tmp))
        return {};
    const TXMLIniFile entry(tmp);
    return reviewEntry(entry, m_tables.edition, ReviewMasters::load(dm().MasterfilePath()),
                       printedTexts(entry, m_tables.edition, dm()));
}

bool TMainFrame::showFinding(const ReviewFinding& finding)
{
    WizardPage* target = pageNamed(finding.page);
    if (!target)
        return false;
    const int index = int(m_pages.indexOf(target));
    if (!FSLGyoshuTabSwitch.contains(QString::number(index)))
        return false;
    FCurrentTabIndex = PageIndexToTabIndex(index);
    m_pgctrl1->setCurrentIndex(index);
    SetActiveTabSetting();

    // A pair of radio buttons is found by its first button.
    QWidget* field = target->findChild<QRadioButton*>(finding.field + QLatin1Char('1'));
    if (!field)
        field = target->findChild<QWidget*>(finding.field);
    if (finding.row >= 0) {
        int column = -1;
        KvGrid* grid = gridWithColumn(target, finding.key, &column);
        // A row of a list that is no grid (the summary block) is shown by its field.
        if (!grid && !field)
            grid = gridOfRow(target, &column);
        if (grid) {
            if (target->scrollBox())
                target->scrollBox()->ensureWidgetVisible(grid);
            grid->setFocus(Qt::OtherFocusReason);
            grid->setCurrentCell(finding.row, column);
            return true;
        }
    }
    if (!field)
        return false;
    if (target->scrollBox())
        target->scrollBox()->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

QList<ReviewFinding> TMainFrame::replaceFinding(const ReviewFinding& finding)
{
    const QString tmp = dm().TemporaryfilePath();
    try {
        TXMLIniFile entry(tmp);
        // A grid cell is a field of the row-th item, as the page and the check count them.
        const bool found = finding.row >= 0
                               ? listitems::writeField(entry, finding.node, finding.row,
                                                       finding.key, finding.replacement)
                               : entry.OpenNode(finding.node, false);
        if (!found)
            throw KvError(QStringLiteral("置き換える項目が見つかりません"));
        if (finding.row < 0)
            entry.WriteString(finding.key, finding.replacement);
        entry.UpdateFile();
        // The pages show what the working copy now holds.
        XMLINI_ReadAll(tmp);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
    return reviewWorkingCopy();
}

bool TMainFrame::reviewAndAsk(bool saving)
{
    const QList<ReviewFinding> findings = reviewWorkingCopy();
    if (findings.isEmpty()) {
        if (!saving)
            kvmsg::info(QStringLiteral("入力内容に問題は見つかりませんでした"));
        return saving;
    }
    ReviewDialog report(
        findings, [this](const ReviewFinding& f) { return replaceFinding(f); }, this);
    if (report.present() == ReviewDialog::Open) {
        showFinding(report.opened());
        return false;
    }
    return report.outcome() == ReviewDialog::Save;
}

void TMainFrame::plbtnQX9Save_CheckClick()
{
    if (reviewAndAsk(false))
        saveToTarget();
}
