#pragma once

#include "pagerows/PageRows.h"
#include "pages/PageBinder.h"
#include "pages/PageForm.h"
#include "wizard/WizardPage.h"

// An entry page made from a row table: the builder lays the rows out for the window's
// edition, the binder reads and writes the page's one section. A page adds by hand
// only what its table cannot say.
class DescribedPage : public WizardPage
{
    Q_OBJECT
public:
    DescribedPage(TMainFrame& frame, const PageSpec& spec, WizardSection section,
                  const QList<RowSpec>& rows);

    Edition edition() const { return m_edition; }
    const PageForm& form() const { return m_form; }
    PageBinder& binder() { return m_binder; }
    const PageBinder& binder() const { return m_binder; }
    // A widget of the page by object name; nullptr when this edition has none.
    template <typename T> T* field(const QString& name) const { return m_form.get<T>(name); }

    QList<WizardSection> sections() const override { return {m_section}; }
    // Choice lists refilled from the master file, every field as a new entry shows it.
    void setUp() override;
    // Each reports its failure as "<class>.<routine> でエラー" and the cause.
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;

    // "Tfrm_Main_Velmar_Ostrel.XMLINI_ReadSub1" and the like.
    QString routineName(bool write) const;

protected:
    virtual void readFields(TXMLIniFile& ini) { m_binder.read(ini); }
    virtual void writeFields(TXMLIniFile& ini) { m_binder.write(ini); }
    virtual void afterSetUp() {}

private:
    WizardSection m_section;
    Edition m_edition;
    PageForm m_form;
    PageBinder m_binder;
};
