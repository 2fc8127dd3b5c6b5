#include "ListItems.h"

#include "KvError.h"
#include "TXMLIniFile.h"

namespace listitems {

QList<GridRecord> read(TXMLIniFile& ini, const QString& listPath)
{
    QList<GridRecord> records;
    if (!ini.NodeExists(listPath) || !ini.OpenNode(listPath, false))
        return records;
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (TXMLIniFile::Node item = list.child("Item"); item; item = item.next_sibling("Item")) {
        GridRecord record;
        for (TXMLIniFile::Node child = item.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString name = TXMLIniFile::nodeName(child);
            if (!record.contains(name))
                record.insert(name, ini.ReadString(name, QString(), item));
        }
        records.append(record);
    }
    ini.CloseNode();
    return records;
}

void rewrite(TXMLIniFile& ini, const QString& parentPath, const QString& listName,
             const QList<GridRecord>& records, const QStringList& keys)
{
    if (!ini.OpenNode(parentPath, true))
        throw KvError(QStringLiteral("ノード %1 を作成できません").arg(parentPath));
    ini.DeleteNode(listName);
    const QString listPath = parentPath + QLatin1Char('/') + listName;
    if (!ini.OpenNode(listPath, true))
        throw KvError(QStringLiteral("ノード %1 を作成できません").arg(listPath));
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (const GridRecord& record : records) {
        if (!ini.CreateNode(QStringLiteral("Item"), list))
            throw KvError(QStringLiteral("ノード %1/Item を作成できません").arg(listPath));
        const TXMLIniFile::Node item = list.last_child();
        for (const QString& key : keys)
            ini.WriteString(key, record.value(key), item);
    }
    ini.CloseNode();
}

} // namespace listitems
