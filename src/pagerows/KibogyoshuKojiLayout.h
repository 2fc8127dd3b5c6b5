#pragma once

#include "pagerows/GridColumn.h"
#include "pagerows/PageRows.h"

#include <QList>
#include <QString>
#include <QStringList>

// Everything in which the construction business types page (tbshtKibogyoshu_Koji)
// differs between the editions: the grid's shape, the notice, the header rows and the
// special rules of the read and the grid.
struct KibogyoshuKojiLayout
{
    Edition edition = Edition::Velmar;
    int initialRows = 29;      // rows before the master list is read
    int kindColumnWidth = 149; // column 2, the kind of work
    bool kanrihosa = false;    // the column and total "監理補佐"
    bool heikinFlag = false;   // the radio pair "2年平均"/"3年平均" (HeikinFlag)
    // Quell shows the saved items as they are; the others build one row per master kind.
    bool rowsFromSavedItems = false;
    // Velmar: the completed-work total is the company page's sales figure; this page
    // only shows it and never writes it.
    bool salesTotalFromCompanyPage = false;
    // Darnow: rows 9 and 10 are sub-kinds of row 8.
    bool subKinds = false;
    // Darnow: leaving the base date checks it against the application date.
    bool validityCheck = false;
    bool blueWishHeading = false;
    QStringList notice;
    QString boxedNotice; // Darnow: the red line in a box of its own

    static KibogyoshuKojiLayout forEdition(Edition edition);

    QList<GridColumn> columns() const;
    int columnCount() const { return kanrihosa ? 14 : 13; }
    int lastColumn() const { return columnCount() - 1; }
    // The staff columns under "技術職員数" (first, last).
    int firstStaffColumn() const { return 7; }
    int lastStaffColumn() const { return lastColumn() - 1; }

    // The header keys of /KeishinJoho in the order in which they are written.
    QStringList writtenKeys() const;
    // The header keys read (Velmar also reads the completed-work total it never writes).
    QStringList readKeys() const;
    // The totals below the grid: each key sits under the column whose key it extends.
    QStringList totalKeys() const;
    int totalColumn(const QString& totalKey) const;

    // The score and permit rows above the grid, as two side-by-side blocks.
    QList<RowSpec> scoreRows() const;
    QList<RowSpec> permitRows() const;
};

// Sub-kind rows of Darnow (0-based) and the row they belong to.
inline constexpr int kKeishinSubKindParentRow = 8;
inline constexpr int kKeishinFirstSubKindRow = 9;
inline constexpr int kKeishinLastSubKindRow = 10;
