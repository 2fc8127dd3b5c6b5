#pragma once

#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the check expects in one cell of a grid row.
enum class ReviewCellKind
{
    Text,   // anything
    Number, // a number (thousands separators allowed)
    Ratio,  // a number from 0 to 100
    Date,   // a date
    Code,   // a code of a master list; empty or all zeros is no code
    Choice, // one of the page's own items, or blank
};

// One column of a grid as the check reads it.
struct ReviewColumn
{
    QString key;     // the field of the row's Item
    QString caption; // the heading the page shows, on one line
    int column = -1; // the grid column that shows it
    ReviewCellKind kind = ReviewCellKind::Text;
    QString list;          // Code: the master list that holds the codes (mst::list::KeishinList)
    int codeChars = 0;     // Code: the code is this many leading characters; 0 the whole text
    QStringList items;     // Choice: what it may hold besides blanks
    bool required = false; // asked for in every row in use
};

// A grid of an entry page: its rows are the items of listPath, row n of the page being
// item n as listitems::read returns them.
struct ReviewGrid
{
    QString page; // "tbshtJisseki_Koji"
    // The grid's object name, where a finding is about the grid as a whole
    // ("jvstrgrKibogyoshu_Koji").
    QString widget;
    QString listPath; // qx9::list::JissekiShosaiList(GyoshuCategory::Koji)
    QList<ReviewColumn> columns;
    // The fields whose value puts a row in use, so that its required columns are asked
    // for; empty: any value but the row number and empty codes.
    QStringList inUse;
    // A field whose value also puts a row in use, unless it is one of `offered`, the values
    // the page fills in a new entry (the registration names: those alone are no
    // registration, a name typed is one).
    QString offeredKey;
    QStringList offered;
    // Rows whose required columns cannot be typed (Darnow's sub-kinds of construction).
    QList<int> exemptRows;
    // Staff summaries: a row whose name (this field) begins with 合計 is typed as the
    // total of the count columns of the rows since the previous such row.
    QString totalNameKey;
    // Desired types: the column of the wish mark, of which at least one row must carry
    // one (an application that wishes for nothing is sent back); empty: not asked.
    QString wishKey;

    const ReviewColumn* column(const QString& key) const;
};

// The grids of the pages an edition shows for a category, in page order.
QList<ReviewGrid> reviewGrids(Edition edition, GyoshuCategory category);

// A column heading on one line: line breaks and the blanks that space it out dropped
// ("発　注　者" -> "発注者", "請負代金の額\n（千円）" -> "請負代金の額（千円）").
QString reviewHeading(const QString& title);
