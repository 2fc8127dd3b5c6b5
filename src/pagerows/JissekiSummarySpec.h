#pragma once

#include "pagerows/JissekiLayout.h"
#include "pagerows/PageRows.h"
#include "storage/FileKeys.h"

#include <QList>
#include <QString>

// One amount column of a summary block: an edit per row, named by the pattern with the
// row number for %1, saved under the key in the row's Item.
struct JissekiSummaryColumn
{
    QString pattern; // "plKEdtZenzennenJissekidaka1_%1_Gyomu"
    QString key;     // "ZenzennenJissekidaka"
    bool hidden = false;
    bool disabled = false;
};

// One row of a summary block. half and line place the row in the two halves of the
// building-management block; group is the vertical caption the row sits under there.
struct JissekiSummaryRow
{
    int n = 0;
    QString caption;
    bool hidden = false;
    bool disabled = false;
    int half = 0;
    int line = 0;
    QString group = QString();
};

// A caption above the period editors, over `span` amount columns from `column`.
struct JissekiSummaryHeading
{
    QString text;
    int column = 0;
    int span = 1;
    bool tall = false; // reaches down over the period row (a column without period)
    bool hidden = false;
};

struct JissekiSummarySpec
{
    JissekiSummaryKind kind = JissekiSummaryKind::None;
    QString category; // "Gyomu": the end of the section's and the editors' names
    QString caption;  // "総括表"
    QString listName; // qx9::listname::JissekiSokatsuList(GyoshuCategory::Gyomu)
    bool rowIds = true;
    bool ki2 = false; // building management: the business term "第 n 期"
    // The business-year periods, k -> the amount column below it (-1: none).
    QList<int> periods;
    QList<int> periodColumns;
    QList<int> disabledPeriods;
    QList<JissekiSummaryHeading> headings;
    QList<JissekiSummaryColumn> columns;
    QList<JissekiSummaryRow> rows; // in the order of n

    QString section() const { return qx9::section::JissekiSokatsuJohoPrefix + category; }
    QString editName(int column, int n) const { return columns[column].pattern.arg(n); }
    QString periodStartName(int k) const;
    QString periodEndName(int k) const;
};

JissekiSummarySpec jissekiSummarySpec(JissekiSummaryKind kind, Edition edition);
