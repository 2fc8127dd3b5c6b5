#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TXMLIniFile;

// The name by which an item of a master list is recognised in another installation's
// list: the same name whatever its width (Ｓ and S, ２ and 2, ｶﾅ and カナ) and blanks.
QString masterMatchName(const QString& name);

// One master list of an installation (the items' No, Meisho and ParentNo), with the
// lookups a conversion needs: the name of a code, and the code of a name.
class MasterList
{
public:
    struct Item
    {
        int code = 0;
        QString name;
        int parent = -1; // ParentNo; -1 when the list has no parents
    };

    // What a name finds in the list.
    struct Match
    {
        int code = -1;         // -1: none found
        QList<int> candidates; // more than one: the name is ambiguous
    };

    MasterList() = default;
    // listPath: mst::list::KeishinList; parentPath: the list naming the parents, or empty.
    MasterList(const TXMLIniFile& master, const QString& listPath,
               const QString& parentPath = QString());

    const QString& path() const { return m_path; }
    const QList<Item>& items() const { return m_items; }
    bool contains(int code) const { return m_byCode.contains(code); }
    // Empty when the list has no such code.
    QString name(int code) const;
    // The name of the item's parent; empty without one.
    QString parentName(int code) const;
    int parent(int code) const;
    // The item of a name. With a parent name, an item under that parent is preferred;
    // several items of the name and no parent to tell them apart leave code -1 and list
    // them as candidates.
    Match find(const QString& name, const QString& parentName = QString()) const;

private:
    QString m_path;
    QList<Item> m_items;
    QHash<int, int> m_byCode;            // code -> index
    QHash<QString, QList<int>> m_byName; // match name -> indexes
    QHash<int, QString> m_parentNames;   // parent code -> its name
};
