#pragma once

#include "pagerows/PageRows.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/MessageRecorder.h"
#include "support/Printers.h"
#include "wizard/EditionTables.h"
#include "wizard/TMainFrame.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class EigyoyoKikaikiguPage;
class KibogyoshuKojiPage;

// The sample installation of an edition.
struct KojiEdition
{
    QString name; // "velmar": the folder under data/
    Edition edition;
    EditionTables (*tables)();
    int rows; // kinds in the sample master list
};
const QList<KojiEdition>& kojiEditions();
const KojiEdition& kojiEdition(Edition edition);
inline void PrintTo(const KojiEdition& e, std::ostream* os)
{
    *os << e.name.toStdString();
}

// A program folder with an edition's sample system settings and master lists, its data
// module, and the edition's main window with the construction pages plugged in.
class KojiFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    // Lays out the folder, creates the data module and opens the edition's window.
    // Without a master file the pages run as an installation that lost it.
    void open(const KojiEdition& edition, bool withMaster = true);

    // A fresh construction entry in the working copy, loaded into the pages.
    void startNewEntry();
    // Writes all pages into the working copy and loads it again.
    void saveAndReload();
    bool writeAll();
    bool readAll();

    KibogyoshuKojiPage* keishin() const;
    EigyoyoKikaikiguPage* machinery() const;
    // Shows a page of the stack in the window and lets it settle.
    void showPage(int index);

    // A submission file for the edition with a construction category.
    QString writeHeader(const QString& path) const;
    // The values of every Item of a list in a file.
    static QList<QMap<QString, QString>> listItems(const QString& path, const QString& listPath);
    static QString readValue(const QString& path, const QString& node, const QString& key);
    static bool hasValue(const QString& path, const QString& node, const QString& key);

    // Types into the focused field: plain keys for ASCII, an input-method commit for
    // Japanese text, as a user's input method delivers it.
    static void typeText(const QString& text);

    QString tmp() const { return m_dm->TemporaryfilePath(); }
    QString shotPath(const QString& name) const;

    KojiEdition m_edition;
    QTemporaryDir m_dir;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
    QPointer<TMainFrame> m_window;
    std::unique_ptr<MessageRecorder> m_messages;
};
