#pragma once

#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/DraftListAnswer.h"
#include "support/MessageRecorder.h"
#include "support/Printers.h"
#include "support/ReviewAnswer.h"
#include "wizard/EditionTables.h"
#include "wizard/ShellDialogs.h"
#include "wizard/TMainFrame.h"
#include "wizard/WizardPage.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QPushButton;

// One edition as the tests drive it.
struct EditionCase
{
    QString name; // "velmar"
    QString number;
    QString className;
    EditionTables (*tables)();
};
const QList<EditionCase>& allEditions();
inline void PrintTo(const EditionCase& edition, std::ostream* os)
{
    *os << edition.name.toStdString();
}

// Answers the open-file and save-file dialogs and the folder opening.
class DialogAnswerer
{
public:
    DialogAnswerer();
    ~DialogAnswerer();
    QString nextFile; // empty: cancelled
    QList<kvshell::OpenFileRequest> fileRequests;
    QString nextSaveFile; // empty: cancelled
    QList<kvshell::OpenFileRequest> saveRequests;
    QStringList openedFolders;
    bool folderOpens = true;

private:
    kvshell::DialogHandlers m_previous;
    kvshell::SaveFileHandler m_previousSave;
};

// A program folder with the edition's system settings and master lists, its data
// module, and the main window.
class WizardFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    // Lays out the folder and creates the data module for an edition.
    void install(const EditionCase& edition);
    // The window with the edition's tables, adjusted by the test when it likes.
    TMainFrame* openWindow(EditionTables tables);
    TMainFrame* openWindow() { return openWindow(m_edition.tables()); }
    // Ends the window as the next start would find the folder.
    void closeWindow();

    // A submission file with the header keys.
    QString writeQx9(const QString& path, const QString& code, const QString& tabPosition = "",
                     const QString& number = QString(), const QString& year = QString());
    static QString readText(const QString& path, const QString& key);
    static int readTabPosition(const QString& path);

    // Drives the menu.
    void startNew(GyoshuCategory category);
    void openForCorrection(const QString& file);
    void openForPrint(const QString& file);
    void click(QPushButton* button);

    int activePage() const { return m_window->activePageIndex(); }
    QList<int> pageList() const;

    Tfrm_DataModule1& dm() { return *m_dm; }
    QString tmp() const { return m_dm->TemporaryfilePath(); }
    QString tmpsave() const { return m_dm->TemporarySavefilePath(); }

    EditionCase m_edition;
    QTemporaryDir m_dir;
    QString m_number;
    QString m_year;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
    QPointer<TMainFrame> m_window;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    // The report before saving: saved anyway unless a test answers otherwise.
    std::unique_ptr<ReviewAnswer> m_reviews;
    // The list of drafts: the newest resumed unless a test answers otherwise.
    std::unique_ptr<DraftListAnswer> m_drafts;
};

// A page that owns sections and logs every call, so that tests can see the order in
// which the whole-file routines reach them. It keeps one text per section in the file.
class LoggingPage : public WizardPage
{
    Q_OBJECT
public:
    LoggingPage(TMainFrame& frame, const PageSpec& spec, QList<WizardSection> sections,
                QStringList* log);
    QList<WizardSection> sections() const override { return m_sections; }
    void setUp() override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    // The value the page shows for its first section.
    QString value() const;
    void setValue(const QString& value);
    int setUpCount = 0;

private:
    QList<WizardSection> m_sections;
    QStringList* m_log;
    class QLineEdit* m_edit = nullptr;
};

// Tables whose entry pages are all LoggingPages owning the sections of their page.
EditionTables withLoggingPages(EditionTables tables, QStringList* log);
// The key under which a LoggingPage keeps a section's text.
QString sectionKey(WizardSection section);
