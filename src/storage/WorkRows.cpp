/*
 * Holds a query's column names and its rows as text. Field looks a column up by name with letter
 * case ignored, takes the leftmost one when names repeat, and throws KvError for a row or column
 * that is not there.
 */
#include "storage/WorkRows.h"

#include "shell/KvError.h"

WorkRows::WorkRows(QStringList columns, QList<QStringList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{}

QString WorkRows::Field(int row, const QString& columnName) const
{
    if (row < 0 || row >= m_rows.size())
        throw KvError(QStringLiteral("行番号が範囲外です: %1").arg(row));
    int column = -1;
    for (int i = 0; i < m_columns.size() && column < 0; ++i) {
        if (m_columns.at(i).compare(columnName, Qt::CaseInsensitive) == 0)
            column = i;
    }
    if (column < 0)
        throw KvError(QStringLiteral("列が見つかりません: %1").arg(columnName));
    return m_rows.at(row).value(column);
}

// A row with no columns gives an empty string here through value(0).
QStringList WorkRows::FirstColumn() const
{
    QStringList values;
    values.reserve(m_rows.size());
    for (const QStringList& row : m_rows)
        values << row.value(0);
    return values;
}
