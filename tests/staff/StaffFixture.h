#pragma once

#include "pagerows/GridColumn.h"
#include "shell/Edition.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/MessageRecorder.h"
#include "support/Printers.h"
#include "wizard/EditionTables.h"
#include "wizard/TMainFrame.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class KvGrid;

struct StaffEditionCase
{
    QString name; // folder of the sample installation: "velmar"
    QString number;
    Edition edition;
    QString className;
    EditionTables (*tables)();
};
const StaffEditionCase& editionCase(Edition edition);

// A program folder with an edition's sample system settings and master lists, its data
// module, and the edition's main window with the staff pages plugged in. Message boxes
// are recorded, never shown.
class StaffFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void install(Edition edition);
    TMainFrame* openWindow();
    TMainFrame& window() { return *m_window; }
    Tfrm_DataModule1& dm() { return *m_dm; }
    QString tmp() const { return m_dm->TemporaryfilePath(); }
    QString mst() const { return m_dm->MasterfilePath(); }

    // A fresh working copy for the category code, read into the pages.
    void startEntry(const QString& gyoshuCode);
    void readAll();
    void writeAll();

    template <typename P> P* page(const QString& name)
    {
        P* p = qobject_cast<P*>(m_window->pageNamed(name));
        EXPECT_NE(p, nullptr) << name.toStdString();
        return p;
    }

    // Replaces a list of the installed master file.
    void setMasterList(const QString& listPath, const QList<GridRecord>& items);
    // Replaces a list of the working copy (items written as text in key order).
    void setWorkingList(const QString& sectionPath, const QString& listName,
                        const QList<GridRecord>& items, const QStringList& keys);
    // The items of a list in the working copy, and each value's Type attribute.
    QList<GridRecord> workingList(const QString& listPath);
    QString workingType(const QString& listPath, int item, const QString& key);
    QString workingValue(const QString& section, const QString& key);

    // Cells of a grid row from column `from` on.
    static QStringList rowCells(KvGrid* grid, int row, int from = 0);

    std::unique_ptr<MessageRecorder> m_messages;
    QTemporaryDir m_dir;
    Edition m_edition = Edition::Velmar;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
    QPointer<TMainFrame> m_window;
};
