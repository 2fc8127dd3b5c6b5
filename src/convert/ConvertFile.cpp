/*
 * Converts a stored entry to another edition. The entry's own edition and category are read from
 * it, the installations of that edition and of the target are looked up, and their master files
 * are opened with readOnlyStore before convertEntry does the work. convertFile first opens the
 * source from a path.
 */
#include "convert/ConvertFile.h"

#include "convert/ReadOnlyStore.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

ConversionResult convertStore(const TXMLIniFile& source, const QList<Installation>& installations,
                              Edition target, std::optional<GyoshuCategory> category)
{
    const std::optional<EntryKind> kind = entryKindOf(source);
    // An entry whose edition or category cannot be told is refused before any installation is
    // looked up.
    if (!kind)
        throw KvError(QStringLiteral("申請先または業種区分が分からないデータです"));
    const Installation* from = installationOf(installations, kind->edition);
    if (!from)
        throw KvError(QStringLiteral("変換元の申請先（%1）のシステムデータが見つかりません")
                          .arg(Tfrm_DataModule1::KV_ShinseikikanNo2Name(source.ReadString(
                              QStringLiteral("ShinseikikanNo"), QString(), source.RootNode()))));
    const Installation* to = installationOf(installations, target);
    if (!to)
        throw KvError(QStringLiteral("変換先の申請先のシステムデータが見つかりません"));
    const auto fromMaster = readOnlyStore(from->masterPath());
    // When source and target are the same installation, one master is opened and serves as both.
    const auto toMaster = to == from ? nullptr : readOnlyStore(to->masterPath());
    ConversionTarget t;
    t.edition = target;
    // Without a chosen category, defaultTargetCategory picks one from the source's category and
    // the target edition.
    t.category = category ? *category : defaultTargetCategory(kind->category, target);
    t.agencyNo = to->agencyNo;
    t.year = to->year;
    return convertEntry(source, *fromMaster, t, toMaster ? *toMaster : *fromMaster);
}

ConversionResult convertFile(const QString& sourcePath, const QList<Installation>& installations,
                             Edition target, std::optional<GyoshuCategory> category)
{
    const auto source = readOnlyStore(sourcePath);
    return convertStore(*source, installations, target, category);
}
