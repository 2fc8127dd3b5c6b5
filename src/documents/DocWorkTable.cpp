/*
 * Wraps one table of a WorkDatabase for list documents. Refill hands composed rows to the
 * database, and the three queries read them back grouped or in RowID order. Table and column names
 * are spliced into the SQL text with arg, so each name passes identifier() first. Values travel
 * only as bound parameters.
 */
#include "documents/DocWorkTable.h"

#include "shell/KvError.h"
#include "storage/WorkDatabase.h"

#include <QRegularExpression>

namespace {

// Accepts a letter or underscore followed by letters, digits or underscores, and throws KvError
// naming the rejected text. For example, "Work_1" passes, while "1Work" and "a b" throw. It
// returns its argument, so it can sit inline in an initialiser or an arg call.
const QString& identifier(const QString& name)
{
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw KvError(QStringLiteral("作業テーブルの名前が正しくありません: %1").arg(name));
    return name;
}

} // namespace

// An invalid name throws before the object exists, so every DocWorkTable holds a checked table
// name.
DocWorkTable::DocWorkTable(WorkDatabase& db, const QString& table)
    : m_db(db), m_table(identifier(table))
{}

void DocWorkTable::Refill(const QStringList& columns, const QList<QStringList>& rows)
{
    m_db.Refill(m_table, columns, rows);
}

QStringList DocWorkTable::Groups(const QString& column, bool ordered) const
{
    const QString& c = identifier(column);
    // arg(c, m_table) fills both %1 with the column and %2 with the table. Column "Kind" of table
    // "W" gives "select Kind from W group by Kind".
    QString sql = QStringLiteral("select %1 from %2 group by %1").arg(c, m_table);
    if (ordered)
        sql += QStringLiteral(" order by %1").arg(c);
    // Only the first column's values are returned, one per distinct value.
    return m_db.Query(sql).FirstColumn();
}

WorkRows DocWorkTable::GroupRows(const QString& column, const QString& value, int limit) const
{
    // The group value is bound to the placeholder, not spliced into the text.
    QString sql = QStringLiteral("select * from %1 where %2=? order by RowID")
                      .arg(m_table, identifier(column));
    // With limit 5 this appends " LIMIT 5". Zero or a negative limit returns the whole group.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    return m_db.Query(sql, {value});
}

WorkRows DocWorkTable::AllRows() const
{
    return m_db.Query(QStringLiteral("select * from %1 order by RowID").arg(m_table));
}
