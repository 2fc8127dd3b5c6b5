/*
 * Reads a kinds list from the master file into Kind values, kept in file order, and looks them up
 * by code.
 */
#include "pagerows/MasterKinds.h"

#include "shell/LocalFunc.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"

MasterKinds MasterKinds::load(const QString& masterPath, const QString& listPath)
{
    // Opened read-only: a missing master file is not created, it offers no kinds.
    const std::unique_ptr<TXMLIniFile> mst = TXMLIniFile::openReadOnly(masterPath);
    if (!mst)
        return {};
    QList<Kind> kinds;
    for (const ListRow& item : listitems::read(*mst, listPath)) {
        Kind kind;
        // No and ParentNo are trimmed; text that is not a number counts as 0.
        kind.no = VarToIntDef(item.value(QStringLiteral("No")).trimmed(), 0);
        kind.parentNo = VarToIntDef(item.value(QStringLiteral("ParentNo")).trimmed(), 0);
        kind.meisho = item.value(QStringLiteral("Meisho"));
        kinds.append(kind);
    }
    return MasterKinds(kinds);
}

const MasterKinds::Kind* MasterKinds::find(int no) const
{
    // Linear scan: with duplicate codes the first wins, and the pointer refers into m_kinds.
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
