#pragma once

#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

// One count column of a staff summary grid.
struct SokatsuCount
{
    QString caption; // "\n" between the two lines
    QString key;
    int width = 124;
};

// What one edition's staff summary page of one category looks like and how it reads
// its rows.
struct SokatsuVariant
{
    enum class Rows
    {
        // The saved list when there is one, else the master list.
        SavedOrMaster,
        // Always the master list; the counts looked up in the saved list by code.
        MasterWithSavedCounts,
    };

    Edition edition = Edition::Velmar;
    GyoshuCategory category = GyoshuCategory::Koji;
    QStringList notes; // the lines after "　【注意事項】"
    int nameWidth = 323;
    QList<SokatsuCount> counts;
    bool codeColumn = false; // Velmar construction: the master's Biko under "コード"
    int setUpRows = 0;       // 0: as many as the master list has entries
    Rows rows = Rows::SavedOrMaster;
    // SavedOrMaster: whether an existing list element decides (even empty) or only a
    // list with items.
    bool savedWhenListExists = false;
    // SavedOrMaster from the master: the row count follows the master list, or stays as
    // set up when the master has fewer entries.
    bool masterSetsRowCount = true;
    bool countsAsShown = false;    // written with their thousands separators
    bool readFormatsCounts = true; // "#,##0" on reading, else as stored
    bool totals = false;           // Darnow construction: two total edits below the grid
    bool keepPageScroll = false;   // focusing the grid leaves the page where it is
};

// The variant of a page, or nullptr where the edition has no such page.
const SokatsuVariant* sokatsuVariant(Edition edition, GyoshuCategory category);
