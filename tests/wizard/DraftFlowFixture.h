#pragma once

#include "WizardFixture.h"
#include "storage/DraftStore.h"
#include "wizard/MenuPage.h"
#include "wizard/SavePage.h"

#include <QLineEdit>
#include <QPushButton>

// A Velmar window with its real pages, driven as a scrivener drives it for several
// client companies.
class DraftFlowFixture : public WizardFixture
{
protected:
    void SetUp() override { install(allEditions()[0]); }

    QLineEdit* field(const QString& name) const
    {
        auto* edit = m_window->findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name.toStdString();
        return edit;
    }
    QString value(const QString& name) const
    {
        QLineEdit* edit = field(name);
        return edit ? edit->text() : QString("<none>");
    }
    void type(const QString& name, const QString& text)
    {
        if (QLineEdit* edit = field(name))
            edit->setText(text);
    }
    // A new construction entry of a company, its representative typed on page 1.
    void startCompany(const QString& tradeName, const QString& daihyosha,
                      GyoshuCategory category = GyoshuCategory::Koji)
    {
        startNew(category);
        type("plKEdtShogoMeisho1", tradeName);
        type("plKEdtDaihyosha", daihyosha);
    }
    void walkToSavePage()
    {
        while (m_window->plBtnNext()->isEnabled())
            click(m_window->plBtnNext());
        ASSERT_EQ(m_window->activePage(), m_window->savePage());
    }
    QString saveTarget() const { return m_window->savePage()->plKEdtTargetFilepath()->text(); }
    QString companyFile(const QString& tradeName, const QString& suffix = "-koji.qx9") const
    {
        return dm().QX9DataFolder() + "/" + tradeName + "/" + m_year + suffix;
    }
    void suspend()
    {
        m_messages->answer(kvmsg::Answer::Yes);
        click(m_window->plBtnSuspend());
    }
    // Ends the window with 閉じる and its question answered yes.
    void closeNormally()
    {
        m_messages->answer(kvmsg::Answer::Yes);
        click(m_window->plBtnClose());
        closeWindow();
    }
    // The next start of the program, as Tfrm_Top runs it.
    void restart()
    {
        closeWindow();
        openWindow();
        m_window->offerRecovery();
    }
    QList<DraftInfo> drafts() const { return DraftStore(dm().UserDataFolder()).list(); }
    QString pageTitle(int index) const { return m_window->tables().pages[index].title; }

    Tfrm_DataModule1& dm() const { return *m_dm; }
};
