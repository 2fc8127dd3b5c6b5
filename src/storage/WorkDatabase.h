#pragma once

#include "storage/WorkRows.h"
#include "storage/WorkStatement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

// The SQLite database behind the documents' grouped lists: four work tables that a
// document empties, refills from a list section and reads back with SQL. Every value
// goes in as a bound parameter. Errors are raised as KvError.
class WorkDatabase
{
public:
    using LogFunction = std::function<void(const QString&)>;

    static constexpr int BusyTimeout = 10000;

    // Opens the database (":memory:" ends with the process) and sets the busy
    // time-out, logging both steps through log.
    explicit WorkDatabase(const QString& name = QStringLiteral(":memory:"), LogFunction log = {});
    ~WorkDatabase();
    WorkDatabase(const WorkDatabase&) = delete;
    WorkDatabase& operator=(const WorkDatabase&) = delete;

    // Creates the missing work tables and empties all four, in one transaction.
    void CreateWorkTables();

    // The work tables in creation order, and the exact statement that creates each.
    static const QStringList& WorkTableNames();
    static QString CreateStatement(const QString& table);
    // Version text of the linked SQLite library.
    static QString LibraryVersion();

    bool TableExists(const QString& table);
    // Runs one statement with its parameters bound by position.
    void Execute(const QString& sql, const QStringList& params = {});
    WorkStatement Prepare(const QString& sql);
    // Runs a query and keeps all its rows.
    WorkRows Query(const QString& sql, const QStringList& params = {});

    void BeginTransaction();
    void Commit();
    void Rollback();

    // "delete from" table, then one prepared insert per row into the given columns
    // (RowID usually first), all in one transaction that is rolled back on any error.
    // Table and column names must be plain identifiers.
    void Refill(const QString& table, const QStringList& columns, const QList<QStringList>& rows);
    // The insert statement Refill prepares, e.g.
    // "Insert into Gijutsushokuimmeib_work([RowID],[YushikakuNo]) VALUES(?,?);".
    static QString InsertStatement(const QString& table, const QStringList& columns);

    const QString& Name() const { return m_name; }
    sqlite3* Handle() const { return m_db; }

private:
    void log(const QString& message) const;

    sqlite3* m_db = nullptr;
    QString m_name;
    LogFunction m_log;
};
