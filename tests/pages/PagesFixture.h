#pragma once

#include "pages/HontenPage.h"
#include "pages/KaishajohoPage.h"
#include "pages/ShitenPage.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/MessageRecorder.h"
#include "support/Printers.h"
#include "wizard/EditionTables.h"
#include "wizard/TMainFrame.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// One edition as the tests drive it.
struct PagesEdition
{
    QString name; // "velmar", the sample data folder
    Edition edition;
    QString className;
    EditionTables (*tables)();
};
const QList<PagesEdition>& pagesEditions();
inline void PrintTo(const PagesEdition& e, std::ostream* os)
{
    *os << e.name.toStdString();
}
std::string editionName(const ::testing::TestParamInfo<PagesEdition>& info);

// A program folder with the edition's sample system settings and master lists, its
// data module and a main window carrying the three common pages (the other pages are
// the frame's placeholders, so that nothing else takes part).
class PagesFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    void install(const PagesEdition& edition);
    TMainFrame* openWindow();
    void closeWindow();
    // A fresh window on the same working copy (a new window deletes the working copy
    // it finds, so the file is kept aside meanwhile).
    void reopenWindow();

    // A fresh working copy of the category, loaded into the pages.
    void startEntry(const QString& gyoshuType);
    // The working copy written from the pages, or reloaded into them.
    void saveAll();
    void loadAll();

    // Makes a page the visible one, so that its fields can take the focus.
    void showPage(QWidget* page);

    HontenPage* honten() const;
    ShitenPage* shiten() const;
    KaishajohoPage* kaishajoho() const;

    QString tmp() const { return m_dm->TemporaryfilePath(); }
    // A value of the working copy; "<none>" when the key is missing.
    QString stored(const QString& node, const QString& key) const;
    // The element names of a node of the working copy in file order.
    QStringList keysOf(const QString& node) const;
    // Writes values into the working copy directly (node, key, value).
    void plant(const QList<std::tuple<QString, QString, QString>>& values);

    PagesEdition m_edition;
    QTemporaryDir m_dir;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
    QPointer<TMainFrame> m_window;
    std::unique_ptr<MessageRecorder> m_messages;
};
