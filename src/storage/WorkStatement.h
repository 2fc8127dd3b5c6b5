#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the work database. Values are bound by position (from 1)
// as UTF-8 text, never spliced into the SQL. Errors are raised as KvError.
class WorkStatement
{
public:
    WorkStatement(sqlite3* db, const QString& sql);
    ~WorkStatement();
    WorkStatement(WorkStatement&& other) noexcept;
    WorkStatement& operator=(WorkStatement&& other) noexcept;
    WorkStatement(const WorkStatement&) = delete;
    WorkStatement& operator=(const WorkStatement&) = delete;

    // A null QString binds as empty text: the grids never hold SQL NULLs.
    void Bind(int position, const QString& text);
    void BindNull(int position);
    // Binds values to the positions 1..n.
    void BindAll(const QStringList& values);
    int ParameterCount() const;

    // Steps once: true while a row is available.
    bool Next();
    // Runs a statement that returns no rows to its end, then resets it (bindings kept)
    // so that it can run again with new values.
    void Execute();
    // Back to the start, bindings cleared.
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int index) const;
    // Field of the current row as text (NULL reads as empty). An unknown column name
    // is an error.
    QString Field(const QString& columnName) const;
    QString Field(int index) const;

    const QString& Sql() const { return m_sql; }

private:
    void check(int rc, const char* what) const;
    void release() noexcept;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    mutable QHash<QString, int> m_columnIndex;
};
