/*
 * Builds an entry page from a row table and ties its one section to a binder. The constructor lays
 * the rows out and binds the resulting form, and set-up refills the lists and resets the values.
 * Reads and writes for that section go through the binder, and their errors are wrapped.
 */
#include "pages/DescribedPage.h"

#include "pages/PageBuilder.h"
#include "pages/PageStyle.h"
#include "shell/KvError.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/TMainFrame.h"

#include <QScrollArea>

DescribedPage::DescribedPage(TMainFrame& frame, const PageSpec& spec, WizardSection section,
                             const QList<RowSpec>& rows)
    : WizardPage(frame, spec), m_section(section), m_edition(frame.edition())
{
    pagestyle::paintPage(scrollBox()->widget(), gridPanel());
    m_form = PageBuilder(gridPanel(), gridLayout(), m_edition).build(rows);
    // The binder is made only after the form is built, since it is constructed from the finished
    // form.
    m_binder = PageBinder(m_form);
}

void DescribedPage::setUp()
{
    const Tfrm_DataModule1* module = DataModule1();
    // With no data module the binder is given an empty master file path.
    m_binder.loadLists(module ? module->MasterfilePath() : QString());
    m_binder.reset();
    // Runs last, so whatever a subclass adds sees the fields already reset.
    afterSetUp();
}

QString DescribedPage::routineName(bool write) const
{
    return frame().editionClassName() + QLatin1Char('.') + sectionRoutineName(m_section, write);
}

void DescribedPage::readSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != m_section)
        return WizardPage::readSection(section, ini);
    try {
        readFields(ini);
    } catch (const std::exception& e) {
        throw KvError::withContext(routineName(false), kvErrorText(e));
    }
}

void DescribedPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    if (section != m_section)
        return WizardPage::writeSection(section, ini);
    try {
        writeFields(ini);
    } catch (const std::exception& e) {
        throw KvError::withContext(routineName(true), kvErrorText(e));
    }
}
