/*
 * Loads a master kind list, with a number, a parent number and a name per Item, and looks kinds up
 * by number.
 */
#include "MasterKinds.h"

#include "ListItems.h"
#include "LocalFunc.h"
#include "TXMLIniFile.h"

#include <QFileInfo>

MasterKinds MasterKinds::load(const QString& masterPath, const QString& listPath)
{
    // Opening a missing path would create the file: the master file is read-only data.
    if (masterPath.isEmpty() || !QFileInfo(masterPath).isFile())
        return {};
    TXMLIniFile mst(masterPath);
    QList<Kind> kinds;
    // Each Item becomes one Kind, in file order.
    for (const ListRow& item : listitems::read(mst, listPath)) {
        Kind kind;
        kind.no = VarToIntDef(item.value(QStringLiteral("No")).trimmed(), 0);
        kind.parentNo = VarToIntDef(item.value(QStringLiteral("ParentNo")).trimmed(), 0);
        kind.meisho = item.value(QStringLiteral("Meisho"));
        kinds.append(kind);
    }
    return MasterKinds(kinds);
}

const MasterKinds::Kind* MasterKinds::find(int no) const
{
    // A linear search: the first kind with the number wins, so a duplicated number resolves to the
    // earlier item. Gives null when no kind matches.
    for (const Kind& kind : m_kinds)
        if (kind.no == no)
            return &kind;
    return nullptr;
}

// Unknown numbers give an empty name.
QString MasterKinds::meisho(int no) const
{
    const Kind* kind = find(no);
    return kind ? kind->meisho : QString();
}
