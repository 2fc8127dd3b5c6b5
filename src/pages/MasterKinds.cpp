#include "MasterKinds.h"

#include "LocalFunc.h"
#include "TXMLIniFile.h"

#include <QFileInfo>

MasterKinds MasterKinds::load(const QString& masterPath, const QString& listPath)
{
    // Opening a missing path would create the file: the master file is read-only data.
    if (masterPath.isEmpty() || !QFileInfo(masterPath).isFile())
        return {};
    TXMLIniFile mst(masterPath);
    if (!mst.NodeExists(listPath) || !mst.OpenNode(listPath, false))
        return {};
    QList<Kind> kinds;
    const TXMLIniFile::Node list = mst.CurrentNode();
    for (TXMLIniFile::Node item = list.child("Item"); item; item = item.next_sibling("Item")) {
        Kind kind;
        kind.no = VarToIntDef(mst.ReadString(QStringLiteral("No"), QString(), item).trimmed(), 0);
        kind.parentNo =
            VarToIntDef(mst.ReadString(QStringLiteral("ParentNo"), QString(), item).trimmed(), 0);
        kind.meisho = mst.ReadString(QStringLiteral("Meisho"), QString(), item);
        kinds.append(kind);
    }
    return MasterKinds(kinds);
}

const MasterKinds::Kind* MasterKinds::find(int no) const
{
    for (const Kind& kind : m_kinds)
        if (kind.no == no)
            return &kind;
    return nullptr;
}

QString MasterKinds::meisho(int no) const
{
    const Kind* kind = find(no);
    return kind ? kind->meisho : QString();
}
