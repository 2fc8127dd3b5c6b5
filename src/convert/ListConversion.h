#pragma once

#include "convert/ConvertContext.h"
#include "review/ReviewGrids.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// Pieces the list sections share: the rows of a list written as the pages write them,
// which columns pass from one edition's grid to the other's, and the report's lines
// about them.

// One value of an item as the pages write it: text, or an integer element (Type 9).
struct ItemValue
{
    QString key;
    QString text;
    bool integer = false;
};
using ItemValues = QList<ItemValue>;

// Rewrites the list at listPath ("/Section/List") with one Item per row.
void writeItems(TXMLIniFile& target, const QString& listPath, const QList<ItemValues>& rows);

// A code as an item holds it: the integer of its leading digits, after blanks; 0 for
// none (an empty cell, or a combo left empty, is stored as zeros).
int storedCode(const QString& text, int leadingDigits = 0);

// The grid of an edition's category that shows a list; null when it has none.
struct GridInfo
{
    QList<ReviewGrid> grids;
    const ReviewGrid* find(const QString& listPath) const;
};
GridInfo gridsOf(Edition edition, GyoshuCategory category);

// Which column of the source feeds each column of the target: the same key, or where the
// editions name one thing differently, its alias.
struct ColumnPair
{
    QString target;
    QString source; // empty: the target's own column, nothing to fill it with
};
QList<ColumnPair> pairColumns(const QStringList& sourceKeys, const QStringList& targetKeys,
                              const QHash<QString, QString>& sourceOfTarget = {});
// The source's columns no target column takes.
QStringList unpairedSource(const QStringList& sourceKeys, const QList<ColumnPair>& pairs);

// The report's lines for the columns of a list that do not pass: a source column with
// values the target has no column for (left out), a target column the source cannot
// fill (to enter). `rows` are the source rows that were carried.
void noteColumns(ConvertContext& cx, const QList<ListRow>& rows, const QList<ColumnPair>& pairs,
                 const QStringList& sourceKeys, const ReviewGrid* sourceGrid,
                 const ReviewGrid* targetGrid, const QString& sourcePage);

// The caption of a grid column, the key itself where the grid does not name it.
QString columnCaption(const ReviewGrid* grid, const QString& key);
