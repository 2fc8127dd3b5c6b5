/*
 * Builds the shared harness for the wizard tests: a temporary program folder holding the edition's
 * systemdata sys and mst files, a data module over that folder, and a main window. install must
 * run before openWindow and the menu helpers, because it creates the message recorder, the dialog
 * answerer, the review and draft answers and the data module that those helpers use.
 * DialogAnswerer swaps in kvshell dialog handlers for as long as it lives, recording each request
 * and returning the answer the test prepared. TearDown deletes the window first, then releases the
 * data module and answerers, then removes the folder. LoggingPage and withLoggingPages replace
 * entry pages with pages that append every section read and write to a shared log.
 */
#include "WizardFixture.h"
#include "support/TestPaths.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "storage/TXMLIniFile.h"
#include "wizard/MenuPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// The editions every parameterised suite runs over, built once on first call so the returned
// reference stays valid for the whole run; install compares each number with the one it reads back
// from the installed sys file.
const QList<EditionCase>& allEditions()
{
    static const QList<EditionCase> editions = {
        {"velmar", "990017", "Tfrm_Main_Velmar_Ostrel", &Tfrm_Main_Velmar_Ostrel::Tables},
        {"quell", "990033", "Tfrm_Main_Quell_Marsk", &Tfrm_Main_Quell_Marsk::Tables},
        {"darnow", "990025", "Tfrm_Main_Darnow_Marsk", &Tfrm_Main_Darnow_Marsk::Tables},
    };
    return editions;
}

DialogAnswerer::DialogAnswerer()
{
    // The values returned by both setters are kept and handed back in the destructor; the lambdas
    // capture this, so they must not stay installed once this object is gone.
    m_previous = kvshell::setDialogHandlers({[this](const kvshell::OpenFileRequest& r) {
                                                 fileRequests.append(r);
                                                 return nextFile;
                                             },
                                             [this](const QString& folder) {
                                                 openedFolders.append(folder);
                                                 return folderOpens;
                                             }});
    m_previousSave = kvshell::setSaveFileHandler([this](const kvshell::OpenFileRequest& r) {
        saveRequests.append(r);
        return nextSaveFile;
    });
}

DialogAnswerer::~DialogAnswerer()
{
    // Restoring here, before the members die, means a dialog raised after the answerer is
    // destroyed never reaches the recorded lists.
    kvshell::setDialogHandlers(m_previous);
    kvshell::setSaveFileHandler(m_previousSave);
}

void WizardFixture::TearDown()
{
    // m_window is a QPointer, so it is already null when the window died earlier (for example
    // through closeWindow). WA_DeleteOnClose is cleared before the explicit delete so that Qt is
    // not also left to delete the window on close.
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window.data();
    }
    m_dm.reset();
    m_dialogs.reset();
    m_reviews.reset();
    m_drafts.reset();
    m_messages.reset();
    // Folders left read-only by a test must not stop the clean-up.
    QDir(m_dir.path()).removeRecursively();
}

void WizardFixture::install(const EditionCase& edition)
{
    // An ASSERT in a void helper returns from install only; the test body still runs, but with
    // nothing created.
    ASSERT_TRUE(m_dir.isValid());
    m_edition = edition;
    m_messages = std::make_unique<MessageRecorder>();
    m_dialogs = std::make_unique<DialogAnswerer>();
    m_reviews = std::make_unique<ReviewAnswer>();
    m_drafts = std::make_unique<DraftListAnswer>();
    const QString prog = m_dir.path() + "/prog";
    QDir().mkpath(prog + "/systemdata");
    const QString sample = kvtest::sourcePath() + "/data/" + edition.name + "/systemdata/";
    // The sample is used only when both files exist; with just one of them present, both files are
    // generated instead.
    if (QFile::exists(sample + "sys") && QFile::exists(sample + "mst")) {
        ASSERT_TRUE(QFile::copy(sample + "sys", prog + "/systemdata/sys"));
        ASSERT_TRUE(QFile::copy(sample + "mst", prog + "/systemdata/mst"));
    } else {
        TXMLIniFile sys(prog + "/systemdata/sys");
        sys.OpenNode("/", true);
        sys.WriteString("ShinseikikanNo", edition.number);
        sys.WriteString("Haifunendo", "2027");
        sys.UpdateFile();
        TXMLIniFile mst(prog + "/systemdata/mst");
        mst.OpenNode("/", true);
        mst.WriteString("ShinseikikanMei", edition.name + "市");
        mst.UpdateFile();
    }
    {
        // Values are read back from whichever file was placed, so when a sample was copied,
        // m_number and m_year hold the sample's values; writeQx9 uses them as its defaults.
        TXMLIniFile sys(prog + "/systemdata/sys");
        sys.OpenNode("/", false);
        m_number = sys.ReadString("ShinseikikanNo", "");
        m_year = sys.ReadString("Haifunendo", "");
    }
    ASSERT_EQ(m_number, edition.number);
    // The data module is given prog/KV_QX9 and a docs folder beside prog inside the temporary
    // directory.
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");
}

TMainFrame* WizardFixture::openWindow(EditionTables tables)
{
    m_window = new TMainFrame(tables);
    m_window->show();
    // Making the window active lets focus checks and QTest::qWaitForWindowActive work under any
    // platform plugin.
    QApplication::setActiveWindow(m_window);
    return m_window;
}

void WizardFixture::closeWindow()
{
    // Leaves m_window null through the QPointer, so a later TearDown or openWindow starts clean.
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window.data();
    }
}

QString WizardFixture::writeQx9(const QString& path, const QString& code,
                                const QString& tabPosition, const QString& number,
                                const QString& year)
{
    // The parent folders are created and any old file is removed first, so no key from an earlier
    // file survives into the new one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    // Only a null QString falls back to the installed value; an empty but non-null string is
    // written empty. For example, writeQx9(p, kGyoshuKoji, "5") writes TabPosition 5 with m_number
    // and m_year.
    ini.WriteString("ShinseikikanNo", number.isNull() ? m_number : number);
    ini.WriteString("Haifunendo", year.isNull() ? m_year : year);
    ini.WriteString("SystemVersion", "1.0.1.1121");
    ini.WriteString("OperationMode", "");
    ini.WriteString("TabPosition", tabPosition);
    ini.WriteString("GyoshuType", code);
    ini.UpdateFile();
    return path;
}

QString WizardFixture::readText(const QString& path, const QString& key)
{
    TXMLIniFile ini(path);
    ini.OpenNode("/", false);
    return ini.ReadString(key, "<none>");
}

int WizardFixture::readTabPosition(const QString& path)
{
    TXMLIniFile ini(path);
    ini.OpenNode("/", false);
    // -1 marks a file without a TabPosition key.
    return ini.ReadInteger("TabPosition", -1);
}

void WizardFixture::click(QPushButton* button)
{
    // Refuses hidden or disabled buttons, as a user could not press them; on failure the click is
    // skipped and the failure names the button.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
}

void WizardFixture::startNew(GyoshuCategory category)
{
    click(m_window->menuPage()->plBtnNew());
    click(m_window->menuPage()->categoryButton(category));
}

void WizardFixture::openForCorrection(const QString& file)
{
    // The answer is set before the click because the open-file dialog is answered from nextFile
    // while the click runs.
    m_dialogs->nextFile = file;
    click(m_window->menuPage()->plBtnFileOpen());
}

void WizardFixture::openForPrint(const QString& file)
{
    m_dialogs->nextFile = file;
    click(m_window->menuPage()->plBtnPrint());
}

QList<int> WizardFixture::pageList() const
{
    QList<int> list;
    for (const QString& entry : m_window->gyoshuTabSwitch())
        list.append(entry.toInt());
    return list;
}

// ---- Logging pages -------------------------------------------------------------

QString sectionKey(WizardSection section)
{
    // Drops as many leading characters as "XMLINI_Write" has, without checking that prefix is
    // there, and puts "T" in front; a name such as XMLINI_WriteFoo gives TFoo.
    return "T" + sectionRoutineName(section, true).mid(QStringLiteral("XMLINI_Write").size());
}

LoggingPage::LoggingPage(TMainFrame& frame, const PageSpec& spec, QList<WizardSection> sections,
                         QStringList* log)
    : WizardPage(frame, spec), m_sections(std::move(sections)), m_log(log)
{
    // One labelled line edit in the grid; its object name ends in the page's suffix, so pages stay
    // distinguishable by findChild.
    auto* label = new QLabel("値", gridPanel());
    m_edit = new QLineEdit(gridPanel());
    m_edit->setObjectName("edtValue" + spec.suffix());
    label->setBuddy(m_edit);
    gridLayout()->addWidget(label, 0, 0);
    gridLayout()->addWidget(m_edit, 0, 1);
}

void LoggingPage::setUp()
{
    // Counts calls, so tests can see how often the frame prepares the page.
    ++setUpCount;
    m_edit->clear();
}

void LoggingPage::readSection(WizardSection section, TXMLIniFile& ini)
{
    // Every call is logged, but only the first owned section's text reaches the edit; the others
    // are read and ignored.
    m_log->append(sectionRoutineName(section, false));
    ini.OpenNode("/TestSections", true);
    const QString text = ini.ReadString(sectionKey(section), "");
    if (section == m_sections.first())
        m_edit->setText(text);
}

void LoggingPage::writeSection(WizardSection section, TXMLIniFile& ini)
{
    m_log->append(sectionRoutineName(section, true));
    ini.OpenNode("/TestSections", true);
    // Sections after the first are written empty, so the file still gets one key per owned
    // section.
    ini.WriteString(sectionKey(section), section == m_sections.first() ? m_edit->text() : "");
}

QString LoggingPage::value() const
{
    return m_edit->text();
}

void LoggingPage::setValue(const QString& value)
{
    m_edit->setText(value);
}

EditionTables withLoggingPages(EditionTables tables, QStringList* log)
{
    using S = WizardSection;
    // Which page owns which section, by page name.
    const QList<QPair<QString, QList<S>>> owners = {
        {"tbshtHonten", {S::Sub1}},
        {"tbshtShiten", {S::Sub2}},
        {"tbshtKaishajoho", {S::Sub3}},
        {"tbshtRingyoJoho", {S::Sub4, S::RingyoGijutsushokuin}},
        {"tbshtKibogyoshu_Koji", {S::Keishin}},
        {"tbshtKibogyoshu_Gyomu", {S::Kibogyoshu_Gyomu}},
        {"tbshtKibogyoshu_Tatemono", {S::Kibogyoshu_Tatemono}},
        {"tbshtKibogyoshu_Buppin", {S::Kibogyoshu_Buppin}},
        {"tbshtTorokuKyokaNo_Gyomu", {S::TorokuKyokaNo_Gyomu}},
        {"tbshtJisseki_Koji", {S::Jisseki_Koji}},
        {"tbshtJisseki_Gyomu", {S::Jisseki_Gyomu}},
        {"tbshtJisseki_Tatemono", {S::Jisseki_Tatemono}},
        {"tbshtJisseki_Buppin", {S::Jisseki_Buppin}},
        {"tbshtGijutsushokuinSokatsu_Koji", {S::GijutsushokuinSokatsu_Koji}},
        {"tbshtGijutsushokuinSokatsu_Gyomu", {S::GijutsushokuinSokatsu_Gyomu}},
        {"tbshtGijutsushokuinSokatsu_Tatemono", {S::GijutsushokuinSokatsu_Tatemono}},
        {"tbshtGijutsushokuimmeibo_Koji", {S::Gijutsushokuimmeibo_Koji}},
        {"tbshtGijutsushokuimmeibo_Gyomu", {S::Gijutsushokuimmeibo_Gyomu}},
        {"tbshtGijutsushokuimmeibo_Tatemono", {S::Gijutsushokuimmeibo_Tatemono}},
        {"tbshtGijutsushokuimmeibo_Buppin", {S::Gijutsushokuimmeibo_Buppin}},
        {"tbshtEigyoyoKikaikigu_Koji", {S::EigyoyoKikaikigu_Koji}},
    };
    // Names the edition's page table lacks are skipped, so one list serves all three editions.
    for (const auto& [name, sections] : owners) {
        if (!tables.pageNamed(name))
            continue;
        // Copied into a plain local so the lambda captures the list by value; the maker runs long
        // after this loop ends.
        const QList<S> owned = sections;
        // Insert replaces any maker already registered under that name. log is shared by every
        // page and must outlive the window.
        tables.pageMakers.insert(name, [owned, log](TMainFrame& f, const PageSpec& spec) {
            return new LoggingPage(f, spec, owned, log);
        });
    }
    return tables;
}
