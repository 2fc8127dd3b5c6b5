#pragma once

#include "pagerows/GridColumn.h"
#include "pagerows/GridTables.h"
#include "pagerows/PageRows.h"
#include "pagerows/WizardTypes.h"
#include "pages/GridHeadingBand.h"
#include "pages/KibogyoshuCodes.h"
#include "storage/FileKeys.h"
#include "widgets/KvGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

// The wish column's pick list.
QStringList kibogyoshuWishItems();

// Everything in which the consultant, building-management and goods business types
// pages of the editions differ, as data: the grid's column table, where the rows come
// from, how the codes are stored and what the page has besides the grid.
struct KibogyoshuLayout
{
    GyoshuCategory category = GyoshuCategory::Gyomu;
    WizardSection section = WizardSection::Kibogyoshu_Gyomu;
    QList<GridColumn> columns;
    QList<GridHeadingBand::Group> headingGroups;
    QList<int> verticalTitles; // narrow columns whose title runs downwards
    QList<int> blueTitles;
    int initialRows = 1;
    KvGrid::EnterMoves enterMoves = KvGrid::EnterMoves::Down;

    int codeColumn = 1;
    int nameColumn = 2;
    int codeDigits = 2;
    QString kindsList; // mst::list::GyoshuDaiList(GyoshuCategory::Gyomu): the kinds, or the parent
                       // kinds
    QString
        subKindsList; // mst::list::GyoshuShoList(GyoshuCategory::Gyomu); empty for a one-level list
    kibogyoshucodes::Rule codeRule = kibogyoshucodes::Rule::Kind;
    int no2Chars = 0; // GoodsSub: leading characters of the code for No2 and No1
    int no1Chars = 0;

    // Children of each Item after RowID, in file order. No1 and No2 come from the code
    // column, the others from the column with that key.
    QStringList itemKeys;
    // Quell and Darnow take the saved rows whenever the list node exists; Velmar only
    // when it holds at least one Item.
    bool savedRowsWhenListExists = false;

    // Quell and Darnow build the building-management page but never read or write it.
    bool stored = true;
    bool tecrisId = false; // "TECRIS企業ID（会社コード）" above the grid
    bool tecrisEnabled = true;
    bool salesRatios = false; // Darnow goods: the share-of-sales columns and totals
    bool focusGridOnEntry = false;
    QStringList notice;
    int redNoticeLine = -1; // Darnow prints the wish line in red

    // qx9::section::ShinseiGyoshuJoho(GyoshuCategory::Gyomu) and
    // qx9::listname::ShinseiGyoshuList(GyoshuCategory::Gyomu).
    QString pageNode() const;
    QString listName() const;
    QString gridName() const; // "jvstrgrKibogyoshu_Gyomu"
    // "XMLINI_Write_Kibogyoshu_Gyomu"
    QString routineName(bool write) const;
};

// The page of a category in an edition. Building management exists in every edition's
// window (Quell and Darnow set its grid up and never show it).
KibogyoshuLayout kibogyoshuLayout(GyoshuCategory category, Edition edition);
