#pragma once

#include "storage/WorkRows.h"

#include <QList>
#include <QString>
#include <QStringList>

class WorkDatabase;

// A list document's work table: emptied and refilled from the rows the document
// composed, then read back grouped and in row order. Every value, group values
// included, travels as a bound parameter, so a business-type name with a quote in it
// still selects its rows. Table and column names must be plain identifiers.
class DocWorkTable
{
public:
    DocWorkTable(WorkDatabase& db, const QString& table);

    // "delete from" the table, then one insert per row into `columns` (RowID usually
    // first), in one transaction that is rolled back on any error.
    void Refill(const QStringList& columns, const QList<QStringList>& rows);

    // The distinct values of a column: "select C from T group by C [order by C]".
    QStringList Groups(const QString& column, bool ordered = true) const;
    // The rows of one group in list order: "select * from T where C=? order by RowID",
    // at most `limit` rows when limit > 0.
    WorkRows GroupRows(const QString& column, const QString& value, int limit = 0) const;
    // All rows in list order.
    WorkRows AllRows() const;

    const QString& Table() const { return m_table; }

private:
    WorkDatabase& m_db;
    QString m_table;
};
