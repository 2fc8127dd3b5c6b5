/*
 * Owns one prepared sqlite3_stmt for the life of a WorkStatement; a move hands the handle over,
 * and the destructor finalizes it. The constructor prepares exactly one statement, values are
 * bound through Bind or BindAll, and Next steps through the rows. Execute runs the statement to
 * its end and resets it so it can be run again. Every SQLite failure becomes a KvError whose text
 * names the step, gives the connection's message and repeats the SQL.
 */
#include "storage/WorkStatement.h"

#include "shell/KvError.h"
#include "shell/LocalFunc.h"

#include <sqlite3.h>

namespace {

QString sqliteError(sqlite3* db, const char* what, const QString& sql)
{
    const QString cause = db ? FromUTF8(sqlite3_errmsg(db)) : QStringLiteral("no connection");
    return QStringLiteral("SQLite %1: %2\r\n%3").arg(QLatin1String(what), cause, sql);
}

} // namespace

WorkStatement::WorkStatement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    const QByteArray text = ToUTF8(sql);
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        const QString message = sqliteError(db, "prepare", sql);
        release();
        throw KvError(message);
    }
    // SQL holding only whitespace or comments prepares without error but yields no statement.
    if (!m_stmt)
        throw KvError(QStringLiteral("SQLite prepare: 空の文です\r\n%1").arg(sql));
    // A second statement after the first would be silently ignored: refuse it.
    for (const char* p = tail; p && *p; ++p) {
        // Only semicolons and whitespace may follow: "delete from T;" passes, "delete from T;
        // delete from U" is refused.
        if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') {
            release();
            throw KvError(
                QStringLiteral("SQLite prepare: 文は一つだけにしてください\r\n%1").arg(sql));
        }
    }
}

WorkStatement::~WorkStatement()
{
    release();
}

WorkStatement::WorkStatement(WorkStatement&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_sql(std::move(other.m_sql)),
      m_columnIndex(std::move(other.m_columnIndex))
{
    // Clearing the source's handle means its destructor finalizes nothing.
    other.m_stmt = nullptr;
}

WorkStatement& WorkStatement::operator=(WorkStatement&& other) noexcept
{
    if (this != &other) {
        // The statement held until now is finalized before this one takes over the other's.
        release();
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        m_sql = std::move(other.m_sql);
        m_columnIndex = std::move(other.m_columnIndex);
        other.m_stmt = nullptr;
    }
    return *this;
}

void WorkStatement::release() noexcept
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

void WorkStatement::check(int rc, const char* what) const
{
    if (rc != SQLITE_OK)
        throw KvError(sqliteError(m_db, what, m_sql));
}

void WorkStatement::Bind(int position, const QString& text)
{
    const QByteArray bytes = ToUTF8(text);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because the buffer is freed when this call
    // returns.
    check(sqlite3_bind_text(m_stmt, position, bytes.constData(), static_cast<int>(bytes.size()),
                            SQLITE_TRANSIENT),
          "bind");
}

void WorkStatement::BindNull(int position)
{
    check(sqlite3_bind_null(m_stmt, position), "bind");
}

void WorkStatement::BindAll(const QStringList& values)
{
    // The counts must match exactly: two values for "VALUES(?,?,?)" throw before anything is
    // bound.
    if (values.size() != ParameterCount())
        throw KvError(QStringLiteral("SQLite bind: 値の数 %1 がパラメータの数 %2 と違います\r\n%3")
                          .arg(values.size())
                          .arg(ParameterCount())
                          .arg(m_sql));
    for (int i = 0; i < values.size(); ++i)
        Bind(i + 1, values.at(i));
}

int WorkStatement::ParameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

bool WorkStatement::Next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement's error is only reported by reset on some versions; take the
    // connection's message now, then put the statement back in a usable state.
    const QString message = sqliteError(m_db, "step", m_sql);
    // The reset leaves the statement ready to run again after the error.
    sqlite3_reset(m_stmt);
    throw KvError(message);
}

void WorkStatement::Execute()
{
    // Any rows are stepped through and discarded.
    while (Next()) {
    }
    check(sqlite3_reset(m_stmt), "reset");
}

void WorkStatement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int WorkStatement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString WorkStatement::ColumnName(int index) const
{
    return FromUTF8(sqlite3_column_name(m_stmt, index));
}

QString WorkStatement::Field(int index) const
{
    if (index < 0 || index >= ColumnCount())
        throw KvError(QStringLiteral("列番号が範囲外です: %1").arg(index));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    if (!text)
        return QString();
    // The length comes from column_bytes, so the text is not cut at an embedded NUL byte.
    return FromUTF8(QByteArray(text, sqlite3_column_bytes(m_stmt, index)));
}

QString WorkStatement::Field(const QString& columnName) const
{
    // The name index is built on the first lookup by name, in lower case. Columns are inserted
    // from last to first, so with "a" and "A" the key "a" ends up mapping to column 0.
    if (m_columnIndex.isEmpty()) {
        for (int i = ColumnCount() - 1; i >= 0; --i) // first of equal names wins
            m_columnIndex.insert(ColumnName(i).toLower(), i);
    }
    const auto it = m_columnIndex.constFind(columnName.toLower());
    if (it == m_columnIndex.constEnd())
        throw KvError(QStringLiteral("列が見つかりません: %1").arg(columnName));
    return Field(it.value());
}
