#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a query, read once and kept as text, so a document can walk them
// freely while it issues further queries.
class WorkRows
{
public:
    WorkRows() = default;
    WorkRows(QStringList columns, QList<QStringList> rows);

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }
    const QStringList& Columns() const { return m_columns; }
    const QList<QStringList>& Rows() const { return m_rows; }

    // Field of a row by column name (as SQLite names it, letter case ignored).
    // A row or column out of range is an error.
    QString Field(int row, const QString& columnName) const;
    // The first column of every row, the usual shape of a grouping query.
    QStringList FirstColumn() const;

private:
    QStringList m_columns;
    QList<QStringList> m_rows;
};
