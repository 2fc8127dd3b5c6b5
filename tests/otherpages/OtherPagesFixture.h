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

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class KibogyoshuPage;
class KvGrid;
class QPushButton;
class RingyoJohoPage;
class TorokuKyokaNoPage;
class TXMLIniFile;

struct EditionCase
{
    QString name; // "velmar": the sample installation's folder
    QString className;
    EditionTables (*tables)();
};
const QList<EditionCase>& allEditions();

// One category of one edition.
struct CategoryCase
{
    EditionCase edition;
    GyoshuCategory category;
};
// Every category each edition offers on its menu, construction aside.
QList<CategoryCase> otherCategories();
inline void PrintTo(const CategoryCase& c, std::ostream* os)
{
    *os << c.edition.name.toStdString() << "/" << categoryWord(c.category).toStdString();
}

// The edition's sample installation in a temporary program folder, its data module and
// its main window with these pages plugged in. Message boxes are recorded; questions
// take the queued answers (No when none is queued).
class OtherPagesFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    void install(const EditionCase& edition);
    TMainFrame* openWindow();
    void closeWindow();

    void answer(kvmsg::Answer a) { m_messages->answer(a); }
    bool sawMessage(const QString& fragment) const;

    void click(QPushButton* button);
    void startNew(GyoshuCategory category);
    // Next until the page is shown; fails when the list ends first.
    void nextUntil(int pageIndex);
    // Next until the save page, returning the pages shown on the way.
    QList<int> walkToSavePage();
    void saveTo(const QString& path);
    void backToTop();
    void openForCorrection(const QString& file);
    void suspend();
    void resume();

    int activePage() const;
    QList<int> pageList() const;
    KibogyoshuPage* kibogyoshuPage(GyoshuCategory category) const;
    TorokuKyokaNoPage* torokuPage() const;
    RingyoJohoPage* ringyoPage() const;

    // A submission file with the installation's header and the given category code.
    QString writeQx9(const QString& path, const QString& code);
    // The root's child element names, in document order.
    static QStringList rootNames(const QString& path);

    Tfrm_DataModule1& dm() { return *m_dm; }
    QString tmp() const { return m_dm->TemporaryfilePath(); }

    EditionCase m_edition;
    QTemporaryDir m_dir;
    QString m_number;
    QString m_year;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
    QPointer<TMainFrame> m_window;
    std::unique_ptr<MessageRecorder> m_messages; // while an edition is installed
    QString m_nextFile;

private:
    kvshell::DialogHandlers m_previousDialogs;
    bool m_hooked = false;
    // The report before saving: these tests save entries they have only partly filled.
    std::unique_ptr<ReviewAnswer> m_reviews;
    // The list of drafts: the newest is resumed.
    std::unique_ptr<DraftListAnswer> m_drafts;
};

// Gives the grid the keyboard focus (its window made active) and makes the cell current,
// which opens the cell's editor.
void focusCell(KvGrid* grid, int row, int column);
// Selects the cell and opens its editor with F2, as a user edits a cell.
void editCell(KvGrid* grid, int row, int column);

// Types into a field as a user does: ASCII as key presses, anything else committed
// through the input method.
void typeText(QWidget* field, const QString& text);

// The items of a list section as key -> text maps.
QList<QMap<QString, QString>> listItems(const QString& file, const QString& listPath);
QString readValue(const QString& file, const QString& node, const QString& key);
