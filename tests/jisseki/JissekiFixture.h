#pragma once

#include "pages/JissekiPage.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/MessageRecorder.h"
#include "support/Printers.h"
#include "wizard/EditionTables.h"
#include "wizard/TMainFrame.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class KvGrid;

// "velmar", "quell", "darnow".
QString editionFolder(Edition edition);
// The edition's tables with the track record pages plugged in.
EditionTables jissekiTables(Edition edition);

// A program folder with the edition's sample system settings and master lists, its
// data module and main window. Message boxes are recorded and answered No.
class JissekiFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    void install(Edition edition);
    // A new entry of the category in the working copy, loaded into the pages.
    void newEntry(GyoshuCategory category);
    // The whole entry written into the working copy, then loaded again.
    void saveAll();
    void reloadAll();

    JissekiPage* page(GyoshuCategory category) const;
    QString tmp() const { return m_dm->TemporaryfilePath(); }
    QString masterPath() const { return m_dm->MasterfilePath(); }

    // Other pages the test wants in the window besides the track record pages.
    std::function<void(EditionTables&)> m_otherPages;
    Edition m_edition = Edition::Velmar;
    QTemporaryDir m_dir;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
    std::unique_ptr<TMainFrame> m_window;
    std::unique_ptr<MessageRecorder> m_messages; // while an edition is installed
};

// The cells of every row as the grid shows them (column 1, "行削除", left out).
QList<QStringList> gridRows(const KvGrid* grid);
// Text of a value in the file, "<none>" when it is missing; type gets the Type attribute.
QString fileValue(const QString& path, const QString& node, int item, const QString& key,
                  QString* type = nullptr);
int fileItemCount(const QString& path, const QString& listPath);
