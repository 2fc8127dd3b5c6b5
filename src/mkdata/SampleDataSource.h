#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One statement of a sample data source, in the order written: a text value or a list
// directly below the document element.
struct SampleEntry
{
    enum class Kind
    {
        Key,
        List
    };

    Kind kind = Kind::Key;
    QString name;
    QString value;           // Key
    QStringList fields;      // List: the item fields, in order
    QList<QStringList> rows; // List: one row per item, cells in field order
};

// The readable source of an installed settings or master-list file. The format is
// described at the top of every source under data/src: comment lines, "key NAME<TAB>VALUE",
// "list NAME" followed by a field line and tab-separated rows, and "include PATH".
//
// Everything is checked while reading, so that a faulty source stops before any file is
// touched: a KvError names the file and line.
class SampleDataSource
{
public:
    static SampleDataSource fromFile(const QString& path);
    // Parses text as if it were the file at path (includes resolve beside that path).
    static SampleDataSource fromText(const QString& text, const QString& path);

    const QList<SampleEntry>& entries() const { return m_entries; }

private:
    void readFile(const QString& path);
    void readText(const QString& text, const QString& path);
    void takeLine(const QString& line, const QString& path, int lineNo);
    void startList(const QString& name, const QString& where);
    void addKey(const QString& rest, const QString& where);
    void include(const QString& target, const QString& path, const QString& where);
    void checkName(const QString& name, const QString& where) const;
    void checkUnique(const QString& name, const QString& where) const;
    void finish();

    QList<SampleEntry> m_entries;
    bool m_inList = false;
    bool m_expectFields = false;
    QString m_listStart; // where the open list began, for a list that never gets fields
    QStringList m_includeStack;
};
