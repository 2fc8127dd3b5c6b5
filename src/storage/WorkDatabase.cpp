/*
 * Wraps one SQLite connection that holds four fixed work tables. The constructor opens the
 * database and sets its busy time-out; CreateWorkTables then creates any missing table and empties
 * all four. Each statement runs through a WorkStatement that Prepare returns: Execute and Query
 * bind their values by position, and Query copies every row into a WorkRows before the statement
 * is finalized. CreateWorkTables and Refill run their steps inside one transaction, and on any
 * exception they roll back and rethrow it unchanged.
 */
#include "storage/WorkDatabase.h"

#include "shell/KvError.h"
#include "shell/LocalFunc.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// Pairs a table name with its CREATE statement; CreateStatement finds the SQL by name and
// TableExists decides whether it runs.
struct WorkTable
{
    const char* name;
    const char* createSql;
};

// The documents rely on these exact columns.
const WorkTable kWorkTables[] = {
    {"JissekiShosai",
     "CREATE TABLE JissekiShosai([UID] INTEGER PRIMARY KEY NOT NULL,[RowID] INTEGER,"
     "[No1] VARCHAR(255),[GyoshuMeisho1] VARCHAR(255),[No2] VARCHAR(255),"
     "[GyoshuMeisho2] VARCHAR(255),[Hatchusha] VARCHAR(255),[MotokeshitaukeType] VARCHAR(255),"
     "[Kemmei] VARCHAR(255),[Kibo] VARCHAR(255),[Basho] VARCHAR(255),[Ukeoikingaku] "
     "VARCHAR(255),[Chakkonengatsu] VARCHAR(255),[Kanseinengatsu] VARCHAR(255),[Suryo] "
     "VARCHAR(255),[Biko] VARCHAR(255))"},
    {"Gijutsushokuimmeib_work",
     "CREATE TABLE Gijutsushokuimmeib_work([UID] INTEGER PRIMARY KEY NOT NULL,[RowID] "
     "INTEGER,[Shimei] VARCHAR(255),[YushikakuNo] VARCHAR(255))"},
    {"EigyoyoKikaikigu_work",
     "CREATE TABLE EigyoyoKikaikigu_work([UID] INTEGER PRIMARY KEY NOT NULL,[RowID] INTEGER,"
     "[GyoshuMei] VARCHAR(255),[KikaikiguMeisho] VARCHAR(255),[Shurui] VARCHAR(255),"
     "[Noryoku] VARCHAR(255),[SeizojoMei] VARCHAR(255),[Shutokunengappi] VARCHAR(255),"
     "[Biko] VARCHAR(255))"},
    {"ShinseiGyoshuJoho_Buppin_work",
     "CREATE TABLE ShinseiGyoshuJoho_Buppin_work([UID] INTEGER PRIMARY KEY NOT NULL,[RowID] "
     "INTEGER,[ShinseiFlag] VARCHAR(255),[No1] VARCHAR(255),[No2] VARCHAR(255),[Dairiten] "
     "VARCHAR(255),[ToriatsukaiHimmoku] VARCHAR(255))"},
};

// Separator put between a step and its subject in the log lines.
const QString kDots = QStringLiteral("･･･");

// Names are spliced into SQL text (values never are), so only plain identifiers pass.
void requireIdentifier(const QString& name)
{
    // Compiled once; "Gijutsushokuimmeib_work" passes, while "[Kemmei]", "a b" or "1x" throw,
    // because brackets are added only later.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!pattern.match(name).hasMatch())
        throw KvError(QStringLiteral("SQLite: 使えない名前です: %1").arg(name));
}

} // namespace

WorkDatabase::WorkDatabase(const QString& name, LogFunction log)
    : m_name(name), m_log(std::move(log))
{
    // READWRITE|CREATE creates a missing file. On failure SQLite may still hand back a handle, so
    // its message is read first and the handle is then closed.
    const int rc = sqlite3_open_v2(ToUTF8(name).constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString cause = m_db ? FromUTF8(sqlite3_errmsg(m_db)) : QString::number(rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw KvError(QStringLiteral("SQLite open: %1 [%2]").arg(cause, name));
    }
    this->log(QStringLiteral("SQLiteDB Instance Create %1 [%2]").arg(kDots, name));
    // A statement meeting a lock held by another connection waits up to BusyTimeout ms (10000,
    // i.e. 10 s) before it fails as busy.
    sqlite3_busy_timeout(m_db, BusyTimeout);
    this->log(QStringLiteral("SQLiteDB Timeout %1 [%2]").arg(kDots).arg(BusyTimeout));
}

WorkDatabase::~WorkDatabase()
{
    // Statements are owned by their WorkStatement objects; close_v2 waits for them.
    sqlite3_close_v2(m_db);
}

void WorkDatabase::log(const QString& message) const
{
    if (m_log)
        m_log(message);
}

const QStringList& WorkDatabase::WorkTableNames()
{
    // Built once on the first call, in the order of kWorkTables.
    static const QStringList names = [] {
        QStringList list;
        for (const WorkTable& table : kWorkTables)
            list << QString::fromLatin1(table.name);
        return list;
    }();
    return names;
}

QString WorkDatabase::CreateStatement(const QString& table)
{
    for (const WorkTable& t : kWorkTables) {
        // Exact, case-sensitive match; an unknown name gives an empty QString.
        if (table == QLatin1String(t.name))
            return QString::fromLatin1(t.createSql);
    }
    return QString();
}

QString WorkDatabase::LibraryVersion()
{
    return QString::fromLatin1(sqlite3_libversion());
}

void WorkDatabase::CreateWorkTables()
{
    BeginTransaction();
    try {
        for (const QString& table : WorkTableNames()) {
            if (!TableExists(table)) {
                Execute(CreateStatement(table));
                log(QStringLiteral("SQLiteDB WorkTable Create %1 [%2]").arg(kDots, table));
            }
            // An existing table is emptied, not dropped, so it keeps the columns it already had.
            Execute(QStringLiteral("delete from ") + table);
            log(QStringLiteral("SQLiteDB WorkTable Delete %1 [%2]").arg(kDots, table));
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

bool WorkDatabase::TableExists(const QString& table)
{
    WorkStatement statement =
        Prepare(QStringLiteral("select count(*) from sqlite_master where type='table' and name=?"));
    statement.Bind(1, table);
    // count(*) always yields one row, and the name is bound rather than spliced; above 0 means the
    // table exists.
    return statement.Next() && statement.Field(0).toInt() > 0;
}

void WorkDatabase::Execute(const QString& sql, const QStringList& params)
{
    // BindAll throws unless the number of values equals the number of placeholders, so the empty
    // default suits SQL without any "?".
    WorkStatement statement = Prepare(sql);
    statement.BindAll(params);
    statement.Execute();
}

WorkStatement WorkDatabase::Prepare(const QString& sql)
{
    return WorkStatement(m_db, sql);
}

WorkRows WorkDatabase::Query(const QString& sql, const QStringList& params)
{
    WorkStatement statement = Prepare(sql);
    statement.BindAll(params);
    QStringList columns;
    // Column names are read from the prepared statement before the first step.
    for (int i = 0; i < statement.ColumnCount(); ++i)
        columns << statement.ColumnName(i);
    QList<QStringList> rows;
    while (statement.Next()) {
        QStringList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << statement.Field(i);
        rows << row;
    }
    return WorkRows(columns, rows);
}

void WorkDatabase::BeginTransaction()
{
    Execute(QStringLiteral("BEGIN TRANSACTION"));
}

void WorkDatabase::Commit()
{
    Execute(QStringLiteral("COMMIT"));
}

void WorkDatabase::Rollback()
{
    // Called while handling another error: never mask that one.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

QString WorkDatabase::InsertStatement(const QString& table, const QStringList& columns)
{
    requireIdentifier(table);
    QStringList bracketed;
    QStringList marks;
    for (const QString& column : columns) {
        requireIdentifier(column);
        bracketed << QLatin1Char('[') + column + QLatin1Char(']');
        marks << QStringLiteral("?");
    }
    return QStringLiteral("Insert into %1(%2) VALUES(%3);")
        .arg(table, bracketed.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

void WorkDatabase::Refill(const QString& table, const QStringList& columns,
                          const QList<QStringList>& rows)
{
    // The insert text is built and its names checked before the transaction opens, so a bad name
    // throws before anything has started.
    const QString insertSql = InsertStatement(table, columns);
    BeginTransaction();
    try {
        // Prepared once and reused for every row; Execute resets it and keeps its bindings, and
        // BindAll rebinds every position.
        WorkStatement insert = Prepare(insertSql);
        // InsertStatement has already checked table, so only a plain identifier is spliced in
        // here.
        Execute(QStringLiteral("delete from ") + table);
        for (const QStringList& row : rows) {
            // A row whose length differs from columns throws, and the whole refill is rolled back,
            // including the delete.
            insert.BindAll(row);
            insert.Execute();
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}
